/*
 * Prepares a church on disk, starts the main window on it and gives the tests two independent
 * views of the tree: the stored records and the outline on the page. The constructor writes all
 * tables first and starts the window last. A test may store further records after that, but before
 * it enters the page, because entering builds the outline from them. ExpectWholeNumbering compares
 * the two views and is the check to call after each change of the tree.
 */
#pragma once
// The fixture of the Organizations page's tests: a started main window on a church with three
// households, their people and an organization tree of six positions:
//   1 Council            4 (below 3) Assistant - Mary Adams
//   2   Chair - John Adams   5 Choir
//   3   Treasurer - Dan Davis  6   Director - Bob Baker
#include "MainWindowTestBase.h"

#include "db/TField.h"
#include "db/TTable.h"
#include "support/UiDriver.h"
#include "ui/TCustomOutline.h"
#include "ui/TTabbedNotebook.h"

namespace apptest {

// The texts after Title default to empty, so a test that cares for the tree alone can write {7, 6,
// "L7"}. Equality compares all seven members.
struct Position {
    int Node;
    int Parent;
    QString Title;
    QString First = QString();
    QString Last = QString();
    QString Organization = QString();
    QString Group = QString();
    friend bool operator==(const Position&, const Position&) = default;
};

// Lets a failed comparison print readable records, for example "4/3 Assistant (Mary Adams)
// Council:Treasurer".
inline std::ostream& operator<<(std::ostream& out, const Position& p)
{
    return out << p.Node << "/" << p.Parent << " " << p.Title.toStdString() << " ("
               << p.First.toStdString() << " " << p.Last.toStdString() << ") "
               << p.Organization.toStdString() << ":" << p.Group.toStdString();
}

class OrganizationsTest : public MainWindowTest {
protected:
    explicit OrganizationsTest(bool withTree = true)
    {
        QDir().mkpath(Home.DriveC() + "/vestrio");
        testsupport::BuildDateHolder(Dir);
        MakeChurch(Dir, File, 15);
        for (const char* last : {"Adams", "Davis", "Baker"})
            testsupport::AppendRecord(
                Dir, "church1", {{"LAST NAME", last}, {"NAME INDEX", 1}, {"GROUP", "Member"}});
        // John and Mary share the one Adams household made above, so four people belong to three
        // households.
        const char* people[][2] = {
            {"Adams", "John"}, {"Adams", "Mary"}, {"Davis", "Dan"}, {"Baker", "Bob"}};
        // Counts up from 10 in the order of the list, which gives Bob Baker 13.
        int memberNo = 10;
        for (const auto& p : people)
            AppendPerson(p[0], p[1], memberNo++);
        if (withTree) {
            Store({1, 0, "Council", "", "", "Council", "Council"});
            Store({2, 1, "Chair", "John", "Adams", "Council", "Council"});
            Store({3, 1, "Treasurer", "Dan", "Davis", "Council", "Council"});
            Store({4, 3, "Assistant", "Mary", "Adams", "Council", "Treasurer"});
            Store({5, 0, "Choir", "", "", "Choir", "Choir"});
            Store({6, 5, "Director", "Bob", "Baker", "Choir", "Choir"});
        }
        // Written before Start(), which opens the window on the church named here.
        WriteWinIni(Dir, File);
        Start();
    }

    // Writes Node and Parent as given, without checking them, so a test can store gaps or a
    // missing parent on purpose. A position with a holder gets Name Index 1, like the households
    // above, and one without gets 0.
    void Store(const Position& p)
    {
        testsupport::AppendRecord(Dir, "church4",
                                  {{"Node", p.Node},
                                   {"Parent", p.Parent},
                                   {"Title", p.Title},
                                   {"First Name", p.First},
                                   {"Last Name", p.Last},
                                   {"Name Index", p.Last.isEmpty() ? 0 : 1},
                                   {"Organization", p.Organization},
                                   {"Group", p.Group}});
    }

    void Choose(int page)
    {
        testsupport::ClickTab(*Window->TabbedNotebook1, page);
        ProcessEvents();
    }
    void EnterPage() { Choose(4); }

    // The positions file as it stands, in Node order, through a component of its own.
    std::vector<Position> Positions() const
    {
        // A separate table leaves the record, order and state of the window's own Table4 alone, so
        // reading does not disturb an open addition.
        db::TTable table;
        table.SetDatabaseName(Dir);
        table.SetTableName("church4");
        // Callers rely on this order: in a whole numbering, element i is the record with Node i +
        // 1.
        table.SetIndexFieldNames("Node");
        table.OpenDataset();
        std::vector<Position> all;
        auto text = [&](const char* name) { return table.FieldByName(name).StringValue(); };
        for (table.GoToFirst(); !table.AtEnd(); table.GoToNext())
            all.push_back({int(table.FieldByName("Node").IntegerValue()),
                           int(table.FieldByName("Parent").IntegerValue()), text("Title"),
                           text("First Name"), text("Last Name"), text("Organization"),
                           text("Group")});
        return all;
    }
    // Node/Parent pairs only.
    std::vector<std::pair<int, int>> Numbers() const
    {
        std::vector<std::pair<int, int>> numbers;
        for (const Position& p : Positions())
            numbers.emplace_back(p.Node, p.Parent);
        return numbers;
    }
    // The outline's texts in index order, indented by level.
    QStringList Items() const
    {
        QStringList items;
        ui::TCustomOutline& outline = *Window->Outline1;
        // Outline indexes start at 1. A top-level item has level 1 and gets no dot, and Assistant
        // at level 3 gets two.
        for (int i = 1; i <= outline.NodeCount(); ++i)
            items << QString(outline.NodeAt(i)->NodeLevel() - 1, '.')
                         + outline.NodeAt(i)->NodeText();
        return items;
    }
    // The numbering holds: Nodes 1..n and each Parent the index of the item's parent.
    void ExpectWholeNumbering() const
    {
        const ui::TCustomOutline& outline = *Window->Outline1;
        const auto numbers = Numbers();
        // Checked first because the loop indexes the records by item. When it fails, it leaves
        // this helper but not the calling test.
        ASSERT_EQ(int(numbers.size()), outline.NodeCount());
        for (int i = 1; i <= outline.NodeCount(); ++i) {
            const ui::TOutlineNode* parent = outline.NodeAt(i)->ParentNode();
            // For Assistant, item 4 below item 3, the record must read {4, 3}. An item without a
            // parent must have Parent 0.
            EXPECT_EQ(numbers[size_t(i - 1)], std::make_pair(i, parent ? parent->Index() : 0))
                << "item " << i;
        }
    }
    // Takes an outline index, which shifts when items are added or removed before it. Events are
    // processed so that the panel has followed before the caller looks.
    void Select(int index)
    {
        Window->Outline1->SetSelectedIndex(index);
        ProcessEvents();
    }
    void Expand(int index) { Window->Outline1->NodeAt(index)->ExpandNode(); }
};

} // namespace apptest
