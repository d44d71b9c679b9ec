/*
 * Checks a table name and completes it to a file name; the steps are independent, so
 * TableFileNameOf does no checking of its own.
 */
#include "db/TableName.h"

#include "rtl/Exceptions.h"

namespace db {

void CheckTableName(const QString& tableName)
{
    if (tableName.trimmed().isEmpty())
        throw rtl::EDatabaseError(QStringLiteral("Missing table name"));
    bool bad = tableName.contains(QStringLiteral(".."));
    for (const QChar c : tableName)
        bad = bad || c == u'\\' || c == u'/' || c == u':' || c.unicode() < 0x20;
    if (bad || tableName == QStringLiteral("."))
        throw rtl::EDatabaseError(
            QStringLiteral("Invalid table name '%1': a table is named without a path")
                .arg(tableName));
}

QString TableFileNameOf(const QString& tableName)
{
    // A dot anywhere counts as an extension: "A.X" stays as it is, "A" becomes "A.DB".
    return tableName.contains(u'.') ? tableName : tableName + QStringLiteral(".DB");
}

} // namespace db
