// The phone list and the mailing labels: the households table turned into reports in the
// preview, which is then shown modally. Sizes in inches are screen pixels at the screen's
// pixels per inch, read once per command; font sizes in points are taken at the same.
#include "Menu.h"
#include "ReportSizes.h"

#include "db/TTable.h"
#include "preview/Preview.h"
#include "rtl/FormatText.h"
#include "rtl/TStrings.h"
#include "ui/TApplication.h"
#include "ui/TButton.h"
#include "ui/TMemo.h"
#include "ui/TPanel.h"
#include "ui/TStringGrid.h"

namespace {

using reports::InchesToPixels;
using reports::SetFontPoints;

// Member 0, Prospect 1, Other 2; every other text (case counts) is a member's.
qint16 PhoneListGroup(const QString& group)
{
    if (group == QLatin1String("Prospect"))
        return 1;
    if (group == QLatin1String("Other"))
        return 2;
    return 0;
}

} // namespace

void TFVestrio::MPhoneListClick(ui::TObject* sender)
{
    Q_UNUSED(sender);
    TFPreview& preview = *FPreview;
    preview.SetCaption(QStringLiteral("Phone List"));
    preview.HeaderPanel->SetVisible(true);
    rtl::TStrings& header = preview.Header->Lines();
    header.RemoveAll();
    const int ppi = ui::Screen().PixelsPerInch();
    SetFontPoints(preview.Header->Font(), 16, ppi);
    header.AppendString(ChurchName);
    header.AppendString(QStringLiteral("Phone List"));
    preview.BHeader->SetVisible(true);
    preview.BFilter->SetVisible(true);
    preview.GroupNames[0] = QStringLiteral("Members");
    preview.GroupNames[1] = QStringLiteral("Prospects");
    preview.GroupNames[2] = QStringLiteral("Other");
    for (int k = 0; k < 3; ++k)
        preview.GroupInclude[std::size_t(k)] = true;
    preview.BExpand->SetVisible(false);

    ui::TStringGrid& grid = *preview.StringGrid;
    grid.SetRowCount(1);
    grid.SetFixedRows(0);
    grid.RowStrings(0).RemoveAll();
    grid.SetColCount(1);
    grid.SetDefaultColWidth(InchesToPixels(7.0, ppi));
    grid.SetDefaultRowHeight(InchesToPixels(0.25, ppi));
    grid.Font().SetName(QStringLiteral("CourierNew"));
    SetFontPoints(grid.Font(), 10, ppi);

    // Every household is listed: the group numbers grow with the rows.
    int row = -1;
    Table1.GoToFirst();
    while (!Table1.AtEnd()) {
        ++row;
        grid.SetRowCount(row + 1);
        grid.RowStrings(row).RemoveAll();
        grid.SetCellText(
            0, row,
            rtl::FormatText(QStringLiteral("%-16.16s %-24.24s %-24.24s %-12.12s"),
                            {Table1LASTNAME.StringValue(), Table1MAILNAME.StringValue(),
                             Table1ADDRESS.StringValue(), Table1PHONEHome.StringValue()}));
        preview.SetRowGroup(row, PhoneListGroup(Table1GROUP.StringValue()));
        Table1.GoToNext();
    }
    preview.RunModal();
}

void TFVestrio::MMailingLabelsClick(ui::TObject* sender)
{
    Q_UNUSED(sender);
    TFPreview& preview = *FPreview;
    reports::ShowGridOnly(preview, QStringLiteral("Mailing Labels"));

    ui::TStringGrid& grid = *preview.StringGrid;
    grid.SetRowCount(4);
    grid.SetFixedRows(0);
    // Three columns before the rows are emptied: a row empties only the columns shown, and the
    // phone list shows one, so an earlier label's address would stay beside a short church's.
    grid.SetColCount(3);
    for (int r = 0; r < 4; ++r)
        grid.RowStrings(r).RemoveAll();
    const int ppi = ui::Screen().PixelsPerInch();
    grid.SetDefaultColWidth(InchesToPixels(2.75, ppi));
    grid.SetDefaultRowHeight(InchesToPixels(0.25, ppi));
    SetFontPoints(grid.Font(), 12, ppi);

    int row = 0;
    int column = -1;
    Table1.GoToFirst();
    while (!Table1.AtEnd()) {
        ++column;
        if (column == grid.ColCount()) {
            column = 0;
            row += 4;
            grid.SetRowCount(row + 4);
            for (int r = row; r < row + 4; ++r)
                grid.RowStrings(r).RemoveAll();
        }
        grid.SetCellText(column, row,
                         Table1MAILNAME.StringValue() + QStringLiteral(" ")
                             + Table1LASTNAME.StringValue());
        grid.SetCellText(column, row + 1, Table1ADDRESS.StringValue());
        grid.SetCellText(column, row + 2,
                         Table1CITY.StringValue() + QStringLiteral(", ") + Table1STATE.StringValue()
                             + QStringLiteral("  ") + Table1ZIP.StringValue());
        Table1.GoToNext();
    }
    preview.RunModal();
}
