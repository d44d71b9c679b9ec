// The outline control: numbering in display order, adding and deleting, the selection and its
// click, expanding, and the outline file.
#include "rtl/Exceptions.h"
#include "support/UiTest.h"
#include "ui/TCustomOutline.h"
#include "ui/TForm.h"
#include "ui/detail/WidgetOf.h"

#include <QTest>
#include <QTreeWidget>

#include <random>

namespace {

using testsupport::UiTest;

// Each click handler call records the index selected at that moment, so Clicks shows both how
// often the click ran and for which item. Many tests clear it first to leave out the clicks of
// their own preparation.
class OutlineTest : public UiTest {
protected:
    OutlineTest()
    {
        App.InstantiateForm(Form);
        Form->SetClientSize(300, 300);
        Outline = new ui::TCustomOutline(Form);
        Outline->SetBounds(0, 0, 300, 300);
        Outline->OnClick = [this](ui::TObject*) { Clicks.push_back(Outline->SelectedIndex()); };
    }

    // The texts in index order, each indented by its level.
    QStringList Texts() const
    {
        QStringList texts;
        // Indexes run from 1 to NodeCount. Since each node's own Index is checked on the way,
        // every call of Texts also tests the numbering. Levels start at 1 too, so a top item gets
        // no dot and Assistant on level 3 gets two.
        for (int i = 1; i <= Outline->NodeCount(); ++i) {
            const ui::TOutlineNode* node = Outline->NodeAt(i);
            EXPECT_EQ(node->Index(), i);
            texts << QString(node->NodeLevel() - 1, '.') + node->NodeText();
        }
        return texts;
    }

    // Council > Chair, Treasurer > Assistant; Choir.
    void BuildSample()
    {
        // Parent 0 stands for the top level. The returned indexes stay good while building,
        // because each new item lands behind the ones already there: Council 1, Chair 2, Treasurer
        // 3, Assistant 4, Choir 5.
        const int council = Outline->AddChildNode(0, "Council");
        Outline->AddChildNode(council, "Chair");
        const int treasurer = Outline->AddChildNode(council, "Treasurer");
        Outline->AddChildNode(treasurer, "Assistant");
        Outline->AddChildNode(0, "Choir");
    }

