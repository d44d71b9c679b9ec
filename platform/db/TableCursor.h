#pragma once
// What an open TTable holds: the shared file, its prepared statements, and where the records
// of its view (those that the master values and the range leave) stand in the current index's
// order. Rows are numbered within the view.
// A view of a household's people (a master) or of a stretch between two different keys reads
// the keys of its records through the file's SQLite index when a row number is first needed;
// a view of a few records keeps their rows too, read by the same statement.
// A view of the whole file, or of one group (a range whose ends agree), never reads every key:
// it counts its records and walks them from the first through the index, keeping the count,
// the records' numbers of the rows it stepped, and those of the rows it found elsewhere (a
// seek, a save, a step from one of them), as of one generation. Where a row stands is asked of
// the index (KeyOrderSql: counted from the nearest row it knows); its own saves and deletes
// move the rows it knows.
#include "db/KeyIndex.h"
#include "db/KeyOrderSql.h"
#include "db/SqliteStatement.h"
#include "db/TIndexDef.h"
#include "db/TableFile.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace db {

// The fields of one index in the file: columns, their types and their order.
struct KeyLayout {
    std::vector<int> columns;
    std::vector<TFieldType> types;
    std::vector<FieldOrder> order;

    // No index: the storing order alone.
    static KeyLayout For(const TIndexDef* index, const TFieldDefs& fileDefs);
};

// A record of TableCursor::ScanStored, read from its statement while the scan stays on it:
// each value is converted when asked for.
class ScannedRow {
public:
    qint64 Seq() const;
    std::vector<Value> Key() const;
    // The value of the field of that slot; empty for a field not scanned.
    Value FieldValue(int slot) const;

private:
    friend class TableCursor;
    ScannedRow(const SqliteStatement& statement, int keyCount, std::vector<int> columnOfSlot,
               std::vector<TFieldType> typeOfSlot)
        : m_statement(statement),
          m_keyCount(keyCount),
          m_columnOfSlot(std::move(columnOfSlot)),
          m_typeOfSlot(std::move(typeOfSlot))
    {
    }
    const SqliteStatement& m_statement;
    int m_keyCount;
    std::vector<int> m_columnOfSlot; // statement column per field slot, -1 when not scanned
    std::vector<TFieldType> m_typeOfSlot;
};

class TableCursor {
public:
    // One slot per field of the dataset: its column in the file (-1 for calculated) and type.
    struct FieldSlot {
        int column;
        TFieldType type;
    };
    TableCursor(std::shared_ptr<TableFile> file, std::vector<FieldSlot> fields, KeyLayout layout);
    ~TableCursor();
    TableCursor(const TableCursor&) = delete;
    TableCursor& operator=(const TableCursor&) = delete;

    TableFile& File() { return *m_file; }
    const std::shared_ptr<TableFile>& SharedFile() const { return m_file; }
    const KeyLayout& Layout() const { return m_layout; }

    // The view's keys are read again when next needed.
    void Reload();
    // Brings read keys up to date with the writes through other datasets, by what they
    // changed; reads them again when the file was written from outside or the changes are no
    // longer all known.
    void CatchUp();
    bool IsStale() const
    {
        return (m_loaded || m_counted) && m_seenGeneration != m_file->Generation();
    }

    // Master values (stored form) for the first index fields; nullopt: no link.
    const std::optional<std::vector<Value>>& MasterValues() const { return m_master; }
    void SetMasterValues(std::optional<std::vector<Value>> values);
    bool HasRange() const { return m_rangeStart.has_value(); }
    void SetRange(std::vector<Value> start, std::vector<Value> end);
    void ClearRange();
    // Another index: keys read afresh, the range ends.
    void ChangeLayout(KeyLayout layout, std::optional<std::vector<Value>> master);

    int Count();
    // Whether the view shows any record, or that row, without reading its keys when they are
    // not read yet, nor counting them when it knows.
    bool HasRows();
    bool HasRow(int row);
    qint64 SeqAt(int row);
    // The row of the record with that sequence number; -1 when the view does not show it.
    int RowOfSeq(qint64 seq);

    // Stored fields in field order, as field values; a record that is gone reads empty.
    void ReadRow(int row, std::vector<Value>& values);
    // ReadRow that may leave the stored fields pending (nonzero in pending) while the
    // statement stays on the row, for FillPending to convert when one of them is read.
    // Both return the file's generation that the values are of.
    quint64 ReadRowDeferred(int row, std::vector<Value>& values, std::vector<char>& pending);
    quint64 FillPending(int row, int field, std::vector<Value>& values, std::vector<char>& pending,
                        quint64 readAt);
    // ReadRow, remembering the record as stored: its save is refused when another dataset
    // changed it in between.
    void ReadRowForEdit(int row, std::vector<Value>& values);
    // Every column of a record, as stored, in file order (for copying).
    std::vector<Value> ReadStoredColumns(qint64 seq);
    // Every record of the view in the order the file stores them, which a large file gives far
    // faster than the index's, with the fields of those slots. visit() may only read.
    void ScanStored(const std::vector<int>& fieldSlots,
                    const std::function<void(const ScannedRow&)>& visit);

