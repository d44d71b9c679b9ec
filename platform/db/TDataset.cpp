/*
 * Drives a cursor supplied by a derived class through browsing, editing and inserting. A move ends
 * the pending edit, syncs the view and lets LoadRow fill m_current; fields read through m_active,
 * which ReadRow, ReadRecord and CalculateFields point at another record for a while. State and
 * position are settled first, the links are told next, and an error kept from OnCalcFields is
 * thrown after that. Fields, record values and m_fileRequired share one index. Cached rows are
 * keyed by row number, so changes to the view clear them.
 */
#include "db/TDataset.h"

#include "db/TDataLink.h"
#include "db/TDataSource.h"
#include "db/TField.h"
#include "rtl/Exceptions.h"

#include <algorithm>

namespace db {
namespace {

// FieldValue returns a reference, so the null it hands out has to outlive the call.
const Value NullValue;

// Rows a grid has read lately; kept small so memory does not grow with the moves.
constexpr size_t RowCacheLimit = 512;

[[noreturn]] void Calculating()
{
    throw rtl::EDatabaseError(
        QStringLiteral("Cannot perform this operation while calculating fields"));
}

[[noreturn]] void NotEditing()
{
    throw rtl::EDatabaseError(QStringLiteral("Dataset not in edit or insert mode"));
}

void Rethrow(const std::exception_ptr& error)
{
    if (error)
        std::rethrow_exception(error);
}

} // namespace

TDataset::TDataset() = default;

// Data sources and persistent fields are not owned and may live longer, so their pointers back to
// this dataset are cleared. CursorClose is not called from here: the derived part is already
// destroyed, and the call could not reach its override.
TDataset::~TDataset()
{
    for (TDataSource* source : m_sources)
        source->DataSetGone();
    for (TField* field : m_persistentFields)
        field->m_dataset = nullptr;
    m_dynamicFields.clear();
}

// ---- fields ----------------------------------------------------------------------------

void TDataset::RegisterField(TField* field)
{
    // While dynamic fields are in use, the open file's field list stays as it is; the new field
    // joins it at the next UnbindFields or BindFields.
    m_persistentFields.push_back(field);
    if (m_dynamicFields.empty()) {
        m_fields = m_persistentFields;
        ReindexFields();
        m_current.values.resize(m_fields.size());
        m_fileRequired.resize(m_fields.size(), false);
    }
}

void TDataset::UnregisterField(TField* field) noexcept
{
    std::erase(m_persistentFields, field);
    if (m_dynamicFields.empty()) {
        m_fields = m_persistentFields;
        ReindexFields();
        m_current.values.resize(m_fields.size());
        m_fileRequired.resize(m_fields.size(), false);
    }
}

void TDataset::ReindexFields()
{
    // Must run after each change to m_fields: m_index is the position under which a field finds
    // its value and its required flag. The count of calculated fields decides whether OnCalcFields
    // runs at all.
    m_calculatedCount = 0;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        m_fields[i]->m_index = int(i);
        if (m_fields[i]->Calculated())
            ++m_calculatedCount;
    }
}

void TDataset::BindFields(const TFieldDefs& fileDefs)
{
    // A field's index and its file column are different numbers. With file columns A, B, C and
    // persistent fields C, X (calculated), A, the indexes are 0, 1, 2 and the columns 2, -1, 0. An
    // error thrown halfway leaves some columns set; OpenDataset then calls UnbindFields, which
    // resets them.
    m_dynamicFields.clear();
    if (!m_persistentFields.empty()) {
        for (TField* field : m_persistentFields) {
            field->m_column = -1;
            if (field->Calculated())
                continue;
            const int column = fileDefs.IndexOf(field->FieldName());
            if (column < 0)
                throw rtl::EDatabaseError(
                    QStringLiteral("Field '%1' not found").arg(field->FieldName()));
            if (fileDefs.At(column).DataType() != field->DataType())
                throw rtl::EDatabaseError(
                    QStringLiteral("Type mismatch for field '%1'").arg(field->FieldName()));
            field->m_column = column;
        }
        m_fields = m_persistentFields;
    } else {
        m_fields.clear();
        for (int column = 0; column < fileDefs.Count(); ++column) {
            const TFieldDef& def = fileDefs.At(column);
            auto field = std::make_unique<TField>(TField::DynamicKey{}, *this, def.Name(),
                                                  def.DataType(), def.Size(), def.Required());
            field->m_column = column;
            m_fields.push_back(field.get());
            m_dynamicFields.push_back(std::move(field));
        }
    }
    ReindexFields();
    m_fileRequired.assign(m_fields.size(), false);
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i]->m_column >= 0)
            m_fileRequired[i] = fileDefs.At(m_fields[i]->m_column).Required();
    }
    // Gives the current record one null per field, so that LoadRow can write by index.
    m_current.values.assign(m_fields.size(), Value());
}

