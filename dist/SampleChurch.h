#pragma once
// The church the program is installed with: made-up households, people, reminders, an
// organization tree, sermons, budget accounts and gifts, as plain values. The same build
// always makes the same church, so the distribution disk is reproducible.
#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace dist {

struct SampleHousehold {
    QString Group; // "Member", "Prospect" or "Other"
    QString LastName;
    int NameIndex = 1;
    QString City;
    QString Address;
    QString State;
    QString Zip;
    QString HomePhone;
    QDate Anniversary; // null: none
    QString MailName;
    QString Notes;
};

struct SamplePerson {
    QString LastName;
    int NameIndex = 1;
    QString FirstName;
    int SortIndex = 1;
    qint32 MemberNo = 0; // 0: none
    QDate Birthday;
    QString WorkPhone;
    QString Group;
    QDate DateJoined;
    QString HowJoined;
    QString Class;
    QDate LastContact;
    QString Positions;
    QString Notes;
};

struct SampleReminder {
    QDate Date;
    QString Text; // lines end in CR LF
};

struct SamplePosition {
    QString Organization;
    QString Group;
    int Node = 0;
    int Parent = 0;
    QString LastName; // the holder; empty, 0, empty for none
    int NameIndex = 0;
    QString FirstName;
    QString Title;
    QDate Since;
    QDate Until;
    QString Remarks;
};

struct SampleOutlineItem {
    int Level = 1; // 1 = a main point
    QString Text;
};

struct SampleSermon {
    qint32 Number = 0;
    QDate Date;
    QString Title;
    QString Scripture;
    QString Outline; // base name of the sermon's .out and .txt files
    std::vector<SampleOutlineItem> OutlineItems;
    QString Text; // lines end in CR LF
};

struct SampleAccount {
    qint32 Account = 0;
    QString Description;
    double BudgetThisYear = 0;
    double BudgetNextYear = 0;
};

struct SampleGift {
    QDate Date;
    qint32 MemberNo = 0;
    qint32 Account = 0;
    double Amount = 0;
    QString Remarks;
};

struct SampleChurch {
    QString Name;
    QString Address1;
    QString Address2;
    QString CityStateZip;
    std::vector<SampleHousehold> Households; // in (last name, name index) order
    std::vector<SamplePerson> People;        // by household, in the order entered (some
                                             // families children first)
    std::vector<SampleReminder> Reminders;   // by date
    std::vector<SamplePosition> Positions;   // by node
    std::vector<SampleSermon> Sermons;       // by number
    std::vector<SampleAccount> Accounts;     // by account
    std::vector<SampleGift> Gifts;           // in the order they were entered: Sunday by
                                             // Sunday, mailed gifts a week late
};

// The span of the sample's giving record and of its dated reminders: every Sunday from the
// first to the last. Fixed dates, so that the disk does not depend on the day it is built.
inline const QDate SampleFirstSunday{2026, 1, 4};
inline const QDate SampleLastSunday{2027, 12, 26};

SampleChurch MakeSampleChurch();

} // namespace dist
