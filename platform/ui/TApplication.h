#pragma once
// The program's application object: its title and help file, the forms it creates at start-up
// (the first is the main window), the message loop, the standard error box and the start-up
// failure box, and the dialog service that every modal question goes through.
#include "ui/TForm.h"
#include "ui/TPrinter.h"
#include "ui/TScreen.h"

#include <QString>

#include <functional>
#include <memory>

class QEventLoop;

namespace ui {

class TDialogService;

class TApplication {
public:
    // The program: starts Qt's application with the real dialogs.
    TApplication(int& argc, char** argv);
    // Tests and tools: uses the Qt application already running, with the given dialogs.
    explicit TApplication(TDialogService& dialogs);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    static bool Exists();

    // The task list text and the caption of the error boxes; the program file's name until set.
    QString AppTitle() const;
    void SetAppTitle(const QString& title);
    QString HelpFileName() const { return m_helpFileName; }
    void SetHelpFileName(const QString& fileName) { m_helpFileName = fileName; }
    // The program file's name: the caption of plain message boxes.
    QString ExeName() const;

    // Creates a form from its design and stores it; the first one is the main window. Forms
    // live until the application ends.
    template <class Form>
    void InstantiateForm(Form*& reference)
    {
        auto form = std::make_unique<Form>();
        reference = form.get();
        AdoptForm(std::move(form));
    }
    TForm* MainForm() const { return m_mainForm; }

    // Shows the main window and dispatches events until it closes.
    void RunMessageLoop();
    // Runs the program's start-up and loop. An error that escapes it shows the system-modal
    // "Application Error" box; the result is the exit code (1 then, else 0).
    int RunProgram(const std::function<void()>& program);
    // Ends the message loop and every modal showing.
    void Terminate();
    bool Terminated() const { return m_terminated; }
    void ProcessMessages();

    // Opens the help file on a context number, through the help viewer set for the program.
    void ShowHelpTopic(int context);
    using HelpViewer = std::function<void(const QString& helpFile, int context)>;
    void SetHelpViewer(HelpViewer viewer) { m_helpViewer = std::move(viewer); }

    // The standard error box: the message with a full stop added, the title as caption.
    void ShowException(const QString& message);

    TDialogService& Dialogs() const { return *m_dialogs; }
    // Puts another dialog service in place (it must outlive its use).
    void SetDialogs(TDialogService& dialogs) { m_dialogs = &dialogs; }

    TScreen& Screen() { return m_screen; }
    // Made when first used: finding printers can take a moment.
    TPrinter& Printer();

    // For modal showings: runs a nested loop that Terminate also ends.
    void EnterLoop(QEventLoop& loop);
    bool TearingDown() const { return m_tearingDown; }

private:
    void AdoptForm(std::unique_ptr<TForm> form);
    void Register();

    struct QtParts;
    std::unique_ptr<QtParts> m_qt;
    std::unique_ptr<TDialogService> m_ownDialogs;
    TDialogService* m_dialogs = nullptr;
    TScreen m_screen;
    std::unique_ptr<TPrinter> m_printer;
    QString m_title;
    QString m_helpFileName;
    HelpViewer m_helpViewer;
    std::vector<std::unique_ptr<TForm>> m_forms;
    TForm* m_mainForm = nullptr;
    std::vector<QEventLoop*> m_loops;
    bool m_terminated = false;
    bool m_tearingDown = false;
    TApplication* m_previous = nullptr;
};

// The running application.
TApplication& Application();
TScreen& Screen();
TPrinter& Printer();

} // namespace ui
