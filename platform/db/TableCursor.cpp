#include "db/TableCursor.h"

#include "db/FieldValues.h"
#include "db/SqliteTransaction.h"
#include "rtl/Exceptions.h"

#include <sqlite3.h>

namespace db {

KeyLayout KeyLayout::For(const TIndexDef* index, const TFieldDefs& fileDefs)
{
    KeyLayout layout;
    if (!index)
        return layout;
    const FieldOrder order{index->Options().testFlag(ixDescending),
                           index->Options().testFlag(ixCaseInsensitive)};
    for (const QString& name : index->FieldNames()) {
        const int column = fileDefs.IndexOf(name);
        if (column < 0)
            throw rtl::EDatabaseError(QStringLiteral("Field '%1' not found").arg(name));
        layout.columns.push_back(column);
        layout.types.push_back(fileDefs.At(column).DataType());
        layout.order.push_back(order);
    }
    return layout;
}

TableCursor::TableCursor(std::shared_ptr<TableFile> file, std::vector<FieldSlot> fields,
                         KeyLayout layout)
    : m_file(std::move(file)), m_fields(std::move(fields)), m_layout(std::move(layout)),
      m_keys(m_layout.order)
{
    m_fieldOfColumn.assign(size_t(m_file->FieldDefs().Count()), -1);
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].column >= 0)
            m_fieldOfColumn[size_t(m_fields[i].column)] = int(i);
    }
    Prepare();
    LoadKeys();
}

TableCursor::~TableCursor()
{
    CloseWindow();
}

void TableCursor::CloseWindow() noexcept
{
    if (m_window) {
        m_file->RemoveReader(&*m_window);
        m_window.reset();
    }
    m_windowOpen = false;
}

bool TableCursor::ReadFromWindow(int row)
{
    if (m_rangeStart)
        return false;
    const bool continues = m_windowOpen && row == m_windowRow + 1
                           && m_windowGeneration == m_file->Generation()
                           && m_windowEpoch == m_file->ReaderEpoch();
    if (!continues) {
        if (row != 0)
            return false;
        const size_t masterCount = m_master ? m_master->size() : 0;
        if (!m_window || m_windowMasterCount != masterCount) {
            CloseWindow();
            const TFieldDefs& defs = m_file->FieldDefs();
            QStringList columns{QStringLiteral("_seq")};
            for (const FieldSlot& slot : m_fields) {
                if (slot.column >= 0)
                    columns << QuotedName(defs.At(slot.column).Name());
            }
            QStringList conditions;
            QStringList orderTerms;
            for (size_t f = 0; f < m_layout.columns.size(); ++f) {
                QString term = QuotedName(defs.At(m_layout.columns[f]).Name());
                if (m_layout.order[f].caseInsensitive)
                    term += QStringLiteral(" COLLATE NOCASE");
                if (f < masterCount)
                    conditions << QStringLiteral("%1 IS ?%2").arg(term).arg(f + 1);
                orderTerms << term + (m_layout.order[f].descending ? QStringLiteral(" DESC") : QString());
            }
            orderTerms << QStringLiteral("_seq");
            QString sql = QStringLiteral("SELECT %1 FROM records").arg(columns.join(u", "));
            if (!conditions.isEmpty())
                sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
            sql += QStringLiteral(" ORDER BY ") + orderTerms.join(u", ");
            m_window.emplace(m_file->Connection(), sql);
            m_file->AddReader(&*m_window);
            m_windowMasterCount = masterCount;
        }
        m_window->Reset();
        for (size_t f = 0; f < masterCount; ++f)
            m_window->Bind(int(f) + 1, (*m_master)[f]);
        m_windowOpen = true;
        m_windowGeneration = m_file->Generation();
        m_windowEpoch = m_file->ReaderEpoch();
    }
    // The statement's order is the index's; a row that is not the one the keys expect (a file
    // edited from outside) ends the stepping.
    if (!m_window->Step() || m_window->ColumnInteger(0) != SeqAt(row)) {
        m_window->Reset();
        m_windowOpen = false;
        return false;
    }
    m_windowRow = row;
    return true;
}

