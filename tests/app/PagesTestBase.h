#pragma once
// The fixture of the notebook pages' tests: a started main window on a small church of five
// households (two members, two prospects, one other), their people, three positions and two
// gifts, with the helpers that walk the tables as the reports do.
#include "MainWindowTestBase.h"

#include "db/TDataLink.h"
#include "support/UiDriver.h"
#include "ui/TTabbedNotebook.h"

namespace apptest {

// Counts the opens and closes of the table a data source shows.
class OpenCloseCounter : public db::TDataLink {
public:
    explicit OpenCloseCounter(db::TDataSource& source) : db::TDataLink(&source) { Changes = 0; }
    int Changes = 0;

protected:
    void ActiveChanged() override { ++Changes; }
};

class PagesTest : public MainWindowTest {
protected:
    PagesTest()
    {
        QDir().mkpath(Home.DriveC() + "/vestrio");
        testsupport::BuildDateHolder(Dir);
        MakeChurch(Dir, File, 15);
        AddHouseholds();
        AddPeople();
        AddPositions();
        AddGifts();
        WriteWinIni(Dir, File);
        Start();
    }

    void AddHouseholds()
    {
        // Stored out of name order, so the orders the pages choose show.
        const char* households[][2] = {{"Davis", "Member"},
                                       {"Baker", "Prospect"},
                                       {"Adams", "Member"},
                                       {"Evans", "Prospect"},
                                       {"Clark", "Other"}};
        int number = 10;
        for (const auto& h : households) {
            number += 2;
            testsupport::AppendRecord(Dir, "church1",
                                      {{"LAST NAME", h[0]},
                                       {"NAME INDEX", 1},
                                       {"GROUP", h[1]},
                                       {"ADDRESS", QString::number(number) + " Elm Street"},
                                       {"CITY", "Springfield"},
                                       {"PHONE (Home)", "555-01" + QString::number(number)}});
        }
    }

    void AddPeople()
    {
        struct Person {
            const char* last;
            const char* first;
            int memberNo;
        };
        // Member-number order differs from name order: Dan, John, Mary, Carl, Bob, Eve.
        const Person people[] = {{"Adams", "Mary", 11}, {"Davis", "Dan", 5},
                                 {"Baker", "Bob", 20},  {"Adams", "John", 10},
                                 {"Evans", "Eve", 30},  {"Clark", "Carl", 15}};
        for (const Person& p : people)
            AppendPerson(p.last, p.first, p.memberNo);
    }

    void AddPositions()
    {
        struct Position {
            int node;
            const char* last;
            const char* first;
            const char* title;
        };
        const Position positions[] = {{3, "Adams", "Mary", "Secretary"},
                                      {1, "Adams", "John", "Chair"},
                                      {2, "Davis", "Dan", "Treasurer"}};
        for (const Position& p : positions)
            testsupport::AppendRecord(Dir, "church4",
                                      {{"Organization", "Council"},
                                       {"Node", p.node},
                                       {"Parent", 0},
                                       {"Last Name", p.last},
                                       {"Name Index", 1},
                                       {"First Name", p.first},
                                       {"Title", p.title}});
    }

    void AddGifts()
    {
        testsupport::AppendRecord(Dir, "church7",
                                  {{"Date", ThisSunday}, {"Member No", 10}, {"Amount", "25"}});
        testsupport::AppendRecord(Dir, "church7",
                                  {{"Date", LastSunday}, {"Member No", 11}, {"Amount", "40"}});
    }

    void Choose(int page)
    {
        testsupport::ClickTab(*Window->TabbedNotebook1, page);
        ProcessEvents();
    }

    // Walks the table from its first record, as the reports do.
    static QStringList Walk(db::TTable& table, const db::TField& field)
    {
        QStringList values;
        for (table.GoToFirst(); !table.AtEnd(); table.GoToNext())
            values << field.StringValue();
        return values;
    }

    QStringList Households() { return Walk(Window->Table1, Window->Table1LASTNAME); }
    QStringList FirstNames() { return Walk(Window->Table2, Window->Table2FIRSTNAME); }
    QStringList Titles() { return Walk(Window->Table4, Window->Table4Title); }

    QStringList ShownPeopleFields() const
    {
        QStringList shown;
        for (int i = 0; i < Window->Table2.NumberOfFields(); ++i)
            if (Window->Table2.FieldAt(i).Visible())
                shown << Window->Table2.FieldAt(i).FieldName();
        return shown;
    }

    // Makes the households table current on a household of that name.
    void GoToHousehold(const QString& lastName)
    {
        db::TTable& households = Window->Table1;
        for (households.GoToFirst(); !households.AtEnd(); households.GoToNext())
            if (Window->Table1LASTNAME.StringValue() == lastName)
                return;
        FAIL() << "no household " << lastName.toStdString();
    }

    const QDate ThisSunday{1997, 1, 26};
    const QDate LastSunday{1997, 1, 19};
};

} // namespace apptest
