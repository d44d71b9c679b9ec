/*
 * Answers the program's dialogs from a script the test writes beforehand. The Expect methods
 * append answers to m_script; each dialog method turns its request into a Question and hands it to
 * Take, which records it and uses up the front answer. The script must therefore follow the order
 * in which the program will ask. A question that does not fit fails the test but still gets a
 * cancelling reply where one is due, so the program can run on.
 */
#include "support/ScriptedDialogs.h"

#include "ui/TApplication.h"
#include "ui/TFont.h"
#include "ui/TForm.h"
#include "ui/TypedFileName.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace testsupport {

const char* QuestionKindName(QuestionKind kind)
{
    switch (kind) {
    case QuestionKind::PlainMessage:
        return "plain message";
    case QuestionKind::MessageDialog:
        return "message dialog";
    case QuestionKind::ErrorBox:
        return "error box";
    case QuestionKind::ApplicationError:
        return "application error box";
    case QuestionKind::OpenFile:
        return "open dialog";
    case QuestionKind::SaveFile:
        return "save dialog";
    case QuestionKind::Form:
        return "modal form";
    case QuestionKind::PrinterSetup:
        return "printer set-up dialog";
    case QuestionKind::PrintDialog:
        return "print dialog";
    case QuestionKind::FontDialog:
        return "font dialog";
    }
    return "question";
}

// Answers left over are questions the program never asked, and each gives a failure of its own.
// The object should go out of scope inside the test, so that the failures count against it.
ScriptedDialogs::~ScriptedDialogs()
{
    for (const Answer& answer : m_script)
        ADD_FAILURE() << "Expected " << QuestionKindName(answer.Kind) << " \""
                      << answer.Text.toStdString() << "\" was never asked";
}

QStringList ScriptedDialogs::AskedTexts() const
{
    QStringList texts;
    for (const Question& question : m_asked)
        texts << question.Text;
    return texts;
}

std::optional<ScriptedDialogs::Answer> ScriptedDialogs::Take(const Question& question,
                                                             bool matchText)
{
    // Recorded before any check, so AskedTexts also lists unexpected questions.
    m_asked.push_back(question);
    if (m_script.empty()) {
        ADD_FAILURE() << "Unexpected " << QuestionKindName(question.Kind) << ": \""
                      << question.Text.toStdString() << "\"";
        return std::nullopt;
    }
    // A copy, because pop_front destroys the element that front() refers to.
    Answer answer = m_script.front();
    // The answer is used up even when it does not fit. With A and B scripted, a program asking X
    // and then B fails once, and B is still answered.
    m_script.pop_front();
    // With matchText false only the kind has to agree.
    if (answer.Kind != question.Kind || (matchText && answer.Text != question.Text)) {
        ADD_FAILURE() << "Expected " << QuestionKindName(answer.Kind) << " \""
                      << answer.Text.toStdString() << "\" but the program asked "
                      << QuestionKindName(question.Kind) << " \"" << question.Text.toStdString()
                      << "\"";
        return std::nullopt;
    }
    return answer;
}

