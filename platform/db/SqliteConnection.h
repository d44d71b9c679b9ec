#pragma once
// One SQLite connection to one table file, closed when it goes. Errors become EDatabaseError
// naming the file.
#include <QString>

#include <memory>

struct sqlite3;

namespace db {

class SqliteConnection {
public:
    // Opens an existing file (create = false) or makes a new one. dosName names the file in
    // messages.
    SqliteConnection(const QString& hostPath, const QString& dosName, bool create);

    sqlite3* Handle() const { return m_db.get(); }
    const QString& DosName() const { return m_dosName; }

    // Runs SQL without results (pragmas, schema statements).
    void Execute(const QString& sql);
    // The connection's latest error as EDatabaseError, with a message for what it means.
    [[noreturn]] void Fail(int resultCode) const;
    // Closes now, raising when SQLite cannot (so a new file is known to be complete).
    void Close();

private:
    struct Closer {
        void operator()(sqlite3* db) const noexcept;
    };
    std::unique_ptr<sqlite3, Closer> m_db;
    QString m_dosName;
};

} // namespace db
