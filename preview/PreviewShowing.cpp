// What the preview does as it shows: the hold copy of the report rows, the buttons' captions,
// the filler beside the header, and the group filter; hiding and showing the header; the
// drill-down that no report offers.
#include "Preview.h"

#include "ui/TButton.h"
#include "ui/TPanel.h"
#include "ui/TStringGrid.h"

#include <algorithm>

void TFPreview::FormActivate(ui::TObject* sender)
{
    Q_UNUSED(sender);
    TakeHoldCopy();
    BExpand->SetCaption(Expanded ? QStringLiteral("Colapse") : QStringLiteral("Expand"));
    ShowHeaderCaption();
    // Decided on the rows as the report built them, before any filter.
    PanelFill->SetVisible(StringGrid->ClientHeight() == StringGrid->DrawnRowsHeight());
    if (BFilter->Visible())
        ApplyGroupFilter();
}

void TFPreview::TakeHoldCopy()
{
    const int rows = StringGrid->RowCount();
    HoldGrid->SetRowCount(rows);
    for (int r = 0; r < rows; ++r)
        HoldGrid->RowStrings(r).CopyFrom(StringGrid->RowStrings(r));
}

int TFPreview::GroupOfRow(int row) const
{
    if (row < 0 || row >= int(RowGroup.size()))
        return 0;
    // A group number outside the ten groups counts as the first group.
    const int group = RowGroup[std::size_t(row)];
    return group >= 0 && group < GroupCount ? group : 0;
}

void TFPreview::SetRowGroup(int row, int group)
{
    if (row < 0)
        return;
    if (std::size_t(row) >= RowGroup.size())
        RowGroup.resize(std::max<std::size_t>(std::size_t(row) + 1, RowGroup.size() * 2), 0);
    RowGroup[std::size_t(row)] = qint16(group);
}

void TFPreview::ApplyGroupFilter()
{
    StringGrid->SetRowCount(0);
    const int columns = std::min(5, StringGrid->ColCount());
    int n = 0;
    const int holdRows = HoldGrid->RowCount();
    for (int r = 0; r < holdRows; ++r) {
        if (!GroupInclude[std::size_t(GroupOfRow(r))])
            continue;
        ++n;
        StringGrid->SetRowCount(n);
        for (int c = 0; c < columns; ++c)
            StringGrid->SetCellText(c, n - 1, HoldGrid->CellText(c, r));
    }
    if (n == 0)
        StringGrid->RowStrings(0).RemoveAll();
}

void TFPreview::ShowHeaderCaption()
{
    BHeader->SetCaption(HeaderPanel->Visible() ? QStringLiteral("Hide Header")
                                               : QStringLiteral("Show Header"));
}

void TFPreview::BHeaderClick(ui::TObject* sender)
{
    Q_UNUSED(sender);
    HeaderPanel->SetVisible(!HeaderPanel->Visible());
    ShowHeaderCaption();
}

void TFPreview::StringGridDblClick(ui::TObject* sender)
{
    Q_UNUSED(sender);
    // No report offers a drill-down, so a double-click asks for nothing while Expand is hidden.
    if (!BExpand->Visible() || Expanded)
        return;
    SetTag(StringGrid->CurrentRow());
    Expanded = true;
    SetModalResult(ui::mrOk);
}

void TFPreview::BExpandClick(ui::TObject* sender)
{
    Q_UNUSED(sender);
    Expanded = !Expanded;
    SetTag(-1);
    SetModalResult(ui::mrOk);
}
