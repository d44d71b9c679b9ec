/*
 * Checks the sample church as data, before any of it is written to a disk. MakeSampleChurch is
 * called once and the tests share the result, reading it through Church and a few small search
 * helpers. They follow the links between records, such as positions to people and gifts to givers
 * and accounts, and the numbering the program relies on. The dates must fill the calendar in
 * several years, and the texts must fit the fields of the tables they go to.
 */
#include "app/ChurchFields.h"
#include "dist/SampleChurch.h"
#include "rtl/DateTime.h"

#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

using namespace dist;

namespace {

// Built at the first call and kept until the program ends, so references and pointers into it stay
// valid for the tests that hold them.
const SampleChurch& Church()
{
    static const SampleChurch church = MakeSampleChurch();
    return church;
}

// A household is known by last name and NameIndex together, since several share a last name. The
// people come back in the order they are stored, which the test of family order depends on, and
// the pointers lead into the shared church.
std::vector<const SamplePerson*> PeopleOf(const SampleHousehold& household)
{
    std::vector<const SamplePerson*> people;
    for (const SamplePerson& person : Church().People) {
        if (person.LastName == household.LastName && person.NameIndex == household.NameIndex)
            people.push_back(&person);
    }
    return people;
}

// All three parts must match, so a namesake in another household of the same last name does not
// count.
bool IsPerson(const QString& last, int nameIndex, const QString& first)
{
    return std::any_of(Church().People.begin(), Church().People.end(), [&](const SamplePerson& p) {
        return p.LastName == last && p.NameIndex == nameIndex && p.FirstName == first;
    });
}

// The month and day of every birthday and anniversary.
std::vector<QDate> ListedDates()
{
    // The dates keep the year they were stored with, and the callers use only month and day.
    // People and households without a date are left out.
    std::vector<QDate> dates;
    for (const SampleHousehold& household : Church().Households) {
        if (household.Anniversary.isValid())
            dates.push_back(household.Anniversary);
    }
    for (const SamplePerson& person : Church().People) {
        if (person.Birthday.isValid())
            dates.push_back(person.Birthday);
    }
    return dates;
}

} // namespace

// Walks the positions once in stored order and keeps the path from the top item down to the last
// one placed. Organization and Group can then be checked against the items above, without building
// a tree.
TEST(SampleChurch, OrganizationTreeIsNumberedDepthFirstWithoutGaps)
{
    const auto& positions = Church().Positions;
    ASSERT_FALSE(positions.empty());
    std::map<int, const SamplePosition*> byNode;
    std::vector<int> path; // the Nodes from the top down to the item placed last
    int organizations = 0;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const SamplePosition& position = positions[i];
        EXPECT_EQ(position.Node, static_cast<int>(i) + 1) << "nodes run 1 to n";
        // Depth first: the parent is the item before or one of its ancestors.
        while (!path.empty() && path.back() != position.Parent)
            path.pop_back();
        EXPECT_TRUE(position.Parent == 0 || !path.empty())
            << "node " << position.Node << " parent " << position.Parent;
        const SamplePosition* parent = position.Parent == 0 ? nullptr : byNode.at(position.Parent);
        // An empty path means that this item is itself the top of an organization, so it is
        // compared with its own title.
        const SamplePosition* top = path.empty() ? &position : byNode.at(path.front());
        EXPECT_EQ(position.Organization, top->Title) << position.Node;
        // Group is the title of the item directly above, while Organization is the title at the
        // very top. The two are the same for an item on the second level.
        EXPECT_EQ(position.Group, parent == nullptr ? position.Title : parent->Title)
            << position.Node;
        organizations += position.Parent == 0 ? 1 : 0;
        path.push_back(position.Node);
        byNode[position.Node] = &position;
        EXPECT_FALSE(position.Title.contains('-'))
            << "a hyphen would cut the title part: " << position.Title.toStdString();
        if (!position.LastName.isEmpty()) {
            EXPECT_TRUE(IsPerson(position.LastName, position.NameIndex, position.FirstName))
                << position.FirstName.toStdString() << " " << position.LastName.toStdString();
        } else {
            // A position nobody holds has to be empty in all three parts of the name, not just the
            // last name.
            EXPECT_EQ(position.NameIndex, 0);
            EXPECT_TRUE(position.FirstName.isEmpty());
        }
    }
    EXPECT_EQ(organizations, 3);
}

