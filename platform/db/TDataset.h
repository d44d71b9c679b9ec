#pragma once
// A dataset: a cursor over the records of a view, its fields, the record being edited or
// inserted, the events the owning form binds, and the data sources that show it.
//
// A move or search first ends a pending edit or insert: the data-aware controls hand over what
// they hold, then a changed record is saved and an unchanged one dropped. Errors are
// rtl::EDatabaseError with the texts the program expects.
#include "db/TFieldDefs.h"
#include "db/Types.h"
#include "db/Value.h"

#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace db {

class TDataSource;
class TDataLink;
// Writes held from a save to the end of its AfterPost handler, stored together: the handler
// completes the record (a household's number) in the same step. Commit() stores them; left
// without it (the handler failed), they are stored as far as they went.
class HeldWrites {
public:
    virtual ~HeldWrites() = default;
    virtual void Commit() = 0;
};

class TDataset;
class TField;

// The handler slots of a dataset's events, bound by the owning form:
//   Table1.AfterPost = [this](db::TDataset& dataSet) { Table1AfterPost(dataSet); };
using TDatasetEvent = std::function<void(TDataset&)>;

class TDataset {
public:
    TDataset(const TDataset&) = delete;
    TDataset& operator=(const TDataset&) = delete;
    // Closes without running BeforeClose or telling anyone: the program is ending.
    virtual ~TDataset();

    // Runs while the table is still open, before a pending edit is dropped: a handler that
    // wants the record kept saves it here.
    TDatasetEvent BeforeClose;
    TDatasetEvent AfterOpen;
    // Runs after each save, with the saved record current.
    TDatasetEvent AfterPost;
    // Runs before a delete with the record it removes current (while editing, as the file
    // holds it; while inserting, the new record as typed so far). An error keeps the record
    // (rtl::EAbort stops it without an error box).
    TDatasetEvent BeforeDelete;
    // Runs when a new record has been started, before the user types anything; what it sets
    // does not count as a change.
    TDatasetEvent OnNewRecord;
    // Runs for every record read, when a record is put into editing, and after each change of
    // a stored field while a record is edited or inserted; only while the dataset has
    // calculated fields. It may write calculated fields only.
    TDatasetEvent OnCalcFields;

    void OpenDataset();
    // Runs BeforeClose, then drops what is still pending. A range ends; the index choice and a
    // master link stay.
    void CloseDataset();
    bool Active() const { return m_state != dsInactive; }
    TDataSetState State() const { return m_state; }
    bool Editing() const { return m_state == dsEdit || m_state == dsInsert; }

    void GoToFirst();
    void GoToLast();
    // One record on; at the last record it sets AtEnd instead of moving.
    void GoToNext();
    // One record back; at the first record it sets AtBeginning instead of moving.
    void GoToPrior();
    bool AtBeginning() const { return m_bof; }
    bool AtEnd() const { return m_eof; }
    bool IsEmpty() const;

    // Puts the current record into editing; does nothing while editing or inserting. On an
    // empty view it starts a new record instead.
    void StartEdit();
    // A new record shown behind the last one / before the current one.
    void StartAppend();
    void StartInsert();
    // Takes over what the data-aware controls hold, checks required fields ("Field '%s' must
    // have a value": the record stays in editing and AfterPost does not run), stores the record
    // in its own committed transaction, makes it current and runs AfterPost.
    void SaveRecord();
    // Drops the pending edit or insert; does nothing otherwise.
    void CancelRecord();
    // Deletes the current record, or drops the pending one while inserting.
    void DeleteCurrentRecord();
    // True once a stored field of the pending record has been set.
    bool Modified() const { return m_modified; }
    // Reads the view again from the file, keeping the current record where it still shows.
    void Refresh();

    int NumberOfFields() const { return static_cast<int>(m_fields.size()); }
    TField& FieldAt(int index) const;
    // Compared without regard to case; FieldByName raises "Field '%s' not found".
    TField* FindField(const QString& fieldName) const;
    TField& FieldByName(const QString& fieldName) const;
    // The file's field definitions, read when the table opens; what BuildTable makes.
    TFieldDefs& FieldDefinitions() { return m_fieldDefs; }
    const TFieldDefs& FieldDefinitions() const { return m_fieldDefs; }

    // For data-aware grids: rows are numbered from 0 in view order; while inserting, the new
    // record is one more row, at CurrentRow(). All cost O(1) or one read.
    int RecordCount();
    int RowCount();
    // -1 when the view is empty.
    int CurrentRow() const { return m_row; }
    // Makes that row current (ending a pending edit first).
    void MoveToRow(int row);
    // Runs read() with the fields showing that row, calculated fields included, without
    // moving the cursor. read() must only read.
    void ReadRow(int row, const std::function<void()>& read);

protected:
    TDataset();

