#pragma once
// The main window's table set: the table components of one church with their persistent
// fields, the Save As targets, the date holder table and the data sources that bind them to the
// pages. Kept apart from the widgets so the data side can be driven without a window.
//
// Every component starts closed, with its design table name and an empty database directory.
// Field components are named by the table followed by the field name without blanks, hyphens
// and brackets ("PHONE (Home)" -> Table1PHONEHome).
#include "db/TCurrencyField.h"
#include "db/TDataSource.h"
#include "db/TDateField.h"
#include "db/TIntegerField.h"
#include "db/TMemoField.h"
#include "db/TSmallintField.h"
#include "db/TStringField.h"
#include "db/TTable.h"

#include <QString>
#include <QStringList>

// The households' groups, the only entries of the GROUP combo; pages and reports compare with
// these exact texts.
inline const QString GroupMember = QStringLiteral("Member");
inline const QString GroupProspect = QStringLiteral("Prospect");
inline const QString GroupOther = QStringLiteral("Other");
inline const QStringList GroupEntries{GroupMember, GroupProspect, GroupOther};

class TMenuTables {
public:
    // The most tables a church can have; TableCount says how many are in use.
    static constexpr int MaxTables = 9;

    TMenuTables();
    TMenuTables(const TMenuTables&) = delete;
    TMenuTables& operator=(const TMenuTables&) = delete;

    // Table k and its Save As target, k from 1 to MaxTables.
    db::TTable& TableNumber(int k);
    db::TTable& TempTableNumber(int k);

    // Post a record still being edited or inserted when the program closes the table.
    void Table1BeforeClose(db::TDataset& dataSet);
    void Table2BeforeClose(db::TDataset& dataSet);
    void Table3BeforeClose(db::TDataset& dataSet);
    void TempTable1BeforeClose(db::TDataset& dataSet);
    void TempTable2BeforeClose(db::TDataset& dataSet);
    void TempTable3BeforeClose(db::TDataset& dataSet);
    // Positions, sermons, budget accounts and gifts: a changed record being edited or inserted
    // is saved when the program closes the table, an unchanged one dropped, so a typed gift or
    // position survives a page change or New.
    void Table4BeforeClose(db::TDataset& dataSet);
    void Table5BeforeClose(db::TDataset& dataSet);
    void Table6BeforeClose(db::TDataset& dataSet);
    void Table7BeforeClose(db::TDataset& dataSet);

    // Households.
    db::TTable Table1;
    db::TStringField Table1GROUP{Table1, QStringLiteral("GROUP"), 12};
    db::TStringField Table1LASTNAME{Table1, QStringLiteral("LAST NAME"), 16,
                                    db::Required | db::DisplayWidth(11)};
    db::TSmallintField Table1NAMEINDEX{Table1, QStringLiteral("NAME INDEX")};
    db::TStringField Table1CITY{Table1, QStringLiteral("CITY"), 16,
                                db::Hidden | db::DisplayWidth(16)};
    db::TStringField Table1ADDRESS{Table1, QStringLiteral("ADDRESS"), 32,
                                   db::Hidden | db::DisplayWidth(32)};
    db::TStringField Table1STATE{Table1, QStringLiteral("STATE"), 2,
                                 db::Hidden | db::DisplayWidth(5)};
    db::TStringField Table1ZIP{Table1, QStringLiteral("ZIP"), 10,
                               db::Hidden | db::DisplayWidth(10)};
    db::TStringField Table1PHONEHome{Table1, QStringLiteral("PHONE (Home)"), 12};
    db::TDateField Table1ANNIVERSARY{Table1, QStringLiteral("ANNIVERSARY"),
                                     db::DisplayWidth(7)
                                         | db::DisplayLabel(QStringLiteral("ANNIV."))};
    db::TStringField Table1MAILNAME{Table1, QStringLiteral("MAIL NAME"), 32};
    db::TMemoField Table1Notes{Table1, QStringLiteral("Notes"), 240};

    // People, the members of a household.
    db::TTable Table2;
    db::TStringField Table2LASTNAME{Table2, QStringLiteral("LAST NAME"), 16, db::Hidden};
    db::TSmallintField Table2NAMEINDEX{Table2, QStringLiteral("NAME INDEX")};
    db::TStringField Table2FIRSTNAME{Table2, QStringLiteral("FIRST NAME"), 16,
                                     db::DisplayWidth(13)};
    db::TSmallintField Table2SORTINDEX{Table2, QStringLiteral("SORT INDEX")};
    db::TIntegerField Table2MemberNo{Table2, QStringLiteral("Member No")};
    db::TDateField Table2BIRTHDAY{Table2, QStringLiteral("BIRTHDAY")};
    db::TStringField Table2WORKPHONE{Table2, QStringLiteral("WORK PHONE"), 12};
    db::TStringField Table2GROUP{Table2, QStringLiteral("GROUP"), 12};
    db::TDateField Table2DATEJOINED{Table2, QStringLiteral("DATE JOINED")};
    db::TStringField Table2HOWJOINED{Table2, QStringLiteral("HOW JOINED"), 12};
    db::TStringField Table2CLASS{Table2, QStringLiteral("CLASS"), 12};
    db::TDateField Table2LASTCONTACT{Table2, QStringLiteral("LAST CONTACT")};
    db::TMemoField Table2POSITIONS{Table2, QStringLiteral("POSITIONS"), 240};
    db::TMemoField Table2NOTES{Table2, QStringLiteral("NOTES"), 240};
    db::TStringField Table2FullName{Table2, QStringLiteral("FullName"), 32, db::Calculated};