TEST(SampleChurch, EveryWeekAndMonthOfAnyYearHasBirthdaysOrAnniversaries)
{
    const std::vector<QDate> dates = ListedDates();
    // These years begin on a Thursday, a Friday, a Saturday and a Wednesday, and 2028 is a leap
    // year, so the weeks fall differently across the dates.
    for (int year : {2026, 2027, 2028, 2031}) {
        std::map<int, int> perMonth;
        for (const QDate& date : dates)
            ++perMonth[date.month()];
        // Each day is tried as the calendar's date, so the short weeks at both ends of the year
        // are covered too. 1 January 2028 is a Saturday whose week began in 2027. Dates are placed
        // in 2028, so only one on 1 January can fill that week. In the same way 31 December 2028
        // is a Sunday and needs a date of its own.
        for (QDate day(year, 1, 1); day.year() == year; day = day.addDays(1)) {
            // The calendar's By Week test: the stored month and day placed in the calendar's year
            // lie 0 to 6 days after the Sunday of the calendar's week.
            const rtl::TDateTime weekStart = rtl::SundayOf(rtl::FromQDate(day));
            const bool inWeek = std::any_of(dates.begin(), dates.end(), [&](const QDate& date) {
                // A 29 February does not exist in most years and must be passed over before
                // MakeDate is asked for it.
                if (!QDate::isValid(year, date.month(), date.day()))
                    return false;
                // The difference of two TDateTime values is a number of days. Sunday gives 0 and
                // Saturday 6, while 7 is already the next week.
                const double offset = rtl::MakeDate(year, date.month(), date.day()) - weekStart;
                return offset >= 0 && offset < 7;
            });
            EXPECT_TRUE(inWeek) << day.toString(Qt::ISODate).toStdString();
            // Looking up a month with no dates adds it with a count of 0, which then fails here.
            EXPECT_GT(perMonth[day.month()], 0);
        }
        for (const auto& [month, count] : perMonth)
            EXPECT_LE(count, 100) << "the birthday list holds 100 rows; month " << month;
    }
    for (const QDate& date : dates)
        EXPECT_FALSE(date.month() == 2 && date.day() == 29)
            << "a 29 February has no place in most years";
}

TEST(SampleChurch, HouseholdsHoldTwoToFivePeopleNumberedAsTheAddressBookNumbersThem)
{
    QHash<QString, int> lastIndex;
    bool someStoredOutOfFamilyOrder = false;
    QSet<QString> groups;
    for (const SampleHousehold& household : Church().Households) {
        // value gives 0 for a last name not seen yet, so the first household of a name must have
        // index 1, the next 2, and so on in stored order.
        EXPECT_EQ(household.NameIndex, lastIndex.value(household.LastName) + 1)
            << household.LastName.toStdString();
        lastIndex[household.LastName] = household.NameIndex;
        groups.insert(household.Group);

        const auto people = PeopleOf(household);
        EXPECT_GE(people.size(), 2u) << household.LastName.toStdString();
        EXPECT_LE(people.size(), 5u) << household.LastName.toStdString();
        std::vector<int> sortIndexes;
        for (const SamplePerson* person : people) {
            sortIndexes.push_back(person->SortIndex);
            EXPECT_EQ(person->Group, household.Group);
            // The condition holds both ways: people in a Member household have a number, and
            // people in other households have 0.
            EXPECT_EQ(person->MemberNo != 0, household.Group == "Member")
                << person->FirstName.toStdString();
        }
        // Has to come before the sort below, which destroys the stored order. One family out of
        // order is enough to set the flag.
        someStoredOutOfFamilyOrder |= !std::is_sorted(sortIndexes.begin(), sortIndexes.end());
        std::sort(sortIndexes.begin(), sortIndexes.end());
        // After sorting, the indexes must run from 1 without gaps or repeats. Stored as 2, 1, 3
        // they pass; 1, 3 fails at the second place, and so does 1, 1, 2.
        for (std::size_t i = 0; i < sortIndexes.size(); ++i) {
            EXPECT_EQ(sortIndexes[i], static_cast<int>(i) + 1) << household.LastName.toStdString();
        }
    }
    EXPECT_GE(Church().Households.size(), 36u);
    EXPECT_LE(Church().Households.size(), 44u);
    // The sets must be equal, so each of the three groups has to occur and a fourth is not
    // allowed.
    EXPECT_EQ(groups, (QSet<QString>{"Member", "Prospect", "Other"}));
    EXPECT_GT(lastIndex.value("Carter"), 1) << "some households share a last name";
    EXPECT_TRUE(someStoredOutOfFamilyOrder)
        << "the disk should show that the index, not the entry order, sorts a family";

    // No two households share both last name and index, so nobody is counted twice. A smaller sum
    // would mean a person whose household does not exist.
    std::size_t inHouseholds = 0;
    for (const SampleHousehold& household : Church().Households)
        inHouseholds += PeopleOf(household).size();
    EXPECT_EQ(inHouseholds, Church().People.size()) << "everyone belongs to a household";
}

