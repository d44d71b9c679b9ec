/*
 * Shows the program's message boxes itself and passes file, font and printer dialogs to their
 * helpers. Each message uses a MessageWindow in a fixed order: construct it, add the buttons,
 * place it, run it. The order of AddButton calls decides which button is the default, and PlaceAt
 * must come after them because it sizes the box around its contents. Run gives back the result of
 * the button pressed, or mrCancel when the box was closed without one.
 */
#include "ui/TQtDialogService.h"

#include "os/DosPath.h"
#include "rtl/Exceptions.h"
#include "ui/TApplication.h"
#include "ui/TFont.h"
#include "ui/TForm.h"
#include "ui/TPrinter.h"
#include "ui/Types.h"
#include "ui/detail/FileDialogWindow.h"
#include "ui/detail/FontChooser.h"
#include "ui/detail/PrinterDialogs.h"
#include "ui/detail/QtConversions.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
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
    // On a screen 1600 pixels wide, the text may take 1600 * 3 / 4 - 64 = 1136 pixels beside an
    // icon, or 1176 without one.
    const int widest = screen.width() * 3 / 4 - (hasIcon ? 64 : 24);
    const QFontMetrics metrics(label.font());
    int longest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        longest = std::max(longest, metrics.horizontalAdvance(line));
    QString shown = text;
    // The zero-width space after each backslash gives word wrap a place to break without showing
    // anything.
    if (longest > widest)
        shown.replace(QLatin1Char('\\'), QStringLiteral("\\\u200B"));
    label.setText(shown);
    // A longest line of 50 pixels still gets 200; one wider than the limit gets the limit and
    // wraps.
    label.setMinimumWidth(std::clamp(longest + 2, 200, widest));
}

// A message box of the old kind: icon, text, a row of buttons. Esc presses the box's Cancel
// button, or its No button when it has no Cancel; closing the box from its system menu gives
// Cancel, whatever buttons the box has.
class MessageWindow : public QDialog {
public:
    MessageWindow(const QString& caption, const QString& text, QStyle::StandardPixmap icon,
                  bool hasIcon)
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
        // Plain text keeps characters such as < in a message from being read as markup.
        textLabel->setTextFormat(Qt::PlainText);
        textLabel->setWordWrap(true);
        FitText(*textLabel, text, hasIcon);
        // The accessible name takes the original text, without the zero-width spaces FitText may
        // have added.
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
        // Giving all buttons the same role keeps them in the order added; mixed roles would let Qt
        // arrange them by the platform's custom.
        auto* button = m_buttons->addButton(caption, QDialogButtonBox::ActionRole);
        // The first button added becomes the default, so Enter presses it when the box opens.
        if (m_first) {
            button->setDefault(true);
            button->setFocus();
            m_first = false;
        }
        connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
        // Cancel wins in whatever order the buttons come: Yes, No, Cancel sets mrNo and then
        // mrCancel, while a No added after Cancel changes nothing. With OK alone the value stays
        // mrNone, and Esc is left to QDialog, which rejects the box.
        if (result == mrCancel || (result == mrNo && m_escapeResult != mrCancel))
            m_escapeResult = result;
    }

    void PlaceAt(const std::optional<ScreenPosition>& at)
    {
        // The size must be settled before centring, which uses width() and height(). Without a
        // position, the placing is left to Qt.
        adjustSize();
        if (!at)
            return;
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // A negative coordinate centres the box on that axis alone: 400 pixels wide on a screen
        // from 0 to 1600, it lands at 600.
        const int x = at->X < 0 ? screen.left() + (screen.width() - width()) / 2 : at->X;
        const int y = at->Y < 0 ? screen.top() + (screen.height() - height()) / 2 : at->Y;
        move(x, y);
    }

    int Run()
    {
        const int result = exec();
        // Closing the window or an Esc left to QDialog ends exec with Rejected; other results come
        // from the buttons and pass unchanged.
        return result == QDialog::Rejected ? mrCancel : result;
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // QDialog's own handling of Esc would reject the box, so one with just Yes and No would
        // give mrCancel instead of mrNo.
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier
            && m_escapeResult != mrNone) {
            done(m_escapeResult);
            return;
        }
        QDialog::keyPressEvent(event);
    }

private:
    QDialogButtonBox* m_buttons;
    bool m_first = true;
    int m_escapeResult = mrNone;
};

QStyle::StandardPixmap IconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning:
        return QStyle::SP_MessageBoxWarning;
    case MessageKind::Error:
        return QStyle::SP_MessageBoxCritical;
    case MessageKind::Information:
        return QStyle::SP_MessageBoxInformation;
    case MessageKind::Confirmation:
        return QStyle::SP_MessageBoxQuestion;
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
    // This table fixes the order of the buttons, whatever the request, and so the default: Yes for
    // Yes and No, OK for OK and Cancel.
    static const ButtonInfo order[] = {
        {MessageButton::Yes, "&Yes", mrYes},
        {MessageButton::No, "&No", mrNo},
        {MessageButton::OK, "OK", mrOk},
        {MessageButton::Cancel, "Cancel", mrCancel},
        {MessageButton::Abort, "&Abort", mrAbort},
        {MessageButton::Retry, "&Retry", mrRetry},
        {MessageButton::Ignore, "&Ignore", mrIgnore},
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
    MessageWindow box(QStringLiteral("Application Error"), text, QStyle::SP_MessageBoxCritical,
                      true);
    box.setWindowModality(Qt::ApplicationModal);
    // The flag is set before the box is shown, since changing window flags hides a visible widget.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.AddButton(QStringLiteral("OK"), mrOk);
    box.PlaceAt(std::nullopt);
    box.Run();
}

std::optional<QString> TQtDialogService::ChooseFile(const FileDialogRequest& request)
{
    detail::FileDialogWindow dialog(QApplication::activeWindow(), request, *this);
    // An empty result is what TOpenDialog::Execute takes as no choice.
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
    // The set-up works on Qt's printer itself, even when jobs currently go to a device given to
    // SetDevice.
    return detail::RunPrinterSetup(QtPrinterOf(Application().Printer()));
}

bool TQtDialogService::PrintDialog(PrintDialogRequest& request)
{
    TPrinter& printer = Application().Printer();
    return detail::RunPrintDialog(QtPrinterOf(printer), request, printer.JobInProgress());
}

bool TQtDialogService::ChooseFont(TFont& font, const FontDialogRequest& request)
{
    return detail::RunFontChooser(font, request);
}

} // namespace ui
