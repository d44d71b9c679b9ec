// The notebook's page change: before a page shows, the table views its controls rely on (index
// choices, master links, the households' group range, the people fields the grids show).
//
// The views live in the table and field components and stay as the last page set them. The
// households range is the exception: it lasts while the households table stays open, so it
// still limits the Organizations to Budget pages (and the reports that walk the table) after
// Prospects or Members. Nothing here catches an error: the notebook then keeps the old page and
// the steps already done stay done.
#include "Menu.h"

#include "rtl/DateTime.h"

namespace {

const QString NameOrder = QStringLiteral("Last Name;Name Index");
const QString HolderOrder = QStringLiteral("Last Name;Name Index;First Name");
// The households of one group only, through their group index; the table stays open.
void LimitToGroup(db::TTable& households, const QString& group)
{
    households.RemoveRange();
    households.SetIndexName(QStringLiteral("GroupName"));
    households.LimitToRange({group}, {group});
}

} // namespace

void TFVestrio::TabbedNotebook1Change(ui::TObject* sender, int newTab, bool& allowChange)
{
    Q_UNUSED(sender);
    Q_UNUSED(allowChange);

    for (int i = 0; i < Table2.NumberOfFields(); ++i)
        Table2.FieldAt(i).SetVisible(false);

    switch (newTab) {
    case notebook::Calendar:
        Table1.CloseDataset();
        Table2.CloseDataset();
        Table1.SetIndexFieldNames(NameOrder);
        Table2.SetIndexFieldNames(NameOrder);
        Table2.SetMasterFields(NameOrder);
        Table1.OpenDataset();
        Table2.OpenDataset();
        break;
    case notebook::AddressBook:
        Table2.CloseDataset();
        Table1.CloseDataset();
        Table2FIRSTNAME.SetVisible(true);
        Table2BIRTHDAY.SetVisible(true);
        Table2WORKPHONE.SetVisible(true);
        Table2.SetIndexFieldNames(NameOrder);
        Table2.SetMasterSource(&DataSource1);
        Table2.SetMasterFields(NameOrder);
        Table1.SetIndexFieldNames(NameOrder);
        Table1.OpenDataset();
        Table2.OpenDataset();
        break;
    case notebook::Prospects:
        Table2FIRSTNAME.SetVisible(true);
        Table2LASTCONTACT.SetVisible(true);
        // Both tables stay open: an unchanged choice does nothing, a changed one switches in
        // place and the people follow the current household again.
        Table2.SetIndexFieldNames(NameOrder);
        Table2.SetMasterFields(NameOrder);
        LimitToGroup(Table1, GroupProspect);
        break;
    case notebook::Members:
        Table2FIRSTNAME.SetVisible(true);
        Table4.CloseDataset();
        Table2.CloseDataset();
        Table2.SetIndexFieldNames(NameOrder);
        Table2.SetMasterFields(NameOrder);
        Table4.SetIndexFieldNames(HolderOrder);
        Table4.SetMasterSource(&DataSource2);
        Table4.SetMasterFields(HolderOrder);
        Table2.OpenDataset();
        Table4.OpenDataset();
        LimitToGroup(Table1, GroupMember);
        break;
    case notebook::Organizations:
        // Every person, in whatever order the people had: the holder look-up lists them so.
        Table2.SetMasterFields(QString());
        Table4.CloseDataset();
        Table4.SetMasterFields(QString());
        Table4.SetIndexFieldNames(QStringLiteral("Node"));
        Table4.OpenDataset();
        BuildOrganizationOutline();
        break;
    case notebook::Giving:
        // The gifts first: a gift stored as they close still finds its giver.
        Table7.CloseDataset();
        Table2.CloseDataset();
        // Each gift looks its giver up by member number.
        Table2.SetIndexFieldNames(QStringLiteral("Member No"));
        Table2.SetMasterFields(QString());
        // Back to this week's Sunday, whatever date was chosen here before. The date holder
        // has been editing since start-up; without it this fails and the page is not shown.
        TableDateTempDate.SetDateTimeValue(rtl::SundayOf(rtl::TodaysDate()));
        Table2.OpenDataset();
        Table7.OpenDataset();
        break;
    default:
        // Sermons, Events, Attendance and Budget show their tables as they are.
        break;
    }
}
