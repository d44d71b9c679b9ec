#pragma once
// The church file's format: which line holds what, the lines the memo starts with, and how a
// church file's path gives the church directory and the base name of its tables.
#include <QString>
#include <QStringList>

namespace church {

// Line indexes (from 0). Tables 1 to 4 stand on lines 1 to 4, tables 5 to 9 on lines 10 to 14.
inline constexpr int LinePicture = 5;
inline constexpr int LineName = 6;
inline constexpr int LineAddress1 = 7;
inline constexpr int LineAddress2 = 8;
inline constexpr int LineCityStateZip = 9;
// An older church file names only tables 1 to 4 and ends after the city line.
inline constexpr int OlderFileLines = 10;

// The line that names table k (1 to 9).
int TableLine(int k);

// The 15 lines the church file memo holds before any church file is loaded.
QStringList TemplateLines();

struct FileNameParts {
    QString Dir;  // without a trailing backslash; "C:" for a file in a drive's root
    QString Base; // the file's name without its extension
};

// Splits a church file's path at its last backslash; the extension is what follows the last
// full stop of the file's own name (a full stop in a directory name is no extension). A name
// without a directory ("Sample.vtr", "C:church.vtr", "\church.vtr") is first made full from the
// current directory of its drive.
FileNameParts SplitFileName(const QString& fileName);

// The name of a table built for an older church file: the first 7 characters of the base name
// followed by the table's number ("sample" and 5 give "sample5", "MYCHURCH" and 6 "MYCHURC6").
QString BuiltTableName(const QString& base, int k);

// Raises rtl::EDatabaseError when a table built for the church file would get a name a table
// cannot have: a control character (a TAB too) from the file's name. Said before anything is
// built, with the characters shown as #codes.
void CheckBuiltTableName(const QString& churchFile, const QString& tableName);

} // namespace church
