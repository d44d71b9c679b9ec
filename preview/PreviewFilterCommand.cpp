// The Filters command: the report's groups in the filter dialog, each marked when included; OK
// takes the marks and filters the rows again from the hold copy.
#include "Filters.h"
#include "Preview.h"

#include "ui/TStringGrid.h"

void TFPreview::BFilterClick(ui::TObject* sender)
{
    Q_UNUSED(sender);
    ui::TStringGrid& include = *FFilters->SGInclude;
    include.SetRowCount(1);
    include.SetColCount(2);
    for (int k = 0; k < GroupCount && !GroupNames[std::size_t(k)].isEmpty(); ++k) {
        include.SetRowCount(k + 2);
        include.SetCellText(0, k + 1, GroupNames[std::size_t(k)]);
        include.SetCellText(
            1, k + 1, GroupInclude[std::size_t(k)] ? QStringLiteral("X") : QStringLiteral(" "));
    }
    // A report without group names cannot take the heading row: the class library's error.
    include.SetFixedRows(1);
    include.SetCellText(0, 0, QStringLiteral("Group"));
    include.SetCellText(1, 0, QStringLiteral("X"));
    if (FFilters->RunModal() != ui::mrOk)
        return;
    for (int r = 1; r < include.RowCount() && r - 1 < GroupCount; ++r)
        GroupInclude[std::size_t(r - 1)] = include.CellText(1, r) == QLatin1String("X");
    ApplyGroupFilter();
}