TEST(SampleChurch, GiftsComeFromKnownGiversToKnownAccountsOnEverySundayOfTheSpan)
{
    QSet<qint32> memberNumbers;
    for (const SamplePerson& person : Church().People) {
        // Zero means that the person has no member number, so it may occur many times. The other
        // numbers must be unique, because gifts refer to people by them.
        if (person.MemberNo != 0) {
            EXPECT_FALSE(memberNumbers.contains(person.MemberNo)) << person.MemberNo;
            memberNumbers.insert(person.MemberNo);
        }
    }
    QSet<qint32> accounts;
    for (const SampleAccount& account : Church().Accounts)
        accounts.insert(account.Account);
    EXPECT_EQ(accounts.size(), 6);

    QSet<QDate> sundays;
    for (const SampleGift& gift : Church().Gifts) {
        EXPECT_EQ(gift.Date.dayOfWeek(), Qt::Sunday);
        // A gift may carry 0 instead of a giver's number. Any other number has to belong to
        // someone in the church.
        EXPECT_TRUE(gift.MemberNo == 0 || memberNumbers.contains(gift.MemberNo)) << gift.MemberNo;
        EXPECT_TRUE(accounts.contains(gift.Account)) << gift.Account;
        EXPECT_GT(gift.Amount, 0);
        EXPECT_EQ(gift.Amount * 100, std::round(gift.Amount * 100)) << "whole cents";
        sundays.insert(gift.Date);
    }
    // Goes through the span in steps of seven days, both ends included, and asks for at least one
    // gift on each date. This relies on the first date being a Sunday, which is checked after the
    // loop.
    for (QDate sunday = SampleFirstSunday; sunday <= SampleLastSunday; sunday = sunday.addDays(7)) {
        EXPECT_TRUE(sundays.contains(sunday)) << sunday.toString(Qt::ISODate).toStdString();
    }
    EXPECT_EQ(SampleFirstSunday.dayOfWeek(), Qt::Sunday);
    EXPECT_EQ(SampleLastSunday.dayOfWeek(), Qt::Sunday);
}

TEST(SampleChurch, SermonsAreNumberedWithOutlinesThatStepOneLevelAtATime)
{
    const auto& sermons = Church().Sermons;
    // Stops here on a wrong count, before the numbering is looked at.
    ASSERT_EQ(sermons.size(), 10u);
    QSet<QString> fileNames;
    for (std::size_t i = 0; i < sermons.size(); ++i) {
        const SampleSermon& sermon = sermons[i];
        EXPECT_EQ(sermon.Number, static_cast<qint32>(i) + 1);
        EXPECT_EQ(sermon.Date.dayOfWeek(), Qt::Sunday);
        EXPECT_FALSE(sermon.Title.isEmpty());
        EXPECT_LE(sermon.Outline.size(), 8) << "the file name edit takes 8 characters";
        // Compared in capitals because the disk uses the capitalised name for the .OUT and .TXT
        // files. Two outlines that differ only in case would end up in the same files.
        EXPECT_FALSE(fileNames.contains(sermon.Outline.toUpper()));
        fileNames.insert(sermon.Outline.toUpper());
        ASSERT_FALSE(sermon.OutlineItems.empty());
        // Starting from 0 forces the first line to level 1. After that 1, 2, 3, 1 passes, since
        // going back any number of levels is allowed, while 1, 3 fails because 3 is more than 1 +
        // 1.
        int level = 0;
        for (const SampleOutlineItem& item : sermon.OutlineItems) {
            EXPECT_GE(item.Level, 1);
            EXPECT_LE(item.Level, level + 1) << "a line more than one level deeper fails to load";
            EXPECT_FALSE(item.Text.isEmpty());
            level = item.Level;
        }
        EXPECT_TRUE(sermon.Text.endsWith("\r\n"));
    }
}

