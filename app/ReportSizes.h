#pragma once
// What the report commands share when they fill the preview: sizes in inches and fonts in
// points at the screen's pixels per inch, and a preview showing only its grid.
#include <QString>

class TFPreview;
namespace ui {
class TFont;
}

namespace reports {

// Screen pixels of a length in inches; halves go to the even neighbour.
int InchesToPixels(double inches, int ppi);
// A font of that many points at the given pixels per inch.
void SetFontPoints(ui::TFont& font, int points, int ppi);
// The caption set, the header emptied and hidden, and no button but those every report has.
void ShowGridOnly(TFPreview& preview, const QString& caption);

} // namespace reports