void TDataset::UnbindFields() noexcept
{
    for (TField* field : m_persistentFields)
        field->m_column = -1;
    // The list goes back to the persistent fields before the dynamic ones are destroyed, so
    // m_fields keeps no pointer to a destroyed field.
    m_fields = m_persistentFields;
    m_dynamicFields.clear();
    ReindexFields();
    m_fileRequired.assign(m_fields.size(), false);
    m_current.values.assign(m_fields.size(), Value());
}

int TDataset::ColumnOf(const TField& field) const
{
    return field.m_column;
}

TField& TDataset::FieldAt(int index) const
{
    if (index < 0 || index >= NumberOfFields())
        throw rtl::EDatabaseError(QStringLiteral("Field index out of range"));
    return *m_fields[size_t(index)];
}

TField* TDataset::FindField(const QString& fieldName) const
{
    // The first match wins when two names differ only in case.
    for (TField* field : m_fields) {
        if (field->FieldName().compare(fieldName, Qt::CaseInsensitive) == 0)
            return field;
    }
    return nullptr;
}

TField& TDataset::FieldByName(const QString& fieldName) const
{
    if (TField* field = FindField(fieldName))
        return *field;
    throw rtl::EDatabaseError(QStringLiteral("Field '%1' not found").arg(fieldName));
}

const Value& TDataset::FieldValue(const TField& field) const
{
    const int index = field.m_index;
    // A closed dataset, or a field without a place in the active record, reads as null instead of
    // raising an error.
    if (!Active() || index < 0 || size_t(index) >= m_active->values.size())
        return NullValue;
    // A row read for a grid or a list converts its fields when they are first read.
    if (!m_active->pending.empty() && m_active->pending[size_t(index)])
        const_cast<TDataset*>(this)->CursorFillPending(*m_active, index);
    return m_active->values[size_t(index)];
}

void TDataset::SetFieldValue(TField& field, Value value)
{
    const size_t index = size_t(field.m_index);
    // Inside OnCalcFields the value goes into whichever record is being computed, which may be a
    // grid row. It neither marks the record modified nor notifies the links.
    if (m_state == dsCalcFields) {
        if (!field.Calculated())
            throw rtl::EDatabaseError(
                QStringLiteral("Field '%1' cannot be modified").arg(field.DisplayLabel()));
        m_active->values[index] = std::move(value);
        return;
    }
    if (!Editing())
        NotEditing();
    // Within ReadRow the fields show another row, while a write would land in the record being
    // edited.
    if (m_active != &m_current)
        throw rtl::EDatabaseError(
            QStringLiteral("Field '%1' cannot be modified while another row is read")
                .arg(field.DisplayLabel()));
    m_current.values[index] = std::move(value);
    std::exception_ptr calcError;
    // Only a stored field triggers recalculation and counts as a change. A calculated field set
    // during editing keeps its value until the next stored field is set, since CalculateFields
    // blanks it then.
    const bool recalculate = !field.Calculated() && HasCalculatedFields();
    if (!field.Calculated())
        m_modified = true;
    // The value is already stored, so an OnCalcFields error waits until the links have been told
    // about it.
    if (recalculate)
        calcError = CalculateFields(m_current);
    NotifyRecordChanged(&field);
    if (recalculate) {
        for (TField* f : m_fields) {
            if (f->Calculated())
                NotifyRecordChanged(f);
        }
    }
    Rethrow(calcError);
}

