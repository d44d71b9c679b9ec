#pragma once
// One open table file: its SQLite connection, the field and index definitions it keeps, and a
// count of the writes made through it. Datasets that open the same file share it, so each sees
// the others' writes.
//
// Layout of a file: table "records" (column "_seq", the storing order, then one column per
// field under the field's own name), "fielddefs" and "indexdefs" (the definitions), and one
// SQLite index per index definition. PRAGMA application_id marks it as ours.
#include "db/SqliteConnection.h"
#include "db/TFieldDefs.h"
#include "db/TIndexDefs.h"
#include "db/Value.h"

#include <QHash>

#include <memory>
#include <vector>

namespace db {

class SqliteStatement;

class TableFile {
public:
    // Opens (or shares) an existing file; raises "Not a table file: %s" for a file that is not
    // one of ours and "Table file is damaged: %s" for one whose definitions do not hold.
    static std::shared_ptr<TableFile> Open(const QString& hostPath, const QString& dosName);
    // True while some dataset of this program has the file open.
    static bool IsOpen(const QString& hostPath);
    // Makes a new file beside the old one and renames it over the old one, so a failed build
    // leaves the old table as it was.
    static void Create(const QString& hostPath, const QString& dosName, const TFieldDefs& fields,
                       const TIndexDefs& indexes);

    TableFile(const QString& hostPath, const QString& dosName);
    TableFile(const TableFile&) = delete;
    TableFile& operator=(const TableFile&) = delete;
    ~TableFile();

    SqliteConnection& Connection() { return m_connection; }
    const QString& DosName() const { return m_connection.DosName(); }
    const TFieldDefs& FieldDefs() const { return m_fieldDefs; }
    const TIndexDefs& IndexDefs() const { return m_indexDefs; }

    // SQLite lets any number of records with an empty field share a unique key; the engine's
    // key order treats empty values as equal, so they may not: raises "Key violation" when
    // the record of that sequence number has an empty key field of a unique index and
    // another record has the same key. Call inside the write's transaction.
    void CheckEmptyKeys(qint64 seq);

    quint64 Generation() const { return m_generation; }
    // A write whose records are not told one by one (a copy of many records): views that have
    // not seen it read their keys again.
    void Changed();

    // The writes told one by one, so that another dataset's view catches up by what changed:
    // the record of that sequence number now holds these stored columns (in file order), or,
    // with none, is gone. Each counts as a write.
    struct Change {
        quint64 generation;
        qint64 seq;
        std::vector<Value> columns;
    };
    void RecordChanged(qint64 seq, std::vector<Value> columns);
    // The changes after that generation, in order; nullptr when they are no longer all kept.
    const Change* ChangesAfter(quint64 generation, size_t& count) const;
    // SQLite's count of commits by other connections to the file: a change means the file
    // was written from outside, and every view reads its keys again.
    qint64 DataVersion();
    // Counts the times the file was found written from outside (DataVersion changed).
    quint64 OutsideWrites();
    // The count as last found, without asking SQLite.
    quint64 OutsideWritesSeen() const { return m_outsideWrites; }

    // A statement prepared once for every dataset of the file that uses that SQL; it must be
    // reset after each use (StatementReset), never left stepping.
    SqliteStatement& Statement(const QString& sql);

    // Statements that stay stepping between reads. SQLite commits an autocommit write only
    // once no statement of the connection is running, so each write first resets them all.
    void AddReader(SqliteStatement* statement) { m_readers.push_back(statement); }
    void RemoveReader(SqliteStatement* statement) noexcept;
    void ResetReaders() noexcept;
    // Counts the resets, so a reader knows whether it is still where it left off.
    quint64 ReaderEpoch() const { return m_readerEpoch; }

    // The writes made while held commit together, once the outermost hold is released, so a
    // save and the writes that complete it are stored in one step or not at all. A commit that
    // fails rolls every held write back; the views then read their keys again.
    void HoldWrites();
    void ReleaseWrites();

private:
    void Validate();
    void ReadDefinitions();

    QString m_canonicalPath;
    SqliteConnection m_connection;
    TFieldDefs m_fieldDefs;
    TIndexDefs m_indexDefs;
    quint64 m_generation = 0;
    std::vector<SqliteStatement*> m_readers;
    // The latest changes told one by one, oldest first; the generation before the first.
    std::vector<Change> m_changes;
    quint64 m_changesFrom = 0;
    std::unique_ptr<SqliteStatement> m_dataVersion;
    qint64 m_knownDataVersion = -1;
    quint64 m_outsideWrites = 0;
    std::vector<std::unique_ptr<SqliteStatement>> m_emptyKeyChecks;
    QHash<QString, std::shared_ptr<SqliteStatement>> m_statements;
    bool m_emptyKeyChecksPrepared = false;
    quint64 m_readerEpoch = 0;
    int m_writesHeld = 0;
};

// SQL text of an identifier, quoted.
QString QuotedName(const QString& name);
// The SQLite column type and the definitions' name of a field type.
QString SqlTypeOf(const TFieldDef& def);
QString TypeName(TFieldType type);

} // namespace db
