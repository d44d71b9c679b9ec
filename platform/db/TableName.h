#pragma once
// Table names come from the church file, which is outside input: only a bare name is taken.
#include <QString>

namespace db {

// Raises EDatabaseError for an empty name or one with a path separator, a drive or "..".
void CheckTableName(const QString& tableName);
// The file name: the table name, with ".DB" added when it has no extension.
QString TableFileNameOf(const QString& tableName);

} // namespace db
