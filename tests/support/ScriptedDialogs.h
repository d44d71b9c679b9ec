#pragma once
// The dialog service for tests: a test says the answers first, then triggers the action. The
// questions must come in that order; each one's text is recorded, and a question that was not
// expected (or a different one) fails the test with its text. Answers never used fail it too.
#include "ui/TDialogService.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace ui {
class TForm;
class TFont;
} // namespace ui

namespace testsupport {

enum class QuestionKind {
    PlainMessage,
    MessageDialog,
    ErrorBox,
    ApplicationError,
    OpenFile,
    SaveFile,
    Form,
    PrinterSetup,
    PrintDialog,
    FontDialog,
};

const char* QuestionKindName(QuestionKind kind);

// One question as the program asked it.
struct Question {
    QuestionKind Kind = QuestionKind::PlainMessage;
    QString Caption;
    QString Text; // the message, or the file dialog's title, or the form's caption
    ui::MessageKind MessageKind = ui::MessageKind::Information;
    ui::MessageButtons Buttons;
    std::optional<ui::ScreenPosition> At;
    ui::FileDialogRequest File;
};

class ScriptedDialogs : public ui::TDialogService {
public:
    ScriptedDialogs() = default;
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // Plain box with this text; answered with OK.
    ScriptedDialogs& ExpectPlainMessage(const QString& text);
    // Message dialog with this text; answered with a modal result (ui::mrYes ...).
    ScriptedDialogs& ExpectMessageDialog(const QString& text, int answer);
    // The application's standard error box, text as shown (with its full stop).
    ScriptedDialogs& ExpectErrorBox(const QString& text);
    ScriptedDialogs& ExpectApplicationError(const QString& text);
    // File dialogs by title; the answer is a DOS path, or nothing for Cancel.
    ScriptedDialogs& ExpectOpenFile(const QString& title, std::optional<QString> dosPath);
    ScriptedDialogs& ExpectSaveFile(const QString& title, std::optional<QString> dosPath);
    // File dialogs by title where a person types a name into the dialog showing `folder` (a DOS
    // path) and presses Enter: the name is read as the real dialog reads it, and its questions
    // (a refusal, replacing a file) are asked here in turn. A refused name cancels the dialog.
    ScriptedDialogs& ExpectOpenFileTyped(const QString& title, const QString& typed,
                                         const QString& folder);
    ScriptedDialogs& ExpectSaveFileTyped(const QString& title, const QString& typed,
                                         const QString& folder);
    // A form shown modally, by caption. The form shows (its OnActivate runs) while `user` acts
    // on it; the showing ends with what `user` returns, or the form's ModalResult when that is
    // mrNone, or mrCancel. Without `user` the form closes with `result`.
    ScriptedDialogs& ExpectForm(const QString& caption, std::function<int(ui::TForm&)> user);
    ScriptedDialogs& ExpectForm(const QString& caption, int result);
    ScriptedDialogs& ExpectPrinterSetup(bool ok);
    // Print dialog: the copies entered, or nothing for Cancel.
    ScriptedDialogs& ExpectPrintDialog(std::optional<int> copies);
    // Font dialog: `user` changes the font and returns true for OK.
    ScriptedDialogs& ExpectFontDialog(std::function<bool(ui::TFont&)> user);

    // Every question asked, in order, and their texts.
    const std::vector<Question>& Asked() const { return m_asked; }
    QStringList AskedTexts() const;
    bool AllAnswered() const { return m_script.empty(); }
    // Drops the answers not used yet (a test that expects them to stay unused).
    void ForgetUnusedAnswers() { m_script.clear(); }

    void PlainMessage(const ui::PlainMessageRequest& request) override;
    int MessageDialog(const ui::MessageDialogRequest& request) override;
    void ErrorBox(const QString& caption, const QString& text) override;
    void ApplicationErrorBox(const QString& text) override;
    std::optional<QString> ChooseFile(const ui::FileDialogRequest& request) override;
    int RunModalForm(ui::TForm& form) override;
    bool PrinterSetup() override;
    bool PrintDialog(ui::PrintDialogRequest& request) override;
    bool ChooseFont(ui::TFont& font, const ui::FontDialogRequest& request) override;

private:
    struct Answer {
        Answer(QuestionKind kind, QString text) : Kind(kind), Text(std::move(text)) {}
        QuestionKind Kind;
        QString Text;
        int Result = 0;
        bool Ok = false;
        std::optional<QString> Path;
        std::optional<QString> Typed;
        QString Folder;
        std::optional<int> Copies;
        std::function<int(ui::TForm&)> FormUser;
        std::function<bool(ui::TFont&)> FontUser;
    };

    // Records the question and hands out the next answer when it matches.
    std::optional<Answer> Take(const Question& question, bool matchText = true);

    std::deque<Answer> m_script;
    std::vector<Question> m_asked;
};

} // namespace testsupport
