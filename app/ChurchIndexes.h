#pragma once
// The indexes a church's tables are built with when no table of the same role is there to copy
// them from: the sample church's tables and a new church made before any church was opened.
// Every page, master link and key search of the program finds its index among these.
#include "db/TIndexDefs.h"

namespace church {

// The index definitions of table k of a church (1 to 7); empty for any other k.
db::TIndexDefs StandardIndexes(int k);

} // namespace church