std::exception_ptr TDataset::CalculateFields(Record& record)
{
    if (!HasCalculatedFields())
        return nullptr;
    // Blanked first, so a field the handler leaves unset reads as null and does not keep the
    // result of an earlier calculation.
    for (TField* field : m_fields) {
        if (field->Calculated())
            record.values[size_t(field->m_index)] = Value();
    }
    if (!OnCalcFields)
        return nullptr;
    // The handler can run while browsing, editing or inserting, and for a row other than the
    // current one, so both the state and the active record are put back afterwards, even when it
    // throws.
    const TDataSetState state = m_state;
    Record* const active = m_active;
    // Active() stays true in this state, so the handler can read fields, while Editing() is false
    // and CheckNotCalculating refuses moves and edits.
    m_state = dsCalcFields;
    m_active = &record;
    std::exception_ptr error;
    try {
        OnCalcFields(*this);
    } catch (...) {
        error = std::current_exception();
    }
    m_state = state;
    m_active = active;
    return error;
}

// ---- open and close --------------------------------------------------------------------

void TDataset::CheckActive() const
{
    if (!Active())
        throw rtl::EDatabaseError(
            QStringLiteral("Cannot perform this operation on a closed dataset"));
}

void TDataset::CheckNotCalculating() const
{
    // An OnCalcFields handler that closed or moved its own table would leave the read it runs
    // in without a record behind it.
    if (m_state == dsCalcFields)
        Calculating();
}

void TDataset::CheckInactive() const
{
    if (Active())
        throw rtl::EDatabaseError(
            QStringLiteral("Cannot perform this operation on an open dataset"));
}

void TDataset::OpenDataset()
{
    if (Active())
        return;
    // A failed open, for instance a persistent field missing in the file, is undone completely
    // before the error goes on. CursorClose must therefore cope with a cursor that was only partly
    // opened.
    try {
        CursorOpen();
    } catch (...) {
        CursorClose();
        UnbindFields();
        throw;
    }
    // From here on the dataset counts as open. An OnCalcFields error for the first record leaves
    // it open, but AfterOpen does not run.
    m_state = dsBrowse;
    m_modified = false;
    ClearRowCache();
    const bool any = CursorHasRows();
    // A non-empty view opens on row 0 with only m_bof set; an empty one has both flags set and row
    // -1.
    m_bof = true;
    m_eof = !any;
    const std::exception_ptr calcError = LoadRow(any ? 0 : -1);
    Notify(Notice::ActiveChanged);
    Rethrow(calcError);
    if (AfterOpen)
        AfterOpen(*this);
}

void TDataset::CloseDataset()
{
    if (!Active())
        return;
    CheckNotCalculating();
    if (BeforeClose)
        BeforeClose(*this);
    // The handler may have closed the dataset itself.
    if (!Active())
        return;
    CloseCursorQuietly();
    // The links hear of the close before the fields are unbound, so dynamic fields still exist
    // during their callbacks, though they already read as null.
    Notify(Notice::ActiveChanged);
    UnbindFields();
}

void TDataset::CloseCursorQuietly() noexcept
{
    // The state goes inactive first, so field reads return null while the cursor is being closed.
    // Nothing here may throw, and no link is told; that is left to the caller.
    m_state = dsInactive;
    m_modified = false;
    m_row = -1;
    m_bof = m_eof = true;
    m_active = &m_current;
    ClearRowCache();
    CursorClose();
    for (Value& v : m_current.values)
        v = Value();
}

// ---- moving ----------------------------------------------------------------------------

void TDataset::SyncView()
{
    CheckNotCalculating();
    // CursorSync works on a copy, and m_row takes it over only when the view was read again. The
    // values in m_current are not reloaded here; that is up to the caller.
    int row = m_row;
    if (CursorSync(row, false)) {
        ClearRowCache();
        m_row = row;
    }
}

std::exception_ptr TDataset::LoadRow(int row)
{
    m_row = row;
    // Row -1 stands for no record: the values become null and OnCalcFields does not run.
    if (row < 0) {
        for (Value& v : m_current.values)
            v = Value();
        return nullptr;
    }
    CursorReadRow(row, m_current);
    return CalculateFields(m_current);
}

void TDataset::Move(int row, bool bof, bool eof)
{
    CheckNotCalculating();
    // The flags are set before the load, so OnCalcFields and the links see the new position. When
    // the handler fails, the move still stands and the error follows it.
    m_bof = bof;
    m_eof = eof;
    const std::exception_ptr calcError = LoadRow(row);
    Notify(Notice::RecordMoved);
    Rethrow(calcError);
}

