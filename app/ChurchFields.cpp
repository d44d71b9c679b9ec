/*
 * Gives the column layout of a church's tables, built anew at each call from a table number. The
 * tables refer to one another by value: last name and name index tie people and positions to a
 * household, Member No ties gifts to people, and Account ties gifts to the budget. Fields that
 * meet this way need the same type and length in both tables. Index definitions and field lookups
 * elsewhere use these names as text, so renaming a field means changing them too.
 */
#include "ChurchFields.h"

namespace church {
namespace {

// What a memo keeps in the record itself.
constexpr int MemoBytes = 240;

} // namespace

db::TFieldDefs StandardFields(int k)
{
    using db::ftCurrency;
    using db::ftDate;
    using db::ftInteger;
    using db::ftMemo;
    using db::ftSmallint;
    using db::ftString;
    db::TFieldDefs defs;
    switch (k) {
    case 1: // households
        defs.Add(QStringLiteral("GROUP"), ftString, 12);
        // Must have a value, and with NAME INDEX it forms the unique primary key: two Smith
        // households can only stand side by side with different numbers, such as 1 and 2.
        defs.Add(QStringLiteral("LAST NAME"), ftString, 16, true);
        defs.Add(QStringLiteral("NAME INDEX"), ftSmallint);
        defs.Add(QStringLiteral("CITY"), ftString, 16);
        defs.Add(QStringLiteral("ADDRESS"), ftString, 32);
        defs.Add(QStringLiteral("STATE"), ftString, 2);
        defs.Add(QStringLiteral("ZIP"), ftString, 10);
        defs.Add(QStringLiteral("PHONE (Home)"), ftString, 12);
        defs.Add(QStringLiteral("ANNIVERSARY"), ftDate);
        defs.Add(QStringLiteral("MAIL NAME"), ftString, 32);
        defs.Add(QStringLiteral("Notes"), ftMemo, MemoBytes);
        break;
    case 2: // people
        // The same 16 characters as in the households table, so a household's name fits here
        // uncut. Here the name may be left empty.
        defs.Add(QStringLiteral("LAST NAME"), ftString, 16);
        defs.Add(QStringLiteral("NAME INDEX"), ftSmallint);
        defs.Add(QStringLiteral("FIRST NAME"), ftString, 16);
        defs.Add(QStringLiteral("SORT INDEX"), ftSmallint);
        defs.Add(QStringLiteral("Member No"), ftInteger);
        defs.Add(QStringLiteral("BIRTHDAY"), ftDate);
        defs.Add(QStringLiteral("WORK PHONE"), ftString, 12);
        defs.Add(QStringLiteral("GROUP"), ftString, 12);
        defs.Add(QStringLiteral("DATE JOINED"), ftDate);
        defs.Add(QStringLiteral("HOW JOINED"), ftString, 12);
        defs.Add(QStringLiteral("CLASS"), ftString, 12);
        defs.Add(QStringLiteral("LAST CONTACT"), ftDate);
        defs.Add(QStringLiteral("POSITIONS"), ftMemo, MemoBytes);
        defs.Add(QStringLiteral("NOTES"), ftMemo, MemoBytes);
        break;
    case 3: // reminders
        defs.Add(QStringLiteral("Date"), ftDate);
        defs.Add(QStringLiteral("Reminders"), ftMemo, MemoBytes);
        break;
    case 4: // the organization tree and its positions
        defs.Add(QStringLiteral("Organization"), ftString, 16);
        defs.Add(QStringLiteral("Group"), ftString, 16);
        // A Smallint ends at 32767, which bounds the node numbers of the tree; the primary index
        // makes them unique.
        defs.Add(QStringLiteral("Node"), ftSmallint);
        defs.Add(QStringLiteral("Parent"), ftSmallint);
        // These three name the holder and must stay optional: KeyedRecords::Vacate empties both
        // names and sets the index to 0 to show a position as vacant.
        defs.Add(QStringLiteral("Last Name"), ftString, 16);
        defs.Add(QStringLiteral("Name Index"), ftSmallint);
        defs.Add(QStringLiteral("First Name"), ftString, 16);
        defs.Add(QStringLiteral("Title"), ftString, 16);
        defs.Add(QStringLiteral("Since"), ftDate);
        defs.Add(QStringLiteral("Until"), ftDate);
        defs.Add(QStringLiteral("Remarks"), ftString, 40);
        break;
    case 5: // sermons
        defs.Add(QStringLiteral("Number"), ftInteger);
        // The size of 0 is there only to reach the fourth argument, which makes the field
        // required; a date has no length to give.
        defs.Add(QStringLiteral("Date"), ftDate, 0, true);
        defs.Add(QStringLiteral("Title"), ftString, 32, true);
        defs.Add(QStringLiteral("Scripture"), ftString, 16);
        // Outline and Text are short strings and not memos, because the outline and the text
        // themselves are kept in files.
        defs.Add(QStringLiteral("Outline"), ftString, 32);
        defs.Add(QStringLiteral("Text"), ftString, 32);
        break;
    case 6: // budget accounts
        defs.Add(QStringLiteral("Account"), ftInteger);
        defs.Add(QStringLiteral("Description"), ftString, 32);
        defs.Add(QStringLiteral("Budget - This Year"), ftCurrency);
        defs.Add(QStringLiteral("Budget - Next Year"), ftCurrency);
        break;
    case 7: // gifts
        defs.Add(QStringLiteral("Date"), ftDate);
        // Integer like Member No in the people table, and Account below is Integer like the
        // budget's, so the values compare directly.
        defs.Add(QStringLiteral("Member No"), ftInteger);
        defs.Add(QStringLiteral("Account"), ftInteger);
        defs.Add(QStringLiteral("Amount"), ftCurrency);
        defs.Add(QStringLiteral("Remarks"), ftString, 32);
        break;
    default:
        break;
    }
    return defs;
}

db::TFieldDefs DateHolderFields()
{
    db::TFieldDefs defs;
    defs.Add(QStringLiteral("TempDate"), db::ftDate);
    return defs;
}

} // namespace church
