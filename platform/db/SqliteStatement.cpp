/*
 * Wraps the life of a prepared statement: compile, bind, step, read columns, reset. Parameters
 * count from 1 and columns from 0. Column reads apply to the row the last Step yielded, and errors
 * are raised through the connection, which must therefore outlive the statement.
 */
#include "db/SqliteStatement.h"

#include "db/SqliteConnection.h"

#include <sqlite3.h>

namespace db {

void SqliteStatement::Finalizer::operator()(sqlite3_stmt* statement) const noexcept
{
    sqlite3_finalize(statement);
}

SqliteStatement::SqliteStatement(SqliteConnection& connection, const QString& sql)
    : m_connection(connection)
{
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* statement = nullptr;
    // The persistent flag tells SQLite that the statement will be kept and reused for long.
    const int rc = sqlite3_prepare_v3(connection.Handle(), text.constData(), int(text.size()),
                                      SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    m_statement.reset(statement);
    if (rc != SQLITE_OK)
        connection.Fail(rc);
}

bool SqliteStatement::Step()
{
    const int rc = sqlite3_step(m_statement.get());
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Fail does not return, so no value is needed after it.
    m_connection.Fail(rc);
}

// A reset alone keeps the bound values; clearing them makes a parameter that is not bound next
// time read as NULL. The result of sqlite3_reset only repeats the error of the last step, which
// Step has already raised.
void SqliteStatement::Reset() noexcept
{
    sqlite3_reset(m_statement.get());
    sqlite3_clear_bindings(m_statement.get());
}

void SqliteStatement::BindNull(int index)
{
    if (const int rc = sqlite3_bind_null(m_statement.get(), index); rc != SQLITE_OK)
        m_connection.Fail(rc);
}

void SqliteStatement::BindInteger(int index, qint64 value)
{
    if (const int rc = sqlite3_bind_int64(m_statement.get(), index, value); rc != SQLITE_OK)
        m_connection.Fail(rc);
}

void SqliteStatement::BindReal(int index, double value)
{
    if (const int rc = sqlite3_bind_double(m_statement.get(), index, value); rc != SQLITE_OK)
        m_connection.Fail(rc);
}

void SqliteStatement::BindText(int index, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, as utf8 is gone when this method returns.
    const int rc = sqlite3_bind_text64(m_statement.get(), index, utf8.constData(),
                                       sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (rc != SQLITE_OK)
        m_connection.Fail(rc);
}

void SqliteStatement::Bind(int index, const Value& value)
{
    if (const auto* i = std::get_if<qint64>(&value))
        BindInteger(index, *i);
    else if (const auto* d = std::get_if<double>(&value))
        BindReal(index, *d);
    else if (const auto* s = std::get_if<QString>(&value))
        BindText(index, *s);
    else
        BindNull(index);
}

int SqliteStatement::ColumnCount() const
{
    return sqlite3_column_count(m_statement.get());
}

bool SqliteStatement::ColumnIsNull(int column) const
{
    return sqlite3_column_type(m_statement.get(), column) == SQLITE_NULL;
}

qint64 SqliteStatement::ColumnInteger(int column) const
{
    return sqlite3_column_int64(m_statement.get(), column);
}

double SqliteStatement::ColumnReal(int column) const
{
    return sqlite3_column_double(m_statement.get(), column);
}

QString SqliteStatement::ColumnText(int column) const
{
    // The text is fetched before its length, because fetching may convert the value and change its
    // size. The explicit length keeps embedded zero characters, and NULL becomes a null string.
    const auto* text =
        reinterpret_cast<const char*>(sqlite3_column_text(m_statement.get(), column));
    const int bytes = sqlite3_column_bytes(m_statement.get(), column);
    return text ? QString::fromUtf8(text, bytes) : QString();
}

// The type is asked before the value is read, since a converting read leaves the reported type
// undefined.
Value SqliteStatement::ColumnValue(int column) const
{
    switch (sqlite3_column_type(m_statement.get(), column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return ColumnInteger(column);
    case SQLITE_FLOAT:
        return ColumnReal(column);
    default:
        return ColumnText(column);
    }
}

} // namespace db