void TDataset::EndPendingEdit()
{
    CheckNotCalculating();
    if (!Editing())
        return;
    // The controls hand over first, because what they hold may be the only change and decides
    // m_modified. If the save fails, for instance on a required field, the error stops the move
    // and the record stays pending.
    UpdateRecord();
    if (m_modified)
        PostPending();
    else
        DropPending();
}

void TDataset::GoToFirst()
{
    CheckActive();
    EndPendingEdit();
    SyncView();
    // Counted after the sync, which may have added or removed rows. The same order holds for the
    // other moves.
    const int count = CursorRowCount();
    Move(count > 0 ? 0 : -1, true, count == 0);
}

void TDataset::GoToLast()
{
    CheckActive();
    EndPendingEdit();
    SyncView();
    const int count = CursorRowCount();
    // In an empty view count - 1 gives -1, the row number for no record.
    Move(count - 1, count == 0, true);
}

void TDataset::GoToNext()
{
    CheckActive();
    EndPendingEdit();
    SyncView();
    const int count = CursorRowCount();
    // With 3 rows, a step from row 1 loads row 2 and leaves m_eof false, so a loop until AtEnd
    // still handles the last record. The next step finds 3 < 3 false and sets m_eof while row 2
    // stays current; a further one does nothing.
    if (m_row + 1 < count) {
        Move(m_row + 1, false, false);
    } else if (!m_eof) {
        m_eof = true;
        m_bof = count == 0;
        Notify(Notice::RecordMoved);
    }
}

void TDataset::GoToPrior()
{
    CheckActive();
    EndPendingEdit();
    SyncView();
    const int count = CursorRowCount();
    if (m_row > 0 && m_row - 1 < count) {
        Move(m_row - 1, false, false);
    } else if (!m_bof) {
        m_bof = true;
        m_eof = count == 0;
        Notify(Notice::RecordMoved);
    }
}

bool TDataset::IsEmpty() const
{
    // Judged by the flags and not by a count, so a new record pending in an empty view makes this
    // false: StartNewRecord clears both.
    return m_bof && m_eof;
}

void TDataset::MoveToRow(int row)
{
    CheckActive();
    EndPendingEdit();
    SyncView();
    const int count = CursorRowCount();
    if (count == 0) {
        Move(-1, true, true);
        return;
    }
    // A row beyond the end shows the last one: 12 in a view of 5 becomes 4. Neither flag is set,
    // even on the first or last row.
    Move(std::clamp(row, 0, count - 1), false, false);
}

void TDataset::MoveToFoundRow(int row)
{
    // Does not sync, since that could shift the rows and make the found number point at another
    // record.
    const int count = CursorRowCount();
    Move(count > 0 ? std::clamp(row, 0, count - 1) : -1, count == 0, count == 0);
}

void TDataset::MoveToEnd()
{
    const int count = CursorRowCount();
    Move(count - 1, count == 0, true);
}

void TDataset::ViewChanged(int row)
{
    CheckNotCalculating();
    ClearRowCache();
    // A view that knows the row is there need not count its records.
    if (row < 0 || !CursorHasRow(row)) {
        const int count = CursorRowCount();
        row = count > 0 ? std::clamp(row, 0, count - 1) : -1;
    }
    // Row 0 sets m_bof only and row -1 sets both flags. A last row does not set m_eof.
    m_bof = row <= 0;
    m_eof = row < 0;
    const std::exception_ptr calcError = LoadRow(row);
    Notify(Notice::DataSetChanged);
    Rethrow(calcError);
}

void TDataset::Refresh()
{
    CheckActive();
    CheckNotCalculating();
    EndPendingEdit();
    // The forced sync corrects row for the record's new place. Its result is not needed, because
    // ViewChanged clears the cache and loads the row in either case.
    int row = m_row;
    CursorSync(row, true);
    ViewChanged(row);
}

// ---- editing ---------------------------------------------------------------------------

void TDataset::UpdateRecord()
{
    if (!Editing())
        NotEditing();
    // Each link writes into its fields through SetFieldValue, so m_modified is up to date
    // afterwards. An exception from a link ends the walk and leaves the record pending.
    ForEachLink([](TDataLink* link) { link->UpdateData(); });
}

