#pragma once
// Whole-file reads and writes on host paths. The DOS names come through platform/os.
#include <QByteArray>
#include <QString>

namespace rtl {

// Files above this are not read into memory (a text or list of the program is far smaller).
inline constexpr qint64 FileReadLimit = 64 * 1024 * 1024;

// The file's bytes. Raises EInOutError "Cannot open file %s" (with name) when it cannot be
// read: missing, a directory, not a regular file; above FileReadLimit the message adds
// ": it is larger than 64 MB".
QByteArray ReadFileBytes(const QString& hostPath, const QString& name);

// The size of a regular file, or -1 when there is none.
qint64 FileSizeOf(const QString& hostPath);

// Replaces the file's content in one step: a temporary file beside it, then a rename, so a crash
// leaves either the old file or the new one. False when the file cannot be written.
bool ReplaceFileContents(const QString& hostPath, const QByteArray& bytes);

// ReplaceFileContents, raising EInOutError "Cannot create file %s" (with name) when it fails.
void WriteFileBytes(const QString& hostPath, const QString& name, const QByteArray& bytes);

} // namespace rtl
