/*
 * Gives the tables their starting state: names, types, index orders, master links and close
 * handlers are all set in the constructor, before anything is opened. The numbered accessors reach
 * the tables by position, for the constructor's own loop as well as for callers. On closing, the
 * handlers settle an unfinished edit in one of two ways: PostIfEditing saves it outright, while
 * SaveIfChanged lets a move to the same row decide.
 */
#include "MenuTables.h"

#include <array>

namespace {

struct TableDesign {
    const char* tableName; // empty: none
    db::TTableType tableType;
    const char* indexFieldNames;
};

// The name and type are set even when the name is empty. The texts must not be null, since the
// index text is read through its pointer.
void ApplyDesign(db::TTable& table, const TableDesign& design)
{
    table.SetTableName(QString::fromLatin1(design.tableName));
    table.SetTableType(design.tableType);
    // An empty text starts with its ending zero, so the test is false and the table keeps the
    // index order it already has.
    if (*design.indexFieldNames)
        table.SetIndexFieldNames(QString::fromLatin1(design.indexFieldNames));
}

} // namespace

TMenuTables::TMenuTables()
{
    // Design names: the sample church's tables, found in the church directory at the first open.
    const std::array<TableDesign, MaxTables> tables{{
        {"SAMPLE1", db::ttParadox, "LAST NAME;NAME INDEX"},
        {"sample2", db::ttParadox, "LAST NAME;NAME INDEX"},
        {"sample3.DB", db::ttParadox, "Date"},
        {"sample4.DB", db::ttParadox, "Last Name;Name Index;First Name"},
        {"sample5.DB", db::ttDefault, "Number;Date;Title;Scripture"},
        {"SAMPLE6.DB", db::ttDefault, "Account"},
        {"SAMPLE7.DB", db::ttDefault, "Date"},
        {"", db::ttDefault, ""},
        {"", db::ttDefault, ""},
    }};
    // With no index fields given, the targets are left without an index order of their own
    // choosing here.
    const std::array<TableDesign, MaxTables> targets{{
        {"sample1", db::ttParadox, ""},
        {"sample2", db::ttParadox, ""},
        {"sample3", db::ttDefault, ""},
        {"sample4", db::ttDefault, ""},
        {"sample5", db::ttDefault, ""},
        {"", db::ttDefault, ""},
        {"", db::ttDefault, ""},
        {"", db::ttDefault, ""},
        {"", db::ttDefault, ""},
    }};
    // The accessors count from 1 and the arrays from 0: k = 3 gives Table3 the entry tables[2],
    // "sample3.DB", and TempTable3 the entry targets[2], "sample3".
    for (int k = 1; k <= MaxTables; ++k) {
        ApplyDesign(TableNumber(k), tables[size_t(k - 1)]);
        ApplyDesign(TempTableNumber(k), targets[size_t(k - 1)]);
    }
    TableDate.SetTableName(QStringLiteral("TEMPDATE.DB"));

    // A household's people, a person's positions, the gifts of the date held.
    Table2.SetMasterSource(&DataSource1);
    // These names match Table2's index fields one for one and in the same order; a change to
    // either list needs the same change in the other.
    Table2.SetMasterFields(QStringLiteral("LAST NAME;NAME INDEX"));
    Table4.SetMasterSource(&DataSource2);
    Table4.SetMasterFields(QStringLiteral("LAST NAME;NAME INDEX;FIRST NAME"));
    Table7.SetMasterSource(&DataSourceDate);
    // Here the two names differ: TempDate in the master stands against Date, the index field of
    // Table7.
    Table7.SetMasterFields(QStringLiteral("TempDate"));

    // The handlers hold this, so they work only while the object stays where it is; the deleted
    // copy operations see to that.
    Table1.BeforeClose = [this](db::TDataset& d) { Table1BeforeClose(d); };
    Table2.BeforeClose = [this](db::TDataset& d) { Table2BeforeClose(d); };
    Table3.BeforeClose = [this](db::TDataset& d) { Table3BeforeClose(d); };
    TempTable1.BeforeClose = [this](db::TDataset& d) { TempTable1BeforeClose(d); };
    TempTable2.BeforeClose = [this](db::TDataset& d) { TempTable2BeforeClose(d); };
    TempTable3.BeforeClose = [this](db::TDataset& d) { TempTable3BeforeClose(d); };
    Table4.BeforeClose = [this](db::TDataset& d) { Table4BeforeClose(d); };
    Table5.BeforeClose = [this](db::TDataset& d) { Table5BeforeClose(d); };
    Table6.BeforeClose = [this](db::TDataset& d) { Table6BeforeClose(d); };
    Table7.BeforeClose = [this](db::TDataset& d) { Table7BeforeClose(d); };
}

db::TTable& TMenuTables::TableNumber(int k)
{
    std::array<db::TTable*, MaxTables> tables{&Table1, &Table2, &Table3, &Table4, &Table5,
                                              &Table6, &Table7, &Table8, &Table9};
    // at() checks the range: k = 0 wraps round to a huge index and k = 10 gives 9, and both throw
    // std::out_of_range.
    return *tables.at(size_t(k - 1));
}

db::TTable& TMenuTables::TempTableNumber(int k)
{
    std::array<db::TTable*, MaxTables> tables{&TempTable1, &TempTable2, &TempTable3,
                                              &TempTable4, &TempTable5, &TempTable6,
                                              &TempTable7, &TempTable8, &TempTable9};
    return *tables.at(size_t(k - 1));
}

// Saves without asking whether a value differs, unlike SaveIfChanged. A table that is not being
// edited is left alone.
void TMenuTables::PostIfEditing(db::TDataset& dataSet)
{
    if (dataSet.Editing())
        dataSet.SaveRecord();
}

void TMenuTables::Table1BeforeClose(db::TDataset& dataSet)
{
    PostIfEditing(dataSet);
}
void TMenuTables::Table2BeforeClose(db::TDataset& dataSet)
{
    PostIfEditing(dataSet);
}
void TMenuTables::Table3BeforeClose(db::TDataset& dataSet)
{
    PostIfEditing(dataSet);
}
void TMenuTables::TempTable1BeforeClose(db::TDataset& dataSet)
{
    PostIfEditing(dataSet);
}
void TMenuTables::TempTable2BeforeClose(db::TDataset& dataSet)
{
    PostIfEditing(dataSet);
}
void TMenuTables::TempTable3BeforeClose(db::TDataset& dataSet)
{
    PostIfEditing(dataSet);
}

void TMenuTables::SaveIfChanged(db::TDataset& dataSet)
{
    // Staying on the current row ends the edit the way a move does: the controls hand over what
    // they hold, a changed record is saved and an unchanged one dropped.
    if (dataSet.Editing())
        dataSet.MoveToRow(dataSet.CurrentRow());
}

void TMenuTables::Table4BeforeClose(db::TDataset& dataSet)
{
    SaveIfChanged(dataSet);
}
void TMenuTables::Table5BeforeClose(db::TDataset& dataSet)
{
    SaveIfChanged(dataSet);
}
void TMenuTables::Table6BeforeClose(db::TDataset& dataSet)
{
    SaveIfChanged(dataSet);
}
void TMenuTables::Table7BeforeClose(db::TDataset& dataSet)
{
    SaveIfChanged(dataSet);
}