    // Writes a record (its own committed transaction). Returns its new row, or -1 when its key
    // took it out of the view.
    int Post(const std::vector<Value>& values, bool inserting, int row);
    // Deletes the record of that row, even when another dataset has written since the keys
    // were read, and refuses when that record is gone. Returns the row to show afterwards.
    int Delete(int row);

    // The first row whose key compares >= key (count values); Count() when none.
    int LowerBoundRow(const std::vector<Value>& key);
    int CompareRow(int row, const std::vector<Value>& key);

private:
    void EnsureLoaded();
    void LoadKeys();
    // A view of the whole file: counted and walked without its keys.
    bool WholeFile() const { return !m_master && !m_rangeStart; }
    // A view of the whole file or of the records whose first fields equal a range's values
    // (a range whose ends agree, as a group page sets): counted and found through the index.
    bool CountedView() const;
    // The values the view's first fields equal: the master's, or such a range's.
    std::vector<Value> ViewPrefix() const;
    // The unread view's count, as of the generation it was first asked at.
    void EnsureCounted();
    // An unread whole-file view: the rows it knows, and the index asked for the others.
    bool Sparse() const { return !m_loaded && CountedView(); }
    qint64 SparseSeqAt(int row);
    int SparseRowOfSeq(qint64 seq);
    // Makes row hold seq, and the rows from there on move one further (inserting) or the row
    // goes and those after it move one back.
    void SparseInsert(int row, qint64 seq);
    void SparseErase(int row);
    void Know(int row, qint64 seq);
    // The row a record of that key and seq takes (with no seq, the first row whose key is at
    // or after key): counted from the nearest row known before it.
    int PlaceOf(const std::vector<Value>& key, std::optional<qint64> seq);
    // The index questions of the view, made when first asked and again after the view changed.
    const KeyOrderSql& Order();
    // The view's condition on the index fields, and the values it binds, in SQL.
    QString ViewCondition(std::vector<Value>& bound) const;
    // Whether a key lies in the view.
    bool InView(const std::vector<Value>& key) const;
    void Unload();
    std::vector<Value> KeyOf(const std::vector<Value>& values, int oldPosition) const;
    // The key of a row of the view, as the keys hold it.
    std::vector<Value> KeyOf(int row) const;
    void Prepare();
    // Sequential reading: a walk from the view's first row steps one ordered statement instead
    // of looking up each record. Any other read looks the record up by its number.
    bool ReadFromWindow(int row);
    void CloseWindow() noexcept;
    void FillFrom(const SqliteStatement& statement, int firstColumn,
                  std::vector<Value>& values) const;

    // Declared first: the statements below must go before the connection they belong to.
    std::shared_ptr<TableFile> m_file;
    std::vector<FieldSlot> m_fields;
    KeyLayout m_layout;
    std::vector<int> m_fieldOfColumn; // file column -> field slot, -1 when unbound
    std::vector<int>
        m_selectColumnOf; // field slot -> its column in a row statement, -1 when calculated
    // Prepared by the file when first used, shared with its other datasets.
    struct LazyStatement {
        QString sql;
        SqliteStatement* statement = nullptr;
        SqliteStatement& Get(TableFile& file);
    };
    LazyStatement m_select;
    LazyStatement m_selectAll;
    LazyStatement m_insert;
    LazyStatement m_update; // no SQL when the dataset has no stored field
    LazyStatement m_delete;
    std::optional<SqliteStatement> m_window;
    size_t m_windowMasterCount = 0;
    bool m_windowOpen = false;
    int m_windowRow = -1;
    quint64 m_windowGeneration = 0;
    quint64 m_windowEpoch = 0;
    // The view's keys, once read; a master view's reading statement is kept.
    KeyIndex m_keys;
    bool m_loaded = false;
    SqliteStatement* m_masterKeys = nullptr;
    // A whole-file view not read yet: its count and the numbers of its rows from the first
    // that the walk stepped, as of m_seenGeneration.
    bool m_counted = false;
    int m_count = 0;
    std::vector<qint64> m_walkedSeqs;
    quint64 m_walkGeneration = 0; // of the walked rows' first, before the count
    // Rows found beyond the walked ones, by row, while counted.
    std::map<int, qint64> m_knownSeqs;
    std::optional<KeyOrderSql> m_order;
    // The rows of a small view, read with its keys; dropped at any write.
    std::vector<std::vector<Value>> m_rows;
    quint64 m_seenGeneration = 0;
    quint64 m_seenOutsideWrites = 0;
    std::optional<std::vector<Value>> m_master;
    std::optional<std::vector<Value>> m_rangeStart;
    std::optional<std::vector<Value>> m_rangeEnd;
    // The record being edited as it was read, while the edit lasts.
    qint64 m_editSeq = -1;
    std::vector<Value> m_editStored;
    quint64 m_editGeneration = 0;
};

} // namespace db
