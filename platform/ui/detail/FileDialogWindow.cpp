#include "ui/detail/FileDialogWindow.h"

#include "os/DosPath.h"
#include "rtl/Exceptions.h"
#include "ui/TypedFileName.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

namespace ui::detail {

namespace {

// "Vestrio Files|*.vtr|All|*.*" -> "Vestrio Files (*.vtr)", "All (*.*)".
QStringList NameFilters(const QString& filter)
{
    QStringList result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        result << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
    }
    return result;
}

QString HostPathOrEmpty(const QString& dosPath)
{
    if (dosPath.isEmpty())
        return {};
    try {
        return os::HostPathOf(dosPath);
    } catch (const rtl::Exception&) {
        return {};
    }
}

QList<QUrl> DriveUrls()
{
    QList<QUrl> urls;
    try {
        for (const QChar letter : os::MappedDrives()) {
            const QString host = os::HostPathOf(QString(letter) + QStringLiteral(":\\"));
            if (!host.isEmpty() && letter != QLatin1Char('Z'))
                urls << QUrl::fromLocalFile(host);
        }
    } catch (const rtl::Exception&) {
    }
    return urls;
}

bool IsPattern(const QString& name)
{
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

} // namespace

FileDialogWindow::FileDialogWindow(QWidget* parent, const FileDialogRequest& request,
                                   TDialogService& dialogs)
    : QFileDialog(parent, request.Title), m_request(request), m_dialogs(dialogs)
{
    setOption(QFileDialog::DontUseNativeDialog);
    // Existence and replacing are the program's to judge, without regard to case; Qt's own
    // checks would disable the button for a DOS name it does not know.
    setOption(QFileDialog::DontConfirmOverwrite);
    setFileMode(QFileDialog::AnyFile);
    setAcceptMode(request.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    setSidebarUrls(DriveUrls());
    setNameFilters(NameFilters(request.Filter));

    QString directory = HostPathOrEmpty(request.InitialDir);
    QString shownName;
    if (IsPattern(request.FileName)) {
        shownName = request.FileName;
    } else if (!request.FileName.isEmpty()) {
        const QString host = HostPathOrEmpty(request.FileName);
        if (!host.isEmpty()) {
            directory = QFileInfo(host).absolutePath();
            shownName = QFileInfo(host).fileName();
        }
    }
    if (!directory.isEmpty() && QDir(directory).exists())
        setDirectory(directory);

    m_nameEdit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (m_nameEdit) {
        m_nameEdit->setAccessibleName(QStringLiteral("File name"));
        m_nameEdit->installEventFilter(this);
        // Every key lays the whole line out again and completes it: a name beyond the
        // longest the program can use is refused as it is typed, so no key costs more.
        m_nameEdit->setMaxLength(LongestFileName);
        connect(m_nameEdit, &QLineEdit::textChanged, this,
                [this](const QString& text) { NameEdited(text); });
        m_nameEdit->setText(shownName);
    }
}

QString FileDialogWindow::Folder() const
{
    return os::DosPathOf(directory().absolutePath());
}

void FileDialogWindow::NameEdited(const QString& text)
{
    // Qt disables the button for names it finds no file of; the program judges them on Enter.
    if (auto* box = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")))
        if (QPushButton* button =
                box->button(m_request.Save ? QDialogButtonBox::Save : QDialogButtonBox::Open))
            button->setEnabled(!text.trimmed().isEmpty());
}

bool FileDialogWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_nameEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            accept();
            return true;
        }
    }
    return QFileDialog::eventFilter(watched, event);
}

void FileDialogWindow::accept()
{
    if (!m_nameEdit)
        return;
    const QString typed = m_nameEdit->text();
    const TypedFileName name = ReadTypedFileName(typed, Folder(), m_request);
    switch (name.What) {
    case TypedFileName::Nothing: {
        // Nothing typed: the folder chosen in the list opens, as a double click would.
        const QStringList selected = selectedFiles();
        if (!selected.isEmpty() && QFileInfo(selected.constFirst()).isDir())
            setDirectory(selected.constFirst());
        return;
    }
    case TypedFileName::ShowFolder:
        setDirectory(HostPathOrEmpty(name.Path));
        m_nameEdit->clear();
        return;
    case TypedFileName::Filter:
        setNameFilter(name.Path);
        m_nameEdit->setText(typed);
        return;
    case TypedFileName::Chosen:
    case TypedFileName::Refused:
        break;
    }
    const std::optional<QString> chosen = ConfirmTypedFileName(name, m_request, m_dialogs);
    if (!chosen) {
        // The name stays, to be mended.
        m_nameEdit->setFocus();
        return;
    }
    m_chosen = chosen;
    QDialog::accept();
}

} // namespace ui::detail
