/*
 * Drives a pending change through its life: started as an edit or a new record, then stored by a
 * save or a move, or dropped by a cancel, a delete or a close. Most checks pair the table's state
 * with what a second component reads from the same file, which tells a stored change from a
 * pending one. A refused save leaves the table in its editing state, so the change must be
 * completed or cancelled before the table can move on. The later tests count how often calculated
 * fields are worked out along that path.
 */
#include "ChurchTables.h"

#include "rtl/Exceptions.h"

using namespace dbtest;

namespace {

// The tests start on Adams, the first of three records that each have 1 as NAME INDEX. The
// expected strings join last name and number, as in "Adams 1".
class Editing : public DbTest {
protected:
    void SetUp() override
    {
        FillHouseholds(h, {"Adams", "Baker", "Clark"});
        h.Table.GoToFirst();
    }

    QStringList Names()
    {
        return Walk(h.Table, [&] { return h.Current(); });
    }

    // What another component sees in the file.
    QStringList Stored()
    {
        // A fresh component has no part in h's pending edit, so a change shows up here only once
        // it has been stored.
        Households other;
        other.Table.OpenDataset();
        return Walk(other.Table, [&] { return other.Current(); });
    }

    Households h;
};

// A change of one field makes the move save the record, while a new record with no field set
// vanishes. The exact seek for "Nobody" finds nothing and must still end the edit.
TEST_F(Editing, AMoveStoresAChangedRecordAndDropsAnUnchangedOne)
{
    // Each move kind ends the pending edit the same way.
    const std::vector<std::pair<const char*, std::function<void(db::TTable&)>>> moves = {
        {"next", [](db::TTable& t) { t.GoToNext(); }},
        {"prior", [](db::TTable& t) { t.GoToPrior(); }},
        {"first", [](db::TTable& t) { t.GoToFirst(); }},
        {"last", [](db::TTable& t) { t.GoToLast(); }},
        {"seek", [](db::TTable& t) { t.SeekNearestKey({"C"}); }},
        {"exact seek", [](db::TTable& t) { t.SeekExactKey({"Nobody"}); }},
    };
    for (const auto& [name, move] : moves) {
        SCOPED_TRACE(name);
        h.Table.SeekExactKey({"Baker", 1});
        h.Table.StartEdit();
        // The text differs per round ("Town next", "Town prior"), so a value left by the round
        // before cannot pass for one this move stored.
        h.CITY.SetStringValue(QStringLiteral("Town ") + name);
        move(h.Table);
        EXPECT_EQ(h.Table.State(), db::dsBrowse);
        ASSERT_TRUE(h.Table.SeekExactKey({"Baker", 1}));
        EXPECT_EQ(h.CITY.StringValue(), QStringLiteral("Town ") + name);

        h.Table.StartAppend();
        move(h.Table);
        EXPECT_EQ(h.Table.State(), db::dsBrowse);
        EXPECT_EQ(h.Table.RecordCount(), 3) << "an unchanged new record is dropped";
    }
}

// Values set by OnNewRecord do not count as the user's input. Alone they leave Modified false and
// the move drops the record; once LAST NAME is typed, the record is stored together with the 999.
TEST_F(Editing, WhatOnNewRecordSetsIsNoChange)
{
    h.Table.OnNewRecord = [&](db::TDataset&) { h.NAMEINDEX.SetIntegerValue(999); };
    h.Table.StartAppend();
    EXPECT_EQ(h.NAMEINDEX.IntegerValue(), 999);
    EXPECT_FALSE(h.Table.Modified());
    h.Table.GoToFirst();
    EXPECT_EQ(h.Table.RecordCount(), 3);

    h.Table.StartAppend();
    h.LASTNAME.SetStringValue("Young");
    h.Table.GoToFirst();
    EXPECT_EQ(Stored(), QStringList({"Adams 1", "Baker 1", "Clark 1", "Young 999"}));
}

// A refused save must lose nothing: the state stays dsInsert, AfterPost does not run, and the same
// record can be completed and saved. NAME INDEX is left empty, which reads as 0, hence "Young 0".
TEST_F(Editing, ARequiredFieldLeftEmptyKeepsTheRecordInEditing)
{
    int afterPost = 0;
    h.Table.AfterPost = [&](db::TDataset&) { ++afterPost; };
    h.Table.StartAppend();
    h.CITY.SetStringValue("Springfield");
    try {
        h.Table.SaveRecord();
        FAIL() << "saved without a last name";
    } catch (const rtl::EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "Field 'LAST NAME' must have a value");
    }
    EXPECT_EQ(h.Table.State(), db::dsInsert);
    EXPECT_EQ(afterPost, 0);
    EXPECT_THROW(h.Table.GoToNext(), rtl::EDatabaseError) << "a move stores it too";
    h.LASTNAME.SetStringValue("Young");
    h.Table.SaveRecord();
    EXPECT_EQ(afterPost, 1);
    EXPECT_EQ(h.Current(), "Young 0");
}

