/*
 * Picks a transaction or a savepoint by whether the connection is in autocommit mode, and ends it
 * in the same form.
 */
#include "db/SqliteTransaction.h"

#include "db/SqliteConnection.h"

#include <sqlite3.h>

namespace db {

SqliteTransaction::SqliteTransaction(SqliteConnection& connection)
    : m_connection(connection), m_nested(sqlite3_get_autocommit(connection.Handle()) == 0)
{
    m_connection.Execute(m_nested ? QStringLiteral("SAVEPOINT nested")
                                  : QStringLiteral("BEGIN IMMEDIATE"));
}

SqliteTransaction::~SqliteTransaction()
{
    if (m_done)
        return;
    if (m_nested) {
        // Rolling back to a savepoint leaves it open, so it is released too. Errors are ignored,
        // as a destructor must not throw.
        sqlite3_exec(m_connection.Handle(), "ROLLBACK TO nested", nullptr, nullptr, nullptr);
        sqlite3_exec(m_connection.Handle(), "RELEASE nested", nullptr, nullptr, nullptr);
    } else {
        sqlite3_exec(m_connection.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void SqliteTransaction::Commit()
{
    m_connection.Execute(m_nested ? QStringLiteral("RELEASE nested") : QStringLiteral("COMMIT"));
    m_done = true;
}

} // namespace db
