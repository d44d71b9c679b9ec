#include "support/UiTest.h"
#include "ui/MessageDialogs.h"

#include <gtest/gtest-spi.h>

namespace {

using testsupport::QuestionKind;
using testsupport::UiTest;
using ui::MessageButton;

class ScriptedDialogsTest : public UiTest {};

TEST_F(ScriptedDialogsTest, AnswersInOrderAndRecordsEachQuestion)
{
    // Each Expect call returns the script, so the expected questions can be chained in the order
    // they will come.
    Dialogs.ExpectMessageDialog(QStringLiteral("Save current church?"), ui::mrNo)
        .ExpectPlainMessage(QStringLiteral("No matching entries."));
    const int answer =
        ui::ShowMessageDialog(QStringLiteral("Save current church?"), ui::MessageKind::Confirmation,
                              {MessageButton::Yes, MessageButton::No, MessageButton::Cancel}, 0);
    ui::ShowPlainMessage(QStringLiteral("No matching entries."));
    EXPECT_EQ(answer, ui::mrNo);
    ASSERT_EQ(Dialogs.Asked().size(), 2u);
    const auto& confirm = Dialogs.Asked()[0];
    EXPECT_EQ(confirm.Kind, QuestionKind::MessageDialog);
    // The caption follows from the message kind; a plain message has no kind and carries the
    // program's name instead.
    EXPECT_EQ(confirm.Caption, QStringLiteral("Confirm"));
    EXPECT_EQ(confirm.Buttons, MessageButton::Yes | MessageButton::No | MessageButton::Cancel);
    EXPECT_EQ(Dialogs.Asked()[1].Caption, App.ExeName());
    EXPECT_EQ(Dialogs.AskedTexts(), QStringList({QStringLiteral("Save current church?"),
                                                 QStringLiteral("No matching entries.")}));
}

TEST_F(ScriptedDialogsTest, MessageKindsHaveTheirCaptions)
{
    const std::pair<ui::MessageKind, const char*> kinds[] = {
        {ui::MessageKind::Warning, "Warning"},
        {ui::MessageKind::Error, "Error"},
        {ui::MessageKind::Information, "Information"},
        {ui::MessageKind::Confirmation, "Confirm"},
    };
    for (const auto& [kind, caption] : kinds) {
        Dialogs.ExpectMessageDialog(QStringLiteral("x"), ui::mrOk);
        ui::ShowMessageDialog(QStringLiteral("x"), kind, MessageButton::OK, 0);
        // Records pile up over the four rounds, so the newest is the one at the back.
        EXPECT_EQ(Dialogs.Asked().back().Caption, QString::fromLatin1(caption));
    }
}

TEST_F(ScriptedDialogsTest, PositionedBoxesCarryTheirPoint)
{
    Dialogs.ExpectPlainMessage(QStringLiteral("Dialing..."))
        .ExpectMessageDialog(QStringLiteral("Hang up?"), ui::mrOk);
    // The -1 is recorded as given, not turned into a real coordinate.
    ui::ShowPlainMessageAt(QStringLiteral("Dialing..."), -1, 40);
    ui::ShowMessageDialogAt(QStringLiteral("Hang up?"), ui::MessageKind::Information,
                            MessageButton::OK, 0, 100, -1);
    // An ASSERT, since the lines below read through the optional and need it to be filled.
    ASSERT_TRUE(Dialogs.Asked()[0].At.has_value());
    EXPECT_EQ(Dialogs.Asked()[0].At->X, -1);
    EXPECT_EQ(Dialogs.Asked()[0].At->Y, 40);
    EXPECT_EQ(Dialogs.Asked()[1].At->X, 100);
}

TEST_F(ScriptedDialogsTest, UnexpectedQuestionFailsTheTestWithItsText)
{
    // The macro catches the failure and passes only if exactly one non-fatal failure with this
    // text occurs inside it.
    EXPECT_NONFATAL_FAILURE(ui::ShowPlainMessage(QStringLiteral("Building Table sample5")),
                            "Unexpected plain message: \"Building Table sample5\"");
}

TEST_F(ScriptedDialogsTest, DifferentQuestionFailsAndIsAnsweredWithCancel)
{
    Dialogs.ExpectMessageDialog(QStringLiteral("Save current database?"), ui::mrYes);
    int answer = 0;
    EXPECT_NONFATAL_FAILURE(answer = ui::ShowMessageDialog(QStringLiteral("Save current church?"),
                                                           ui::MessageKind::Confirmation,
                                                           MessageButton::Yes, 0),
                            "Save current church?");
    // The scripted mrYes belongs to the other question and must not leak out as the answer to this
    // one.
    EXPECT_EQ(answer, ui::mrCancel);
}

// Uses no fixture, because the script has to be destroyed inside the macro: its destructor reports
// the questions that were never asked, at the closing brace of the block.
TEST(ScriptedDialogsAlone, AnswerNeverAskedFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(
        {
            testsupport::ScriptedDialogs dialogs;
            dialogs.ExpectPlainMessage(QStringLiteral("Building Table sample5"));
        },
        "was never asked");
}

} // namespace
