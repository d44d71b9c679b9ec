/*
 * Checks which control gets an Alt letter when a menu title and a label on the form may both claim
 * it. The fixture builds a form with a Preferences menu and two edits, and each test adds a label
 * for the Phone edit with the letter it needs. Focus is put on Other first, so that a move to
 * Phone can come only from the key, which is sent to the window as the user would press it.
 */
#include "support/UiDriver.h"
#include "support/UiTest.h"
#include "ui/TEdit.h"
#include "ui/TForm.h"
#include "ui/TLabel.h"
#include "ui/TMainMenu.h"
#include "ui/TMenuItem.h"
#include "ui/detail/WidgetOf.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

class MenuAccessKeysTest : public testsupport::UiTest {
protected:
    MenuAccessKeysTest()
    {
        App.InstantiateForm(Form);
        Form->SetClientSize(400, 300);
        auto* menu = new ui::TMainMenu(Form);
        Preferences = new ui::TMenuItem(menu);
        Preferences->SetCaption(QStringLiteral("&Preferences"));
        auto* birthdays = new ui::TMenuItem(Preferences);
        birthdays->SetCaption(QStringLiteral("&Birthdays"));
        Phone = new ui::TEdit(Form);
        Phone->SetBounds(80, 40, 120, 24);
        Other = new ui::TEdit(Form);
        Other->SetBounds(80, 80, 120, 24);
    }
    // The letter after the ampersand in the caption becomes the access key, and SetFocusControl
    // names the edit that key leads to.
    ui::TLabel* LabelFor(ui::TEdit* edit, const char* caption)
    {
        auto* label = new ui::TLabel(Form);
        label->SetBounds(8, edit->Top(), 60, 16);
        label->SetCaption(QString::fromLatin1(caption));
        label->SetFocusControl(edit);
        return label;
    }
    ui::TForm* Form = nullptr;
    ui::TMenuItem* Preferences = nullptr;
    ui::TEdit* Phone = nullptr;
    ui::TEdit* Other = nullptr;
};

TEST_F(MenuAccessKeysTest, MenuTitleWinsItsLetterOverAPageLabel)
{
    LabelFor(Phone, "&Phone");
    Form->ShowForm();
    ProcessEvents();
    Other->TakeFocus();
    ProcessEvents();
    QWidget* window = ui::detail::WidgetOf(*Other)->window();
    QTest::keyClick(window, Qt::Key_P, Qt::AltModifier);
    ProcessEvents();
    // This key shows who took Alt+P. With the menu open, B goes to the menu; had the label won,
    // Phone would have the focus and a b would turn up in its text.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B);
    ProcessEvents();
    EXPECT_EQ(Phone->Text(), QString())
        << "Alt+P opened the Preferences menu, not the phone's edit";
    // A menu still open would stay up past the end of the test, so it is closed here.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

TEST_F(MenuAccessKeysTest, LabelOfItsOwnLetterStillMovesTheFocus)
{
    LabelFor(Phone, "Pho&ne");
    Form->ShowForm();
    ProcessEvents();
    Other->TakeFocus();
    // No menu title uses N, so the label is free to answer it.
    QTest::keyClick(ui::detail::WidgetOf(*Other)->window(), Qt::Key_N, Qt::AltModifier);
    ProcessEvents();
    EXPECT_TRUE(ui::detail::WidgetOf(*Phone)->hasFocus());
}

} // namespace