// The new name moves the record within the index order. Rows count from 0, so after Adams becomes
// Zimmer the order is Baker 0, Clark 1, Zimmer 2, and the step back lands on Clark.
TEST_F(Editing, SavingMakesTheSavedRecordCurrentAtItsPlaceAndRunsAfterPost)
{
    QString seenInAfterPost;
    h.Table.AfterPost = [&](db::TDataset&) { seenInAfterPost = h.Current(); };
    h.Table.StartEdit();
    h.LASTNAME.SetStringValue("Zimmer");
    h.Table.SaveRecord();
    EXPECT_EQ(seenInAfterPost, "Zimmer 1");
    EXPECT_EQ(h.Table.CurrentRow(), 2);
    h.Table.GoToPrior();
    EXPECT_EQ(h.Current(), "Clark 1");
}

// The two differ on purpose of use: a save with nothing pending is an error, a cancel with nothing
// pending is harmless.
TEST_F(Editing, SaveAndCancelOutsideEditing)
{
    try {
        h.Table.SaveRecord();
        FAIL();
    } catch (const rtl::EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "Dataset not in edit or insert mode");
    }
    EXPECT_NO_THROW(h.Table.CancelRecord());
}

TEST_F(Editing, StartEditWhileEditingOrInsertingDoesNothing)
{
    h.Table.StartEdit();
    h.CITY.SetStringValue("Here");
    // A second start must not read the record again, or the typed "Here" would be replaced by the
    // stored city.
    h.Table.StartEdit();
    EXPECT_TRUE(h.Table.Modified());
    EXPECT_EQ(h.CITY.StringValue(), "Here");

    h.Table.CancelRecord();
    h.Table.StartAppend();
    // Turning the insert into an edit would be wrong here, as the new record has no stored row to
    // update yet.
    h.Table.StartEdit();
    EXPECT_EQ(h.Table.State(), db::dsInsert);
}

// With no record to edit, the call falls back to an insert. The separate table name keeps the
// three households of the fixture out of it.
TEST_F(Editing, StartEditOnAnEmptyTableStartsANewRecord)
{
    Households empty(QStringLiteral("EMPTY"));
    empty.Build();
    empty.Table.OpenDataset();
    empty.Table.StartEdit();
    EXPECT_EQ(empty.Table.State(), db::dsInsert);
}

TEST_F(Editing, CancelPutsBackWhatTheFileHolds)
{
    h.Table.StartEdit();
    h.LASTNAME.SetStringValue("Changed");
    h.Table.CancelRecord();
    EXPECT_EQ(h.Current(), "Adams 1");
    EXPECT_EQ(h.Table.State(), db::dsBrowse);

    // Starting from the last record shows that a cancelled insert returns to the record that was
    // current before it, not just to the first one.
    h.Table.GoToLast();
    h.Table.StartInsert();
    h.LASTNAME.SetStringValue("New");
    h.Table.CancelRecord();
    EXPECT_EQ(h.Current(), "Clark 1");
    EXPECT_EQ(h.Table.RecordCount(), 3);
}

