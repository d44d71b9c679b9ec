// The tables of the distribution disk, opened through the table engine as the program opens
// them.
#include "BuiltDisk.h"

#include "db/TDataSource.h"
#include "db/TField.h"
#include "db/TTable.h"
#include "dist/SampleChurch.h"
#include "os/DosPath.h"
#include "rtl/DateTime.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

using namespace db;

namespace {

// The temporary home is a member, so it is in place before SetUp asks for the disk's DOS path.
// Table() returns a table that is still closed, which lets a test choose an index or a master
// before it calls OpenDataset.
class DiskTables : public testing::Test {
protected:
    void SetUp() override { dosDir = os::DosPathOf(testdist::BuiltDiskDir()); }

    // A table of the disk, by the name the church file gives it.
    std::unique_ptr<TTable> Table(const QString& name, const QString& indexFieldNames = {})
    {
        auto table = std::make_unique<TTable>();
        table->SetDatabaseName(dosDir);
        table->SetTableName(name);
        if (!indexFieldNames.isEmpty())
            table->SetIndexFieldNames(indexFieldNames);
        return table;
    }

    testsupport::TempHome home;
    QString dosDir;
};

// The fields stand in the order the table must have them, since they are compared by position.
struct TableDesign {
    const char* name;
    std::vector<TFieldDef> fields;
};

} // namespace

// A field that has moved fails here as well as one that is missing or has another type or size.
TEST_F(DiskTables, EachTableHasEveryFieldOfItsDesign)
{
    // Some table names are in capitals and some in small letters, some with .DB and some without,
    // so opening them also tries each of these spellings.
    const TableDesign designs[] = {
        {"SAMPLE1",
         {{"GROUP", ftString, 12},
          {"LAST NAME", ftString, 16, true},
          {"NAME INDEX", ftSmallint},
          {"CITY", ftString, 16},
          {"ADDRESS", ftString, 32},
          {"STATE", ftString, 2},
          {"ZIP", ftString, 10},
          {"PHONE (Home)", ftString, 12},
          {"ANNIVERSARY", ftDate},
          {"MAIL NAME", ftString, 32},
          {"Notes", ftMemo, 240}}},
        {"sample2",
         {{"LAST NAME", ftString, 16},
          {"NAME INDEX", ftSmallint},
          {"FIRST NAME", ftString, 16},
          {"SORT INDEX", ftSmallint},
          {"Member No", ftInteger},
          {"BIRTHDAY", ftDate},
          {"WORK PHONE", ftString, 12},
          {"GROUP", ftString, 12},
          {"DATE JOINED", ftDate},
          {"HOW JOINED", ftString, 12},
          {"CLASS", ftString, 12},
          {"LAST CONTACT", ftDate},
          {"POSITIONS", ftMemo, 240},
          {"NOTES", ftMemo, 240}}},
        {"sample3.DB", {{"Date", ftDate}, {"Reminders", ftMemo, 240}}},
        {"sample4.DB",
         {{"Organization", ftString, 16},
          {"Group", ftString, 16},
          {"Node", ftSmallint},
          {"Parent", ftSmallint},
          {"Last Name", ftString, 16},
          {"Name Index", ftSmallint},
          {"First Name", ftString, 16},
          {"Title", ftString, 16},
          {"Since", ftDate},
          {"Until", ftDate},
          {"Remarks", ftString, 40}}},
        {"sample5.DB",
         {{"Number", ftInteger},
          {"Date", ftDate, 0, true},
          {"Title", ftString, 32, true},
          {"Scripture", ftString, 16},
          {"Outline", ftString, 32},
          {"Text", ftString, 32}}},
        {"SAMPLE6.DB",
         {{"Account", ftInteger},
          {"Description", ftString, 32},
          {"Budget - This Year", ftCurrency},
          {"Budget - Next Year", ftCurrency}}},
        {"SAMPLE7.DB",
         {{"Date", ftDate},
          {"Member No", ftInteger},
          {"Account", ftInteger},
          {"Amount", ftCurrency},
          {"Remarks", ftString, 32}}},
        {"TEMPDATE.DB", {{"TempDate", ftDate}}},
    };
    for (const TableDesign& design : designs) {
        SCOPED_TRACE(design.name);
        auto table = Table(design.name);
        table->OpenDataset();
        const TFieldDefs& defs = table->FieldDefinitions();
        // An ASSERT, because a table with more fields than its design would send the loop past the
        // end of design.fields.
        ASSERT_EQ(defs.Count(), static_cast<int>(design.fields.size()));
        for (int i = 0; i < defs.Count(); ++i) {
            EXPECT_EQ(defs.At(i), design.fields[static_cast<std::size_t>(i)])
                << defs.At(i).Name().toStdString();
        }
        EXPECT_FALSE(table->IsEmpty());
    }
}

