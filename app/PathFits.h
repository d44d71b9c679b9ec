#pragma once
// Paths the program keeps are short strings (ChurchFileName, LastFile, the church file's
// picture line); a longer one would be cut into the name of some other file, so it is refused
// with a plain message before anything changes.
#include <QString>

bool PathFits(const QString& path);