void TableCursor::FillFrom(const SqliteStatement& statement, int firstColumn,
                           std::vector<Value>& values) const
{
    int column = firstColumn;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].column < 0) {
            values[i] = Value();
            continue;
        }
        values[i] = FieldFromStored(m_fields[i].type, statement.ColumnValue(column));
        ++column;
    }
}

void TableCursor::Prepare()
{
    const TFieldDefs& defs = m_file->FieldDefs();
    QStringList columns;
    QStringList placeholders;
    QStringList assignments;
    for (const FieldSlot& slot : m_fields) {
        if (slot.column < 0)
            continue;
        const QString name = QuotedName(defs.At(slot.column).Name());
        columns << name;
        placeholders << QStringLiteral("?%1").arg(columns.size());
        assignments << QStringLiteral("%1 = ?%2").arg(name).arg(columns.size());
    }
    SqliteConnection& connection = m_file->Connection();
    const QString where = QStringLiteral(" WHERE _seq = ?%1").arg(columns.size() + 1);
    m_select.emplace(connection, QStringLiteral("SELECT %1 FROM records WHERE _seq = ?1")
                                     .arg(columns.isEmpty() ? QStringLiteral("1") : columns.join(u", ")));
    QStringList allColumns;
    for (const TFieldDef& def : defs)
        allColumns << QuotedName(def.Name());
    m_selectAll.emplace(connection, QStringLiteral("SELECT %1 FROM records WHERE _seq = ?1")
                                        .arg(allColumns.isEmpty() ? QStringLiteral("1")
                                                                  : allColumns.join(u", ")));
    if (columns.isEmpty()) {
        m_insert.emplace(connection, QStringLiteral("INSERT INTO records DEFAULT VALUES"));
    } else {
        m_insert.emplace(connection, QStringLiteral("INSERT INTO records (%1) VALUES (%2)")
                                         .arg(columns.join(u", "), placeholders.join(u", ")));
        m_update.emplace(connection,
                         QStringLiteral("UPDATE records SET %1").arg(assignments.join(u", ")) + where);
    }
    m_delete.emplace(connection, QStringLiteral("DELETE FROM records WHERE _seq = ?1"));
}

void TableCursor::LoadKeys()
{
    m_windowOpen = false;
    const TFieldDefs& defs = m_file->FieldDefs();
    QStringList keyColumns;
    QStringList orderTerms;
    for (size_t f = 0; f < m_layout.columns.size(); ++f) {
        const QString name = QuotedName(defs.At(m_layout.columns[f]).Name());
        keyColumns << name;
        QString term = name;
        if (m_layout.order[f].caseInsensitive)
            term += QStringLiteral(" COLLATE NOCASE");
        if (m_layout.order[f].descending)
            term += QStringLiteral(" DESC");
        orderTerms << term;
    }
    orderTerms << QStringLiteral("_seq");
    QString sql = QStringLiteral("SELECT _seq");
    for (const QString& column : keyColumns)
        sql += QStringLiteral(", ") + column;
    sql += QStringLiteral(" FROM records ORDER BY ") + orderTerms.join(u", ");

    // The generation before reading: a write that slips in makes the keys stale, not wrong.
    const quint64 generation = m_file->Generation();
    KeyIndex keys(m_layout.order);
    SqliteStatement statement(m_file->Connection(), sql);
    std::vector<Value> key(m_layout.columns.size());
    while (statement.Step()) {
        for (size_t f = 0; f < key.size(); ++f)
            key[f] = statement.ColumnValue(int(f) + 1);
        keys.Append(statement.ColumnInteger(0), key);
    }
    keys.EnsureSorted();
    m_keys = std::move(keys);
    m_seenGeneration = generation;
    ComputeBounds();
}

void TableCursor::Reload()
{
    LoadKeys();
}

