#pragma once
// A write transaction that rolls back unless Commit() ran.
namespace db {

class SqliteConnection;

class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteConnection& connection);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    void Commit();

private:
    SqliteConnection& m_connection;
    bool m_done = false;
};

} // namespace db