    ui::TForm* Form = nullptr;
    ui::TCustomOutline* Outline = nullptr;
    std::vector<int> Clicks;
};

TEST_F(OutlineTest, ItemsAreNumberedInDisplayOrder)
{
    EXPECT_EQ(Outline->SelectedIndex(), 0);
    BuildSample();
    EXPECT_EQ(Texts(), (QStringList{"Council", ".Chair", ".Treasurer", "..Assistant", "Choir"}));
    // AddNode goes behind the siblings and their sub-items, not behind the item given.
    EXPECT_EQ(Outline->AddNode(2, "Secretary"), 5);
    // Item 1 is on the top level, so Youth goes behind Choir at 6 and gets 7.
    EXPECT_EQ(Outline->AddNode(1, "Youth"), 7);
    EXPECT_EQ(Outline->AddNode(0, "Ushers"), 8);
    EXPECT_EQ(Texts(), (QStringList{"Council", ".Chair", ".Treasurer", "..Assistant", ".Secretary",
                                    "Choir", "Youth", "Ushers"}));
    const ui::TOutlineNode* assistant = Outline->NodeAt(4);
    EXPECT_EQ(assistant->NodeLevel(), 3);
    EXPECT_EQ(assistant->TopAncestorIndex(), 1);
    EXPECT_EQ(assistant->ParentNode()->Index(), 3);
    EXPECT_TRUE(Outline->NodeAt(3)->HasChildNodes());
    EXPECT_FALSE(assistant->HasChildNodes());
    // Choir has moved to 6, and a top-level item is its own top ancestor.
    EXPECT_EQ(Outline->NodeAt(6)->TopAncestorIndex(), 6);
    // The first item of an empty outline is selected without a click.
    EXPECT_EQ(Outline->SelectedIndex(), 1);
    EXPECT_TRUE(Clicks.empty());
}

TEST_F(OutlineTest, BadIndexesAndHiddenParentsAreOutlineErrors)
{
    EXPECT_THROW(Outline->NodeAt(0), rtl::EOutlineError);
    BuildSample();
    // The sample has five items, so 6 is the first index past the end.
    for (int bad : {0, -1, 6}) {
        SCOPED_TRACE(bad);
        try {
            Outline->NodeAt(bad);
            ADD_FAILURE() << "no error";
        } catch (const rtl::EOutlineError& e) {
            EXPECT_EQ(e.Message(), "Invalid outline index");
        }
    }
    // Treasurer's parent Council is collapsed.
    try {
        Outline->NodeAt(3)->ExpandNode();
        ADD_FAILURE() << "no error";
    } catch (const rtl::EOutlineError& e) {
        EXPECT_EQ(e.Message(), "Parent must be expanded");
    }
    // The order matters: Treasurer can be expanded only once Council, its parent, is open.
    Outline->NodeAt(1)->ExpandNode();
    Outline->NodeAt(3)->ExpandNode();
    Outline->NodeAt(3)->ExpandNode(); // expanded already: nothing
    EXPECT_TRUE(Outline->NodeAt(3)->IsExpanded());
    Outline->CollapseAll();
    EXPECT_FALSE(Outline->NodeAt(1)->IsExpanded());
    EXPECT_TRUE(Outline->NodeAt(3)->IsExpanded()); // only the top level collapses
}

TEST_F(OutlineTest, SelectingAnotherLineRunsTheClickAndAHiddenItemSelectsItsShownAncestor)
{
    BuildSample();
    Outline->SetSelectedIndex(1);
    EXPECT_TRUE(Clicks.empty()); // the item already selected
    Outline->SetSelectedIndex(5);
    EXPECT_EQ(Clicks, std::vector<int>{5});
    // Assistant is hidden under collapsed Council: Council is selected instead.
    Outline->SetSelectedIndex(4);
    EXPECT_EQ(Outline->SelectedIndex(), 1);
    EXPECT_EQ(Clicks, (std::vector<int>{5, 1}));
    // Chair is hidden, so the selection falls back to Council, which is selected already. No click
    // is added and the count stays at 2.
    Outline->SetSelectedIndex(2); // hidden again, and Council is on the selected line
    EXPECT_EQ(Clicks.size(), 2u);
    Outline->NodeAt(1)->ExpandNode();
    Outline->SetSelectedIndex(2);
    EXPECT_EQ(Clicks, (std::vector<int>{5, 1, 2}));
    // Collapsing the branch of the selected item moves the selection onto the branch's line.
    Outline->NodeAt(1)->CollapseNode();
    EXPECT_EQ(Outline->SelectedIndex(), 1);
}

TEST_F(OutlineTest, DeletingTheSelectedItemSelectsTheItemOnItsLine)
{
    BuildSample();
    Outline->NodeAt(1)->ExpandNode();
    // This itself runs a click, which is why the list is cleared right after.
    Outline->SetSelectedIndex(2); // Chair, line 1
    Clicks.clear();
    Outline->DeleteNode(2);
    // Treasurer comes onto the line: the same line, so no click.
    EXPECT_EQ(Outline->SelectedIndex(), 2);
    EXPECT_EQ(Outline->NodeAt(2)->NodeText(), "Treasurer");
    EXPECT_TRUE(Clicks.empty());
    // The last line goes: the line above is selected, and that is another line.
    Outline->SetSelectedIndex(4); // Choir
    Clicks.clear();
    Outline->DeleteNode(4);
    EXPECT_EQ(Outline->SelectedIndex(), 2);
    EXPECT_EQ(Clicks, std::vector<int>{2});
    // Deleting another item keeps the selected one.
    Outline->AddNode(0, "Choir");
    Outline->SetSelectedIndex(4);
    Clicks.clear();
    // Two items go at once, so the selected Choir moves from index 4 to 2 and the selection has to
    // follow it.
    Outline->DeleteNode(2); // Treasurer with Assistant
    EXPECT_EQ(Texts(), (QStringList{"Council", "Choir"}));
    EXPECT_EQ(Outline->SelectedIndex(), 2);
    // After the first deletion Choir becomes item 1, so deleting 1 twice empties the outline, and
    // the selection falls back to 0.
    Outline->DeleteNode(1);
    Outline->DeleteNode(1);
    EXPECT_EQ(Outline->SelectedIndex(), 0);
    EXPECT_EQ(Outline->NodeCount(), 0);
}

TEST_F(OutlineTest, KeysAndClicksOfTheUserRunTheClick)
{
    BuildSample();
    Form->ShowForm();
    ProcessEvents();
    // The cast holds only as long as the outline is built on a QTreeWidget; static_cast does not
    // check it.
    auto* tree = static_cast<QTreeWidget*>(ui::detail::WidgetOf(*Outline));
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(Outline->SelectedIndex(), 5); // Choir: Council's items are hidden
    EXPECT_EQ(Clicks, std::vector<int>{5});
    // Up goes back to Council and runs a click for item 1. Expanding it with Right runs none, so
    // the list ends as 5, 1, 2.
    QTest::keyClick(tree, Qt::Key_Up);
    QTest::keyClick(tree, Qt::Key_Right); // expands Council
    EXPECT_TRUE(Outline->NodeAt(1)->IsExpanded());
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(Outline->SelectedIndex(), 2);
    EXPECT_EQ(Clicks, (std::vector<int>{5, 1, 2}));
}

TEST_F(OutlineTest, OutlineFileKeepsLevelsAsTabs)
{
    const int top = Outline->AddChildNode(0, "God is our shepherd");
    Outline->AddChildNode(top, "He leads");
    const int second = Outline->AddChildNode(top, "He restores");
    Outline->AddChildNode(second, "my soul");
    const QByteArray bytes = Outline->OutlineBytes();
    // Each line, the last one included, ends with CR LF and starts with one tab less than its
    // level, so my soul on level 3 gets two tabs.
    EXPECT_EQ(bytes, "God is our shepherd\r\n\tHe leads\r\n\tHe restores\r\n\t\tmy soul\r\n");
    // Emptied first, so that the texts checked below can come only from the bytes.
    Outline->ClearNodes();
    Outline->LoadOutlineBytes(bytes);
    EXPECT_EQ(Texts(),
              (QStringList{"God is our shepherd", ".He leads", ".He restores", "..my soul"}));
    EXPECT_EQ(Outline->OutlineBytes(), bytes);
}

TEST_F(OutlineTest, ReadingAnOutlineFile)
{
    // A null error means the load must succeed. The texts are compared in both cases, so for a
    // failing row they list the lines read before the bad one.
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList texts;
        const char* error;
    } cases[] = {
        {"blanks count as levels, lone line ends too",
         "A\n B\r  C\rD",
         {"A", ".B", "..C", "D"},
         nullptr},
        {"Ctrl-Z ends the data", "A\r\n\tB\r\n\x1a\tjunk\r\n", {"A", ".B"}, nullptr},
        {"two levels deeper", "A\r\n\t\tB\r\n", {"A"}, "File load error"},
        {"a first line below the top", "\tA\r\n", {}, "File load error"},
        {"a line too long for the buffer",
         "A\r\n" + QByteArray(5000, 'x') + "\r\n",
         {"A"},
         "Line too long"},
        {"a long text is cut", QByteArray(300, 'y'), {QString(255, 'y')}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An item from before the load must be gone afterwards, even when the load fails: the row
        // whose first line is indented leaves the outline empty.
        Outline->AddChildNode(0, "old");
        if (c.error) {
            try {
                Outline->LoadOutlineBytes(c.bytes);
                ADD_FAILURE() << "no error";
            } catch (const rtl::EOutlineError& e) {
                EXPECT_EQ(e.Message(), c.error);
            }
        } else {
            Outline->LoadOutlineBytes(c.bytes);
        }
        // What was read before an error stays.
        EXPECT_EQ(Texts(), c.texts);
        // Starts the next row with an empty outline, whatever the last load left in it.
        Outline->ClearNodes();
    }
}

TEST_F(OutlineTest, RandomAddsAndDeletesKeepIndexesAndSelectionWhole)
{
    // The fixed seed gives the same run of numbers each time, so a failure can be repeated.
    std::mt19937 random(1997);
    for (int step = 0; step < 400; ++step) {
        const int n = Outline->NodeCount();
        // Gives an index from 1 to n, or 0 when the outline is empty. An add with 0 goes to the
        // top level, which is how the outline fills again after its last item is deleted.
        const int pick = n == 0 ? 0 : int(random() % unsigned(n)) + 1;
        switch (random() % 4) {
        case 0:
            Outline->AddNode(pick, QString::number(step));
            break;
        case 1:
            Outline->AddChildNode(pick, QString::number(step));
            break;
        case 2:
            if (n > 0)
                Outline->DeleteNode(pick);
            break;
        case 3:
            if (n > 0)
                Outline->SetSelectedIndex(pick);
            break;
        }
        (void)Texts(); // checks every index
        // The two sides must agree: nothing is selected exactly when there are no items.
        EXPECT_EQ(Outline->SelectedIndex() == 0, Outline->NodeCount() == 0);
        if (Outline->SelectedIndex() > 0) {
            // No step expands an item, so many picks are hidden ones, and the selection must still
            // rest on a line that shows.
            EXPECT_TRUE(Outline->NodeAt(Outline->SelectedIndex())->IsShown());
        }
    }
}

} // namespace
