#pragma once
// The number, date and currency formats of WIN.INI [intl].
#include "os/ProfileText.h"
#include "rtl/IntlFormats.h"

namespace os {

// The formats a profile's [intl] section sets, Windows' defaults for what it does not (or sets
// to a value out of range). Without sShortDate the short date is built from iDate (0 month
// first, 1 day first, 2 year first) and sDate.
rtl::IntlFormats IntlFormatsFrom(const ProfileText& profile);

// The formats of WIN.INI as it is now. The file is read again only when its path, size or
// modification time changed, so asking once per grid cell costs a file-status call.
rtl::IntlFormats CurrentIntlFormats();

} // namespace os
