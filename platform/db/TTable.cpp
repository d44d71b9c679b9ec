/*
 * Presents one SQLite table file as an ordered dataset: it resolves file and index names, turns
 * caller values into stored keys and passes row operations to a cursor that exists while the table
 * is open. Opening binds the file's fields, picks an index and then applies the master's values,
 * in that order, because each step builds on the one before. Searches and view changes first end a
 * pending edit and sync, so that row numbers fit the file as it stands. Across a rebuild the
 * current record is followed by its storing number. A counter of view changes feeds the stamp that
 * callers compare.
 */
#include "db/TTable.h"

#include "db/FieldValues.h"
#include "db/MasterLink.h"
#include "db/SqliteTransaction.h"
#include "db/TDataSource.h"
#include "db/TField.h"
#include "db/TableCursor.h"
#include "db/TableName.h"
#include "os/DosFiles.h"
#include "os/DosPath.h"
#include "rtl/Exceptions.h"

#include <QFileInfo>

#include <sqlite3.h>

namespace db {
namespace {

// Expands a path for use in error texts. A path that cannot be expanded comes back as given, so
// that this failure does not replace the error being reported.
QString FullDosName(const QString& dosPath)
{
    try {
        return os::ExpandDosPath(dosPath);
    } catch (const rtl::Exception&) {
        return dosPath;
    }
}

// An index name takes precedence over field names, and a choice that matches nothing throws
// instead of falling back to another order. With neither given the primary index is used; a null
// result is valid, since KeyLayout::For turns it into an empty layout that leaves the records in
// storing order. The pointer refers into the given definitions.
const TIndexDef* ResolveIndex(const TIndexDefs& indexes, const QString& tableName,
                              const QString& fieldNames, const QString& indexName)
{
    if (!indexName.isEmpty()) {
        if (const TIndexDef* def = indexes.FindByName(indexName))
            return def;
        throw rtl::EDatabaseError(
            QStringLiteral("Table '%1' has no index named '%2'").arg(tableName, indexName));
    }
    if (!SplitFieldNames(fieldNames).isEmpty()) {
        if (const TIndexDef* def = indexes.FindForFields(fieldNames))
            return def;
        throw rtl::EDatabaseError(
            QStringLiteral("Table '%1' has no index for fields '%2'").arg(tableName, fieldNames));
    }
    return indexes.Primary();
}

} // namespace

TTable::TTable() : m_masterLink(std::make_unique<MasterLink>(*this)) {}

// Defined here because the header only forward-declares MasterLink and TableCursor, and unique_ptr
// needs the complete types to delete them.
TTable::~TTable() = default;

// ---- design settings -------------------------------------------------------------------

void TTable::SetTableName(const QString& tableName)
{
    CheckInactive();
    if (tableName == m_tableName)
        return;
    m_tableName = tableName;
    // The definitions held now belong to the old file; the next open or an explicit update reads
    // them again.
    m_indexDefsStale = true;
}

void TTable::SetTableType(TTableType tableType)
{
    CheckInactive();
    m_tableType = tableType;
}

void TTable::DatabaseNameChanged()
{
    m_indexDefsStale = true;
}

QString TTable::TableFileName() const
{
    return FullDosName(os::JoinDosPath(DatabaseName(), TableFileNameOf(m_tableName)));
}

QString TTable::HostFileName(bool mustExist) const
{
    // The name is checked before it is joined to a path, and the directory before the file, so
    // that a missing directory is reported as such and not as a missing table. A caller about to
    // create the file passes false and gets the path even when no file is there.
    CheckTableName(m_tableName);
    const QString directory = DatabaseName();
    const QString dosPath = os::JoinDosPath(directory, TableFileNameOf(m_tableName));
    if (!directory.isEmpty() && !os::DirectoryIsPresent(directory))
        throw rtl::EDatabaseError(
            QStringLiteral("Directory does not exist: %1").arg(FullDosName(directory)));
    QString host;
    try {
        host = os::HostPathOf(dosPath);
    } catch (const rtl::EInOutError&) {
        throw rtl::EDatabaseError(
            QStringLiteral("Directory does not exist: %1").arg(FullDosName(directory)));
    }
    if (mustExist) {
        const QFileInfo info(host);
        if (!info.exists())
            throw rtl::EDatabaseError(
                QStringLiteral("Table does not exist: %1").arg(TableFileName()));
        if (info.isDir())
            throw rtl::EDatabaseError(QStringLiteral("Not a table file: %1").arg(TableFileName()));
    }
    return host;
}

// ---- indexes ---------------------------------------------------------------------------

void TTable::ReadIndexDefinitionsIfStale()
{
    // Without a cursor there is no open file to read from, so the stale mark stays set and
    // CursorOpen deals with it.
    if (!m_indexDefsStale || !m_cursor)
        return;
    m_indexDefs = m_cursor->File().IndexDefs();
    m_indexDefsStale = false;
}

void TTable::UpdateIndexDefinitions()
{
    if (m_cursor) {
        m_indexDefs = m_cursor->File().IndexDefs();
    } else {
        const std::shared_ptr<TableFile> file =
            TableFile::Open(HostFileName(true), TableFileName());
        m_indexDefs = file->IndexDefs();
    }
    m_indexDefsStale = false;
}

void TTable::SetIndexFieldNames(const QString& fieldNames)
{
    // While closed, the choice is only stored; whether an index fits is found out when CursorOpen
    // resolves it. The name has to be cleared because ResolveIndex looks at it first.
    if (!Active()) {
        m_indexFieldNames = fieldNames;
        m_indexName.clear();
        return;
    }
    if (m_indexName.isEmpty() && fieldNames == m_indexFieldNames)
        return;
    ChangeIndex(fieldNames, QString());
}

void TTable::SetIndexName(const QString& indexName)
{
    if (!Active()) {
        m_indexName = indexName;
        m_indexFieldNames.clear();
        return;
    }
    if (m_indexFieldNames.isEmpty() && indexName == m_indexName)
        return;
    ChangeIndex(QString(), indexName);
}

TTable::ContentStamp TTable::Stamp() const
{
    // The counters cover different changes: view rises with this table's index, range, master,
    // opening and closing, writes is the generation of the file. While closed, file stays empty
    // and writes stays 0.
    ContentStamp stamp;
    stamp.view = m_viewChanges;
    if (m_cursor) {
        stamp.file = m_cursor->File().DosName();
        stamp.writes = m_cursor->File().Generation();
    }
    return stamp;
}

void TTable::ChangeIndex(const QString& indexFieldNames, const QString& indexName)
{
    ++m_viewChanges;
    EndPendingEdit();
    SyncView();
    ReadIndexDefinitionsIfStale();
    const TFieldDefs& fileDefs = m_cursor->File().FieldDefs();
    // What can fail on a bad choice, namely resolving the index, laying out its key and converting
    // the master's values, runs before the names and the cursor are touched. A throw up to there
    // leaves the old index in force.
    const TIndexDef* def =
        ResolveIndex(m_cursor->File().IndexDefs(), m_tableName, indexFieldNames, indexName);
    KeyLayout layout = KeyLayout::For(def, fileDefs);
    std::optional<std::vector<Value>> master = MasterValuesFor(layout);
    const int row = CurrentRow();
    // A row number means nothing in the new order, so the record is remembered by its storing
    // number. If it cannot be found afterwards, -1 becomes row 0 and the view starts at its first
    // record.
    const qint64 seq = m_cursor->HasRow(row) ? m_cursor->SeqAt(row) : -1;
    m_indexFieldNames = indexFieldNames;
    m_indexName = indexName;
    m_cursor->ChangeLayout(std::move(layout), std::move(master));
    const int newRow = seq >= 0 ? m_cursor->RowOfSeq(seq) : -1;
    ViewChanged(std::max(newRow, 0));
}

// ---- master link -----------------------------------------------------------------------

TDataSource* TTable::MasterSource() const
{
    return m_masterLink->DataSource();
}

void TTable::SetMasterSource(TDataSource* source)
{
    if (source && source->DataSet() == this)
        throw rtl::EDatabaseError(QStringLiteral("Circular datalinks are not allowed"));
    ForgetMasterFields();
    m_masterLink->SetDataSource(source);
}

void TTable::SetMasterFields(const QString& fieldNames)
{
    if (fieldNames == m_masterFields)
        return;
    if (!Active()) {
        m_masterFields = fieldNames;
        ForgetMasterFields();
        return;
    }
    EndPendingEdit();
    SyncView();
    ++m_viewChanges;
    const QString previous = m_masterFields;
    m_masterFields = fieldNames;
    ForgetMasterFields();
    const int row = CurrentRow();
    const qint64 seq = m_cursor->HasRow(row) ? m_cursor->SeqAt(row) : -1;
    // MasterValuesFor reads m_masterFields, so the new text has to be stored before the call and
    // put back if the call throws. The cursor has not been given new values at that point and
    // still shows the old view.
    try {
        m_cursor->SetMasterValues(MasterValuesFor(m_cursor->Layout()));
    } catch (...) {
        m_masterFields = previous;
        ForgetMasterFields();
        throw;
    }
    // The record shown stays current where the new view still shows it.
    const int newRow = seq >= 0 ? m_cursor->RowOfSeq(seq) : -1;
    ViewChanged(std::max(newRow, 0));
}

// Names a key column for conversion errors: by the label of the field that shows it, or by the
// file's own column name when no field of the dataset does.
QString TTable::KeyLabel(const KeyLayout& layout, size_t field) const
{
    const int column = layout.columns[field];
    for (int i = 0; i < NumberOfFields(); ++i) {
        if (ColumnOf(FieldAt(i)) == column)
            return FieldAt(i).DisplayLabel();
    }
    return m_cursor ? m_cursor->File().FieldDefs().At(column).Name() : QString();
}

// The cache is keyed by the master's address alone. A change of m_masterFields or of the master's
// field objects goes unnoticed here and has to be followed by ForgetMasterFields. The list is
// built aside first, so a lookup that throws leaves the cache as it was.
const std::vector<const TField*>& TTable::MasterFieldList(const TDataset& master) const
{
    if (m_masterFieldCacheOwner != &master) {
        std::vector<const TField*> fields;
        for (const QString& name : SplitFieldNames(m_masterFields))
            fields.push_back(&master.FieldByName(name));
        m_masterFieldCache = std::move(fields);
        m_masterFieldCacheOwner = &master;
    }
    return m_masterFieldCache;
}

void TTable::ForgetMasterFields()
{
    m_masterFieldCache.clear();
    m_masterFieldCacheOwner = nullptr;
}

// Fewer master fields than key fields are fine: with a key of two fields and one master field, the
// value selects on the first and the second only orders the detail records. More master fields
// than key fields throw, as there is no column to compare the rest with.
std::optional<std::vector<Value>> TTable::MasterValuesFor(const KeyLayout& layout) const
{
    const TDataSource* source = m_masterLink->DataSource();
    if (m_masterFields.trimmed().isEmpty() || !source || !source->DataSet()
        || !source->DataSet()->Active())
        return std::nullopt;
    const std::vector<const TField*>& fields = MasterFieldList(*source->DataSet());
    if (fields.size() > layout.columns.size())
        throw rtl::EDatabaseError(QStringLiteral("Table '%1' has no index for fields '%2'")
                                      .arg(m_tableName, m_masterFields));
    std::vector<Value> values;
    values.reserve(fields.size());
    for (size_t i = 0; i < fields.size(); ++i) {
        const TField& field = *fields[i];
        const TFieldType type = layout.types[i];
        // A master field of another type goes through a variant into the key field's type. Stored
        // form is needed at the end because the cursor compares these values with those read from
        // the file.
        const Value fieldValue =
            field.DataType() == type
                ? field.RawValue()
                : FieldFromVariant(type, VariantFromField(field.DataType(), field.RawValue()),
                                   KeyLabel(layout, i));
        values.push_back(StoredFromField(type, fieldValue));
    }
    return values;
}

void TTable::MasterChanged()
{
    if (!Active() || !m_cursor)
        return;
    // Equal values mean the master moved to a record with the same link, or did not move at all.
    // The detail then keeps its place instead of jumping to its first record.
    std::optional<std::vector<Value>> values = MasterValuesFor(m_cursor->Layout());
    if (values == m_cursor->MasterValues()) {
        // The same records, unless another component wrote since the keys were read; a pending
        // edit of the detail catches up at its next move instead.
        if (Editing() || !m_cursor->IsStale())
            return;
        int row = CurrentRow();
        CursorSync(row, false);
        ViewChanged(row);
        return;
    }
    EndPendingEdit();
    ++m_viewChanges;
    // The view is rebuilt from the keys: they must be the file's, as for any other read.
    if (m_cursor->IsStale())
        m_cursor->CatchUp();
    m_cursor->SetMasterValues(std::move(values));
    ViewChanged(0);
}

// ---- key searches and ranges -----------------------------------------------------------

std::vector<Value> TTable::KeyValues(const QVariantList& values) const
{
    // Converts the caller's values for the first fields of the current index. Fewer values than
    // key fields make a partial key, and an empty list gives an empty key.
    const KeyLayout& layout = m_cursor->Layout();
    if (size_t(values.size()) > layout.columns.size())
        throw rtl::EDatabaseError(
            QStringLiteral("Too many key values for the index of table '%1'").arg(m_tableName));
    std::vector<Value> key;
    key.reserve(size_t(values.size()));
    for (qsizetype i = 0; i < values.size(); ++i) {
        const TFieldType type = layout.types[size_t(i)];
        key.push_back(
            StoredFromField(type, FieldFromVariant(type, values[i], KeyLabel(layout, size_t(i)))));
    }
    return key;
}

void TTable::SeekNearestKey(const QVariantList& values)
{
    CheckActive();
    EndPendingEdit();
    SyncView();
    const std::vector<Value> key = KeyValues(values);
    const int count = m_cursor->Count();
    // When all keys are smaller, the lower bound is one past the end: with 5 records it is 5, and
    // the minimum with 4 picks the last record. An empty view gives -1.
    const int row = std::min(m_cursor->LowerBoundRow(key), count - 1);
    MoveToFoundRow(row);
}

// One Record serves the whole scan. While read() runs, m_scanRecord and m_scanRow point at it and
// at the scanned row, which is how CursorFillPending recognises it. The previous pair is put back
// at the end and on a throw, so a scan begun inside another one's read() does not leave the outer
// scan without its own.
void TTable::ReadEachStored(
    const std::vector<const TField*>& fields,
    const std::function<void(const std::function<ViewPlace()>& place)>& read)
{
    CheckActive();
    CheckNotCalculating();
    std::vector<int> fieldSlots;
    for (const TField* field : fields) {
        if (field && field->Dataset() == this)
            fieldSlots.push_back(field->Index());
    }
    Record record;
    record.values.assign(size_t(NumberOfFields()), Value());
    const Record* const outerRecord = m_scanRecord;
    const ScannedRow* const outerRow = m_scanRow;
    const auto restore = [&] {
        m_scanRecord = outerRecord;
        m_scanRow = outerRow;
    };
    try {
        m_cursor->ScanStored(fieldSlots, [&](const ScannedRow& row) {
            // The marks are set anew for each row, because reading a field clears its mark. A
            // requested field that read() does not look at is not converted.
            record.pending.assign(record.values.size(), 0);
            for (const int slot : fieldSlots)
                record.pending[size_t(slot)] = 1;
            m_scanRecord = &record;
            m_scanRow = &row;
            // The place is read from the scan's current row, so place() has to be called during
            // the read() it was passed to and must not be kept for later.
            ReadRecord(record, [&] { read([&] { return ViewPlace{row.Key(), row.Seq()}; }); });
        });
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

// Compares field by field in the index's directions, then by storing number. The number counts
// upward even where the index descends, as in the view itself, so sorting scanned places with this
// gives the view's order.
bool TTable::PlacedBefore(const ViewPlace& a, const ViewPlace& b) const
{
    const std::vector<FieldOrder>& order = m_cursor->Layout().order;
    for (size_t f = 0; f < a.key.size() && f < b.key.size() && f < order.size(); ++f) {
        if (const int c = CompareInOrder(a.key[f], b.key[f], order[f]))
            return c < 0;
    }
    return a.seq < b.seq;
}

bool TTable::SeekExactKey(const QVariantList& values)
{
    CheckActive();
    EndPendingEdit();
    SyncView();
    const std::vector<Value> key = KeyValues(values);
    const int row = m_cursor->LowerBoundRow(key);
    // The lower bound is the first record not sorting before the key, so if that one does not
    // compare equal, no record does.
    if (row >= m_cursor->Count() || m_cursor->CompareRow(row, key) != 0)
        return false;
    MoveToFoundRow(row);
    return true;
}

void TTable::LimitToRange(const QVariantList& startValues, const QVariantList& endValues)
{
    CheckActive();
    EndPendingEdit();
    SyncView();
    ++m_viewChanges;
    // Both keys are converted before the cursor is called, so values that do not fit leave the
    // view as it was.
    m_cursor->SetRange(KeyValues(startValues), KeyValues(endValues));
    ViewChanged(0);
}

void TTable::RemoveRange()
{
    if (!Active())
        return;
    EndPendingEdit();
    SyncView();
    if (!m_cursor->HasRange())
        return;
    const int row = CurrentRow();
    const qint64 seq = m_cursor->HasRow(row) ? m_cursor->SeqAt(row) : -1;
    ++m_viewChanges;
    m_cursor->ClearRange();
    const int newRow = seq >= 0 ? m_cursor->RowOfSeq(seq) : -1;
    ViewChanged(std::max(newRow, 0));
}

// ---- building and copying --------------------------------------------------------------

void TTable::BuildTable()
{
    CheckInactive();
    const QString host = HostFileName(false);
    // Works on a copy, so definitions derived from the field objects do not end up in
    // FieldDefinitions.
    TFieldDefs fields = FieldDefinitions();
    if (fields.IsEmpty()) {
        for (int i = 0; i < NumberOfFields(); ++i) {
            const TField& field = FieldAt(i);
            if (!field.Calculated())
                fields.Add(field.FieldName(), field.DataType(), field.Size(), field.Required());
        }
    }
    TableFile::Create(host, TableFileName(), fields, m_indexDefs);
}

int TTable::TransferRecords(TTable& source, TBatchMode mode)
{
    (void)mode; // batAppend is the one mode
    source.CheckActive();
    source.EndPendingEdit();
    source.SyncView();
    // Decides at both exits whether the table is closed again: one opened only for the copy is
    // closed, one that was open stays so.
    const bool wasOpen = Active();
    if (wasOpen)
        EndPendingEdit();
    else
        OpenDataset();
    int copied = 0;
    try {
        TableCursor& from = *source.m_cursor;
        TableCursor& to = *m_cursor;
        const TFieldDefs& fromDefs = from.File().FieldDefs();
        const TFieldDefs& toDefs = to.File().FieldDefs();
        QStringList columns;
        QStringList placeholders;
        std::vector<std::pair<int, int>> pairs; // target column, source column
        for (int c = 0; c < toDefs.Count(); ++c) {
            // A target column without a source column of that name is left out of the INSERT and
            // takes the column's default. If no name matches, each source record still adds one
            // record of defaults.
            const int s = fromDefs.IndexOf(toDefs.At(c).Name());
            if (s < 0)
                continue;
            pairs.emplace_back(c, s);
            columns << QuotedName(toDefs.At(c).Name());
            placeholders << QStringLiteral("?%1").arg(columns.size());
        }
        SqliteConnection& connection = to.File().Connection();
        SqliteStatement insert(connection,
                               columns.isEmpty()
                                   ? QStringLiteral("INSERT INTO records DEFAULT VALUES")
                                   : QStringLiteral("INSERT INTO records (%1) VALUES (%2)")
                                         .arg(columns.join(u", "), placeholders.join(u", ")));
        to.File().ResetReaders();
        SqliteTransaction transaction(connection);
        for (int row = 0; row < from.Count(); ++row) {
            const std::vector<Value> stored = from.ReadStoredColumns(from.SeqAt(row));
            StatementReset reset(insert);
            int parameter = 1;
            for (const auto& [c, s] : pairs) {
                const TFieldType toType = toDefs.At(c).DataType();
                const TFieldType fromType = fromDefs.At(s).DataType();
                Value value = stored[size_t(s)];
                // Columns of equal type are copied in stored form as they are. Others go from
                // stored to field value, through a variant, and back to the stored form of the
                // target type.
                if (toType != fromType) {
                    const Value fieldValue = FieldFromStored(fromType, value);
                    value = StoredFromField(
                        toType, FieldFromVariant(toType, VariantFromField(fromType, fieldValue),
                                                 toDefs.At(c).Name()));
                }
                // As every other write: a text no longer than the target field holds.
                if (toType == ftString) {
                    // A text of 30 characters going into a field of size 20 keeps its first 20.
                    if (auto* text = std::get_if<QString>(&value);
                        text && text->size() > toDefs.At(c).Size())
                        text->truncate(toDefs.At(c).Size());
                }
                insert.Bind(parameter++, value);
            }
            insert.Step();
            to.File().CheckEmptyKeys(sqlite3_last_insert_rowid(connection.Handle()));
            ++copied;
        }
        // Reached only after the last row. An error in any row leaves before it.
        transaction.Commit();
        to.File().Changed();
    } catch (...) {
        if (!wasOpen)
            CloseDataset();
        throw;
    }
    source.MoveToEnd();
    // The rows were inserted without passing through this table's cursor, so a table that was
    // already open has to read again.
    if (wasOpen)
        Refresh();
    else
        CloseDataset();
    return copied;
}

// ---- the cursor ------------------------------------------------------------------------

void TTable::CursorOpen()
{
    ++m_viewChanges;
    const std::shared_ptr<TableFile> file = TableFile::Open(HostFileName(true), TableFileName());
    FieldDefinitions() = file->FieldDefs();
    BindFields(file->FieldDefs());
    // Definitions set by the caller survive opening unless they are marked stale. The index in use
    // is resolved from the file's own list either way.
    if (m_indexDefsStale) {
        m_indexDefs = file->IndexDefs();
        m_indexDefsStale = false;
    }
    const TIndexDef* def =
        ResolveIndex(file->IndexDefs(), m_tableName, m_indexFieldNames, m_indexName);
    KeyLayout layout = KeyLayout::For(def, file->FieldDefs());
    // Slot i belongs to field i. That lets record values, pending marks and the cursor's slots
    // share one index, so a field without a column must keep its slot too.
    std::vector<TableCursor::FieldSlot> fieldSlots;
    for (int i = 0; i < NumberOfFields(); ++i)
        fieldSlots.push_back({ColumnOf(FieldAt(i)), FieldAt(i).DataType()});
    m_cursor = std::make_unique<TableCursor>(file, std::move(fieldSlots), std::move(layout));
    m_cursor->SetMasterValues(MasterValuesFor(m_cursor->Layout()));
}

void TTable::CursorClose() noexcept
{
    ++m_viewChanges;
    m_cursor.reset();
}

int TTable::CursorRowCount()
{
    return m_cursor ? m_cursor->Count() : 0;
}

bool TTable::CursorHasRows()
{
    return m_cursor && m_cursor->HasRows();
}

bool TTable::CursorHasRow(int row)
{
    return m_cursor && m_cursor->HasRow(row);
}

void TTable::CursorReadRow(int row, Record& record)
{
    m_cursor->ReadRow(row, record.values);
}

void TTable::CursorReadRowDeferred(int row, Record& record)
{
    record.readAt = m_cursor->ReadRowDeferred(row, record.values, record.pending);
}

void TTable::CursorFillPending(Record& record, int field)
{
    // A record shown by ReadEachStored has no row in the view, so its value comes from the scan.
    // For other records the cursor may have to read the row again and then returns the newer
    // generation for readAt.
    if (&record == m_scanRecord && m_scanRow) {
        record.values[size_t(field)] = m_scanRow->FieldValue(field);
        record.pending[size_t(field)] = 0;
        return;
    }
    record.readAt =
        m_cursor->FillPending(record.row, field, record.values, record.pending, record.readAt);
}

void TTable::CursorReadForEdit(int row, Record& record)
{
    m_cursor->ReadRowForEdit(row, record.values);
}

TDataset::PostResult TTable::CursorPost(const Record& record, bool inserting, int row)
{
    const int newRow = m_cursor->Post(record.values, inserting, row);
    // A negative row means the saved record no longer belongs to the view, for example because its
    // linked key field was changed. The old row number goes back with false then.
    if (newRow >= 0)
        return {newRow, true};
    return {row, false};
}

int TTable::CursorDelete(int row)
{
    return m_cursor->Delete(row);
}

void TTable::CursorInitRecord(Record& record)
{
    // Presets the linked fields so that a new detail record falls into the view it is added to.
    // With no link in force nothing is preset.
    const auto& master = m_cursor->MasterValues();
    if (!master)
        return;
    const KeyLayout& layout = m_cursor->Layout();
    for (size_t f = 0; f < master->size(); ++f) {
        for (int i = 0; i < NumberOfFields(); ++i) {
            if (ColumnOf(FieldAt(i)) == layout.columns[f])
                record.values[size_t(i)] = FieldFromStored(layout.types[f], (*master)[f]);
        }
    }
}

namespace {

// Pairs one HoldWrites with one ReleaseWrites, made by Commit or else by the destructor. The
// shared pointer keeps the file alive even if the table closes in between.
class HeldFileWrites final : public HeldWrites {
public:
    explicit HeldFileWrites(std::shared_ptr<TableFile> file) : m_file(std::move(file))
    {
        m_file->HoldWrites();
    }
    ~HeldFileWrites() override
    {
        if (m_held) {
            try {
                m_file->ReleaseWrites();
            } catch (...) {
                // Already unwinding from the handler's error, which is the one to report.
            }
        }
    }
    void Commit() override
    {
        // Cleared before the release: if ReleaseWrites throws, the destructor must not release a
        // second time.
        m_held = false;
        m_file->ReleaseWrites();
    }

private:
    std::shared_ptr<TableFile> m_file;
    bool m_held = true;
};

} // namespace

std::unique_ptr<HeldWrites> TTable::CursorHoldWrites()
{
    return m_cursor ? std::make_unique<HeldFileWrites>(m_cursor->SharedFile()) : nullptr;
}

// Lets the row follow its record through a reread. If the record is gone the number stays, or is
// pulled back to the last row: row 9 of a view that shrank to 6 records becomes 5, and an empty
// view gives -1. Returns false when nothing was reread.
bool TTable::CursorSync(int& row, bool force)
{
    if (!m_cursor || (!force && !m_cursor->IsStale()))
        return false;
    const qint64 seq = m_cursor->HasRow(row) ? m_cursor->SeqAt(row) : -1;
    m_cursor->CatchUp();
    const int found = seq >= 0 ? m_cursor->RowOfSeq(seq) : -1;
    if (found >= 0) {
        row = found;
    } else if (!m_cursor->HasRow(row)) {
        const int count = m_cursor->Count();
        row = count > 0 ? std::clamp(row, 0, count - 1) : -1;
    }
    return true;
}

} // namespace db