void TDataset::StartEdit()
{
    CheckActive();
    CheckNotCalculating();
    if (Editing())
        return;
    SyncView();
    if (CursorRowCount() == 0) {
        StartNewRecord(true);
        return;
    }
    // The edit starts from what the file holds now.
    CursorReadForEdit(m_row, m_current);
    // Set only after the read has worked, so a failed read leaves the dataset browsing.
    m_state = dsEdit;
    m_modified = false;
    const std::exception_ptr calcError = CalculateFields(m_current);
    Notify(Notice::StateChanged);
    NotifyRecordChanged(nullptr);
    Rethrow(calcError);
}

void TDataset::StartAppend()
{
    StartNewRecord(true);
}

void TDataset::StartInsert()
{
    StartNewRecord(false);
}

void TDataset::StartNewRecord(bool append)
{
    CheckActive();
    CheckNotCalculating();
    EndPendingEdit();
    SyncView();
    const int count = CursorRowCount();
    // Remembered for DropPending, since m_row is about to become the new record's place.
    m_rowBeforeInsert = m_row;
    for (Value& v : m_current.values)
        v = Value();
    CursorInitRecord(m_current);
    // With 5 rows and row 2 current, an append is shown at row 5 and an insert at row 2, pushing
    // the old row 2 down to 3. In an empty view m_row is -1, so an insert goes to row 0.
    m_row = append ? count : std::max(m_row, 0);
    m_state = dsInsert;
    m_modified = false;
    m_bof = m_eof = false;
    ClearRowCache();
    // OnCalcFields has not run for the new record yet: its calculated fields stay null until a
    // stored field is set.
    Notify(Notice::StateChanged);
    Notify(Notice::DataSetChanged);
    if (OnNewRecord) {
        try {
            OnNewRecord(*this);
        } catch (...) {
            // The handler may have saved or cancelled the record before it failed; then nothing is
            // left to drop.
            if (m_state == dsInsert)
                DropPending();
            throw;
        }
        // The handler may have dropped the record itself.
        if (m_state != dsInsert)
            return;
        // Fields set by the handler raised this flag. Without the reset, moving away from an
        // untouched new record would save it instead of dropping it.
        m_modified = false;
        NotifyRecordChanged(nullptr);
    }
}

void TDataset::SaveRecord()
{
    CheckActive();
    CheckNotCalculating();
    UpdateRecord();
    PostPending();
}

void TDataset::PostPending()
{
    // Checked before anything is written or any state changes, so the record stays pending for the
    // user to complete. A field is required when either its own design or the file's definition
    // says so.
    for (TField* field : m_fields) {
        if (field->Calculated())
            continue;
        const bool required = field->Required() || m_fileRequired[size_t(field->m_index)];
        if (required && IsNullValue(m_current.values[size_t(field->m_index)]))
            throw rtl::EDatabaseError(
                QStringLiteral("Field '%1' must have a value").arg(field->DisplayLabel()));
    }
    // Taken now because m_state changes below, while the choice of row still depends on it.
    const bool inserting = m_state == dsInsert;
    // Writes are held only when a handler is there to add to them. The hold has to begin before
    // CursorPost for the save to be part of it.
    const std::unique_ptr<HeldWrites> held = AfterPost ? CursorHoldWrites() : nullptr;
    const PostResult result = CursorPost(m_current, inserting, inserting ? -1 : m_row);
    // Reached only when the post succeeded; after an error the edit or insert is still pending.
    m_state = dsBrowse;
    m_modified = false;
    ClearRowCache();
    const int count = CursorRowCount();
    int row = result.row;
    // The saved key may lie outside the view, for example outside a range. A new record then
    // yields to the row at its place: appended at row 4 of a view that still counts 4, it gives
    // way to row 3. An edited one uses the row the cursor named.
    if (!result.inView)
        row = count > 0 ? std::clamp(inserting ? m_row : row, 0, count - 1) : -1;
    m_bof = count == 0;
    m_eof = count == 0;
    const std::exception_ptr calcError = LoadRow(row);
    Notify(Notice::StateChanged);
    Notify(Notice::DataSetChanged);
    // An OnCalcFields error ends the method here: AfterPost does not run and held is released
    // without Commit.
    Rethrow(calcError);
    // The state is dsBrowse again, so the handler can edit and save the same record.
    if (AfterPost)
        AfterPost(*this);
    if (held) {
        try {
            held->Commit();
        } catch (...) {
            // Nothing of the save was stored: the view shows the file as it is.
            if (Active() && !Editing()) {
                // An error while reading the view again is swallowed, so that the throw below
                // passes on the one from Commit.
                try {
                    int row = m_row;
                    CursorSync(row, true);
                    ViewChanged(row);
                } catch (...) {
                }
            }
            throw;
        }
    }
}

