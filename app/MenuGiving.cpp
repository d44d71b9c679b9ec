// The Giving page: each gift's giver and account looked up by number, and the date held
// stepped by a day or a week. The gifts table follows the date through its master link, so a
// step first stores the gift being edited and then shows the new date's gifts.
#include "Menu.h"

namespace {

const QString UnknownAccount = QStringLiteral("(unknown)");
const QString GiverNotOnFile = QStringLiteral("(not on file)");

// Makes the record carrying the number current, on the table's current index. A closed table
// (while tables close or reopen) finds nothing rather than failing the gift's display.
bool FoundByNumber(db::TTable& table, const db::TField& number)
{
    return table.Active() && table.SeekExactKey({number.IntegerValue()});
}

// Reads the date held and writes it back moved by that many days; writing needs the date
// holder in editing, as it has been since start-up.
void AddDays(db::TField& date, int days)
{
    date.SetDateTimeValue(date.DateTimeValue() + days);
}

} // namespace

void TFVestrio::Table7CalcFields(db::TDataset& dataSet)
{
    Q_UNUSED(dataSet);
    Table7Description.SetStringValue(
        FoundByNumber(Table6, Table7Account) ? Table6Description.StringValue() : UnknownAccount);
    // On another index than "Member No" the number matches no key: the giver is not found.
    Table7FullName.SetStringValue(
        FoundByNumber(Table2, Table7MemberNo)
            ? (Table2FIRSTNAME.StringValue() + u' ' + Table2LASTNAME.StringValue())
                  .left(Table7FullName.Size())
            : GiverNotOnFile);
}

void TFVestrio::SpinButtonDateDownClick(ui::TObject*)
{
    AddDays(TableDateTempDate, -1);
}
void TFVestrio::SpinButtonDateUpClick(ui::TObject*)
{
    AddDays(TableDateTempDate, 1);
}
void TFVestrio::SpinButtonWeekDownClick(ui::TObject*)
{
    AddDays(TableDateTempDate, -7);
}
void TFVestrio::SpinButtonWeekUpClick(ui::TObject*)
{
    AddDays(TableDateTempDate, 7);
}
