#pragma once
// One prepared statement, finalized when it goes. Prepared once by the object that uses it and
// reset after each use (StatementReset), as values are always bound, never pasted into SQL.
#include "db/Value.h"

#include <QByteArray>
#include <QString>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class SqliteConnection;

class SqliteStatement {
public:
    SqliteStatement(SqliteConnection& connection, const QString& sql);

    // True while it yields a row; raises EDatabaseError on an error.
    bool Step();
    void Reset() noexcept;

    void BindNull(int index);
    void BindInteger(int index, qint64 value);
    void BindReal(int index, double value);
    void BindText(int index, const QString& text);
    // A storage value: NULL, integer, real or text.
    void Bind(int index, const Value& value);

    int ColumnCount() const;
    bool ColumnIsNull(int column) const;
    qint64 ColumnInteger(int column) const;
    double ColumnReal(int column) const;
    QString ColumnText(int column) const;
    // The column as SQLite holds it (NULL, INTEGER, REAL, TEXT; a BLOB reads as text).
    Value ColumnValue(int column) const;

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const noexcept;
    };
    SqliteConnection& m_connection;
    std::unique_ptr<sqlite3_stmt, Finalizer> m_statement;
};

// Resets a statement when the scope ends, whatever way it ends.
class StatementReset {
public:
    explicit StatementReset(SqliteStatement& statement) : m_statement(statement) {}
    ~StatementReset() { m_statement.Reset(); }
    StatementReset(const StatementReset&) = delete;
    StatementReset& operator=(const StatementReset&) = delete;

private:
    SqliteStatement& m_statement;
};

} // namespace db