void TableCursor::ComputeBounds()
{
    int lo = 0;
    int hi = m_keys.Size();
    if (m_master) {
        const int count = int(m_master->size());
        lo = m_keys.LowerBound(m_master->data(), count, lo, hi);
        hi = m_keys.UpperBound(m_master->data(), count, lo, hi);
    }
    if (m_rangeStart) {
        lo = std::max(lo, m_keys.LowerBound(m_rangeStart->data(), int(m_rangeStart->size()), 0,
                                            m_keys.Size()));
        hi = std::min(hi, m_keys.UpperBound(m_rangeEnd->data(), int(m_rangeEnd->size()), 0,
                                            m_keys.Size()));
    }
    m_lo = lo;
    m_hi = std::max(lo, hi);
}

void TableCursor::SetMasterValues(std::optional<std::vector<Value>> values)
{
    m_windowOpen = false;
    m_master = std::move(values);
    ComputeBounds();
}

void TableCursor::SetRange(std::vector<Value> start, std::vector<Value> end)
{
    m_rangeStart = std::move(start);
    m_rangeEnd = std::move(end);
    ComputeBounds();
}

void TableCursor::ClearRange()
{
    m_rangeStart.reset();
    m_rangeEnd.reset();
    ComputeBounds();
}

void TableCursor::ChangeLayout(KeyLayout layout, std::optional<std::vector<Value>> master)
{
    CloseWindow();
    m_layout = std::move(layout);
    m_master = std::move(master);
    m_rangeStart.reset();
    m_rangeEnd.reset();
    LoadKeys();
}

int TableCursor::RowOfSeq(qint64 seq) const
{
    for (int row = 0; row < Count(); ++row) {
        if (m_keys.SeqAt(m_lo + row) == seq)
            return row;
    }
    return -1;
}

void TableCursor::ReadRow(int row, std::vector<Value>& values)
{
    if (ReadFromWindow(row)) {
        FillFrom(*m_window, 1, values);
        return;
    }
    SqliteStatement& select = *m_select;
    StatementReset reset(select);
    select.BindInteger(1, SeqAt(row));
    if (select.Step()) {
        FillFrom(select, 0, values);
        return;
    }
    for (Value& v : values)
        v = Value();
}

void TableCursor::ReadRowForEdit(int row, std::vector<Value>& values)
{
    const qint64 seq = SeqAt(row);
    m_editStored = ReadStoredColumns(seq);
    m_editSeq = seq;
    m_editGeneration = m_file->Generation();
    for (size_t i = 0; i < m_fields.size(); ++i) {
        const int column = m_fields[i].column;
        values[i] = column < 0 ? Value() : FieldFromStored(m_fields[i].type, m_editStored[size_t(column)]);
    }
}

std::vector<Value> TableCursor::ReadStoredColumns(qint64 seq)
{
    SqliteStatement& select = *m_selectAll;
    StatementReset reset(select);
    select.BindInteger(1, seq);
    std::vector<Value> values(size_t(m_file->FieldDefs().Count()));
    if (select.Step()) {
        for (size_t c = 0; c < values.size(); ++c)
            values[c] = select.ColumnValue(int(c));
    }
    return values;
}

std::vector<Value> TableCursor::KeyOf(const std::vector<Value>& values, int oldPosition) const
{
    std::vector<Value> key(m_layout.columns.size());
    for (size_t f = 0; f < key.size(); ++f) {
        const int column = m_layout.columns[f];
        const int field = m_fieldOfColumn[size_t(column)];
        if (field >= 0)
            key[f] = StoredFromField(m_fields[size_t(field)].type, values[size_t(field)]);
        else if (oldPosition >= 0)
            key[f] = m_keys.KeyAt(oldPosition, int(f));
    }
    return key;
}

