#pragma once
// File and directory tests on DOS paths, the way the program's run time offers them.
#include <QByteArray>
#include <QString>

namespace os {

// True when a file (not a directory) of that name exists. Never raises: an unmapped drive or an
// unreadable name is simply not there.
bool FileIsPresent(const QString& dosPath);

// True when a directory of that name exists (a drive root too). Never raises.
bool DirectoryIsPresent(const QString& dosPath);

// True when both names lead to one existing file, however they reach it (another case, a link,
// another drive or Z:). Never raises: a name that leads nowhere is no file.
bool SameFile(const QString& dosPathA, const QString& dosPathB);

// Creates one directory (its parent must exist) and sets LastIOError: 0 when it was made, else
// a DOS error number (3 path not found, 5 access denied or already there, 15 invalid drive).
void MakeDirectory(const QString& dosPath);
int LastIOError();

// DOS error numbers used above.
inline constexpr int IOErrorPathNotFound = 3;
inline constexpr int IOErrorAccessDenied = 5;
inline constexpr int IOErrorInvalidDrive = 15;

// Makes the directory the current one of its drive and selects the drive. "A:" alone selects
// drive A and keeps its current directory. Raises rtl::EInOutError when the directory is not
// there or the drive is not mapped.
void ChangeDirectory(const QString& dosPath);

// A whole file by its DOS name. Raises rtl::EInOutError "Cannot open file %s" (the name as
// given) when it cannot be read: missing, a directory, no regular file, an unmapped drive.
QByteArray ReadWholeFile(const QString& dosPath);

// Replaces a whole file in one step (temporary file, then rename). Raises rtl::EInOutError
// "Cannot create file %s" when it cannot be written.
void WriteWholeFile(const QString& dosPath, const QByteArray& bytes);

} // namespace os
