// The return-address labels: a sheet of 30 labels, ten rows of three, each with the church
// picture beside the church's name and three address lines, shown in the report preview. Every
// label is exactly one inch high at the screen's pixels per inch.
#include "Menu.h"
#include "ReportSizes.h"

#include "preview/Preview.h"
#include "rtl/TStrings.h"
#include "ui/TApplication.h"
#include "ui/TButton.h"
#include "ui/TImage.h"
#include "ui/TMemo.h"
#include "ui/TPanel.h"
#include "ui/TStringGrid.h"

namespace {

constexpr int SheetRows = 50;
constexpr int SheetColumns = 6;
constexpr int LabelRows = 10;
constexpr int LabelColumns = 3;
constexpr int RowsPerLabel = 5;

using reports::InchesToPixels;

} // namespace

void TFVestrio::PReturnAddrClick(ui::TObject* sender)
{
    Q_UNUSED(sender);
    TFPreview& preview = *FPreview;
    reports::ShowGridOnly(preview, QStringLiteral("Return Address Labels"));

    // Counts before sizes: an own size needs its column or row, and a default discards them.
    ui::TStringGrid& grid = *preview.StringGrid;
    grid.SetRowCount(SheetRows);
    for (int r = 0; r < SheetRows; ++r)
        grid.RowStrings(r).RemoveAll();
    grid.SetColCount(SheetColumns);
    grid.SetFixedRows(0);
    // Emptied again across all six columns: a narrower report (the phone list) empties only its
    // own, so cells of a wider one before it would show through in the picture columns.
    for (int r = 0; r < SheetRows; ++r)
        grid.RowStrings(r).RemoveAll();

    const int ppi = ui::Screen().PixelsPerInch();
    grid.SetDefaultColWidth(InchesToPixels(2.75, ppi));
    grid.SetColumnWidth(0, InchesToPixels(0.5, ppi));
    grid.SetColumnWidth(1, InchesToPixels(2.25, ppi));
    grid.SetColumnWidth(2, grid.ColumnWidth(0));
    grid.SetColumnWidth(4, grid.ColumnWidth(0));
    grid.SetColumnWidth(3, grid.ColumnWidth(1));
    grid.SetColumnWidth(5, grid.ColumnWidth(1));

    grid.SetDefaultRowHeight(InchesToPixels(0.2, ppi));
    // What five rows lack of (or have beyond) an inch goes to each label's fifth row.
    const int remainder = ppi - RowsPerLabel * grid.DefaultRowHeight();

    // Only the size: the typeface stays as the preview's grid last had it.
    reports::SetFontPoints(grid.Font(), 10, ppi);

    // One picture control in every picture cell, drawn at its own size from the cell's corner.
    LabelPicture->Picture().CopyFrom(Image1->Picture());
    LabelPicture->SetBounds(0, 0, InchesToPixels(0.4, ppi), InchesToPixels(0.5, ppi));

    for (int i = 0; i < LabelRows; ++i) {
        const int r = RowsPerLabel * i;
        for (int j = 0; j < LabelColumns; ++j) {
            const int c = 2 * j;
            grid.SetCellText(c, r, QStringLiteral(" "));
            grid.SetCellObject(c, r, LabelPicture);
            grid.SetCellText(c + 1, r, ChurchName);
            grid.SetCellText(c + 1, r + 1, ChurchAddress1);
            grid.SetCellText(c + 1, r + 2, ChurchAddress2);
            grid.SetCellText(c + 1, r + 3, ChurchCityStateZip);
            grid.SetCellText(c + 1, r + 4, QStringLiteral(" "));
        }
        grid.SetRowHeight(r + 4, grid.RowHeight(r + 4) + remainder);
    }
    preview.RunModal();
}