TEST(SampleChurch, RemindersHaveOneRecordForEachDate)
{
    QSet<QDate> dates;
    for (const SampleReminder& reminder : Church().Reminders) {
        // Checked before the date is put in the set, since afterwards it would be found every
        // time.
        EXPECT_FALSE(dates.contains(reminder.Date))
            << reminder.Date.toString(Qt::ISODate).toStdString();
        dates.insert(reminder.Date);
        EXPECT_FALSE(reminder.Text.isEmpty());
    }
    EXPECT_TRUE(dates.contains(QDate(2027, 3, 28))) << "Easter Sunday 2027";
    EXPECT_TRUE(dates.contains(QDate(2026, 11, 29))) << "first Sunday of Advent 2026";
    EXPECT_TRUE(dates.contains(QDate(2026, 12, 1)));
}

// Each text value against its field's size in the table it goes to.
TEST(SampleChurch, EveryTextFitsItsField)
{
    // The size counts the characters of the QString, not the bytes it takes up when stored.
    auto fits = [](const QString& value, int size, const char* field) {
        EXPECT_LE(value.size(), size) << field << ": " << value.toStdString();
    };
    // The number k chooses the table whose standard fields are searched, so a size is taken from
    // the program's own definition and not repeated here. If the name is not found, ASSERT leaves
    // this lambda before def is used, and the test goes on with the next value.
    auto fitsField = [&](const QString& value, int k, const char* field) {
        const db::TFieldDef* def = church::StandardFields(k).Find(QLatin1String(field));
        ASSERT_NE(def, nullptr) << field;
        fits(value, def->Size(), field);
    };
    const SampleChurch& church = Church();
    for (const SampleHousehold& h : church.Households) {
        fitsField(h.Group, 1, "GROUP");
        fitsField(h.LastName, 1, "LAST NAME");
        fitsField(h.City, 1, "CITY");
        fitsField(h.Address, 1, "ADDRESS");
        fitsField(h.State, 1, "STATE");
        fitsField(h.Zip, 1, "ZIP");
        fitsField(h.HomePhone, 1, "PHONE (Home)");
        fitsField(h.MailName, 1, "MAIL NAME");
    }
    for (const SamplePerson& p : church.People) {
        fitsField(p.FirstName, 2, "FIRST NAME");
        fitsField(p.WorkPhone, 2, "WORK PHONE");
        fitsField(p.Group, 2, "GROUP");
        fitsField(p.HowJoined, 2, "HOW JOINED");
        fitsField(p.Class, 2, "CLASS");
        // This limit applies to the two names joined, not to a field of the people table. A first
        // name of 9 letters leaves 10 for the last name: 9 + 1 + 10 = 20.
        fits(p.FirstName + " " + p.LastName, 20, "gift FullName, shown whole");
    }
    for (const SamplePosition& p : church.Positions) {
        fitsField(p.Organization, 4, "Organization");
        fitsField(p.Group, 4, "Group");
        fitsField(p.Title, 4, "Title");
        fitsField(p.Remarks, 4, "Remarks");
    }
    for (const SampleSermon& s : church.Sermons) {
        // The fields called Title here and for the positions above belong to different tables, so
        // the number passed along decides which size applies.
        fitsField(s.Title, 5, "Title");
        fitsField(s.Scripture, 5, "Scripture");
        fitsField(s.Outline, 5, "Outline");
    }
    for (const SampleAccount& a : church.Accounts)
        fitsField(a.Description, 6, "Description");
    for (const SampleGift& g : church.Gifts)
        fitsField(g.Remarks, 7, "Remarks");
    // The church name is a line in the church file and not a table field, so its limit is given
    // directly.
    fits(church.Name, 255, "church name");
}