int TableCursor::Post(const std::vector<Value>& values, bool inserting, int row)
{
    if (IsStale()) {
        const qint64 seq = inserting || row < 0 ? -1 : SeqAt(row);
        LoadKeys();
        row = seq < 0 ? -1 : RowOfSeq(seq);
        if (!inserting && row < 0)
            throw rtl::EDatabaseError(
                QStringLiteral("The record is no longer in %1").arg(m_file->DosName()));
    }
    qint64 seq = inserting ? 0 : SeqAt(row);
    // Written over, another dataset's change since the edit began would be lost unseen.
    if (!inserting && seq == m_editSeq && m_editGeneration != m_file->Generation()
        && ReadStoredColumns(seq) != m_editStored)
        throw rtl::EDatabaseError(
            QStringLiteral("Couldn't perform the edit because another user changed the record"));
    m_file->ResetReaders();
    SqliteStatement& statement = inserting ? *m_insert : (m_update ? *m_update : *m_insert);
    if (inserting || m_update) {
        SqliteTransaction transaction(m_file->Connection());
        StatementReset reset(statement);
        int parameter = 1;
        for (size_t i = 0; i < m_fields.size(); ++i) {
            if (m_fields[i].column >= 0)
                statement.Bind(parameter++, StoredFromField(m_fields[i].type, values[i]));
        }
        if (!inserting)
            statement.BindInteger(parameter, seq);
        statement.Step();
        sqlite3* db = m_file->Connection().Handle();
        if (inserting)
            seq = sqlite3_last_insert_rowid(db);
        else if (sqlite3_changes(db) == 0)
            throw rtl::EDatabaseError(
                QStringLiteral("The record is no longer in %1").arg(m_file->DosName()));
        m_file->CheckEmptyKeys(seq);
        transaction.Commit();
    }
    m_editSeq = -1;
    m_editStored.clear();
    m_file->Changed();
    const int oldPosition = inserting ? -1 : m_lo + row;
    std::vector<Value> key = KeyOf(values, oldPosition);
    int position = oldPosition;
    // Most saves leave the key as it was: the record keeps its place.
    const bool sameKey = oldPosition >= 0 && m_keys.CompareAt(oldPosition, key.data(), int(key.size())) == 0;
    if (sameKey) {
        m_keys.ReplaceKey(oldPosition, std::move(key));
    } else {
        if (oldPosition >= 0)
            m_keys.Erase(oldPosition);
        position = m_keys.Insert(seq, std::move(key));
    }
    m_seenGeneration = m_file->Generation();
    ComputeBounds();
    return position >= m_lo && position < m_hi ? position - m_lo : -1;
}

int TableCursor::Delete(int row)
{
    // The record goes by its number, as the keys the dataset showed it from give it: after a
    // write through another dataset the same row may hold another record.
    const qint64 seq = SeqAt(row);
    const bool stale = IsStale();
    const std::vector<Value> key = stale ? KeyOf(row) : std::vector<Value>();
    m_file->ResetReaders();
    {
        StatementReset reset(*m_delete);
        m_delete->BindInteger(1, seq);
        m_delete->Step();
        if (sqlite3_changes(m_file->Connection().Handle()) == 0)
            throw rtl::EDatabaseError(
                QStringLiteral("The record is no longer in %1").arg(m_file->DosName()));
    }
    m_file->Changed();
    if (!stale) {
        m_keys.Erase(m_lo + row);
        m_seenGeneration = m_file->Generation();
        ComputeBounds();
        return row;
    }
    LoadKeys();
    // Where the record stood among the others: before the first one that sorts behind it.
    int place = LowerBoundRow(key);
    while (place < Count() && CompareRow(place, key) == 0 && SeqAt(place) < seq)
        ++place;
    return place;
}

std::vector<Value> TableCursor::KeyOf(int row) const
{
    std::vector<Value> key(m_layout.columns.size());
    for (size_t f = 0; f < key.size(); ++f)
        key[f] = m_keys.KeyAt(m_lo + row, int(f));
    return key;
}

int TableCursor::LowerBoundRow(const std::vector<Value>& key) const
{
    return m_keys.LowerBound(key.data(), int(key.size()), m_lo, m_hi) - m_lo;
}

int TableCursor::CompareRow(int row, const std::vector<Value>& key) const
{
    return m_keys.CompareAt(m_lo + row, key.data(), int(key.size()));
}

} // namespace db