// Every index that the program selects, by field names as its tables and pages do, or by name.
TEST_F(DiskTables, EveryIndexTheProgramSelectsIsThere)
{
    // SAMPLE1 is asked for in capitals and in mixed case, though its fields are defined in
    // capitals: an index must be found whatever the case of the field names.
    const std::pair<const char*, const char*> byFields[] = {
        {"SAMPLE1", "LAST NAME;NAME INDEX"},
        {"SAMPLE1", "Last Name;Name Index"},
        {"sample2", "LAST NAME;NAME INDEX"},
        {"sample2", "Member No"},
        {"sample3.DB", "Date"},
        {"sample4.DB", "Last Name;Name Index;First Name"},
        {"sample4.DB", "Node"},
        {"sample5.DB", "Number;Date;Title;Scripture"},
        {"sample5.DB", "Date"},
        {"sample5.DB", "Title"},
        {"sample5.DB", "Scripture"},
        {"SAMPLE6.DB", "Account"},
        {"SAMPLE7.DB", "Date"},
    };
    for (const auto& [name, fields] : byFields) {
        SCOPED_TRACE(std::string(name) + " " + fields);
        auto table = Table(name, fields);
        // EXPECT rather than ASSERT, so that one missing index does not hide the result for the
        // others.
        EXPECT_NO_THROW(table->OpenDataset());
        EXPECT_TRUE(table->Active());
    }

    auto households = Table("SAMPLE1");
    households->SetIndexName("GroupName");
    households->OpenDataset();
    const TIndexDef* groupName = households->IndexDefinitions().FindByName("GroupName");
    // Stops the test before the pointer is used if the index is not defined.
    ASSERT_NE(groupName, nullptr);
    EXPECT_EQ(groupName->FieldNames().front(), "GROUP");
    // Both ends of the range are the same value, so only that group's records remain. This works
    // because GROUP is the first field of the index, as checked just above.
    households->LimitToRange({QStringLiteral("Prospect")}, {QStringLiteral("Prospect")});
    int prospects = 0;
    for (households->GoToFirst(); !households->AtEnd(); households->GoToNext()) {
        EXPECT_EQ(households->FieldByName("GROUP").StringValue(), "Prospect");
        ++prospects;
    }
    // If the range came out empty, the loop would check nothing and pass; the count rules that
    // out.
    EXPECT_GT(prospects, 3);
}

// The master link limits people to the records whose LAST NAME and NAME INDEX match the current
// household. Each move in the outer loop therefore gives the inner loop a new set to walk from its
// first record.
TEST_F(DiskTables, AHouseholdsPeopleComeInSortIndexOrder)
{
    auto households = Table("SAMPLE1", "LAST NAME;NAME INDEX");
    auto people = Table("sample2", "LAST NAME;NAME INDEX");
    TDataSource source(households.get());
    people->SetMasterSource(&source);
    people->SetMasterFields("LAST NAME;NAME INDEX");
    households->OpenDataset();
    people->OpenDataset();

    int householdCount = 0;
    for (households->GoToFirst(); !households->AtEnd(); households->GoToNext()) {
        const QString lastName = households->FieldByName("LAST NAME").StringValue();
        // Counts up with each person, so three people must carry 1, 2 and 3 and leave 4 here. The
        // check after the loop takes 4 - 1 = 3 as the number of people, and a household with none
        // gives 0 and fails.
        int expectedSort = 1;
        for (people->GoToFirst(); !people->AtEnd(); people->GoToNext()) {
            EXPECT_EQ(people->FieldByName("LAST NAME").StringValue(), lastName);
            EXPECT_EQ(people->FieldByName("SORT INDEX").IntegerValue(), expectedSort++)
                << lastName.toStdString();
        }
        EXPECT_GE(expectedSort - 1, 2) << lastName.toStdString();
        ++householdCount;
    }
    // A walk that ended early, or met a household twice, would pass the checks inside the loop but
    // not this one.
    EXPECT_EQ(householdCount, static_cast<int>(dist::MakeSampleChurch().Households.size()));
}