TEST_F(Editing, DeleteRemovesTheCurrentRecordOrDropsThePendingOne)
{
    h.Table.SeekExactKey({"Baker", 1});
    h.Table.DeleteCurrentRecord();
    EXPECT_EQ(h.Current(), "Clark 1") << "the next record becomes current";
    EXPECT_EQ(Stored(), QStringList({"Adams 1", "Clark 1"}));

    // In an insert, delete only discards the pending record. Clark, current before the append,
    // must stay in the file.
    h.Table.StartAppend();
    h.LASTNAME.SetStringValue("Pending");
    h.Table.DeleteCurrentRecord();
    EXPECT_EQ(h.Table.State(), db::dsBrowse);
    EXPECT_EQ(Stored(), QStringList({"Adams 1", "Clark 1"}));

    h.Table.GoToLast();
    // Clark is last, so no next record can take its place and Adams becomes current. The second
    // call deletes Adams and leaves the table empty, which makes the third call an error.
    h.Table.DeleteCurrentRecord();
    h.Table.DeleteCurrentRecord();
    EXPECT_TRUE(h.Table.IsEmpty());
    try {
        h.Table.DeleteCurrentRecord();
        FAIL();
    } catch (const rtl::EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "Cannot perform this operation on an empty dataset");
    }
}

// Closing differs from moving: a move stores a changed record, a close discards it unless a
// BeforeClose handler saves it first.
TEST_F(Editing, ClosingWithoutBeforeCloseDropsThePendingEdit)
{
    h.Table.StartEdit();
    h.LASTNAME.SetStringValue("Dropped");
    h.Table.CloseDataset();
    EXPECT_EQ(Stored(), QStringList({"Adams 1", "Baker 1", "Clark 1"}));
}

TEST_F(Editing, ABeforeCloseHandlerCanSaveThePendingEdit)
{
    h.Table.BeforeClose = [](db::TDataset& dataSet) {
        // The check is needed because BeforeClose also runs when nothing is pending, and
        // SaveRecord throws outside edit or insert mode.
        if (dataSet.Editing())
            dataSet.SaveRecord();
    };
    h.Table.StartEdit();
    h.LASTNAME.SetStringValue("Kept");
    h.Table.CloseDataset();
    EXPECT_EQ(Stored(), QStringList({"Baker 1", "Clark 1", "Kept 1"}));

    // A save that fails keeps the table open and editing.
    h.Table.OpenDataset();
    h.Table.StartEdit();
    // The handler is still set, so the close tries to save a record without its required last
    // name. The exception leaves through CloseDataset before the table is closed, and the edit can
    // still be corrected.
    h.LASTNAME.Clear();
    EXPECT_THROW(h.Table.CloseDataset(), rtl::EDatabaseError);
    EXPECT_TRUE(h.Table.Active());
    EXPECT_EQ(h.Table.State(), db::dsEdit);
}

// Last name and number together form the unique key, so a second "Baker 1" is refused, though
// either value alone may repeat.
TEST_F(Editing, AKeyViolationOnAUniqueIndexIsRefusedAndNothingChanges)
{
    h.Table.StartAppend();
    h.LASTNAME.SetStringValue("Baker");
    h.NAMEINDEX.SetIntegerValue(1);
    try {
        h.Table.SaveRecord();
        FAIL();
    } catch (const rtl::EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "Key violation");
    }
    EXPECT_EQ(h.Table.State(), db::dsInsert);
    // The refused record is still pending. Without the cancel, the moves of the walk below would
    // try to store it again and throw.
    h.Table.CancelRecord();
    EXPECT_EQ(Names(), QStringList({"Adams 1", "Baker 1", "Clark 1"}));
}

// The second component opens while the first is still open, so the save itself must reach the file
// without waiting for a close.
TEST_F(Editing, EverySaveAndDeleteIsVisibleToAnotherConnectionAtOnce)
{
    h.Table.StartEdit();
    h.NAMEINDEX.SetIntegerValue(5);
    h.Table.SaveRecord();
    EXPECT_EQ(Stored(), QStringList({"Adams 5", "Baker 1", "Clark 1"}));
}

