#include "ui/TQtDialogService.h"

#include "os/DosPath.h"
#include "rtl/Exceptions.h"
#include "ui/TApplication.h"
#include "ui/TFont.h"
#include "ui/TForm.h"
#include "ui/TPrinter.h"
#include "ui/Types.h"
#include "ui/detail/FileDialogWindow.h"
#include "ui/detail/QtConversions.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// A box is as wide as its longest line, up to most of the screen; a line wider than that
// breaks at spaces, and a long path also at its backslashes, so its file name still shows.
void FitText(QLabel& label, const QString& text, bool hasIcon)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const int widest = screen.width() * 3 / 4 - (hasIcon ? 64 : 24);
    const QFontMetrics metrics(label.font());
    int longest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        longest = std::max(longest, metrics.horizontalAdvance(line));
    QString shown = text;
    if (longest > widest)
        shown.replace(QLatin1Char('\\'), QStringLiteral("\\\u200B"));
    label.setText(shown);
    label.setMinimumWidth(std::clamp(longest + 2, 200, widest));
}

// A message box of the old kind: icon, text, a row of buttons. Esc and the close box give
// Cancel, whatever buttons the box has.
class MessageWindow : public QDialog {
public:
    MessageWindow(const QString& caption, const QString& text, QStyle::StandardPixmap icon, bool hasIcon)
        : QDialog(QApplication::activeWindow())
    {
        setWindowTitle(caption);
        setModal(true);
        auto* layout = new QVBoxLayout(this);
        auto* row = new QHBoxLayout;
        if (hasIcon) {
            auto* iconLabel = new QLabel(this);
            iconLabel->setPixmap(style()->standardIcon(icon).pixmap(32, 32));
            iconLabel->setAlignment(Qt::AlignTop);
            row->addWidget(iconLabel);
        }
        auto* textLabel = new QLabel(this);
        textLabel->setTextFormat(Qt::PlainText);
        textLabel->setWordWrap(true);
        FitText(*textLabel, text, hasIcon);
        textLabel->setAccessibleName(text);
        row->addWidget(textLabel, 1);
        layout->addLayout(row);
        m_buttons = new QDialogButtonBox(Qt::Horizontal, this);
        m_buttons->setCenterButtons(true);
        layout->addWidget(m_buttons);
        setAccessibleName(caption);
        setAccessibleDescription(text);
    }

    void AddButton(const QString& caption, int result)
    {
        auto* button = m_buttons->addButton(caption, QDialogButtonBox::ActionRole);
        if (m_first) {
            button->setDefault(true);
            button->setFocus();
            m_first = false;
        }
        connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
    }

    void PlaceAt(const std::optional<ScreenPosition>& at)
    {
        adjustSize();
        if (!at)
            return;
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const int x = at->X < 0 ? screen.left() + (screen.width() - width()) / 2 : at->X;
        const int y = at->Y < 0 ? screen.top() + (screen.height() - height()) / 2 : at->Y;
        move(x, y);
    }

    int Run()
    {
        const int result = exec();
        return result == QDialog::Rejected ? mrCancel : result;
    }

private:
    QDialogButtonBox* m_buttons;
    bool m_first = true;
};

QStyle::StandardPixmap IconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning: return QStyle::SP_MessageBoxWarning;
    case MessageKind::Error: return QStyle::SP_MessageBoxCritical;
    case MessageKind::Information: return QStyle::SP_MessageBoxInformation;
    case MessageKind::Confirmation: return QStyle::SP_MessageBoxQuestion;
    }
    return QStyle::SP_MessageBoxInformation;
}

} // namespace

void TQtDialogService::PlainMessage(const PlainMessageRequest& request)
{
    MessageWindow box(request.Caption, request.Text, QStyle::SP_MessageBoxInformation, false);
    box.AddButton(QStringLiteral("OK"), mrOk);
    box.PlaceAt(request.At);
    box.Run();
}

int TQtDialogService::MessageDialog(const MessageDialogRequest& request)
{
    MessageWindow box(request.Caption, request.Text, IconOf(request.Kind), true);
    struct ButtonInfo {
        MessageButton button;
        const char* caption;
        int result;
    };
    static const ButtonInfo order[] = {
        { MessageButton::Yes, "&Yes", mrYes },          { MessageButton::No, "&No", mrNo },
        { MessageButton::OK, "OK", mrOk },              { MessageButton::Cancel, "Cancel", mrCancel },
        { MessageButton::Abort, "&Abort", mrAbort },    { MessageButton::Retry, "&Retry", mrRetry },
        { MessageButton::Ignore, "&Ignore", mrIgnore },
    };
    for (const ButtonInfo& info : order)
        if (request.Buttons.testFlag(info.button))
            box.AddButton(QString::fromLatin1(info.caption), info.result);
    box.PlaceAt(request.At);
    return box.Run();
}

void TQtDialogService::ErrorBox(const QString& caption, const QString& text)
{
    MessageWindow box(caption, text, QStyle::SP_MessageBoxCritical, true);
    box.AddButton(QStringLiteral("OK"), mrOk);
    box.PlaceAt(std::nullopt);
    box.Run();
}

void TQtDialogService::ApplicationErrorBox(const QString& text)
{
    MessageWindow box(QStringLiteral("Application Error"), text, QStyle::SP_MessageBoxCritical, true);
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.AddButton(QStringLiteral("OK"), mrOk);
    box.PlaceAt(std::nullopt);
    box.Run();
}

std::optional<QString> TQtDialogService::ChooseFile(const FileDialogRequest& request)
{
    detail::FileDialogWindow dialog(QApplication::activeWindow(), request, *this);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Chosen();
}

int TQtDialogService::RunModalForm(TForm& form)
{
    return form.ExecModal();
}

bool TQtDialogService::PrinterSetup()
{
    QPrintDialog dialog(&QtPrinterOf(Application().Printer()), QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Print Setup"));
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    return dialog.exec() == QDialog::Accepted;
}

bool TQtDialogService::PrintDialog(PrintDialogRequest& request)
{
    QPrinter& printer = QtPrinterOf(Application().Printer());
    printer.setCopyCount(std::max(1, request.Copies));
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The program prints each copy itself.
    request.Copies = printer.copyCount();
    printer.setCopyCount(1);
    return true;
}

bool TQtDialogService::ChooseFont(TFont& font, const FontDialogRequest& request)
{
    QFontDialog dialog(detail::QtFont(font), QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QFont chosen = dialog.selectedFont();
    const QFontInfo info(chosen);
    font.SetName(chosen.family());
    if (chosen.pixelSize() > 0)
        font.SetHeight(chosen.pixelSize());
    else
        font.SetHeight(int(std::lround(chosen.pointSizeF() * Application().Screen().PixelsPerInch() / 72.0)));
    TFontStyles style;
    if (chosen.bold())
        style |= fsBold;
    if (chosen.italic())
        style |= fsItalic;
    if (request.Effects && chosen.underline())
        style |= fsUnderline;
    if (request.Effects && chosen.strikeOut())
        style |= fsStrikeOut;
    font.SetStyle(style);
    font.SetPitch(info.fixedPitch() ? fpFixed : fpVariable);
    return true;
}

} // namespace ui
