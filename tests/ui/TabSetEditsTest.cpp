// The tab set's tabs follow every edit of its strings: added, changed, inserted and removed,
// each tab shows its caption and gives it to assistive technology, and a click picks its tab.
#include "rtl/TStrings.h"
#include "support/UiDriver.h"
#include "support/UiTest.h"
#include "ui/TForm.h"
#include "ui/TTabSet.h"
#include "ui/detail/TabStrip.h"
#include "ui/detail/WidgetOf.h"

namespace {

using testsupport::UiTest;

class TabSetEdits : public UiTest {
protected:
    TabSetEdits()
    {
        App.InstantiateForm(Form);
        Form->SetClientSize(480, 100);
        Tabs = new ui::TTabSet(Form);
        Tabs->SetBounds(0, 60, 480, 21);
        Form->ShowForm();
    }

    // Gives one "text|accessible name" entry per tab, in the strip's index order. The child search
    // supplies only the count, and Button(i) the order, so a button left behind or missing changes
    // the list's length. The strip is looked up afresh on each call.
    QStringList Shown() const
    {
        auto* strip = ui::detail::WidgetOf(*Tabs)->findChild<ui::detail::TabStrip*>();
        QStringList shown;
        const auto buttons =
            strip->findChildren<ui::detail::TabButton*>(Qt::FindDirectChildrenOnly);
        for (int i = 0; i < int(buttons.size()); ++i)
            shown << strip->Button(i)->text() + u'|' + strip->Button(i)->accessibleName();
        return shown;
    }

    ui::TForm* Form = nullptr;
    ui::TTabSet* Tabs = nullptr;
};

TEST_F(TabSetEdits, EveryEditShowsInTheTabs)
{
    rtl::TStrings& tabs = Tabs->Tabs();
    tabs.AppendString("&A");
    tabs.AppendString("B");
    tabs.AppendString("C");
    // The ampersand marks a mnemonic in Qt: it stays in the button's text but must not reach the
    // accessible name, hence "&A|A".
    EXPECT_EQ(Shown(), QStringList({"&A|A", "B|B", "C|C"}));
    tabs.SetStringAt(1, "Bee");
    tabs.InsertString(0, "Zero");
    EXPECT_EQ(Shown(), QStringList({"Zero|Zero", "&A|A", "Bee|Bee", "C|C"}));
    // Inserting "Zero" at 0 moved "&A" to index 1, so this removes "&A" and not "Bee".
    tabs.DeleteString(1);
    EXPECT_EQ(Shown(), QStringList({"Zero|Zero", "Bee|Bee", "C|C"}));
    tabs.RemoveAll();
    EXPECT_EQ(Shown(), QStringList{});
    tabs.AppendString("Again");
    EXPECT_EQ(Shown(), QStringList{"Again|Again"});

    // "Again" holds index 0, so the click aims at "Next", index 1.
    tabs.AppendString("Next");
    testsupport::ClickTab(*Tabs, 1);
    EXPECT_EQ(Tabs->TabIndex(), 1);
}

} // namespace