void TDataset::CancelRecord()
{
    CheckNotCalculating();
    if (!Editing())
        return;
    // The controls are not asked for their contents, so what was typed but not handed over is lost
    // too.
    DropPending();
}

void TDataset::DropPending()
{
    const bool inserting = m_state == dsInsert;
    m_state = dsBrowse;
    m_modified = false;
    ClearRowCache();
    const int count = CursorRowCount();
    // An append started from row 2 of 5 goes back to row 2, not to its own row 5. A dropped edit
    // keeps its row, and LoadRow replaces the typed values with those of the file.
    int row = inserting ? m_rowBeforeInsert : m_row;
    row = count > 0 ? std::clamp(row, 0, count - 1) : -1;
    m_bof = m_eof = count == 0;
    const std::exception_ptr calcError = LoadRow(row);
    Notify(Notice::StateChanged);
    Notify(Notice::DataSetChanged);
    Rethrow(calcError);
}

void TDataset::DeleteCurrentRecord()
{
    CheckActive();
    CheckNotCalculating();
    if (m_state == dsInsert) {
        if (BeforeDelete)
            BeforeDelete(*this);
        // BeforeDelete may have saved or cancelled the new record. In that case nothing more is
        // removed.
        if (m_state == dsInsert)
            DropPending();
        return;
    }
    // No catching up with other datasets' writes first: that could put another record in the
    // place of the one shown, and that one would go instead.
    if (m_row < 0 || CursorRowCount() == 0)
        throw rtl::EDatabaseError(
            QStringLiteral("Cannot perform this operation on an empty dataset"));
    if (BeforeDelete) {
        // The handler sees the record as the file holds it: what was typed goes with it.
        if (m_state == dsEdit)
            DropPending();
        BeforeDelete(*this);
        // The handler may have closed the dataset or removed the last record. Nothing is left to
        // delete then, and that is no error.
        if (!Active() || m_row < 0 || CursorRowCount() == 0)
            return;
    }
    // Still dsEdit when no BeforeDelete is bound, or when the handler began an edit. The links
    // need the state notice only in these cases.
    const bool wasEditing = m_state == dsEdit;
    // State and cache are touched only after the delete has worked, so an error leaves the record
    // current as it was.
    const int row = CursorDelete(m_row);
    m_state = dsBrowse;
    m_modified = false;
    ClearRowCache();
    const int count = CursorRowCount();
    m_bof = m_eof = count == 0;
    // If the cursor names row 4 and only 4 records are left, row 3 is shown.
    const std::exception_ptr calcError = LoadRow(count > 0 ? std::clamp(row, 0, count - 1) : -1);
    if (wasEditing)
        Notify(Notice::StateChanged);
    Notify(Notice::DataSetChanged);
    Rethrow(calcError);
}

// ---- rows for grids --------------------------------------------------------------------

int TDataset::RecordCount()
{
    return Active() ? CursorRowCount() : 0;
}

int TDataset::RowCount()
{
    // The cursor does not count the pending new record, so it is added here.
    return RecordCount() + (m_state == dsInsert ? 1 : 0);
}

