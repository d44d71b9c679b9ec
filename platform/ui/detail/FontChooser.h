#pragma once
// The font dialog: Qt's font choice with the effects (underline, strike-out, colour), and how a
// choice goes back into the program's font.
#include "ui/TDialogService.h"
#include "ui/TFont.h"

class QFont;

namespace ui::detail {

// Shows the dialog on `font`; on OK the font holds the choice.
bool RunFontChooser(TFont& font, const FontDialogRequest& request);

// The chosen look put into the font. A choice that changes nothing leaves the font exactly as it
// was, its Windows face name included; a face the font was drawn with keeps the Windows name.
void TakeChosenFont(TFont& font, const QFont& offered, const QFont& chosen, TColor chosenColor,
                    bool effects);

} // namespace ui::detail