    // What a table cursor supplies. Rows are numbered in the cursor's view without the
    // pending new record.
    struct Record {
        std::vector<Value> values; // one per field, in field order
        // A row read for a grid or a list may leave its stored fields to be converted when
        // first read: nonzero for each such field, empty when every value is there.
        std::vector<char> pending;
        int row = -1;
        // The cursor's mark of the file's state when the row was read.
        quint64 readAt = 0;
    };
    // Opens the file, reads the field definitions (then calls BindFields) and builds the view.
    virtual void CursorOpen() = 0;
    virtual void CursorClose() noexcept = 0;
    virtual int CursorRowCount() = 0;
    // Whether the view has a record, or that row; a cursor may know it without counting them.
    virtual bool CursorHasRows() { return CursorRowCount() > 0; }
    virtual bool CursorHasRow(int row) { return row >= 0 && row < CursorRowCount(); }
    // The stored fields' values of a row; calculated fields stay empty.
    virtual void CursorReadRow(int row, Record& record) = 0;
    // The row read for editing: a cursor may remember it, to find at the save whether
    // another dataset changed the record in between.
    virtual void CursorReadForEdit(int row, Record& record) { CursorReadRow(row, record); }
    // As CursorReadRow, but a cursor may leave fields pending (see Record); CursorFillPending
    // then gives the field its value (and may give others theirs).
    virtual void CursorReadRowDeferred(int row, Record& record) { CursorReadRow(row, record); }
    virtual void CursorFillPending(Record& record, int field)
    {
        (void)field;
        record.pending.clear();
    }
    struct PostResult {
        int row;     // where the record is now, or the row to show when it left the view
        bool inView; // false when its key took it out of the view
    };
    virtual PostResult CursorPost(const Record& record, bool inserting, int row) = 0;
    // Returns the row to show afterwards (-1 when the view is empty).
    virtual int CursorDelete(int row) = 0;
    // The values a new record starts with (a detail's master values).
    virtual void CursorInitRecord(Record& record) { (void)record; }
    // Brings the view up to date after changes made through another dataset on the same file
    // (or always, with force); returns true, and the current row's new place, when it read.
    virtual bool CursorSync(int& row, bool force) = 0;
    // Writes held from a save to the end of its AfterPost handler (see HeldWrites).
    virtual std::unique_ptr<HeldWrites> CursorHoldWrites() { return nullptr; }
    // Runs read() with the fields showing a record that is no row of the view's.
    void ReadRecord(Record& record, const std::function<void()>& read);

    // Makes the fields of the open file: the persistent ones matched by name, or fields made
    // from the definitions when the form declares none.
    void BindFields(const TFieldDefs& fileDefs);
    int ColumnOf(const TField& field) const;

    void CheckActive() const;
    void CheckInactive() const;
    // Refuses while OnCalcFields runs: the handler may not close, move or change its table.
    void CheckNotCalculating() const;
    // Ends a pending edit or insert as a move does.
    void EndPendingEdit();
    // Catches up with writes made through another dataset on the same file.
    void SyncView();
    // The cursor's view changed (index, range, master values): shows row afresh.
    void ViewChanged(int row);
    // A search found row: it becomes current, as after a move.
    void MoveToFoundRow(int row);
    // The last row current with AtEnd set, as after a walk to the end.
    void MoveToEnd();
    // Tells every data source's links.
    void NotifyLayoutChanged();
    void NotifyRecordChanged(TField* field);

private:
    friend class TField;
    friend class TDataSource;

    const Value& FieldValue(const TField& field) const;
    void SetFieldValue(TField& field, Value value);
    void RegisterField(TField* field);
    void UnregisterField(TField* field) noexcept;
    void AttachSource(TDataSource* source);
    void DetachSource(TDataSource* source) noexcept;

    void UpdateRecord();
    void PostPending();
    void DropPending();
    void StartNewRecord(bool append);
    void Move(int row, bool bof, bool eof);
    // Reads row into the current record and computes its calculated fields; an error of
    // OnCalcFields comes back rather than undoing the read.
    [[nodiscard]] std::exception_ptr LoadRow(int row);
    [[nodiscard]] std::exception_ptr CalculateFields(Record& record);
    void UnbindFields() noexcept;
    void ReindexFields();
    void ClearRowCache() { m_rowCache.clear(); }
    bool HasCalculatedFields() const { return m_calculatedCount > 0; }
    void CloseCursorQuietly() noexcept;

    enum class Notice { ActiveChanged, DataSetChanged, RecordMoved, StateChanged, LayoutChanged };
    void Notify(Notice notice);
    template <typename F>
    void ForEachLink(F f);

    TDataSetState m_state = dsInactive;
    bool m_bof = true;
    bool m_eof = true;
    bool m_modified = false;
    int m_row = -1;
    int m_rowBeforeInsert = -1;
    Record m_current;
    // The record fields read from: the current one, or a row inside ReadRow / OnCalcFields.
    Record* m_active = &m_current;
    std::unordered_map<int, Record> m_rowCache;
    std::vector<TField*> m_persistentFields;
    std::vector<std::unique_ptr<TField>> m_dynamicFields;
    std::vector<TField*> m_fields;
    // Per field: the file's definition requires a value.
    std::vector<bool> m_fileRequired;
    int m_calculatedCount = 0;
    TFieldDefs m_fieldDefs;
    std::vector<TDataSource*> m_sources;
};

} // namespace db
