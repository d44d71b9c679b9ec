/*
 * Holds the application object and its way from start-up to tear-down. RunProgram wraps the
 * program, RunMessageLoop shows the main form and waits in EnterLoop, and Terminate ends every
 * loop registered there. The global g_current links the free functions and the event dispatch to
 * the newest application. Errors from handlers arrive at ShowCurrentException and go on to the
 * dialog service.
 */
#include "ui/TApplication.h"

#include "rtl/Exceptions.h"
#include "ui/TQtDialogService.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QStyleFactory>

namespace ui {

namespace {
TApplication* g_current = nullptr;

QString WithFullStop(const QString& message)
{
    // "Disk full" becomes "Disk full."; an empty message stays empty.
    if (message.isEmpty() || message.endsWith(QLatin1Char('.')))
        return message;
    return message + QLatin1Char('.');
}
} // namespace

// The member m_qt is declared first in the class and so destroyed last: a QApplication made here
// outlives the forms, the printer and the dialogs.
struct TApplication::QtParts {
    std::unique_ptr<QApplication> application;
};

TApplication::TApplication(int& argc, char** argv)
    : m_qt(std::make_unique<QtParts>()), m_ownDialogs(std::make_unique<TQtDialogService>())
{
    if (!QApplication::instance())
        m_qt->application = std::make_unique<QApplication>(argc, argv);
    m_dialogs = m_ownDialogs.get();
    Register();
}

TApplication::TApplication(TDialogService& dialogs)
    : m_qt(std::make_unique<QtParts>()), m_dialogs(&dialogs)
{
    Q_ASSERT(QApplication::instance());
    Register();
}

void TApplication::Register()
{
    // Loops end through Terminate, not because the last window happens to close.
    QApplication::setQuitOnLastWindowClosed(false);
    // Remembers the application before this one, which the destructor puts back; nested
    // applications must therefore end in reverse order.
    m_previous = g_current;
    g_current = this;
}

TApplication::~TApplication()
{
    // Set before any form goes, as HandlersMayRun reads it through g_current, which still points
    // here until the end.
    m_tearingDown = true;
    Terminate();
    // Forms go in the reverse order of their creation; no handler runs while they go.
    while (!m_forms.empty())
        m_forms.pop_back();
    g_current = m_previous;
}

bool TApplication::Exists()
{
    return g_current != nullptr;
}

TApplication& Application()
{
    Q_ASSERT(g_current);
    return *g_current;
}

TScreen& Screen()
{
    return Application().Screen();
}

TPrinter& Printer()
{
    return Application().Printer();
}

TPrinter& TApplication::Printer()
{
    if (!m_printer)
        m_printer = std::make_unique<TPrinter>();
    return *m_printer;
}

QString TApplication::AppTitle() const
{
    return m_title.isEmpty() ? QFileInfo(ExeName()).completeBaseName() : m_title;
}

void TApplication::SetAppTitle(const QString& title)
{
    m_title = title;
    // Not Qt's display name: on X11 Qt appends that to every window title, and the program's
    // captions ("Vestrio - Grace Church") are complete as they stand.
    QCoreApplication::setApplicationName(title);
}

QString TApplication::ExeName() const
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

void TApplication::AdoptForm(std::unique_ptr<TForm> form)
{
    if (!m_mainForm)
        m_mainForm = form.get();
    m_forms.push_back(std::move(form));
}

void TApplication::RunMessageLoop()
{
    if (!m_mainForm)
        return;
    m_terminated = false;
    m_mainForm->ShowForm();
    // Showing the form may already have called Terminate. No loop was registered then to be told
    // to quit, so entering one now would wait on.
    if (m_terminated)
        return;
    QEventLoop loop;
    EnterLoop(loop);
}

void TApplication::EnterLoop(QEventLoop& loop)
{
    // Nested modal loops stack up here, and Terminate reaches them all, not just the innermost.
    m_loops.push_back(&loop);
    loop.exec(QEventLoop::DialogExec);
    m_loops.pop_back();
}

void TApplication::Terminate()
{
    m_terminated = true;
    for (QEventLoop* loop : m_loops)
        loop->quit();
}

void TApplication::ProcessMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

int TApplication::RunProgram(const std::function<void()>& program)
{
    try {
        program();
        return 0;
    } catch (const rtl::Exception& error) {
        m_dialogs->ApplicationErrorBox(error.Message());
    } catch (const std::exception& error) {
        m_dialogs->ApplicationErrorBox(QString::fromLocal8Bit(error.what()));
    }
    return 1;
}

void TApplication::ShowHelpTopic(int context)
{
    if (m_helpViewer)
        m_helpViewer(m_helpFileName, context);
}

void TApplication::ShowException(const QString& message)
{
    m_dialogs->ErrorBox(AppTitle(), WithFullStop(message));
}

namespace detail {

bool HandlersMayRun() noexcept
{
    return g_current && !g_current->TearingDown();
}

void ShowCurrentException() noexcept
{
    try {
        try {
            // Throws the current exception again so that the clauses below can sort it by type;
            // with none being handled, this would end the process.
            throw;
        } catch (const rtl::EAbort&) {
            // The handler has said what there was to say.
        } catch (const rtl::Exception& error) {
            Application().ShowException(error.Message());
        } catch (const std::exception& error) {
            Application().ShowException(QString::fromLocal8Bit(error.what()));
        } catch (...) {
            Application().ShowException(QStringLiteral("Unknown error"));
        }
    } catch (...) {
        // The function is noexcept, so an error from showing the box has to stop here.
        qWarning("An error box could not be shown");
    }
}

} // namespace detail

} // namespace ui
