/*
 * Checks what a data link is told by its dataset through a data source, and what it hands back.
 * RecordingLink turns each notification into a text, so a test can compare the whole sequence, and
 * its UpdateData plays a control that holds typed text. The fixture opens two households, Adams
 * and Baker, with Adams current. The later tests cover layout changes, calculated fields, and
 * links or sources that go away while others remain.
 */
#include "ChurchTables.h"

#include "db/TDataLink.h"

using namespace dbtest;

namespace {

// Records what the dataset tells it; hands over a typed text when asked.
class RecordingLink : public db::TDataLink {
public:
    using TDataLink::TDataLink;
    QStringList events;
    db::TField* editedField = nullptr;
    QString typed;

protected:
    void ActiveChanged() override { events << (Active() ? "active" : "inactive"); }
    void DataSetChanged() override { events << "changed"; }
    void RecordMoved() override { events << "moved"; }
    void RecordChanged(db::TField* field) override
    {
        // A null field stands for the whole record.
        events << (field ? "field " + field->FieldName() : QStringLiteral("record"));
    }
    void StateChanged() override { events << "state " + QString::number(DataSet()->State()); }
    void LayoutChanged() override { events << "layout"; }
    void UpdateData() override
    {
        events << "update";
        // An empty text means the control holds nothing new. The text is not cleared after use, so
        // each later request writes it again.
        if (editedField && !typed.isEmpty())
            editedField->SetStringValue(typed);
    }
};

class DataLinks : public DbTest {
protected:
    void SetUp() override
    {
        FillHouseholds(h, {"Adams", "Baker"});
        h.Table.GoToFirst();
    }

    Households h;
};

TEST_F(DataLinks, ALinkHearsOpenCloseMovesAndStates)
{
    RecordingLink link;
    link.SetDataSource(&h.Source);
    EXPECT_EQ(link.events, QStringList({"active"})) << "attaching tells what it shows";
    // Drops the event of attaching, so the list below starts with the move.
    link.events.clear();
    h.Table.GoToNext();
    h.Table.StartEdit();
    h.CITY.SetStringValue("X");
    h.Table.SaveRecord();
    h.Table.CloseDataset();
    h.Table.OpenDataset();
    const QString edit = "state " + QString::number(db::dsEdit);
    const QString browse = "state " + QString::number(db::dsBrowse);
    // "update" comes before the browse state: the controls are asked while the record can still
    // take their text.
    EXPECT_EQ(link.events, QStringList({"moved", edit, "record", "field CITY", "update", browse,
                                        "changed", "inactive", "active"}));
}

TEST_F(DataLinks, SaveTakesOverWhatTheControlsHoldFirst)
{
    RecordingLink link(&h.Source);
    link.editedField = &h.LASTNAME;
    h.Table.StartEdit();
    link.typed = "Typed";
    h.Table.SaveRecord();
    EXPECT_EQ(h.LASTNAME.StringValue(), "Typed");

    // A move ends the edit the same way: the control's text makes the record changed.
    h.Table.StartEdit();
    link.typed = "Again";
    // No field was set since StartEdit, yet the move saves: it asks the link first, and the text
    // it writes marks the record as changed. Adams, by now Typed, becomes Again.
    h.Table.GoToFirst();
    h.Table.SeekExactKey({"Again"});
    EXPECT_EQ(h.LASTNAME.StringValue(), "Again");
}

TEST_F(DataLinks, StartEditingPutsTheDatasetIntoEditingOnce)
{
    RecordingLink link;
    EXPECT_FALSE(link.StartEditing()) << "no data source";
    link.SetDataSource(&h.Source);
    EXPECT_TRUE(link.StartEditing());
    // Leaves an unsaved change, so that a second StartEditing that began the edit anew would show
    // as Modified being false.
    h.CITY.SetStringValue("Typed");
    EXPECT_TRUE(link.StartEditing());
    EXPECT_TRUE(h.Table.Modified()) << "a second call keeps the edit";
    h.Table.CloseDataset();
    EXPECT_FALSE(link.StartEditing());
}

TEST_F(DataLinks, FieldLayoutChangesReachTheLinks)
{
    RecordingLink link(&h.Source);
    link.events.clear();
    h.CITY.SetVisible(true);
    h.CITY.SetDisplayWidth(20);
    h.CITY.SetVisible(true);
    // Three calls, two events: CITY starts hidden, so the first call shows it, the second widens
    // it, and the third changes nothing.
    EXPECT_EQ(link.events, QStringList({"layout", "layout"}));
}

TEST_F(DataLinks, AChangedStoredFieldAlsoTellsOfTheCalculatedOnes)
{
    People p(&h.Source);
    p.Build();
    p.Table.OpenDataset();
    RecordingLink link(&p.Source);
    p.Table.StartAppend();
    // Leaves out the events of attaching and of the append itself.
    link.events.clear();
    p.FIRSTNAME.SetStringValue("Ann");
    EXPECT_EQ(link.events, QStringList({"field FIRST NAME", "field FullName"}));
    // The last name comes from the master: the append took over the key of the current household,
    // Adams.
    EXPECT_EQ(p.FullName.StringValue(), "Ann Adams");
}

TEST_F(DataLinks, LinksSourcesAndDatasetsMayGoInAnyOrder)
{
    auto link = std::make_unique<RecordingLink>(&h.Source);
    {
        db::TDataSource source(&h.Table);
        RecordingLink second(&source);
        auto table = std::make_unique<db::TTable>();
        db::TDataSource orphan(table.get());
        // Moves the link from the outer source to one whose table is about to go. At the end of
        // the block that source goes too, while the link lives on.
        link->SetDataSource(&orphan);
        table.reset();
        EXPECT_EQ(orphan.DataSet(), nullptr);
        EXPECT_FALSE(link->Active());
    }
    // The inner source and its link on this table are gone by now, so the move must not try to
    // tell them.
    h.Table.GoToNext();
    link.reset();
    h.Table.GoToNext();
}

TEST_F(DataLinks, ALinkMayDetachItselfWhileBeingTold)
{
    class Leaver : public db::TDataLink {
    public:
        using TDataLink::TDataLink;
        int moves = 0;

    protected:
        void RecordMoved() override
        {
            ++moves;
            // Leaves the source while the dataset is still going through its links. The second
            // link must still hear of that same move, and neither hears of the next one.
            SetDataSource(nullptr);
        }
    };
    Leaver first(&h.Source);
    Leaver second(&h.Source);
    h.Table.GoToNext();
    h.Table.GoToPrior();
    EXPECT_EQ(first.moves, 1);
    EXPECT_EQ(second.moves, 1);
}

} // namespace
