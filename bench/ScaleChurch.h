#pragma once
// A generated church of N households with three people each, for the scale benchmark: the
// sample's seven tables (their fields and indexes), filled the same way for the same N, and
// its church file. Written with SQLite itself, so a church of 100,000 households takes seconds.
#include <QString>

namespace bench {

// Builds the church in dosDir (made if missing); returns the church file's DOS name.
QString BuildScaleChurch(const QString& dosDir, int households);
// The last names the generator gives; each is shared by at most a few hundred households.
QString ScaleSurname(int index);
constexpr int ScaleSurnameCount = 512;

} // namespace bench
