#pragma once
// A table: one SQLite file in its database directory, found by the table name without regard
// to case (".DB" added to a name without extension). The view shows the records in the order
// of the current index, records of equal keys in the order they were stored, limited by a
// master link and a range.
#include "db/TDBDataset.h"
#include "db/TIndexDefs.h"

#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

namespace db {

class TableCursor;
class ScannedRow;
class MasterLink;
struct KeyLayout;
class TField;

class TTable : public TDBDataset {
public:
    TTable();
    ~TTable() override;

    // A bare name ("SAMPLE1", "sample3.DB"): a name with a path separator, a drive or ".." is
    // refused when the table is opened or built. Set only while closed.
    const QString& TableName() const { return m_tableName; }
    void SetTableName(const QString& tableName);
    TTableType TableType() const { return m_tableType; }
    void SetTableType(TTableType tableType);

    // Selecting by field names ("Last Name;Name Index") takes the index whose fields equal
    // them (without regard to case), else the first whose fields begin with them; with none,
    // "Table '%s' has no index for fields '%s'". Setting it empties IndexName. On an open table
    // an unchanged choice does nothing; a new one ends a pending edit, ends a range and shows
    // the current record in the new order.
    const QString& IndexFieldNames() const { return m_indexFieldNames; }
    void SetIndexFieldNames(const QString& fieldNames);
    // Selects an index by its name ("GroupName"); empties IndexFieldNames.
    const QString& IndexName() const { return m_indexName; }
    void SetIndexName(const QString& indexName);
    // Read from the file the first time the index is looked up after a change of table name or
    // directory; BuildTable makes these.
    TIndexDefs& IndexDefinitions() { return m_indexDefs; }
    const TIndexDefs& IndexDefinitions() const { return m_indexDefs; }
    // Reads the index definitions of the file that TableName and DatabaseName name now.
    void UpdateIndexDefinitions();

    // A detail table follows its master's current record: it shows the records whose first
    // index fields equal the master's MasterFields, and a new record takes those values. With
    // the master closed (or no master fields) it shows every record.
    TDataSource* MasterSource() const;
    void SetMasterSource(TDataSource* source);
    const QString& MasterFields() const { return m_masterFields; }
    void SetMasterFields(const QString& fieldNames);

    // Key searches on the current index, with values for its first fields (strings, numbers,
    // dates as TDateTime or QDate; a null QVariant for an empty value). Both first end a
    // pending edit. SeekNearestKey makes current the first record whose key is equal to or
    // greater than the values, else the last record. SeekExactKey makes current the first
    // record with exactly that key, or returns false and stays.
    void SeekNearestKey(const QVariantList& values);

    // Where a record stands in the view: its key in the current index and its place in
    // storing order.
    struct ViewPlace {
        std::vector<Value> key;
        qint64 seq = 0;
    };
    // Runs read() for every record of the view with the fields showing it, in the order the
    // file stores them rather than the view's (far faster on a large file); only the fields
    // given hold their values, the others are empty. read() may only read; place() gives the
    // record's place, which PlacedBefore puts in the view's order.
    void ReadEachStored(const std::vector<const TField*>& fields,
                        const std::function<void(const std::function<ViewPlace()>& place)>& read);
    bool PlacedBefore(const ViewPlace& a, const ViewPlace& b) const;
    bool SeekExactKey(const QVariantList& values);
    // Shows only the records whose key lies between the values (both included) and moves to
    // the first of them; ends when the table closes.
    void LimitToRange(const QVariantList& startValues, const QVariantList& endValues);
    // Shows every record again, keeping the current one.
    void RemoveRange();

    // Creates the table file from FieldDefinitions (or, when none have been read, from the
    // persistent fields other than the calculated ones) and IndexDefinitions, replacing a
    // table of that name. Only while closed.
    void BuildTable();
    // Copies every record that source shows, from its first, behind this table's records in
    // one transaction. The source's pending edit is ended first; this table is opened for the
    // copy and closed afterwards. Fields are matched by name. Returns the number copied.
    int TransferRecords(TTable& source, TBatchMode mode);

    // The table file's full DOS name ("C:\VESTRIO\SAMPLE1.DB"), as errors name it.
    QString TableFileName() const;

    // Equal stamps taken at two moments mean the table showed the same records in the same
    // order in between: no write to its file through any component of the program, no other
    // view (index, range, master values), no closing or opening.
    struct ContentStamp {
        QString file;
        quint64 view = 0;
        quint64 writes = 0;
        friend bool operator==(const ContentStamp&, const ContentStamp&) = default;
    };
    ContentStamp Stamp() const;

protected:
    void DatabaseNameChanged() override;
    void CursorOpen() override;
    void CursorClose() noexcept override;
    int CursorRowCount() override;
    bool CursorHasRows() override;
    bool CursorHasRow(int row) override;
    void CursorReadRow(int row, Record& record) override;
    void CursorReadForEdit(int row, Record& record) override;
    void CursorReadRowDeferred(int row, Record& record) override;
    void CursorFillPending(Record& record, int field) override;
    PostResult CursorPost(const Record& record, bool inserting, int row) override;
    int CursorDelete(int row) override;
    void CursorInitRecord(Record& record) override;
    bool CursorSync(int& row, bool force) override;

    std::unique_ptr<HeldWrites> CursorHoldWrites() override;

private:
    friend class MasterLink;

    void MasterChanged();
    void ChangeIndex(const QString& indexFieldNames, const QString& indexName);
    void ReadIndexDefinitionsIfStale();
    QString HostFileName(bool mustExist) const;
    // The master's linked values in stored form for that index; nullopt: no link in force.
    std::optional<std::vector<Value>> MasterValuesFor(const KeyLayout& layout) const;
    std::vector<Value> KeyValues(const QVariantList& values) const;
    QString KeyLabel(const KeyLayout& layout, size_t field) const;
    // The master's fields named by MasterFields, looked up once per opening of the master.
    const std::vector<const TField*>& MasterFieldList(const TDataset& master) const;
    void ForgetMasterFields();

    QString m_tableName;
    TTableType m_tableType = ttDefault;
    QString m_indexFieldNames;
    QString m_indexName;
    TIndexDefs m_indexDefs;
    bool m_indexDefsStale = true;
    QString m_masterFields;
    std::unique_ptr<MasterLink> m_masterLink;
    mutable std::vector<const TField*> m_masterFieldCache;
    mutable const TDataset* m_masterFieldCacheOwner = nullptr;
    std::unique_ptr<TableCursor> m_cursor;
    // The record ReadEachStored shows, and the row of the scan its fields are read from.
    const Record* m_scanRecord = nullptr;
    const ScannedRow* m_scanRow = nullptr;
    // Counts the changes of view, for Stamp().
    quint64 m_viewChanges = 0;
};

} // namespace db
