/*
 * Opens, creates and tracks the SQLite files that each hold one table: its records, plus the field
 * and index definitions that describe them. Open hands every user of a path the same TableFile
 * through a registry under a mutex, and a new one is checked for its marks, schema and definitions
 * before use. Create builds a new file under a temporary name and renames it into place. Once
 * open, writes can be grouped into one transaction by counted holds, and each write is told
 * through a generation number and a short list of changes. Views that remember a generation use
 * that list to catch up, or read again when it no longer reaches back far enough.
 */
#include "db/TableFile.h"

#include "db/SqliteStatement.h"
#include "db/SqliteTransaction.h"
#include "rtl/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QUuid>

#include <sqlite3.h>

#include <mutex>

#include <fcntl.h>
#include <unistd.h>

namespace db {
namespace {

// 'VSTR': marks a file as one of our tables.
constexpr qint64 ApplicationId = 0x56535452;
// Kept in the file's user_version. Validate refuses any other number, so changing it shuts out
// every file written with the present one.
constexpr qint64 FormatVersion = 1;

// Holds weak pointers, so being listed does not keep a file open; it closes when its last user
// lets go.
struct Registry {
    std::mutex mutex;
    QHash<QString, std::weak_ptr<TableFile>> files;
};

Registry& OpenFiles()
{
    static Registry registry;
    return registry;
}

// Two spellings of a path, or a link and its target, must give one registry key.
// canonicalFilePath() is empty for a file that does not exist, as when Create asks about a new
// table, and the absolute path serves then.
QString CanonicalPath(const QString& hostPath)
{
    const QFileInfo info(hostPath);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

[[noreturn]] void NotATable(const QString& dosName)
{
    throw rtl::EDatabaseError(QStringLiteral("Not a table file: %1").arg(dosName));
}

[[noreturn]] void Damaged(const QString& dosName)
{
    throw rtl::EDatabaseError(QStringLiteral("Table file is damaged: %1").arg(dosName));
}

// Reads back what TypeName wrote into fielddefs. A type missing from this list would make
// ReadDefinitions report the file as damaged.
std::optional<TFieldType> TypeFromName(const QString& name)
{
    for (const TFieldType t : {ftString, ftSmallint, ftInteger, ftDate, ftCurrency, ftMemo}) {
        if (TypeName(t) == name)
            return t;
    }
    return std::nullopt;
}

qint64 PragmaInteger(SqliteConnection& connection, const QString& pragma)
{
    SqliteStatement statement(connection, QStringLiteral("PRAGMA ") + pragma);
    return statement.Step() ? statement.ColumnInteger(0) : 0;
}

// SQLite keeps index names and table names in one namespace. The prefix lets an index be called
// "records" without clashing with the table, and keeps any named index apart from the nameless
// one.
QString IndexSqlName(const TIndexDef& def)
{
    return def.Name().isEmpty() ? QStringLiteral("primary key")
                                : QStringLiteral("index ") + def.Name();
}

// Create runs this on the definitions it is given and ReadDefinitions on those found in a file, so
// both keep the same rules. WriteSchema and CheckEmptyKeys rely on it: they look up index fields
// by name without testing for -1.
void CheckDefinitions(const QString& dosName, const TFieldDefs& fields, const TIndexDefs& indexes)
{
    QSet<QString> names;
    for (const TFieldDef& def : fields) {
        // SQLite compares column names without regard to case, so "Name" and "NAME" would be the
        // same column in the records table.
        const QString key = def.Name().toLower();
        if (def.Name().trimmed().isEmpty())
            throw rtl::EDatabaseError(QStringLiteral("A field of %1 has no name").arg(dosName));
        // The name _seq is taken by the record number that WriteSchema puts before the defined
        // columns.
        if (key == QStringLiteral("_seq") || names.contains(key))
            throw rtl::EDatabaseError(
                QStringLiteral("Duplicate field name '%1' in %2").arg(def.Name(), dosName));
        // A text field needs a size from 1 to 255; for the other types 0 is allowed and only a
        // negative size is refused.
        if ((def.DataType() == ftString && (def.Size() < 1 || def.Size() > 255)) || def.Size() < 0)
            throw rtl::EDatabaseError(
                QStringLiteral("Invalid size for field '%1' in %2").arg(def.Name(), dosName));
        names.insert(key);
    }
    QSet<QString> indexNames;
    bool primarySeen = false;
    for (const TIndexDef& def : indexes) {
        const bool primary = def.Options().testFlag(ixPrimary);
        if (primary && primarySeen)
            throw rtl::EDatabaseError(QStringLiteral("%1 has two primary indexes").arg(dosName));
        primarySeen = primarySeen || primary;
        // Only the primary index may go without a name.
        if (def.Name().isEmpty() && !primary)
            throw rtl::EDatabaseError(
                QStringLiteral("A secondary index of %1 has no name").arg(dosName));
        if (indexNames.contains(def.Name().toLower()))
            throw rtl::EDatabaseError(
                QStringLiteral("Duplicate index name '%1' in %2").arg(def.Name(), dosName));
        indexNames.insert(def.Name().toLower());
        if (def.FieldNames().isEmpty())
            throw rtl::EDatabaseError(
                QStringLiteral("Index '%1' of %2 has no fields").arg(def.Name(), dosName));
        for (const QString& field : def.FieldNames()) {
            if (fields.IndexOf(field) < 0)
                throw rtl::EDatabaseError(QStringLiteral("Index '%1' names field '%2', which %3 "
                                                         "does not have")
                                              .arg(def.Name(), field, dosName));
        }
    }
}

// A rename is durable only once the directory holding the name is flushed. This is best effort: a
// directory that cannot be opened is passed over, since the new table is already in place.
void SyncDirectory(const QString& directory)
{
    const QByteArray path = QFile::encodeName(directory);
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void WriteSchema(SqliteConnection& connection, const TFieldDefs& fields, const TIndexDefs& indexes)
{
    // Both settings come before the transaction because SQLite does not change them inside one.
    connection.Execute(QStringLiteral("PRAGMA journal_mode=DELETE"));
    connection.Execute(QStringLiteral("PRAGMA synchronous=FULL"));
    SqliteTransaction transaction(connection);
    // The two marks live in the database header and commit together with the tables, so a
    // half-written schema never carries them.
    connection.Execute(QStringLiteral("PRAGMA application_id=%1").arg(ApplicationId));
    connection.Execute(QStringLiteral("PRAGMA user_version=%1").arg(FormatVersion));
    connection.Execute(
        QStringLiteral("CREATE TABLE fielddefs (position INTEGER PRIMARY KEY, name TEXT NOT NULL, "
                       "type TEXT NOT NULL, size INTEGER NOT NULL, required INTEGER NOT NULL)"));
    connection.Execute(QStringLiteral(
        "CREATE TABLE indexdefs (position INTEGER PRIMARY KEY, name TEXT NOT NULL, "
        "fields TEXT NOT NULL, is_primary INTEGER NOT NULL, is_unique INTEGER NOT NULL, "
        "case_insensitive INTEGER NOT NULL, descending INTEGER NOT NULL)"));
    // An INTEGER PRIMARY KEY is SQLite's own row number, so _seq needs no index of its own. The
    // table's primary index is made below as an ordinary unique index.
    QStringList columns{QStringLiteral("_seq INTEGER PRIMARY KEY")};
    for (const TFieldDef& def : fields)
        columns << QuotedName(def.Name()) + u' ' + SqlTypeOf(def);
    connection.Execute(QStringLiteral("CREATE TABLE records (%1)").arg(columns.join(u", ")));

    SqliteStatement addField(connection,
                             QStringLiteral("INSERT INTO fielddefs (position, name, type, size, "
                                            "required) VALUES (?1, ?2, ?3, ?4, ?5)"));
    int position = 0;
    for (const TFieldDef& def : fields) {
        StatementReset reset(addField);
        addField.BindInteger(1, position++);
        addField.BindText(2, def.Name());
        addField.BindText(3, TypeName(def.DataType()));
        addField.BindInteger(4, def.Size());
        addField.BindInteger(5, def.Required() ? 1 : 0);
        addField.Step();
    }
    SqliteStatement addIndex(connection,
                             QStringLiteral("INSERT INTO indexdefs (position, name, fields, "
                                            "is_primary, is_unique, case_insensitive, "
                                            "descending) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"));
    position = 0;
    for (const TIndexDef& def : indexes) {
        const TIndexOptions options = def.Options();
        {
            // The guard has a block of its own so that the insert is reset before CREATE INDEX
            // changes the schema on the same connection.
            StatementReset reset(addIndex);
            addIndex.BindInteger(1, position++);
            addIndex.BindText(2, def.Name());
            addIndex.BindText(3, def.FieldNames().join(u';'));
            addIndex.BindInteger(4, options.testFlag(ixPrimary));
            addIndex.BindInteger(5, options.testFlag(ixUnique));
            addIndex.BindInteger(6, options.testFlag(ixCaseInsensitive));
            addIndex.BindInteger(7, options.testFlag(ixDescending));
            addIndex.Step();
        }
        QStringList keyColumns;
        // Case folding and direction belong to the whole index, so each of its columns gets them.
        // A nameless primary index on A and B with both options gives CREATE UNIQUE INDEX "primary
        // key" ON records ("A" COLLATE NOCASE DESC, "B" COLLATE NOCASE DESC).
        for (const QString& field : def.FieldNames()) {
            QString column = QuotedName(fields.At(fields.IndexOf(field)).Name());
            if (options.testFlag(ixCaseInsensitive))
                column += QStringLiteral(" COLLATE NOCASE");
            if (options.testFlag(ixDescending))
                column += QStringLiteral(" DESC");
            keyColumns << column;
        }
        const bool unique = options.testFlag(ixPrimary) || options.testFlag(ixUnique);
        // The three texts go in through one arg() call, which fills the places in a single pass;
        // chained calls would also replace a "%2" that happened to be part of a name.
        connection.Execute(QStringLiteral("CREATE %1INDEX %2 ON records (%3)")
                               .arg(unique ? QStringLiteral("UNIQUE ") : QString(),
                                    QuotedName(IndexSqlName(def)), keyColumns.join(u", ")));
    }
    transaction.Commit();
}

} // namespace

// A double quote inside the name is doubled, as SQL requires: a"b becomes "a""b". Names come from
// table definitions, so each one put into SQL text has to pass through here.
QString QuotedName(const QString& name)
{
    QString quoted = name;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

// These words are stored in fielddefs, so they are part of the file format: changing one makes
// existing files that use it unreadable.
QString TypeName(TFieldType type)
{
    switch (type) {
    case ftString:
        return QStringLiteral("text");
    case ftSmallint:
        return QStringLiteral("smallint");
    case ftInteger:
        return QStringLiteral("integer");
    case ftDate:
        return QStringLiteral("date");
    case ftCurrency:
        return QStringLiteral("money");
    case ftMemo:
        return QStringLiteral("memo");
    }
    return {};
}

// SQLite takes only an affinity from these declarations. TEXT(40) does not limit the length to 40,
// and DATE gets numeric affinity.
QString SqlTypeOf(const TFieldDef& def)
{
    switch (def.DataType()) {
    case ftString:
        return QStringLiteral("TEXT(%1)").arg(def.Size());
    case ftSmallint:
        return QStringLiteral("SMALLINT");
    case ftInteger:
        return QStringLiteral("INTEGER");
    case ftDate:
        return QStringLiteral("DATE");
    case ftCurrency:
        return QStringLiteral("REAL");
    case ftMemo:
        return QStringLiteral("TEXT");
    }
    return {};
}

// The length test counts encoded bytes, not characters: a name of 247 bytes leaves just enough
// room for the 8 of "-journal" within 255, and one of 248 is refused.
std::shared_ptr<TableFile> TableFile::Open(const QString& hostPath, const QString& dosName)
{
    Registry& registry = OpenFiles();
    const QString canonical = CanonicalPath(hostPath);
    // Held until the new file is registered, so two threads opening the same path cannot both make
    // a TableFile for it.
    std::lock_guard lock(registry.mutex);
    if (auto open = registry.files.value(canonical).lock())
        return open;
    // SQLite keeps the journal beside the file under its name and "-journal": a name that
    // leaves no room for it could be read but never written safely.
    if (QFile::encodeName(QFileInfo(canonical).fileName()).size() + 8 > 255)
        throw rtl::EDatabaseError(QStringLiteral("Table name too long to open: %1").arg(dosName));
    // The constructor throws for a file that fails its checks. Registering comes after it, so a
    // failed open leaves no entry behind.
    auto file = std::make_shared<TableFile>(canonical, dosName);
    registry.files.insert(canonical, file);
    return file;
}

bool TableFile::IsOpen(const QString& hostPath)
{
    Registry& registry = OpenFiles();
    std::lock_guard lock(registry.mutex);
    return !registry.files.value(CanonicalPath(hostPath)).expired();
}

TableFile::TableFile(const QString& hostPath, const QString& dosName)
    : m_canonicalPath(hostPath), m_connection(hostPath, dosName, false)
{
    // The program is the file's one user while it has it open: keeping the lock saves a lock,
    // an unlock and a check of the file on every read. The rollback journal then stays (empty)
    // beside the file until it closes.
    m_connection.Execute(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
    // A church's largest table stays in memory once read (8 MiB at most).
    m_connection.Execute(QStringLiteral("PRAGMA cache_size=-8192"));
    // Validate goes first because ReadDefinitions queries tables whose presence it establishes.
    // The journal mode is set only after both, as changing it can write to the file, and a file
    // that is refused should stay as it was.
    Validate();
    ReadDefinitions();
    m_connection.Execute(QStringLiteral("PRAGMA journal_mode=DELETE"));
    m_connection.Execute(QStringLiteral("PRAGMA synchronous=FULL"));
}

// By the time this runs the weak pointer to this object has expired. A live entry under the same
// path belongs to a newer TableFile that Open has registered since, and has to stay.
TableFile::~TableFile()
{
    Registry& registry = OpenFiles();
    std::lock_guard lock(registry.mutex);
    const auto it = registry.files.constFind(m_canonicalPath);
    if (it != registry.files.cend() && it->expired())
        registry.files.erase(it);
}

// The same SQL text gives the same statement to every caller, so bindings and position are shared
// and a caller cannot count on them after another has used it. Each statement is allocated by
// itself, so the reference stays good when more are added.
SqliteStatement& TableFile::Statement(const QString& sql)
{
    std::shared_ptr<SqliteStatement>& slot = m_statements[sql];
    if (!slot)
        slot = std::make_shared<SqliteStatement>(m_connection, sql);
    return *slot;
}

void TableFile::RemoveReader(SqliteStatement* statement) noexcept
{
    std::erase(m_readers, statement);
}

// The readers stay registered and lose only their position. The epoch tells their owners that a
// statement no longer stands on the row they left it at.
void TableFile::ResetReaders() noexcept
{
    for (SqliteStatement* reader : m_readers)
        reader->Reset();
    ++m_readerEpoch;
}

// Holds nest, and only the outermost begins a transaction: two holds and two releases take the
// count through 1, 2, 1, 0, with one commit at the end. The count rises last, so a BEGIN that
// throws leaves no hold to release.
void TableFile::HoldWrites()
{
    if (m_writesHeld == 0 && sqlite3_get_autocommit(m_connection.Handle()) != 0) {
        ResetReaders();
        m_connection.Execute(QStringLiteral("BEGIN IMMEDIATE"));
    }
    ++m_writesHeld;
}

void TableFile::ReleaseWrites()
{
    if (m_writesHeld == 0 || --m_writesHeld > 0
        || sqlite3_get_autocommit(m_connection.Handle()) != 0)
        return;
    ResetReaders();
    try {
        m_connection.Execute(QStringLiteral("COMMIT"));
    } catch (...) {
        // Called directly and with its result ignored, because an exception from Execute here
        // would hide the reason the commit failed.
        sqlite3_exec(m_connection.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        // The changes told one by one were never stored.
        Changed();
        throw;
    }
}

namespace {
// Enough for the writes of one step of the program (a household renumbered with its people);
// a view further behind reads its keys again.
constexpr size_t ChangesKept = 256;
} // namespace

// Says that anything may have changed. With the list empty and m_changesFrom at the new
// generation, ChangesAfter refuses every earlier generation, and views that old must read again.
void TableFile::Changed()
{
    ++m_generation;
    m_changes.clear();
    m_changesFrom = m_generation;
}

// A full list drops its older half at once, so the remaining entries are moved once in 128 writes
// and not at each one. With generations 1 to 256 kept, 1 to 128 go and m_changesFrom becomes 128:
// a view at 128 can still catch up, one at 127 cannot.
void TableFile::RecordChanged(qint64 seq, std::vector<Value> columns)
{
    if (m_changes.size() >= ChangesKept) {
        m_changes.erase(m_changes.begin(), m_changes.begin() + std::ptrdiff_t(ChangesKept / 2));
        m_changesFrom = m_changes.front().generation - 1;
    }
    ++m_generation;
    m_changes.push_back({m_generation, seq, std::move(columns)});
}

// With changes 7 to 10 kept and the current generation 10, asking after 8 gives a count of 2 and a
// pointer to change 9. The pointer leads into the list itself, so it holds only until the next
// change is recorded.
const TableFile::Change* TableFile::ChangesAfter(quint64 generation, size_t& count) const
{
    count = 0;
    if (generation < m_changesFrom || generation > m_generation)
        return nullptr;
    // Generations of the kept changes run without a gap up to the current one.
    count = size_t(m_generation - generation);
    return m_changes.data() + (m_changes.size() - count);
}

// SQLite changes this number when another connection has written the file, not for writes through
// this one. The statement is reset after each use so that it does not stay open as a reader.
qint64 TableFile::DataVersion()
{
    if (!m_dataVersion)
        m_dataVersion =
            std::make_unique<SqliteStatement>(m_connection, QStringLiteral("PRAGMA data_version"));
    StatementReset reset(*m_dataVersion);
    return m_dataVersion->Step() ? m_dataVersion->ColumnInteger(0) : 0;
}

// Counts the times a difference was noticed, not the writes: several outside commits between two
// calls add one. While m_knownDataVersion is negative there is nothing to compare with, so that
// call only notes the version.
quint64 TableFile::OutsideWrites()
{
    const qint64 version = DataVersion();
    if (m_knownDataVersion >= 0 && version != m_knownDataVersion)
        ++m_outsideWrites;
    m_knownDataVersion = version;
    return m_outsideWrites;
}

// A SQLite unique index treats NULLs as different from each other, so it lets in two records with
// the key ("Smith", NULL). This finds such a pair and throws. It reads the record from the table
// by its number, so the record must already be written when this is called.
void TableFile::CheckEmptyKeys(qint64 seq)
{
    if (!m_emptyKeyChecksPrepared) {
        for (const TIndexDef& def : m_indexDefs) {
            const TIndexOptions options = def.Options();
            if (!options.testFlag(ixPrimary) && !options.testFlag(ixUnique))
                continue;
            // IS takes two NULLs as equal, where = would yield NULL and match nothing. The
            // collation repeats that of the index, so that both agree on which keys are the same.
            QStringList same;
            QStringList empty;
            for (const QString& field : def.FieldNames()) {
                const QString column =
                    QuotedName(m_fieldDefs.At(m_fieldDefs.IndexOf(field)).Name());
                same << QStringLiteral("o.%1 IS n.%1%2")
                            .arg(column, options.testFlag(ixCaseInsensitive)
                                             ? QStringLiteral(" COLLATE NOCASE")
                                             : QString());
                // One empty field is enough to need the check. A key with no empty field matches
                // none of these conditions and is left to the unique index.
                empty << QStringLiteral("n.%1 IS NULL").arg(column);
            }
            m_emptyKeyChecks.push_back(std::make_unique<SqliteStatement>(
                m_connection,
                QStringLiteral(
                    "SELECT 1 FROM records AS n, records AS o WHERE n._seq = ?1 AND (%1) "
                    "AND o._seq <> n._seq AND %2 LIMIT 1")
                    .arg(empty.join(QStringLiteral(" OR ")), same.join(QStringLiteral(" AND ")))));
        }
        m_emptyKeyChecksPrepared = true;
    }
    for (const std::unique_ptr<SqliteStatement>& check : m_emptyKeyChecks) {
        StatementReset reset(*check);
        check->BindInteger(1, seq);
        if (check->Step())
            throw rtl::EDatabaseError(QStringLiteral("Key violation"));
    }
}

// The marks are compared before the schema is looked at, so a foreign database is turned away by
// its application_id first.
void TableFile::Validate()
{
    const QString& dosName = DosName();
    try {
        if (PragmaInteger(m_connection, QStringLiteral("application_id")) != ApplicationId)
            NotATable(dosName);
    } catch (const rtl::EDatabaseError&) {
        // An empty file, random bytes or a file SQLite cannot read as a database at all.
        NotATable(dosName);
    }
    if (PragmaInteger(m_connection, QStringLiteral("user_version")) != FormatVersion)
        throw rtl::EDatabaseError(
            QStringLiteral("Table file %1 has a format this program does not know").arg(dosName));
    // Nothing but our own tables and indexes: no triggers or views that would run SQL of the
    // file's choosing.
    SqliteStatement schema(m_connection,
                           QStringLiteral("SELECT type, name, tbl_name FROM sqlite_schema"));
    // The names are gathered because the loop only refuses what does not belong; the count of 3
    // afterwards proves that none is missing. Even tables SQLite adds itself, such as sqlite_stat1
    // after ANALYZE, make the file be refused.
    QSet<QString> tables;
    while (schema.Step()) {
        const QString type = schema.ColumnText(0);
        const QString name = schema.ColumnText(1);
        const QString table = schema.ColumnText(2);
        if (type == QStringLiteral("table")) {
            if (name != QStringLiteral("records") && name != QStringLiteral("fielddefs")
                && name != QStringLiteral("indexdefs"))
                NotATable(dosName);
            tables.insert(name);
        } else if (type != QStringLiteral("index") || table != QStringLiteral("records")) {
            NotATable(dosName);
        }
    }
    if (tables.size() != 3)
        NotATable(dosName);
}

void TableFile::ReadDefinitions()
{
    const QString& dosName = DosName();
    SqliteStatement fields(
        m_connection,
        QStringLiteral("SELECT name, type, size, required FROM fielddefs ORDER BY position"));
    while (fields.Step()) {
        const auto type = TypeFromName(fields.ColumnText(1));
        if (!type)
            Damaged(dosName);
        m_fieldDefs.Add(fields.ColumnText(0), *type, int(fields.ColumnInteger(2)),
                        fields.ColumnInteger(3) != 0);
    }
    SqliteStatement indexes(m_connection,
                            QStringLiteral("SELECT name, fields, is_primary, is_unique, "
                                           "case_insensitive, descending FROM indexdefs "
                                           "ORDER BY position"));
    while (indexes.Step()) {
        TIndexOptions options;
        options.setFlag(ixPrimary, indexes.ColumnInteger(2) != 0);
        options.setFlag(ixUnique, indexes.ColumnInteger(3) != 0);
        options.setFlag(ixCaseInsensitive, indexes.ColumnInteger(4) != 0);
        options.setFlag(ixDescending, indexes.ColumnInteger(5) != 0);
        // The field names arrive as one text joined with semicolons, the form WriteSchema stored
        // them in.
        m_indexDefs.Add(indexes.ColumnText(0), indexes.ColumnText(1), options);
    }
    try {
        CheckDefinitions(dosName, m_fieldDefs, m_indexDefs);
    } catch (const rtl::EDatabaseError&) {
        // Replaces the detailed message: the definitions came from the file and not from the
        // caller, so the file is what is reported.
        Damaged(dosName);
    }
    // The records table must have exactly the defined columns, in order.
    SqliteStatement columns(m_connection,
                            QStringLiteral("SELECT name FROM pragma_table_info('records')"));
    // Starting at -1 for _seq makes the counter equal to the field's position from then on. With 3
    // fields the loop sees 4 columns and ends at 3; a missing column ends it lower, and an extra
    // one fails inside the loop. Only names are compared, not types.
    int column = -1;
    while (columns.Step()) {
        const QString name = columns.ColumnText(0);
        const bool fits =
            column < 0
                ? name == QStringLiteral("_seq")
                : column < m_fieldDefs.Count()
                      && name.compare(m_fieldDefs.At(column).Name(), Qt::CaseInsensitive) == 0;
        if (!fits)
            Damaged(dosName);
        ++column;
    }
    if (column != m_fieldDefs.Count())
        Damaged(dosName);
}

void TableFile::Create(const QString& hostPath, const QString& dosName, const TFieldDefs& fields,
                       const TIndexDefs& indexes)
{
    if (fields.IsEmpty())
        throw rtl::EDatabaseError(QStringLiteral("No fields defined for table %1").arg(dosName));
    // The definitions and the open check come before anything touches the disk. A file in use is
    // refused because renaming over it would leave its connection working on the old, replaced
    // file.
    CheckDefinitions(dosName, fields, indexes);
    if (IsOpen(hostPath))
        throw rtl::EDatabaseError(QStringLiteral("Table is in use: %1").arg(dosName));

    const QFileInfo target(hostPath);
    // The temporary file goes into the target's own directory because rename() works only within
    // one file system. There it replaces an existing table in one step, so no reader finds a
    // half-made one.
    const QString directory = target.absolutePath();
    // Short, so that it fits beside a table name of any legal length (with "-journal" added).
    const QString temporary = directory + QStringLiteral("/.~")
                              + QUuid::createUuid().toString(QUuid::Id128).left(16)
                              + QStringLiteral(".new");
    auto removeTemporary = [&] {
        QFile::remove(temporary);
        QFile::remove(temporary + QStringLiteral("-journal"));
    };
    try {
        SqliteConnection connection(temporary, dosName, true);
        WriteSchema(connection, fields, indexes);
        // Closed before the rename, so that SQLite is finished with the file and its journal while
        // they still have the temporary name.
        connection.Close();
    } catch (...) {
        // The connection was a local of the try block and is already gone here, so the files are
        // removed after it has closed.
        removeTemporary();
        throw;
    }
    // A journal left by a crash belongs to the old file; it must not be played into the new one.
    QFile::remove(hostPath + QStringLiteral("-journal"));
    if (::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(hostPath).constData())
        != 0) {
        removeTemporary();
        throw rtl::EDatabaseError(QStringLiteral("Cannot create table %1").arg(dosName));
    }
    // Comes after the rename, since it is the new directory entry that has to reach the disk.
    SyncDirectory(directory);
}

} // namespace db