TEST_F(Editing, TwoComponentsOnOneFileSeeEachOthersWrites)
{
    Households other;
    other.Table.OpenDataset();
    other.Add("Aaron", 1);
    // h still stands on Adams; its next move sees the new record.
    h.Table.GoToFirst();
    EXPECT_EQ(h.Current(), "Aaron 1");
    EXPECT_EQ(h.Table.RecordCount(), 4);
    // And edits of the record h stands on reach it.
    h.Table.GoToNext();
    other.Table.SeekExactKey({"Adams", 1});
    other.Table.StartEdit();
    other.CITY.SetStringValue("Elsewhere");
    other.Table.SaveRecord();
    // StartEdit reads the record from the file again. That is how the new city arrives although h
    // has not moved since the other component saved it; otherwise the edit would begin from old
    // values.
    h.Table.StartEdit();
    EXPECT_EQ(h.CITY.StringValue(), "Elsewhere");
}

// ---- calculated fields ----------------------------------------------------------------

class CalculatedFields : public DbTest {
protected:
    void SetUp() override
    {
        h.Build();
        h.Table.OpenDataset();
        h.Add("Smith", 1);
        p.Build();
        p.Table.OpenDataset();
        // The household must be current before people are added, because a new person takes the
        // last name and number from it. The later "John Smith" depends on this.
        h.Table.GoToFirst();
        p.Add("Mary");
        p.Add("John");
        // Adding the people already ran the calculation, so the counter restarts here to let the
        // tests count from zero.
        p.CalcRuns = 0;
    }

    Households h;
    // Declared after h because it is given the address of h's data source, and so it is also
    // destroyed before h.
    People p{&h.Source};
};

// The count goes up by one per step: first record 1, next record 2, the fresh read for editing 3,
// the changed first name 4, the read after saving 5. The index order puts John before Mary, so the
// edit turns Mary into Maria.
TEST_F(CalculatedFields, RunForEveryRecordReadForEditingAndEachStoredChange)
{
    p.Table.GoToFirst();
    EXPECT_EQ(p.CalcRuns, 1);
    EXPECT_EQ(p.FullName.StringValue(), "John Smith");
    p.Table.GoToNext();
    EXPECT_EQ(p.CalcRuns, 2);
    p.Table.StartEdit();
    EXPECT_EQ(p.CalcRuns, 3);
    p.FIRSTNAME.SetStringValue("Maria");
    EXPECT_EQ(p.CalcRuns, 4);
    EXPECT_EQ(p.FullName.StringValue(), "Maria Smith");
    p.Table.SaveRecord();
    EXPECT_EQ(p.CalcRuns, 5) << "the saved record is read again";
}

TEST_F(CalculatedFields, ACalculatedFieldCanOnlyBeWrittenByOnCalcFieldsOrWhileEditing)
{
    EXPECT_THROW(p.FullName.SetStringValue("x"), rtl::EDatabaseError);
    // Inside OnCalcFields the rule is reversed: calculated fields may be written and stored fields
    // may not. The error surfaces from the move that triggered the calculation.
    p.Table.OnCalcFields = [&](db::TDataset&) { p.FIRSTNAME.SetStringValue("sneaky"); };
    EXPECT_THROW(p.Table.GoToFirst(), rtl::EDatabaseError);
}

TEST_F(CalculatedFields, AreNotStored)
{
    p.Table.CloseDataset();
    // This table declares no fields of its own, so it takes them from the file, where FullName has
    // no column. Table and field names are found in lower case too.
    db::TTable plain;
    plain.SetDatabaseName(DataDir);
    plain.SetTableName("people");
    plain.OpenDataset();
    EXPECT_EQ(plain.FindField("FullName"), nullptr);
    EXPECT_EQ(plain.FieldByName("first name").StringValue(), "John");
}

// The callback runs while the fields hold the row being read, so FullName must be worked out
// before it is called.
TEST_F(CalculatedFields, ReadRowComputesThemForTheRowRead)
{
    QStringList names;
    for (int row = 0; row < p.Table.RowCount(); ++row)
        p.Table.ReadRow(row, [&] { names << p.FullName.StringValue(); });
    EXPECT_EQ(names, QStringList({"John Smith", "Mary Smith"}));
}

} // namespace
