#pragma once
// A write transaction that rolls back unless Commit() ran. Inside a transaction already open on
// the connection it is a savepoint: its rollback undoes its own writes only, and its commit
// leaves them to the outer transaction.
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
    bool m_nested = false;
    bool m_done = false;
};

} // namespace db
