/*
 * Checks that check marks set on menu items show up properly in the Qt actions behind them. Tests
 * build a menu, set marks through SetChecked or choose items, and then compare each item's Checked
 * with its QAction. A submenu with a mark must act as one exclusive group, and a submenu without
 * marks must show no room for them.
 */
#include "support/UiDriver.h"
#include "support/UiTest.h"
#include "ui/TForm.h"
#include "ui/TMainMenu.h"
#include "ui/TMenuItem.h"

#include <QAction>
#include <QActionGroup>

namespace {

class MenuMarksTest : public testsupport::UiTest {
protected:
    MenuMarksTest() { App.InstantiateForm(Form); }

    // Makes an item below another item. Entries directly on the menu bar are created in the tests,
    // since their parent is the menu itself.
    ui::TMenuItem* Item(ui::TMenuItem* parent, const char* caption)
    {
        auto* item = new ui::TMenuItem(parent);
        item->SetCaption(QString::fromLatin1(caption));
        return item;
    }
    ui::TForm* Form = nullptr;
};

// Marks the way the Preferences handlers move them: the old one off, the new one on.
TEST_F(MenuMarksTest, MarkedSubmenuShowsOneGroupWithOneMarkAfterTheMarkMoves)
{
    auto* menu = new ui::TMainMenu(Form);
    auto* preferences = new ui::TMenuItem(menu);
    auto* reminders = Item(preferences, "&Reminders");
    auto* byDate = Item(reminders, "By &Date");
    byDate->SetChecked(true); // before its siblings exist, as the design does it
    auto* byWeek = Item(reminders, "By &Week");
    auto* byMonth = Item(reminders, "By &Month");
    // Between the two calls no item is marked, so the exclusive group has to put up with having
    // none checked for a moment.
    byWeek->OnClick = [&](ui::TObject*) {
        byDate->SetChecked(false);
        byWeek->SetChecked(true);
    };

    testsupport::ChooseMenuItem(*byWeek);
    int marks = 0;
    // The group is taken from byDate, which was marked when it was still alone, so the loop below
    // shows that siblings added later joined the same group.
    QActionGroup* group = ui::detail::ActionOf(*byDate)->actionGroup();
    ASSERT_NE(group, nullptr);
    for (ui::TMenuItem* item : {byDate, byWeek, byMonth}) {
        QAction* action = ui::detail::ActionOf(*item);
        EXPECT_TRUE(action->isCheckable())
            << "every item of the group shows its place for the mark";
        EXPECT_EQ(action->actionGroup(), group);
        // After the choice this adds up 0 for byDate, 1 for byWeek and 0 for byMonth.
        marks += action->isChecked() ? 1 : 0;
        EXPECT_EQ(action->isChecked(), item->Checked());
    }
    EXPECT_EQ(marks, 1);
    EXPECT_TRUE(group->isExclusive());
    EXPECT_TRUE(byWeek->Checked());

    // Choosing an item whose handler moves no mark leaves the mark where it was.
    testsupport::ChooseMenuItem(*byMonth);
    // Qt checks a checkable action by itself when it is triggered, which would move the mark to
    // byMonth. The mark has to be put back to match the items, as byMonth has no handler that
    // moves it.
    EXPECT_TRUE(ui::detail::ActionOf(*byWeek)->isChecked());
    EXPECT_FALSE(ui::detail::ActionOf(*byMonth)->isChecked());
}

TEST_F(MenuMarksTest, SubmenuWithoutMarksShowsNoPlaceForThem)
{
    auto* menu = new ui::TMainMenu(Form);
    auto* file = new ui::TMenuItem(menu);
    auto* open = Item(file, "&Open");
    EXPECT_FALSE(ui::detail::ActionOf(*open)->isCheckable());
}

} // namespace