ScriptedDialogs& ScriptedDialogs::ExpectPlainMessage(const QString& text)
{
    m_script.emplace_back(QuestionKind::PlainMessage, text);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectMessageDialog(const QString& text, int answer)
{
    // The text is what Take compares; the result is what MessageDialog will return to the program.
    Answer a{QuestionKind::MessageDialog, text};
    a.Result = answer;
    m_script.push_back(a);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectErrorBox(const QString& text)
{
    m_script.emplace_back(QuestionKind::ErrorBox, text);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectApplicationError(const QString& text)
{
    m_script.emplace_back(QuestionKind::ApplicationError, text);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectOpenFile(const QString& title,
                                                 std::optional<QString> dosPath)
{
    Answer a{QuestionKind::OpenFile, title};
    // An empty optional stands for the user cancelling. A path given here goes back to the program
    // as it is, without the steps a typed name passes through.
    a.Path = std::move(dosPath);
    m_script.push_back(a);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectSaveFile(const QString& title,
                                                 std::optional<QString> dosPath)
{
    Answer a{QuestionKind::SaveFile, title};
    a.Path = std::move(dosPath);
    m_script.push_back(a);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectOpenFileTyped(const QString& title, const QString& typed,
                                                      const QString& folder)
{
    Answer a{QuestionKind::OpenFile, title};
    // Path stays unset, since ChooseFile works out the result from the typed name and the folder.
    a.Typed = typed;
    a.Folder = folder;
    m_script.push_back(a);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectSaveFileTyped(const QString& title, const QString& typed,
                                                      const QString& folder)
{
    Answer a{QuestionKind::SaveFile, title};
    a.Typed = typed;
    a.Folder = folder;
    m_script.push_back(a);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectForm(const QString& caption,
                                             std::function<int(ui::TForm&)> user)
{
    Answer a{QuestionKind::Form, caption};
    // The function acts as the user while the form is showing. Returning mrNone leaves the form's
    // own modal result as it stands.
    a.FormUser = std::move(user);
    m_script.push_back(a);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectForm(const QString& caption, int result)
{
    return ExpectForm(caption, [result](ui::TForm&) { return result; });
}

ScriptedDialogs& ScriptedDialogs::ExpectPrinterSetup(bool ok)
{
    // This text must equal the one PrinterSetup puts in its question, or Take reports a mismatch.
    // The print and font dialogs are paired in the same way.
    Answer a{QuestionKind::PrinterSetup, QStringLiteral("Print Setup")};
    a.Ok = ok;
    m_script.push_back(a);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectPrintDialog(std::optional<int> copies)
{
    Answer a{QuestionKind::PrintDialog, QStringLiteral("Print")};
    // No value means the print dialog is cancelled.
    a.Copies = copies;
    m_script.push_back(a);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectFontDialog(std::function<bool(ui::TFont&)> user)
{
    Answer a{QuestionKind::FontDialog, QStringLiteral("Font")};
    a.FontUser = std::move(user);
    m_script.push_back(a);
    return *this;
}

void ScriptedDialogs::PlainMessage(const ui::PlainMessageRequest& request)
{
    Question q;
    q.Kind = QuestionKind::PlainMessage;
    q.Caption = request.Caption;
    q.Text = request.Text;
    q.At = request.At;
    // There is nothing to return, so the answer is dropped; Take has already reported any
    // mismatch.
    Take(q);
}

int ScriptedDialogs::MessageDialog(const ui::MessageDialogRequest& request)
{
    Question q;
    q.Kind = QuestionKind::MessageDialog;
    q.Caption = request.Caption;
    q.Text = request.Text;
    q.MessageKind = request.Kind;
    q.Buttons = request.Buttons;
    q.At = request.At;
    const auto answer = Take(q);
    // Without a fitting answer the program sees Cancel.
    return answer ? answer->Result : ui::mrCancel;
}

void ScriptedDialogs::ErrorBox(const QString& caption, const QString& text)
{
    Question q;
    q.Kind = QuestionKind::ErrorBox;
    q.Caption = caption;
    q.Text = text;
    // The caption is only recorded; the text alone is compared.
    Take(q);
}

void ScriptedDialogs::ApplicationErrorBox(const QString& text)
{
    Question q;
    q.Kind = QuestionKind::ApplicationError;
    q.Caption = QStringLiteral("Application Error");
    q.Text = text;
    Take(q);
}

std::optional<QString> ScriptedDialogs::ChooseFile(const ui::FileDialogRequest& request)
{
    Question q;
    q.Kind = request.Save ? QuestionKind::SaveFile : QuestionKind::OpenFile;
    q.Caption = request.Title;
    q.Text = request.Title;
    q.File = request;
    const auto answer = Take(q);
    // A typed name is read against the folder and the request, then confirmed with this object as
    // the dialogs. A question asked through it takes the next answer in the script, so it has to
    // be expected right after the file dialog.
    if (answer && answer->Typed)
        return ui::ConfirmTypedFileName(
            ui::ReadTypedFileName(*answer->Typed, answer->Folder, request), request, *this);
    // A scripted cancel and a failed match look the same to the program: no path.
    return answer ? answer->Path : std::nullopt;
}

int ScriptedDialogs::RunModalForm(ui::TForm& form)
{
    Question q;
    q.Kind = QuestionKind::Form;
    q.Caption = form.Caption();
    q.Text = form.Caption();
    // The form's answer is taken before it shows, so dialogs it raises while activating or while
    // the user function runs take the answers that follow.
    const auto answer = Take(q);
    // The showing begins even when the form was not expected, so that EndModalShowing below always
    // has its counterpart.
    form.BeginModalShowing();
    // Let the window become active, so OnActivate runs as it would on screen.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    if (answer && answer->FormUser) {
        const int result = answer->FormUser(form);
        // Set only for a real result, so mrNone does not wipe out one the form got while the
        // function ran, such as from a button click.
        if (result != ui::mrNone)
            form.SetModalResult(result);
    }
    // An unexpected form has no user to close it, so it is cancelled, unless it already set a
    // result while becoming active.
    if (!answer && form.ModalResult() == ui::mrNone)
        form.SetModalResult(ui::mrCancel);
    return form.EndModalShowing();
}

bool ScriptedDialogs::PrinterSetup()
{
    Question q;
    q.Kind = QuestionKind::PrinterSetup;
    q.Text = QStringLiteral("Print Setup");
    const auto answer = Take(q);
    return answer && answer->Ok;
}

bool ScriptedDialogs::PrintDialog(ui::PrintDialogRequest& request)
{
    Question q;
    q.Kind = QuestionKind::PrintDialog;
    q.Text = QStringLiteral("Print");
    const auto answer = Take(q);
    // On a cancel or a mismatch the request keeps the copies it came with.
    if (!answer || !answer->Copies)
        return false;
    request.Copies = *answer->Copies;
    return true;
}

bool ScriptedDialogs::ChooseFont(ui::TFont& font, const ui::FontDialogRequest&)
{
    Question q;
    q.Kind = QuestionKind::FontDialog;
    q.Text = QStringLiteral("Font");
    const auto answer = Take(q);
    // The font function runs only when the answer fits. It may change the caller's font directly,
    // and its return value tells the program whether the choice was accepted.
    return answer && answer->FontUser && answer->FontUser(font);
}

} // namespace testsupport
