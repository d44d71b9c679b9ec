// Handlers of the pages and commands that are still to come. Each is bound in the design and
// does nothing yet, so the window already behaves as a whole.
#include "Menu.h"

void TFVestrio::PReturnAddrClick(ui::TObject*) {}

