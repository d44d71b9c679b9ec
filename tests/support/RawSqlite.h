#pragma once
// SQLite itself, for the tests that look into table files from outside the engine and the
// benchmarks that measure against it: a connection and a prepared statement that close and
// finalize themselves. Opening or preparing fails with an exception, never a null handle.
#include <QFile>
#include <QString>

#include <sqlite3.h>

#include <stdexcept>
#include <string>

namespace testsupport {

class RawSqlite {
public:
    // AsTheEngine: the settings the table engine keeps its files with (UseEngineSettings).
    enum class Settings { Default, AsTheEngine };

    explicit RawSqlite(const QString& hostPath, int flags = SQLITE_OPEN_READWRITE)
    {
        if (sqlite3_open_v2(QFile::encodeName(hostPath).constData(), &m_db, flags, nullptr)
            != SQLITE_OK)
            throw std::runtime_error("cannot open " + hostPath.toStdString() + ": "
                                     + sqlite3_errmsg(m_db));
    }
    RawSqlite(const QString& hostPath, Settings settings) : RawSqlite(hostPath)
    {
        if (settings == Settings::AsTheEngine)
            UseEngineSettings();
    }
    ~RawSqlite() { sqlite3_close(m_db); }
    RawSqlite(const RawSqlite&) = delete;
    RawSqlite& operator=(const RawSqlite&) = delete;

    sqlite3* Handle() const { return m_db; }
    QString ErrorText() const { return QString::fromUtf8(sqlite3_errmsg(m_db)); }

    // Statements without results; false when SQLite refuses them (ErrorText says why).
    bool Exec(const char* sql)
    {
        return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    // As the table engine keeps its files: the lock held while open, a rollback journal, a sync
    // at every commit, an 8 MiB page cache.
    void UseEngineSettings()
    {
        Exec("PRAGMA locking_mode=EXCLUSIVE; PRAGMA journal_mode=DELETE; "
             "PRAGMA synchronous=FULL; PRAGMA cache_size=-8192");
    }

private:
    sqlite3* m_db = nullptr;
};

class RawStatement {
public:
    RawStatement(const RawSqlite& db, const char* sql)
    {
        if (sqlite3_prepare_v2(db.Handle(), sql, -1, &m_statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("cannot prepare ") + sql + ": "
                                     + sqlite3_errmsg(db.Handle()));
    }
    ~RawStatement() { sqlite3_finalize(m_statement); }
    RawStatement(const RawStatement&) = delete;
    RawStatement& operator=(const RawStatement&) = delete;

    sqlite3_stmt* Handle() const { return m_statement; }

    // True while it gives a row.
    bool Step() { return sqlite3_step(m_statement) == SQLITE_ROW; }
    void Reset() { sqlite3_reset(m_statement); }
    // A statement without results, ready to be bound again.
    void Run()
    {
        sqlite3_step(m_statement);
        sqlite3_reset(m_statement);
    }

    void BindText(int index, const QString& text)
    {
        const QByteArray utf8 = text.toUtf8();
        sqlite3_bind_text(m_statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    QString Text(int column) const
    {
        return QString::fromUtf8(
            reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column)),
            sqlite3_column_bytes(m_statement, column));
    }

private:
    sqlite3_stmt* m_statement = nullptr;
};

} // namespace testsupport
