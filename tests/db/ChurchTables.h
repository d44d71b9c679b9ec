#pragma once
// Small church fixtures for the table engine's tests: a households table and a people table
// linked to it, declared the way the main window declares them, in a temporary home with the
// directory C:\DATA.
#include "db/TCurrencyField.h"
#include "db/TDataSource.h"
#include "db/TDateField.h"
#include "db/TIntegerField.h"
#include "db/TMemoField.h"
#include "db/TSmallintField.h"
#include "db/TStringField.h"
#include "db/TTable.h"
#include "support/TempHome.h"

#include <QDir>
#include <QString>

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>

// Readable QString values in test failures.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace dbtest {

inline const QString DataDir = QStringLiteral("C:\\DATA");

struct Households {
    db::TTable Table;
    db::TStringField GROUP{Table, "GROUP", 12};
    db::TStringField LASTNAME{Table, "LAST NAME", 16, db::Required | db::DisplayWidth(11)};
    db::TSmallintField NAMEINDEX{Table, "NAME INDEX"};
    db::TStringField CITY{Table, "CITY", 16, db::Hidden};
    db::TDateField ANNIVERSARY{Table, "ANNIVERSARY", db::DisplayLabel("ANNIV.")};
    db::TMemoField Notes{Table, "Notes", 240};
    db::TDataSource Source{&Table};

    explicit Households(const QString& tableName = QStringLiteral("HOUSE"))
    {
        Table.SetDatabaseName(DataDir);
        Table.SetTableName(tableName);
        Table.SetTableType(db::ttParadox);
        Table.SetIndexFieldNames("LAST NAME;NAME INDEX");
    }

    // Builds the file with the design fields and the two indexes of a church.
    void Build()
    {
        Table.IndexDefinitions().Clear();
        Table.IndexDefinitions().Add("", "LAST NAME;NAME INDEX", db::ixPrimary);
        Table.IndexDefinitions().Add("GroupName", "GROUP;LAST NAME");
        Table.BuildTable();
    }

    void Add(const QString& lastName, int nameIndex,
             const QString& group = QStringLiteral("Member"))
    {
        Table.StartAppend();
        LASTNAME.SetStringValue(lastName);
        NAMEINDEX.SetIntegerValue(nameIndex);
        GROUP.SetStringValue(group);
        Table.SaveRecord();
    }

    QString Current() const
    {
        return LASTNAME.StringValue() + QLatin1Char(' ')
               + QString::number(NAMEINDEX.IntegerValue());
    }
};

struct People {
    db::TTable Table;
    db::TStringField LASTNAME{Table, "LAST NAME", 16, db::Hidden};
    db::TSmallintField NAMEINDEX{Table, "NAME INDEX"};
    db::TStringField FIRSTNAME{Table, "FIRST NAME", 16};
    db::TIntegerField MemberNo{Table, "Member No"};
    db::TDateField BIRTHDAY{Table, "BIRTHDAY"};
    db::TStringField FullName{Table, "FullName", 32, db::Calculated};
    db::TDataSource Source{&Table};
    int CalcRuns = 0;

    explicit People(db::TDataSource* master, const QString& tableName = QStringLiteral("PEOPLE"))
    {
        Table.SetDatabaseName(DataDir);
        Table.SetTableName(tableName);
        Table.SetIndexFieldNames("LAST NAME;NAME INDEX");
        Table.SetMasterSource(master);
        Table.SetMasterFields("LAST NAME;NAME INDEX");
        Table.OnCalcFields = [this](db::TDataset&) {
            ++CalcRuns;
            FullName.SetStringValue(FIRSTNAME.StringValue() + QLatin1Char(' ')
                                    + LASTNAME.StringValue());
        };
    }

    void Build()
    {
        Table.IndexDefinitions().Clear();
        Table.IndexDefinitions().Add("", "LAST NAME;NAME INDEX;FIRST NAME", db::ixPrimary);
        Table.IndexDefinitions().Add("ByMember", "Member No");
        Table.BuildTable();
    }

    // Adds through the master link: the new person takes the household's key.
    void Add(const QString& firstName, int memberNo = 0)
    {
        Table.StartAppend();
        FIRSTNAME.SetStringValue(firstName);
        if (memberNo)
            MemberNo.SetIntegerValue(memberNo);
        Table.SaveRecord();
    }
};

// A temporary home with an empty C:\DATA.
class DbTest : public testing::Test {
protected:
    DbTest() { QDir().mkpath(home.DriveC() + QStringLiteral("/DATA")); }

    QString HostPath(const QString& name) const
    {
        return home.DriveC() + QStringLiteral("/DATA/") + name;
    }

    testsupport::TempHome home;
};

// Builds and opens the households with the given last names, each numbered 1.
inline void FillHouseholds(Households& h, std::initializer_list<const char*> lastNames)
{
    h.Build();
    h.Table.OpenDataset();
    for (const char* lastName : lastNames)
        h.Add(QString::fromLatin1(lastName), 1);
}

// Builds and opens both tables with Smith 1 (Mary, John), Jones 1 (Ann) and Smith 2 (nobody).
inline void FillTwoSmithsAndAJones(Households& h, People& p)
{
    h.Build();
    p.Build();
    h.Table.OpenDataset();
    p.Table.OpenDataset();
    h.Add("Smith", 1);
    p.Add("Mary");
    p.Add("John");
    h.Add("Jones", 1);
    p.Add("Ann");
    h.Add("Smith", 2);
}

// Every record the dataset shows, one text per record, from its first.
template <typename F>
QStringList Walk(db::TDataset& dataset, F text)
{
    QStringList seen;
    dataset.GoToFirst();
    while (!dataset.AtEnd()) {
        seen << text();
        dataset.GoToNext();
    }
    return seen;
}

} // namespace dbtest
