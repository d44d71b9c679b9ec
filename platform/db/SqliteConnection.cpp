/*
 * Opens a SQLite file, sets the connection's limits before any statement runs on it, and turns
 * result codes into exceptions. Errors met here go through Fail, which picks the message from the
 * code and the connection's last error text, except when there is no handle to ask.
 */
#include "db/SqliteConnection.h"

#include "rtl/Exceptions.h"

#include <sqlite3.h>

#include <mutex>

namespace db {

// The v2 close also works while statements are still open: SQLite then frees the connection once
// the last one is finalized.
void SqliteConnection::Closer::operator()(sqlite3* db) const noexcept
{
    sqlite3_close_v2(db);
}

SqliteConnection::SqliteConnection(const QString& hostPath, const QString& dosName, bool create)
    : m_dosName(dosName)
{
    // Memory statistics cost a global mutex on every allocation; nothing here reads them. Only
    // possible before SQLite starts, so a program that used SQLite earlier keeps them.
    static std::once_flag configured;
    std::call_once(configured, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
    const QByteArray path = hostPath.toUtf8();
    // One thread uses a connection: no SQLite mutexes.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_EXRESCODE | SQLITE_OPEN_NOMUTEX
                      | (create ? SQLITE_OPEN_CREATE : 0);
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.constData(), &db, flags, nullptr);
    // SQLite usually hands back a handle even when opening fails. It is owned before the check, so
    // it gets closed, and Fail can read its message.
    m_db.reset(db);
    if (rc != SQLITE_OK) {
        if (!db)
            throw rtl::EDatabaseError(QStringLiteral("Out of memory opening %1").arg(dosName));
        Fail(rc);
    }
    sqlite3_extended_result_codes(db, 1);
    // Waits up to two seconds for another connection's lock before a call reports SQLITE_BUSY.
    sqlite3_busy_timeout(db, 2000);
    // A table file comes from outside: its schema gets no say in what SQL does.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
}

void SqliteConnection::Execute(const QString& sql)
{
    const QByteArray text = sql.toUtf8();
    const int rc = sqlite3_exec(m_db.get(), text.constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        Fail(rc);
}

void SqliteConnection::Fail(int resultCode) const
{
    // The low byte is the primary code. SQLITE_CONSTRAINT_UNIQUE is 2067, whose low byte 19 stands
    // for constraint errors of every kind, so key violations are told apart by the full code
    // first.
    const int primary = resultCode & 0xff;
    const QString detail = QString::fromUtf8(sqlite3_errmsg(m_db.get()));
    switch (resultCode) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        throw rtl::EDatabaseError(QStringLiteral("Key violation"));
    default:
        break;
    }
    switch (primary) {
    case SQLITE_NOTADB:
        throw rtl::EDatabaseError(QStringLiteral("Not a table file: %1").arg(m_dosName));
    case SQLITE_CORRUPT:
        throw rtl::EDatabaseError(QStringLiteral("Table file is damaged: %1").arg(m_dosName));
    case SQLITE_READONLY:
        throw rtl::EDatabaseError(QStringLiteral("Table is read-only: %1").arg(m_dosName));
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        throw rtl::EDatabaseError(QStringLiteral("Table is locked: %1").arg(m_dosName));
    case SQLITE_FULL:
        throw rtl::EDatabaseError(QStringLiteral("Disk full writing %1").arg(m_dosName));
    case SQLITE_CANTOPEN:
        throw rtl::EDatabaseError(QStringLiteral("Cannot open table file %1").arg(m_dosName));
    case SQLITE_IOERR:
        throw rtl::EDatabaseError(
            QStringLiteral("Cannot read or write table file %1: %2").arg(m_dosName, detail));
    default:
        throw rtl::EDatabaseError(
            QStringLiteral("Database engine error in %1: %2").arg(m_dosName, detail));
    }
}

// Unlike the closer, sqlite3_close refuses while statements are open, and the connection then
// stays owned and usable. Ownership is given up only after success, so the handle is not closed
// twice. A second call does nothing.
void SqliteConnection::Close()
{
    if (!m_db)
        return;
    const int rc = sqlite3_close(m_db.get());
    if (rc != SQLITE_OK)
        Fail(rc);
    m_db.release();
}

} // namespace db
