// Painting a report cell: a picture at its own size on white, a text that is more than blanks
// on white, nothing else (no grid lines, no selection mark).
#include "Preview.h"

#include "ui/TCanvas.h"
#include "ui/TImage.h"
#include "ui/TStringGrid.h"

void TFPreview::StringGridDrawCell(ui::TObject* sender, int col, int row, const ui::TRect& rect,
                                   ui::TGridDrawState state)
{
    Q_UNUSED(sender);
    Q_UNUSED(state);
    ui::TCanvas& canvas = StringGrid->Canvas();
    canvas.SetFont(StringGrid->Font());
    ui::TRect area = rect;
    if (auto* image = dynamic_cast<ui::TImage*>(StringGrid->CellObject(col, row))) {
        // At the picture control's own size, not cut to the cell.
        area =
            ui::TRect{rect.Left, rect.Top, rect.Left + image->Width(), rect.Top + image->Height()};
        canvas.Brush().SetColor(ui::clWhite);
        canvas.FillRectangle(area);
        canvas.DrawStretched(area, image->Picture().AsBitmap());
    }
    const QString text = StringGrid->CellText(col, row);
    if (text > QLatin1String(" ")) {
        canvas.Brush().SetColor(ui::clWhite);
        canvas.FillRectangle(area);
        canvas.WriteText(area.Left, area.Top, text);
    }
}