    // Reminders, one memo per date key.
    db::TTable Table3;
    db::TDateField Table3Date{Table3, QStringLiteral("Date")};
    db::TMemoField Table3Reminders{Table3, QStringLiteral("Reminders"), 240};

    // Positions, one record per item of the organization tree.
    db::TTable Table4;
    db::TStringField Table4Organization{Table4, QStringLiteral("Organization"), 16,
                                        db::ReadOnly | db::DisplayWidth(11)};
    db::TStringField Table4Group{Table4, QStringLiteral("Group"), 16, db::DisplayWidth(10)};
    db::TSmallintField Table4Node{Table4, QStringLiteral("Node"), db::Hidden};
    db::TSmallintField Table4Parent{Table4, QStringLiteral("Parent"), db::Hidden};
    db::TStringField Table4LastName{Table4, QStringLiteral("Last Name"), 16, db::Hidden};
    db::TSmallintField Table4NameIndex{Table4, QStringLiteral("Name Index"), db::Hidden};
    db::TStringField Table4FirstName{Table4, QStringLiteral("First Name"), 16, db::Hidden};
    db::TStringField Table4Title{Table4, QStringLiteral("Title"), 16, db::DisplayWidth(11)};
    db::TDateField Table4Since{Table4, QStringLiteral("Since"), db::DisplayWidth(10)};
    db::TDateField Table4Until{Table4, QStringLiteral("Until"), db::DisplayWidth(10)};
    db::TStringField Table4Remarks{Table4, QStringLiteral("Remarks"), 40, db::DisplayWidth(46)};

    // Sermons.
    db::TTable Table5;
    db::TIntegerField Table5Number{Table5, QStringLiteral("Number")};
    db::TDateField Table5Date{Table5, QStringLiteral("Date"), db::Required};
    db::TStringField Table5Title{Table5, QStringLiteral("Title"), 32, db::Required};
    db::TStringField Table5Scripture{Table5, QStringLiteral("Scripture"), 16};
    db::TStringField Table5Outline{Table5, QStringLiteral("Outline"), 32};
    db::TStringField Table5Text{Table5, QStringLiteral("Text"), 32};
    // Only there to make OnCalcFields run for every record read.
    db::TStringField Table5ForceCalc{Table5, QStringLiteral("ForceCalc"), 20, db::Calculated};

    // Budget accounts.
    db::TTable Table6;
    db::TIntegerField Table6Account{Table6, QStringLiteral("Account"), db::DisplayWidth(10)};
    db::TStringField Table6Description{Table6, QStringLiteral("Description"), 32,
                                       db::DisplayWidth(29)};
    db::TCurrencyField Table6BudgetThisYear{Table6, QStringLiteral("Budget - This Year"),
                                            db::DisplayWidth(15)};
    db::TCurrencyField Table6BudgetNextYear{Table6, QStringLiteral("Budget - Next Year"),
                                            db::DisplayWidth(15)};

    // Gifts.
    db::TTable Table7;
    db::TDateField Table7Date{Table7, QStringLiteral("Date"), db::Hidden};
    db::TIntegerField Table7MemberNo{Table7, QStringLiteral("Member No"), db::DisplayWidth(10)};
    db::TStringField Table7FullName{Table7, QStringLiteral("FullName"), 20,
                                    db::Calculated | db::DisplayWidth(18)};
    db::TIntegerField Table7Account{Table7, QStringLiteral("Account"), db::DisplayWidth(9)};
    db::TStringField Table7Description{Table7, QStringLiteral("Description"), 32,
                                       db::Calculated | db::DisplayWidth(19)};
    db::TCurrencyField Table7Amount{Table7, QStringLiteral("Amount"), db::DisplayWidth(10)};
    db::TStringField Table7Remarks{Table7, QStringLiteral("Remarks"), 32, db::DisplayWidth(38)};

    // Above TableCount: never named, built or opened.
    db::TTable Table8;
    db::TTable Table9;

    // The date holder; its date is the master value of the gifts shown.
    db::TTable TableDate;
    db::TDateField TableDateTempDate{TableDate, QStringLiteral("TempDate")};

    // The targets of Save As, without persistent fields.
    db::TTable TempTable1;
    db::TTable TempTable2;
    db::TTable TempTable3;
    db::TTable TempTable4;
    db::TTable TempTable5;
    db::TTable TempTable6;
    db::TTable TempTable7;
    db::TTable TempTable8;
    db::TTable TempTable9;

    db::TDataSource DataSource1{&Table1};
    db::TDataSource DataSource2{&Table2};
    db::TDataSource DataSource3{&Table3};
    db::TDataSource DataSource4{&Table4};
    db::TDataSource DataSource5{&Table5};
    db::TDataSource DataSource6{&Table6};
    db::TDataSource DataSource7{&Table7};
    db::TDataSource DataSource8;
    db::TDataSource DataSource9;
    db::TDataSource DataSourceDate{&TableDate};

private:
    static void PostIfEditing(db::TDataset& dataSet);
    static void SaveIfChanged(db::TDataset& dataSet);
};