// Many gifts can share a date, and the index key is the date alone. Both maps hold a list for each
// date, so comparing them checks the order among equal keys as well as which gifts are there. The
// sample's own order of gifts stands for the order of entry.
TEST_F(DiskTables, OneDatesGiftsComeInTheOrderTheyWereEntered)
{
    const dist::SampleChurch church = dist::MakeSampleChurch();
    std::map<QDate, std::vector<QString>> entered; // date -> gifts as "member/account/remarks"
    for (const dist::SampleGift& gift : church.Gifts)
        entered[gift.Date].push_back(
            QStringLiteral("%1/%2/%3").arg(gift.MemberNo).arg(gift.Account).arg(gift.Remarks));

    auto gifts = Table("SAMPLE7.DB", "Date");
    gifts->OpenDataset();
    std::map<QDate, std::vector<QString>> stored;
    rtl::TDateTime previous = 0;
    for (gifts->GoToFirst(); !gifts->AtEnd(); gifts->GoToNext()) {
        const rtl::TDateTime date = gifts->FieldByName("Date").DateTimeValue();
        // Equal dates are allowed; only a step back in date fails.
        EXPECT_GE(date, previous);
        previous = date;
        stored[rtl::ToQDate(date)].push_back(
            QStringLiteral("%1/%2/%3")
                .arg(gifts->FieldByName("Member No").IntegerValue())
                .arg(gifts->FieldByName("Account").IntegerValue())
                .arg(gifts->FieldByName("Remarks").StringValue()));
    }
    EXPECT_EQ(stored, entered);
    // Mailed gifts are entered a week late, so the stored order is not the date order and the
    // index has something to do.
    const bool someEnteredLate =
        std::adjacent_find(church.Gifts.begin(), church.Gifts.end(),
                           [](const auto& a, const auto& b) { return b.Date < a.Date; })
        != church.Gifts.end();
    EXPECT_TRUE(someEnteredLate);
}

// Walking by Node must give 1, 2, 3 and so on, with no gap or repeat. Each parent must be below
// its own node, so node 1 can only have parent 0, and following parents upward always ends at 0
// and never runs in a circle.
TEST_F(DiskTables, OrganizationNumberingOnTheDiskIsWhole)
{
    auto positions = Table("sample4.DB", "Node");
    positions->OpenDataset();
    int node = 0;
    for (positions->GoToFirst(); !positions->AtEnd(); positions->GoToNext()) {
        ++node;
        EXPECT_EQ(positions->FieldByName("Node").IntegerValue(), node);
        const int parent = positions->FieldByName("Parent").IntegerValue();
        EXPECT_GE(parent, 0);
        EXPECT_LT(parent, node);
    }
    EXPECT_EQ(node, static_cast<int>(dist::MakeSampleChurch().Positions.size()));
}

// Weekdays are counted with Sunday as 1. The field is read straight after opening, with the table
// on its only record.
TEST_F(DiskTables, DateHolderHoldsOneSunday)
{
    auto dateHolder = Table("TEMPDATE.DB");
    dateHolder->OpenDataset();
    EXPECT_EQ(dateHolder->RecordCount(), 1);
    EXPECT_EQ(rtl::WeekdayOf(dateHolder->FieldByName("TempDate").DateTimeValue()), 1);
}

TEST_F(DiskTables, ValuesReadBackAsTheSampleHasThem)
{
    const dist::SampleChurch church = dist::MakeSampleChurch();
    auto accounts = Table("SAMPLE6.DB", "Account");
    accounts->OpenDataset();
    // An ASSERT, because after a failed seek the fields would not be those of the wanted account.
    ASSERT_TRUE(accounts->SeekExactKey({church.Accounts[1].Account}));
    EXPECT_EQ(accounts->FieldByName("Description").StringValue(), church.Accounts[1].Description);
    EXPECT_EQ(accounts->FieldByName("Budget - This Year").MoneyValue(),
              church.Accounts[1].BudgetThisYear);

    auto sermons = Table("sample5.DB", "Title");
    sermons->OpenDataset();
    // This seek goes to the first title that is not before the key. Without regard to case, "Salt
    // and Light" comes just after "salt"; in a case-sensitive order its capital S would put it
    // before the key, and the seek would pass it by.
    sermons->SeekNearestKey({QStringLiteral("salt")});
    EXPECT_EQ(sermons->FieldByName("Title").StringValue(), "Salt and Light")
        << "titles are found without regard to case";

    auto reminders = Table("sample3.DB", "Date");
    reminders->OpenDataset();
    // The key is the date alone, so the comparison relies on no other reminder having the same
    // date.
    const dist::SampleReminder& reminder = church.Reminders.back();
    ASSERT_TRUE(reminders->SeekExactKey({reminder.Date}));
    EXPECT_EQ(reminders->FieldByName("Reminders").StringValue(), reminder.Text)
        << "memo lines keep their CR LF";

    auto households = Table("SAMPLE1", "LAST NAME;NAME INDEX");
    households->OpenDataset();
    // Households can share a last name, so the key needs NAME INDEX too; here it picks the Carter
    // household numbered 2. The expected values are written out rather than taken from the sample,
    // so they must change along with it.
    ASSERT_TRUE(households->SeekExactKey({QStringLiteral("Carter"), 2}));
    EXPECT_EQ(households->FieldByName("MAIL NAME").StringValue(), "Daniel & Rachel");
    EXPECT_FALSE(households->FieldByName("ANNIVERSARY").IsNull());
}
