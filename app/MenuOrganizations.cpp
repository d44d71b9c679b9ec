// The Organizations page. Its outline comes with the organization tree; until then entering
// the page sets up the positions view and leaves the outline as it is.
#include "Menu.h"

void TFVestrio::BuildOrganizationOutline() {}
