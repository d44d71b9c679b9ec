#include "db/SqliteTransaction.h"

#include "db/SqliteConnection.h"

#include <sqlite3.h>

namespace db {

SqliteTransaction::SqliteTransaction(SqliteConnection& connection) : m_connection(connection)
{
    m_connection.Execute(QStringLiteral("BEGIN IMMEDIATE"));
}

SqliteTransaction::~SqliteTransaction()
{
    if (!m_done)
        sqlite3_exec(m_connection.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteTransaction::Commit()
{
    m_connection.Execute(QStringLiteral("COMMIT"));
    m_done = true;
}

} // namespace db
