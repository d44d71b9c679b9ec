/*
 * Turns inches and points into screen sizes and strips the preview down to its bare grid for the
 * report commands.
 */
#include "ReportSizes.h"

#include "preview/Preview.h"
#include "rtl/TStrings.h"
#include "ui/TButton.h"
#include "ui/TFont.h"
#include "ui/TMemo.h"
#include "ui/TPanel.h"

#include <cmath>

namespace reports {

int InchesToPixels(double inches, int ppi)
{
    // In the default rounding mode 0.25 inch at 90 ppi is 22.5 and gives 22; at 94 ppi it is 23.5
    // and gives 24.
    return int(std::nearbyint(inches * ppi));
}

void SetFontPoints(ui::TFont& font, int points, int ppi)
{
    font.SetPixelsPerInch(ppi);
    font.SetSize(points);
}

void ShowGridOnly(TFPreview& preview, const QString& caption)
{
    preview.SetCaption(caption);
    preview.Header->Lines().RemoveAll();
    // With Filters hidden the preview filters nothing.
    preview.HeaderPanel->SetVisible(false);
    preview.BExpand->SetVisible(false);
    preview.BHeader->SetVisible(false);
    preview.BFilter->SetVisible(false);
}

} // namespace reports
