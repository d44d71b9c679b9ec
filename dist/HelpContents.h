#pragma once
// The help file on the distribution disk (VESTRIO.HLP): the contents topic, context 0, which
// Help > Contents opens.
#include "os/HelpFile.h"

namespace dist {

os::HelpFile VestrioHelp();

} // namespace dist