void TDataset::ReadRow(int row, const std::function<void()>& read)
{
    CheckActive();
    Record* record = nullptr;
    const bool inserting = m_state == dsInsert;
    // The current row comes from m_current, so a grid shows unsaved changes, or the new record
    // itself while inserting.
    if (row == m_row && row >= 0) {
        record = &m_current;
    } else {
        // Turns a shown row into a cursor row. With a new record at row 2, rows 0 and 1 stay the
        // same, row 2 was handled above, and row 3 is the cursor's row 2.
        const int cursorRow = inserting && row > m_row ? row - 1 : row;
        const int count = CursorRowCount();
        if (cursorRow < 0 || cursorRow >= count)
            throw rtl::EDatabaseError(QStringLiteral("Row %1 is not in the view").arg(row));
        auto it = m_rowCache.find(cursorRow);
        if (it == m_rowCache.end()) {
            // Emptied as a whole at 512 rows; rows still wanted are simply read again.
            if (m_rowCache.size() >= RowCacheLimit)
                m_rowCache.clear();
            Record fresh;
            fresh.values.assign(m_fields.size(), Value());
            fresh.row = cursorRow;
            CursorReadRowDeferred(cursorRow, fresh);
            // Calculated before the row enters the cache, so a row whose handler failed is not
            // kept. Pending fields the handler reads are converted on the way, because fresh is
            // the active record at that moment.
            Rethrow(CalculateFields(fresh));
            it = m_rowCache.emplace(cursorRow, std::move(fresh)).first;
        }
        record = &it->second;
    }
    // Reads can be nested, so the row shown before comes back and not simply m_current.
    Record* const active = m_active;
    m_active = record;
    // A row whose fields were not all read is not kept: the cursor's statement stays on it
    // only during this read.
    const int cachedRow = record == &m_current ? -1 : record->row;
    const auto forgetUnfinished = [&] {
        // Looked up again by number, because the cache may have changed while read() ran.
        const auto it = cachedRow < 0 ? m_rowCache.end() : m_rowCache.find(cachedRow);
        if (it != m_rowCache.end()
            && std::find(it->second.pending.begin(), it->second.pending.end(), 1)
                   != it->second.pending.end())
            m_rowCache.erase(it);
    };
    try {
        read();
    } catch (...) {
        m_active = active;
        forgetUnfinished();
        throw;
    }
    m_active = active;
    forgetUnfinished();
}

void TDataset::ReadRecord(Record& record, const std::function<void()>& read)
{
    // The record belongs to the caller and does not enter the row cache. An OnCalcFields error is
    // thrown before read() runs.
    Rethrow(CalculateFields(record));
    Record* const active = m_active;
    m_active = &record;
    try {
        read();
    } catch (...) {
        m_active = active;
        throw;
    }
    m_active = active;
}

// ---- telling the data sources ----------------------------------------------------------

void TDataset::AttachSource(TDataSource* source)
{
    // A source is listed once, so its links hear each notice a single time.
    if (std::find(m_sources.begin(), m_sources.end(), source) == m_sources.end())
        m_sources.push_back(source);
}

void TDataset::DetachSource(TDataSource* source) noexcept
{
    std::erase(m_sources, source);
}

template <typename F>
void TDataset::ForEachLink(F f)
{
    // A callback may attach or detach links and sources: walk copies, skip what went away.
    const std::vector<TDataSource*> sources = m_sources;
    for (TDataSource* source : sources) {
        if (std::find(m_sources.begin(), m_sources.end(), source) == m_sources.end())
            continue;
        const std::vector<TDataLink*> links = source->m_links;
        for (TDataLink* link : links) {
            // A callback may have given the source another dataset; its remaining links no longer
            // show this one.
            if (source->m_dataSet != this)
                break;
            if (std::find(source->m_links.begin(), source->m_links.end(), link)
                != source->m_links.end())
                f(link);
        }
    }
}

void TDataset::Notify(Notice notice)
{
    // An exception from a callback ends the walk, so the links after it do not get this notice.
    ForEachLink([notice](TDataLink* link) {
        switch (notice) {
        case Notice::ActiveChanged:
            link->ActiveChanged();
            break;
        case Notice::DataSetChanged:
            link->DataSetChanged();
            break;
        case Notice::RecordMoved:
            link->RecordMoved();
            break;
        case Notice::StateChanged:
            link->StateChanged();
            break;
        case Notice::LayoutChanged:
            link->LayoutChanged();
            break;
        }
    });
}

void TDataset::NotifyLayoutChanged()
{
    Notify(Notice::LayoutChanged);
}

void TDataset::NotifyRecordChanged(TField* field)
{
    ForEachLink([field](TDataLink* link) { link->RecordChanged(field); });
}

} // namespace db
