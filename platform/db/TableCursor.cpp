/*
 * Keeps the ordered view of one table file and reads, searches and writes its records by row
 * number. A view of the whole file or of a single key value is served by SQL on demand,
 * remembering only a few rows; other views hold their keys in memory. Beside both, a stepping
 * statement serves forward walks without a lookup per row. Generation numbers decide what may
 * still be used: CatchUp replays or drops what is out of date, while Post and Delete fit their own
 * writes into a current view. Changes of order or filter unload what was read.
 */
#include "db/TableCursor.h"

#include "db/FieldValues.h"
#include "db/SqliteTransaction.h"
#include "rtl/Exceptions.h"

#include <sqlite3.h>

namespace db {
namespace {

// A view of at most this many records keeps its rows, read with its keys.
constexpr int SmallView = 64;

} // namespace

// Without an index the layout stays empty, and the records are then ordered by _seq alone.
// Direction and case rule belong to the index, so each of its fields gets the same order.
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
    : m_file(std::move(file)),
      m_fields(std::move(fields)),
      m_layout(std::move(layout)),
      m_keys(m_layout.order)
{
    // Two maps are built side by side. For fields on columns 2, none and 0, m_selectColumnOf
    // becomes 0, -1, 1 (the position among selected columns), while m_fieldOfColumn gets field 0
    // at column 2 and field 2 at column 0. Columns without a field keep -1.
    m_fieldOfColumn.assign(size_t(m_file->FieldDefs().Count()), -1);
    int selected = 0;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        m_selectColumnOf.push_back(m_fields[i].column >= 0 ? selected++ : -1);
        if (m_fields[i].column >= 0)
            m_fieldOfColumn[size_t(m_fields[i].column)] = int(i);
    }
    Prepare();
}

TableCursor::~TableCursor()
{
    CloseWindow();
}

void TableCursor::CloseWindow() noexcept
{
    if (m_window) {
        // The file was given a pointer to this statement, so it is taken off the list before the
        // statement is destroyed.
        m_file->RemoveReader(&*m_window);
        m_window.reset();
    }
    m_windowOpen = false;
}

// Tells whether the view is the whole file or the records of one key value, so that count and rows
// can come from SQL alone. A range qualifies only when both ends agree in every field: {5} to {5}
// does, {5} to {6} and {5} to {5, 1} do not.
bool TableCursor::CountedView() const
{
    if (m_master)
        return false;
    if (!m_rangeStart)
        return true;
    const std::vector<Value>& start = *m_rangeStart;
    const std::vector<Value>& end = *m_rangeEnd;
    if (start.size() != end.size() || start.size() > m_layout.columns.size())
        return false;
    for (size_t f = 0; f < start.size(); ++f) {
        if (CompareInOrder(start[f], end[f], m_layout.order[f]) != 0)
            return false;
    }
    return true;
}

// Gives the values that the first key fields must equal. The result is also empty for a range
// between different keys, which a prefix cannot express, so callers have to handle such a range
// themselves.
std::vector<Value> TableCursor::ViewPrefix() const
{
    if (m_master)
        return *m_master;
    if (m_rangeStart && CountedView())
        return *m_rangeStart;
    return {};
}

// Puts the stepping statement on the row, or returns false so that the caller reads by record
// number. The statement moves forward only: it can serve row 0, which restarts it, and the row
// after the one it stands on. After true, the row's columns are read directly from m_window.
bool TableCursor::ReadFromWindow(int row)
{
    if (m_rangeStart && !CountedView())
        return false;
    // A whole-file view whose keys are not read: the statement's rows are its rows while
    // nothing was written since it was counted. Written since, the rows are those the keys
    // would have held then: each one by its number.
    const bool unreadWhole = Sparse();
    if (unreadWhole) {
        // The first row needs no count: a component opened to read a few records asks none.
        if (!m_counted && m_walkGeneration != m_file->Generation())
            m_walkedSeqs.clear();
        if (row > 0)
            EnsureCounted();
        // While the keys are unread, the walked rows are what ties a row number to a record. With
        // 4 rows walked, row 4 can be stepped to next, but row 5 would skip one that nobody has
        // seen.
        if ((m_counted && (IsStale() || row >= m_count)) || row > int(m_walkedSeqs.size()))
            return false;
    }
    // The first row of a view whose keys are not read yet: the statement's first row is it.
    const bool unreadFirst = !m_loaded && row == 0;
    if (!unreadFirst && !unreadWhole)
        EnsureLoaded();
    // The position holds only for the same file generation and reader epoch. After either has
    // moved, m_windowRow no longer tells where the statement stands.
    const bool continues = m_windowOpen && row == m_windowRow + 1
                           && m_windowGeneration == m_file->Generation()
                           && m_windowEpoch == m_file->ReaderEpoch();
    if (!continues) {
        if (row != 0)
            return false;
        const std::vector<Value> prefix = ViewPrefix();
        const size_t masterCount = prefix.size();
        // The SQL depends on how many prefix values there are, not on the values, so a master
        // moving to another record only needs new bindings. Another count changes the conditions
        // and needs a new statement.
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
                // IS instead of = lets an empty value match empty ones; in SQL a comparison with
                // NULL by = is not true.
                if (f < masterCount)
                    conditions << QStringLiteral("%1 IS ?%2").arg(term).arg(f + 1);
                orderTerms << term
                                  + (m_layout.order[f].descending ? QStringLiteral(" DESC")
                                                                  : QString());
            }
            // The record number as the last term gives records of equal keys a fixed order, the
            // same one LoadKeys asks for.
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
            m_window->Bind(int(f) + 1, prefix[f]);
        m_windowOpen = true;
        m_windowGeneration = m_file->Generation();
        m_windowEpoch = m_file->ReaderEpoch();
    }
    // The statement's order is the index's; a row that is not the one the keys expect (a file
    // edited from outside) ends the stepping.
    bool expected = m_window->Step();
    // Without keys, the step itself tells which record the row holds. A row walked before must
    // show the same record again; a new one is appended, which keeps the list a run without gaps
    // from row 0.
    if (expected && unreadWhole) {
        const qint64 seq = m_window->ColumnInteger(0);
        if (size_t(row) < m_walkedSeqs.size()) {
            expected = m_walkedSeqs[size_t(row)] == seq;
        } else {
            if (m_walkedSeqs.empty())
                m_walkGeneration = m_file->Generation();
            m_walkedSeqs.push_back(seq);
        }
    } else if (expected && !unreadFirst) {
        expected = m_window->ColumnInteger(0) == SeqAt(row);
    }
    if (!expected) {
        m_window->Reset();
        m_windowOpen = false;
        return false;
    }
    m_windowRow = row;
    return true;
}

// A field without a column gets an empty value and uses up no result column. The SELECT therefore
// has to list the stored fields in slot order, starting at firstColumn.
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

// Numbers the parameters in slot order, the order in which Post binds them. For the update the
// record number comes last: with three stored fields they are ?1 to ?3 and _seq is ?4.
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
    // Prepared when first used: a component opened to read a few records never writes.
    const QString where = QStringLiteral(" WHERE _seq = ?%1").arg(columns.size() + 1);
    // A SELECT needs at least one column. With no stored fields the constant 1 still shows whether
    // the record exists.
    m_select.sql = QStringLiteral("SELECT %1 FROM records WHERE _seq = ?1")
                       .arg(columns.isEmpty() ? QStringLiteral("1") : columns.join(u", "));
    QStringList allColumns;
    for (const TFieldDef& def : defs)
        allColumns << QuotedName(def.Name());
    m_selectAll.sql = QStringLiteral("SELECT %1 FROM records WHERE _seq = ?1")
                          .arg(allColumns.isEmpty() ? QStringLiteral("1") : allColumns.join(u", "));
    // With no stored fields there is nothing to set. The update text then stays empty, which Post
    // takes as the sign to write nothing for an edit.
    if (columns.isEmpty()) {
        m_insert.sql = QStringLiteral("INSERT INTO records DEFAULT VALUES");
    } else {
        m_insert.sql = QStringLiteral("INSERT INTO records (%1) VALUES (%2)")
                           .arg(columns.join(u", "), placeholders.join(u", "));
        m_update.sql = QStringLiteral("UPDATE records SET %1").arg(assignments.join(u", ")) + where;
    }
    m_delete.sql = QStringLiteral("DELETE FROM records WHERE _seq = ?1");
}

SqliteStatement& TableCursor::LazyStatement::Get(TableFile& file)
{
    // The statement is looked up once and the pointer kept, so the text must not change after the
    // first use.
    if (!statement)
        statement = &file.Statement(sql);
    return *statement;
}

// Returns the WHERE text and appends its values to bound so that bound[i] belongs to parameter i +
// 1. An ascending range {5, 10} to {5, 20} gives: first field IS 5, second >= 10, second NULL or
// <= 20. An empty text means that no condition applies.
QString TableCursor::ViewCondition(std::vector<Value>& bound) const
{
    const TFieldDefs& defs = m_file->FieldDefs();
    const auto column = [&](size_t f) {
        QString term = QuotedName(defs.At(m_layout.columns[f]).Name());
        if (m_layout.order[f].caseInsensitive)
            term += QStringLiteral(" COLLATE NOCASE");
        return term;
    };
    const auto parameter = [&](const Value& value) {
        bound.push_back(value);
        return QStringLiteral("?%1").arg(bound.size());
    };
    QStringList conditions;
    const size_t masterCount = m_master ? m_master->size() : 0;
    for (size_t f = 0; f < masterCount; ++f)
        conditions << QStringLiteral("%1 IS %2").arg(column(f), parameter((*m_master)[f]));
    if (m_rangeStart) {
        // Fields where start and end agree are one value; the first where they differ is a
        // stretch of values. The keys read are then checked against the whole range, so this
        // only has to leave out records that lie outside it.
        const std::vector<Value>& start = *m_rangeStart;
        const std::vector<Value>& end = *m_rangeEnd;
        const size_t common = std::min(start.size(), end.size());
        size_t f = 0;
        for (; f < common && f < m_layout.columns.size(); ++f) {
            if (CompareInOrder(start[f], end[f], m_layout.order[f]) != 0)
                break;
            if (f >= masterCount)
                conditions << QStringLiteral("%1 IS %2").arg(column(f), parameter(start[f]));
        }
        // Only the first field in which the ends differ can be limited. In a range {5, 10} to {6,
        // 3} the key {5, 99} lies inside although 99 is above 3, so a condition on the second
        // field would lose records.
        if (f < m_layout.columns.size() && f >= masterCount
            && (f < start.size() || f < end.size())) {
            // In index order: empty first, then by value; descending turns both around.
            const bool descending = m_layout.order[f].descending;
            const QString name = column(f);
            if (f < start.size()) {
                const Value& low = start[f];
                // An empty start leaves nothing out of an ascending index, where empty values come
                // first. In a descending index they come last, so an empty start admits only empty
                // values.
                if (!descending && !IsNullValue(low))
                    conditions << QStringLiteral("%1 >= %2").arg(name, parameter(low));
                else if (descending)
                    conditions << (IsNullValue(low) ? QStringLiteral("%1 IS NULL").arg(name)
                                                    : QStringLiteral("(%1 IS NULL OR %1 <= %2)")
                                                          .arg(name, parameter(low)));
            }
            if (f < end.size()) {
                const Value& high = end[f];
                if (!descending)
                    conditions << (IsNullValue(high) ? QStringLiteral("%1 IS NULL").arg(name)
                                                     : QStringLiteral("(%1 IS NULL OR %1 <= %2)")
                                                           .arg(name, parameter(high)));
                else if (!IsNullValue(high))
                    conditions << QStringLiteral("%1 >= %2").arg(name, parameter(high));
            }
        }
    }
    return conditions.join(QStringLiteral(" AND "));
}

// The master's values must equal the first key fields, so there may not be more of them than key
// fields. A range end is compared only as far as it reaches: {5} as start or end accepts the key
// {5, 7}.
bool TableCursor::InView(const std::vector<Value>& key) const
{
    if (m_master) {
        for (size_t f = 0; f < m_master->size(); ++f) {
            if (CompareInOrder(key[f], (*m_master)[f], m_layout.order[f]) != 0)
                return false;
        }
    }
    if (m_rangeStart) {
        const auto compare = [&](const std::vector<Value>& bound) {
            for (size_t f = 0; f < bound.size() && f < key.size(); ++f) {
                if (const int c = CompareInOrder(key[f], bound[f], m_layout.order[f]))
                    return c;
            }
            return 0;
        };
        if (compare(*m_rangeStart) < 0 || compare(*m_rangeEnd) > 0)
            return false;
    }
    return true;
}

// These members describe one view at one generation, so they are dropped together. The order
// object goes too because it was built with the prefix and layout of that view.
void TableCursor::Unload()
{
    m_loaded = false;
    m_counted = false;
    m_walkedSeqs.clear();
    m_knownSeqs.clear();
    m_order.reset();
    m_keys.Clear();
    m_rows.clear();
}

void TableCursor::EnsureLoaded()
{
    if (!m_loaded)
        LoadKeys();
}

void TableCursor::EnsureCounted()
{
    if (m_counted)
        return;
    std::vector<Value> bound;
    const QString condition = ViewCondition(bound);
    SqliteStatement& count = m_file->Statement(
        QStringLiteral("SELECT COUNT(*) FROM records")
        + (condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condition));
    StatementReset reset(count);
    for (size_t i = 0; i < bound.size(); ++i)
        count.Bind(int(i) + 1, bound[i]);
    // Taken before the count runs, so a write that slips in makes the view stale instead of going
    // unnoticed.
    m_seenGeneration = m_file->Generation();
    m_count = count.Step() ? int(count.ColumnInteger(0)) : 0;
    m_seenOutsideWrites = m_file->OutsideWritesSeen();
    // A first row read before, with nothing written since, stays walked.
    if (m_walkGeneration != m_seenGeneration)
        m_walkedSeqs.clear();
    m_knownSeqs.clear();
    m_counted = true;
}

namespace {
// Enough for the rows a page and its searches visit; more are found again when needed.
constexpr size_t KnownRowsKept = 256;
// Stepping through the index from a known row is cheaper than counting from the first up to
// this many records between.
constexpr int StepsFromKnownRow = 2000;
} // namespace

// Returns the number of records that sort before the key, which is the row it has or would get.
// Without a seq only the key counts, and the result lies before its equals. Counting starts behind
// the last remembered row that sorts before the key: if that is row 40 and three records lie
// between, the place is 44.
int TableCursor::PlaceOf(const std::vector<Value>& key, std::optional<qint64> seq)
{
    const KeyOrderSql& order = Order();
    bool gone = false;
    const auto before = [&](qint64 knownSeq) {
        const std::optional<std::vector<Value>> stored = order.KeyOf(knownSeq);
        if (!stored) {
            // A remembered record that is no longer there makes the remembered rows useless as a
            // base. The place is then counted from the start of the view.
            gone = true;
            return false;
        }
        return order.CompareWith(*stored, knownSeq, key, seq) < 0;
    };
    // The last known row that sorts before it: among the rows found, else the walked ones.
    std::optional<std::pair<int, qint64>> lower;
    const auto found =
        std::partition_point(m_knownSeqs.begin(), m_knownSeqs.end(),
                             [&](const auto& known) { return before(known.second); });
    if (found != m_knownSeqs.begin()) {
        lower = *std::prev(found);
    } else {
        const auto walked = std::partition_point(m_walkedSeqs.begin(), m_walkedSeqs.end(), before);
        if (walked != m_walkedSeqs.begin())
            lower = {int(walked - m_walkedSeqs.begin()) - 1, *std::prev(walked)};
    }
    if (!gone) {
        std::optional<KeyOrderSql::From> from;
        if (lower) {
            if (std::optional<std::vector<Value>> lowerKey = order.KeyOf(lower->second))
                from = KeyOrderSql::From{std::move(*lowerKey), lower->second};
            else
                gone = true;
        }
        // A negative number is not a count: it leads to the full count below, as does a missing
        // start record.
        const int between = gone ? -1 : order.CountBetween(from, key, seq, StepsFromKnownRow);
        if (between >= 0)
            return (lower ? lower->first + 1 : 0) + between;
    }
    return order.CountBefore(key, seq);
}

// Rows of the walked run are known already. At the limit the map is emptied as a whole, which
// costs only time, because its entries are shortcuts that can be found again.
void TableCursor::Know(int row, qint64 seq)
{
    if (size_t(row) < m_walkedSeqs.size())
        return;
    if (m_knownSeqs.size() >= KnownRowsKept)
        m_knownSeqs.clear();
    m_knownSeqs[row] = seq;
}

// Built on first use for the present layout and prefix. Unload destroys the object, so a reference
// to it must not be used after a call that may unload.
const KeyOrderSql& TableCursor::Order()
{
    if (!m_order)
        m_order.emplace(*m_file, m_layout, ViewPrefix());
    return *m_order;
}

// Finds a row's record without reading the keys, by the cheapest way that works: a remembered row,
// a step from a neighbour, some steps from a row below, and last an offset. Each find is
// remembered, so a walk in either direction goes on from neighbour to neighbour. A row outside the
// view gives -1.
qint64 TableCursor::SparseSeqAt(int row)
{
    EnsureCounted();
    if (row < 0 || row >= m_count)
        return -1;
    const auto known = [this](int r) -> qint64 {
        if (r >= 0 && size_t(r) < m_walkedSeqs.size())
            return m_walkedSeqs[size_t(r)];
        const auto found = m_knownSeqs.find(r);
        return found == m_knownSeqs.end() ? -1 : found->second;
    };
    if (const qint64 seq = known(row); seq >= 0)
        return seq;
    const KeyOrderSql& order = Order();
    // A step from a row next to it, as a move to the next or prior record makes.
    for (const int from : {row - 1, row + 1}) {
        const qint64 seq = known(from);
        if (seq < 0)
            continue;
        // The remembered record may have no key to start from, or no neighbour may be found. Then
        // the other side and the slower ways below are tried.
        if (const std::optional<std::vector<Value>> key = order.KeyOf(seq)) {
            if (const std::optional<qint64> found = order.Neighbour(*key, seq, from < row)) {
                Know(row, *found);
                return *found;
            }
        }
    }
    // A few steps on from the nearest row found before it.
    auto below = m_knownSeqs.lower_bound(row);
    std::optional<std::pair<int, qint64>> start;
    if (below != m_knownSeqs.begin())
        start = *std::prev(below);
    else if (!m_walkedSeqs.empty())
        start = {int(m_walkedSeqs.size()) - 1, m_walkedSeqs.back()};
    if (start && row - start->first <= StepsFromKnownRow) {
        if (std::optional<std::vector<Value>> key = order.KeyOf(start->second)) {
            if (const std::optional<qint64> found =
                    order.StepsAfter({std::move(*key), start->second}, row - start->first)) {
                Know(row, *found);
                return *found;
            }
        }
    }
    // Otherwise counted off from the nearer end.
    const bool fromEnd = row >= m_count / 2;
    const std::optional<qint64> found = order.AtOffset(fromEnd ? m_count - 1 - row : row, fromEnd);
    if (!found)
        return -1;
    Know(row, *found);
    return *found;
}

// Remembered rows are searched first, as that needs no SQL. Otherwise the record's key is looked
// up by its number and its place counted. The result is -1 when no key is found for the number.
int TableCursor::SparseRowOfSeq(qint64 seq)
{
    EnsureCounted();
    for (size_t row = 0; row < m_walkedSeqs.size(); ++row) {
        if (m_walkedSeqs[row] == seq)
            return int(row);
    }
    for (const auto& [row, known] : m_knownSeqs) {
        if (known == seq)
            return row;
    }
    const std::optional<std::vector<Value>> key = Order().KeyOf(seq);
    if (!key)
        return -1;
    const int row = PlaceOf(*key, seq);
    Know(row, seq);
    return row;
}

// Adjusts the remembered rows to a record this cursor has written: those from its row on move up,
// so an insert at row 3 turns row 7 into 8. A record within or right behind the walked run joins
// it, since the run may have no gaps; one further on is remembered singly.
void TableCursor::SparseInsert(int row, qint64 seq)
{
    ++m_count;
    std::map<int, qint64> moved;
    for (const auto& [r, known] : m_knownSeqs)
        moved.emplace(r >= row ? r + 1 : r, known);
    m_knownSeqs = std::move(moved);
    if (size_t(row) <= m_walkedSeqs.size())
        m_walkedSeqs.insert(m_walkedSeqs.begin() + row, seq);
    else
        Know(row, seq);
}

// Drops the row's own entry and moves the later ones down, so erasing row 3 turns row 7 into 6.
// The view must have been counted before, because the count is lowered here and not computed.
void TableCursor::SparseErase(int row)
{
    --m_count;
    std::map<int, qint64> moved;
    for (const auto& [r, known] : m_knownSeqs) {
        if (r != row)
            moved.emplace(r > row ? r - 1 : r, known);
    }
    m_knownSeqs = std::move(moved);
    if (size_t(row) < m_walkedSeqs.size())
        m_walkedSeqs.erase(m_walkedSeqs.begin() + row);
}

// Reads the view's keys in index order into local containers and moves them into place at the end,
// so an error on the way leaves the view unloaded. The result columns are _seq, then the key
// fields, then the stored fields if rows are kept; the reading loop relies on these positions.
void TableCursor::LoadKeys()
{
    const TFieldDefs& defs = m_file->FieldDefs();
    const size_t keyCount = m_layout.columns.size();
    // A household's people are read whole, with their keys: the walk that follows a master
    // reads them next. Other views read their keys from the index alone.
    const bool withRows = m_master && !m_rangeStart;
    std::vector<Value> bound;
    SqliteStatement* statement = nullptr;
    if (withRows && m_masterKeys) {
        // The statement of every master view binds the master's values, in order.
        statement = m_masterKeys;
        bound = *m_master;
    } else {
        const QString condition = ViewCondition(bound);
        QStringList columns{QStringLiteral("_seq")};
        QStringList orderTerms;
        for (size_t f = 0; f < keyCount; ++f) {
            const QString name = QuotedName(defs.At(m_layout.columns[f]).Name());
            columns << name;
            QString term = name;
            if (m_layout.order[f].caseInsensitive)
                term += QStringLiteral(" COLLATE NOCASE");
            if (m_layout.order[f].descending)
                term += QStringLiteral(" DESC");
            orderTerms << term;
        }
        orderTerms << QStringLiteral("_seq");
        if (withRows) {
            for (const FieldSlot& slot : m_fields) {
                if (slot.column >= 0)
                    columns << QuotedName(defs.At(slot.column).Name());
            }
        }
        QString sql = QStringLiteral("SELECT %1 FROM records").arg(columns.join(u", "));
        if (!condition.isEmpty())
            sql += QStringLiteral(" WHERE ") + condition;
        sql += QStringLiteral(" ORDER BY ") + orderTerms.join(u", ");
        statement = &m_file->Statement(sql);
        if (withRows)
            m_masterKeys = statement;
    }
    StatementReset reset(*statement);
    for (size_t i = 0; i < bound.size(); ++i)
        statement->Bind(int(i) + 1, bound[i]);

    // The generation before reading: a write that slips in makes the keys stale, not wrong.
    const quint64 generation = m_file->Generation();
    // Made new with the present layout's order, because the object in m_keys may date from another
    // index.
    KeyIndex keys(m_layout.order);
    std::vector<std::vector<Value>> rows;
    // Takes over the old vector's storage for reuse; its contents are not wanted.
    rows.swap(m_rows);
    rows.clear();
    bool keepRows = withRows;
    std::vector<Value> key(keyCount);
    while (statement->Step()) {
        for (size_t f = 0; f < keyCount; ++f)
            key[f] = statement->ColumnValue(int(f) + 1);
        // The condition may let in more than the range: the keys decide.
        if (m_rangeStart && !InView(key))
            continue;
        if (keepRows) {
            // Rows are kept for the whole view or not at all. When the 65th record arrives, 64
            // keys are held, so the rows are dropped, while the keys go on being read.
            if (keys.Size() >= SmallView) {
                keepRows = false;
                rows.clear();
            } else {
                std::vector<Value> values(m_fields.size());
                FillFrom(*statement, int(keyCount) + 1, values);
                rows.push_back(std::move(values));
            }
        }
        keys.Append(statement->ColumnInteger(0), key);
    }
    if (!keys.IsSorted()) {
        // Only a file edited from outside; the rows would not follow the sorting.
        keys.EnsureSorted();
        rows.clear();
    }
    m_keys = std::move(keys);
    m_rows = std::move(rows);
    m_seenGeneration = generation;
    m_seenOutsideWrites = m_file->OutsideWritesSeen();
    m_loaded = true;
    m_counted = false;
    m_walkedSeqs.clear();
}

void TableCursor::Reload()
{
    Unload();
}

// Brings loaded keys to the file's present generation by replaying the changes made since. Each is
// an erase of the old key followed by an insert at the new place, so a changed record moves and
// one that no longer fits disappears. Writes from outside, or changes the file cannot list, make
// the keys be read again at the next use.
void TableCursor::CatchUp()
{
    if (!m_loaded) {
        // Counted only: counted again when next needed.
        if (m_counted && (IsStale() || m_file->OutsideWrites() != m_seenOutsideWrites))
            Unload();
        return;
    }
    const bool outside = m_file->OutsideWrites() != m_seenOutsideWrites;
    if (!outside && m_seenGeneration == m_file->Generation())
        return;
    size_t count = 0;
    const TableFile::Change* changes =
        outside ? nullptr : m_file->ChangesAfter(m_seenGeneration, count);
    // Finding each record among many keys would cost more than reading them again.
    if (!changes || double(count) * m_keys.Size() > 4e6) {
        // Ten changes against 500,000 keys give 5e6 and end up here; against 300,000 keys they
        // give 3e6 and are applied one by one.
        Unload();
        return;
    }
    // Kept rows go by position, and the erases and inserts below shift positions. The stepping
    // statement's row number is out of date for the same reason.
    m_rows.clear();
    m_windowOpen = false;
    std::vector<Value> key(m_layout.columns.size());
    for (size_t i = 0; i < count; ++i) {
        const TableFile::Change& change = changes[i];
        if (const int position = m_keys.FindSeq(change.seq); position >= 0)
            m_keys.Erase(position);
        // Delete records its change without columns: the record is gone and gets no new key.
        if (change.columns.empty())
            continue;
        for (size_t f = 0; f < key.size(); ++f)
            key[f] = change.columns[size_t(m_layout.columns[f])];
        if (InView(key))
            m_keys.Insert(change.seq, key);
    }
    m_seenGeneration = m_file->Generation();
}

void TableCursor::SetMasterValues(std::optional<std::vector<Value>> values)
{
    // The same values on a view that is read and current change nothing, so the keys or count
    // already there are spared.
    if (values == m_master && (m_loaded || m_counted) && !IsStale())
        return;
    // The statement still carries the old master's values, so its next row would belong to the
    // wrong records.
    m_windowOpen = false;
    m_master = std::move(values);
    Unload();
}

// Start and end are meant in index order: in a descending index the start is the larger value.
// Either may cover just the first key fields. Nothing is read here; the next count or read does
// it.
void TableCursor::SetRange(std::vector<Value> start, std::vector<Value> end)
{
    m_rangeStart = std::move(start);
    m_rangeEnd = std::move(end);
    Unload();
}

void TableCursor::ClearRange()
{
    m_rangeStart.reset();
    m_rangeEnd.reset();
    Unload();
}

void TableCursor::ChangeLayout(KeyLayout layout, std::optional<std::vector<Value>> master)
{
    // The window and the kept master statement were written for the old key columns and order, so
    // both are given up before the layout changes. The range goes as well, since its values belong
    // to the old key.
    CloseWindow();
    m_masterKeys = nullptr;
    m_layout = std::move(layout);
    m_master = std::move(master);
    m_rangeStart.reset();
    m_rangeEnd.reset();
    Unload();
}

int TableCursor::Count()
{
    // A view of the whole file or one key value is counted by SQL, which avoids holding the keys
    // of a large file. Other views take the number from their keys.
    if (Sparse()) {
        EnsureCounted();
        return m_count;
    }
    EnsureLoaded();
    return m_keys.Size();
}

bool TableCursor::HasRows()
{
    // Uses what is already known; otherwise one matching record is enough, so a large view need
    // not be counted to learn that it is not empty.
    if (m_loaded)
        return m_keys.Size() > 0;
    if (m_counted)
        return m_count > 0;
    std::vector<Value> bound;
    const QString condition = ViewCondition(bound);
    // Between two different keys the condition lets in more than the range: the keys decide.
    if (m_rangeStart && !CountedView())
        return Count() > 0;
    SqliteStatement& first = m_file->Statement(
        QStringLiteral("SELECT 1 FROM records")
        + (condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condition)
        + QStringLiteral(" LIMIT 1"));
    StatementReset reset(first);
    for (size_t i = 0; i < bound.size(); ++i)
        first.Bind(int(i) + 1, bound[i]);
    return first.Step();
}

bool TableCursor::HasRow(int row)
{
    if (row < 0)
        return false;
    // An uncounted view stays uncounted for the rows that can be proved otherwise: row 0 by
    // looking for any record, the walked rows by the unchanged generation.
    if (Sparse() && !m_counted) {
        if (row == 0)
            return HasRows();
        // Stepped with nothing written since.
        if (size_t(row) < m_walkedSeqs.size() && m_walkGeneration == m_file->Generation())
            return true;
    }
    return row < Count();
}

qint64 TableCursor::SeqAt(int row)
{
    if (!m_loaded && row >= 0 && size_t(row) < m_walkedSeqs.size()
        && (m_counted || m_walkGeneration == m_file->Generation())) {
        // Counting may clear the walked rows when the file has been written to, hence the second
        // test of the size.
        EnsureCounted();
        if (size_t(row) < m_walkedSeqs.size())
            return m_walkedSeqs[size_t(row)];
    }
    if (Sparse())
        return SparseSeqAt(row);
    EnsureLoaded();
    // Past the keys only when they were read again after the count (a row not walked of a
    // view written since): a record that is not there.
    return row >= 0 && row < m_keys.Size() ? m_keys.SeqAt(row) : -1;
}

int TableCursor::RowOfSeq(qint64 seq)
{
    if (Sparse()) {
        // Rows remembered at an older generation could give a wrong place, so they are dropped
        // before the search.
        if (IsStale())
            Unload();
        return SparseRowOfSeq(seq);
    }
    EnsureLoaded();
    // The keys are sorted by key and not by record number, so the number has to be looked for one
    // row after another.
    const int count = m_keys.Size();
    for (int row = 0; row < count; ++row) {
        if (m_keys.SeqAt(row) == seq)
            return row;
    }
    return -1;
}

// Tries the kept rows, then the stepping statement, then a lookup by record number, from cheapest
// to dearest. Kept rows count only while the file has their generation. A record that is not found
// leaves all values empty.
void TableCursor::ReadRow(int row, std::vector<Value>& values)
{
    if (m_loaded && size_t(row) < m_rows.size() && m_seenGeneration == m_file->Generation()) {
        values = m_rows[size_t(row)];
        return;
    }
    if (ReadFromWindow(row)) {
        FillFrom(*m_window, 1, values);
        return;
    }
    SqliteStatement& select = m_select.Get(*m_file);
    StatementReset reset(select);
    select.BindInteger(1, SeqAt(row));
    if (select.Step()) {
        FillFrom(select, 0, values);
        return;
    }
    for (Value& v : values)
        v = Value();
}

// Besides filling the values, this keeps the record's number, its stored columns, also those no
// field shows, and the file's generation. Post uses them to notice that another dataset changed
// the record during the edit.
void TableCursor::ReadRowForEdit(int row, std::vector<Value>& values)
{
    const qint64 seq = SeqAt(row);
    m_editStored = ReadStoredColumns(seq);
    m_editSeq = seq;
    m_editGeneration = m_file->Generation();
    for (size_t i = 0; i < m_fields.size(); ++i) {
        const int column = m_fields[i].column;
        values[i] =
            column < 0 ? Value() : FieldFromStored(m_fields[i].type, m_editStored[size_t(column)]);
    }
}

// Returns the generation the values belong to, which the caller hands back to FillPending. An
// empty pending list means the row is complete; otherwise the marked fields are still to be read
// from the stepping statement. This spares a walk the conversion of fields it does not look at.
quint64 TableCursor::ReadRowDeferred(int row, std::vector<Value>& values,
                                     std::vector<char>& pending)
{
    pending.clear();
    const quint64 generation = m_file->Generation();
    if (m_loaded && size_t(row) < m_rows.size() && m_seenGeneration == generation) {
        values = m_rows[size_t(row)];
        return generation;
    }
    if (!ReadFromWindow(row)) {
        ReadRow(row, values);
        return generation;
    }
    pending.assign(m_fields.size(), 0);
    for (size_t i = 0; i < m_fields.size(); ++i) {
        values[i] = Value();
        pending[i] = m_fields[i].column >= 0;
    }
    return generation;
}

quint64 TableCursor::FillPending(int row, int field, std::vector<Value>& values,
                                 std::vector<char>& pending, quint64 readAt)
{
    const size_t f = size_t(field);
    const quint64 generation = m_file->Generation();
    const bool onRow = m_windowOpen && m_windowRow == row && m_windowGeneration == generation
                       && readAt == generation && m_windowEpoch == m_file->ReaderEpoch();
    if (onRow) {
        // Result column 0 of the stepping statement is _seq, so the stored fields start at 1.
        values[f] =
            FieldFromStored(m_fields[f].type, m_window->ColumnValue(1 + m_selectColumnOf[f]));
        pending[f] = 0;
        return readAt;
    }
    // The statement has moved on (a read of another row inside the read of this one): the row
    // again. Written since, every stored field takes the new values.
    std::vector<Value> fresh(m_fields.size());
    ReadRow(row, fresh);
    // In an unwritten file only the fields still pending are filled. After a write all stored
    // fields are replaced, so the record does not mix two states. Fields without a column are left
    // alone, because their values do not come from the file.
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].column >= 0 && (readAt != generation || pending[i]))
            values[i] = std::move(fresh[i]);
    }
    pending.clear();
    return generation;
}

// Gives the columns in stored form and in the file's own order, whether or not a field shows them.
// A record that does not exist gives empty values throughout.
std::vector<Value> TableCursor::ReadStoredColumns(qint64 seq)
{
    SqliteStatement& select = m_selectAll.Get(*m_file);
    StatementReset reset(select);
    select.BindInteger(1, seq);
    std::vector<Value> values(size_t(m_file->FieldDefs().Count()));
    if (select.Step()) {
        for (size_t c = 0; c < values.size(); ++c)
            values[c] = select.ColumnValue(int(c));
    }
    return values;
}

qint64 ScannedRow::Seq() const
{
    return m_statement.ColumnInteger(0);
}

// Reads from the row the statement stands on now, where the key follows _seq from column 1. The
// values returned are the caller's own and outlast the next step.
std::vector<Value> ScannedRow::Key() const
{
    std::vector<Value> key(static_cast<size_t>(m_keyCount));
    for (int f = 0; f < m_keyCount; ++f)
        key[size_t(f)] = m_statement.ColumnValue(f + 1);
    return key;
}

// Slots that were not requested, lie out of range or have no column give an empty value.
Value ScannedRow::FieldValue(int slot) const
{
    const int column =
        slot >= 0 && size_t(slot) < m_columnOfSlot.size() ? m_columnOfSlot[size_t(slot)] : -1;
    if (column < 0)
        return Value();
    return FieldFromStored(m_typeOfSlot[size_t(slot)], m_statement.ColumnValue(column));
}

// Visits the view's records by ascending _seq instead of in index order. The key columns are
// selected too, for checking a range and for ScannedRow::Key. The row passed to visit is one
// object that moves with the statement, so it is good only during the call.
void TableCursor::ScanStored(const std::vector<int>& fieldSlots,
                             const std::function<void(const ScannedRow&)>& visit)
{
    const TFieldDefs& defs = m_file->FieldDefs();
    QStringList columns{QStringLiteral("_seq")};
    for (const int column : m_layout.columns)
        columns << QuotedName(defs.At(column).Name());
    std::vector<int> columnOfSlot(m_fields.size(), -1);
    for (const int slot : fieldSlots) {
        if (slot >= 0 && size_t(slot) < m_fields.size() && m_fields[size_t(slot)].column >= 0
            && columnOfSlot[size_t(slot)] < 0) {
            // The position is taken before the column is appended: with _seq and two key fields in
            // the list, the first requested slot gets column 3. A slot listed twice is selected
            // once.
            columnOfSlot[size_t(slot)] = int(columns.size());
            columns << QuotedName(defs.At(m_fields[size_t(slot)].column).Name());
        }
    }
    std::vector<Value> bound;
    const QString condition = ViewCondition(bound);
    SqliteStatement& scan = m_file->Statement(
        QStringLiteral("SELECT %1 FROM records").arg(columns.join(u", "))
        + (condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condition)
        + QStringLiteral(" ORDER BY _seq"));
    StatementReset reset(scan);
    for (size_t i = 0; i < bound.size(); ++i)
        scan.Bind(int(i) + 1, bound[i]);
    std::vector<TFieldType> typeOfSlot;
    for (const FieldSlot& slot : m_fields)
        typeOfSlot.push_back(slot.type);
    const ScannedRow row(scan, int(m_layout.columns.size()), std::move(columnOfSlot),
                         std::move(typeOfSlot));
    while (scan.Step()) {
        // The condition may let in more than the range: the keys decide.
        if (m_rangeStart && !InView(row.Key()))
            continue;
        visit(row);
    }
}

// Builds the stored key from field values. A key column that no field shows keeps its value from
// the old position; for a new record it stays empty.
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

// Saves a record and returns its row in the view, or -1 when its new key lies outside. A stale
// view is brought up to date first, following the record by its number, as the given row may have
// shifted. After the write the view is adjusted in place, so it need not be read again.
int TableCursor::Post(const std::vector<Value>& values, bool inserting, int row)
{
    if (IsStale()) {
        const qint64 seq = inserting || row < 0 ? -1 : SeqAt(row);
        CatchUp();
        row = seq < 0 ? -1 : RowOfSeq(seq);
        if (!inserting && row < 0)
            throw rtl::EDatabaseError(
                QStringLiteral("The record is no longer in %1").arg(m_file->DosName()));
    }
    // Counted before the write: the new place is found among the records as they were.
    const bool sparse = Sparse();
    if (sparse)
        EnsureCounted();
    else
        EnsureLoaded();
    qint64 seq = inserting ? 0 : SeqAt(row);
    // Read before the write, because afterwards the file holds only the new key and the old place
    // could not be compared.
    const std::optional<std::vector<Value>> oldKey =
        sparse && !inserting ? Order().KeyOf(seq) : std::nullopt;
    // Written over, another dataset's change since the edit began would be lost unseen.
    if (!inserting && seq == m_editSeq && m_editGeneration != m_file->Generation()
        && ReadStoredColumns(seq) != m_editStored)
        throw rtl::EDatabaseError(
            QStringLiteral("Couldn't perform the edit because another user changed the record"));
    m_file->ResetReaders();
    const bool update = !m_update.sql.isEmpty();
    SqliteStatement& statement = (inserting || !update ? m_insert : m_update).Get(*m_file);
    if (inserting || update) {
        // The checks after the statement run inside the transaction, so an error from them leaves
        // before the commit.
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
    // Read back from the file, so that the recorded change also holds the columns no field shows
    // and defaults that SQLite filled in. Cursors that replay it take their keys from these
    // columns.
    std::vector<Value> stored = ReadStoredColumns(seq);
    if (sparse) {
        std::vector<Value> key(m_layout.columns.size());
        for (size_t f = 0; f < key.size(); ++f)
            key[f] = stored[size_t(m_layout.columns[f])];
        m_file->RecordChanged(seq, std::move(stored));
        // The view is adjusted below for this write, so its generation counts as seen. Otherwise
        // the next access would treat the view as stale.
        m_seenGeneration = m_file->Generation();
        if (oldKey) {
            // With an equal key and the same record number the place cannot change, so the
            // remembered rows stay valid.
            if (Order().CompareWith(*oldKey, seq, key, std::nullopt) == 0)
                return row;
            // The old entry has to go before PlaceOf runs, since PlaceOf starts from remembered
            // rows and would count from a number that is one too high.
            SparseErase(row);
        }
        // A key that leaves the view takes the record out of it.
        if (!InView(key))
            return -1;
        const int position = PlaceOf(key, seq);
        SparseInsert(position, seq);
        return position;
    }
    m_file->RecordChanged(seq, std::move(stored));
    m_rows.clear();
    const int oldPosition = inserting ? -1 : row;
    std::vector<Value> key = KeyOf(values, oldPosition);
    int position = oldPosition;
    // Most saves leave the key as it was: the record keeps its place.
    const bool sameKey =
        oldPosition >= 0 && m_keys.CompareAt(oldPosition, key.data(), int(key.size())) == 0;
    if (sameKey) {
        // Equal in index order is not identical: ignoring case, Smith and SMITH compare equal, yet
        // the key held must become the new text.
        m_keys.ReplaceKey(oldPosition, std::move(key));
    } else {
        if (oldPosition >= 0)
            m_keys.Erase(oldPosition);
        // A key that leaves the view takes the record out of it.
        position = InView(key) ? m_keys.Insert(seq, std::move(key)) : -1;
    }
    m_seenGeneration = m_file->Generation();
    return position;
}

int TableCursor::Delete(int row)
{
    // The record goes by its number, as the keys the dataset showed it from give it: after a
    // write through another dataset the same row may hold another record.
    const qint64 seq = SeqAt(row);
    // This comes after SeqAt, which has counted a view served by SQL. SparseErase needs that
    // count, as it only lowers it.
    const bool stale = IsStale();
    const bool sparse = Sparse();
    // Not written since it was counted: the keys now are the view's as it was shown.
    if (!stale && !sparse)
        EnsureLoaded();
    m_rows.clear();
    // Only a stale view needs the key, to find the place again after catching up. It is fetched
    // before the delete, while the record can still be looked up; if it is already missing, an
    // empty key stands in.
    const std::vector<Value> key =
        !stale     ? std::vector<Value>()
        : m_loaded ? KeyOf(row)
                   : Order().KeyOf(seq).value_or(std::vector<Value>(m_layout.columns.size()));
    m_file->ResetReaders();
    {
        SqliteStatement& remove = m_delete.Get(*m_file);
        StatementReset reset(remove);
        remove.BindInteger(1, seq);
        remove.Step();
        if (sqlite3_changes(m_file->Connection().Handle()) == 0)
            throw rtl::EDatabaseError(
                QStringLiteral("The record is no longer in %1").arg(m_file->DosName()));
    }
    m_file->RecordChanged(seq, {});
    // On a current view the deleted row is taken out directly, and the record that followed it now
    // has the same row number, which is returned.
    if (!stale && sparse) {
        SparseErase(row);
        m_seenGeneration = m_file->Generation();
        return row;
    }
    if (!stale) {
        m_keys.Erase(row);
        m_seenGeneration = m_file->Generation();
        return row;
    }
    CatchUp();
    // Where the record stood among the others: before the first one that sorts behind it.
    int place = LowerBoundRow(key);
    // Among equal keys the record number decides. If record 12 is deleted and 4, 9 and 20 share
    // its key, the loop passes 4 and 9 and stops at 20.
    while (place < Count() && CompareRow(place, key) == 0 && SeqAt(place) < seq)
        ++place;
    return place;
}

std::vector<Value> TableCursor::KeyOf(int row) const
{
    std::vector<Value> key(m_layout.columns.size());
    for (size_t f = 0; f < key.size(); ++f)
        key[f] = m_keys.KeyAt(row, int(f));
    return key;
}

// Returns the first row whose key is not before the given one, or the count when there is none. On
// a view served by SQL the record found is remembered at once, because a search usually reads that
// row next.
int TableCursor::LowerBoundRow(const std::vector<Value>& key)
{
    if (Sparse()) {
        if (IsStale())
            Unload();
        EnsureCounted();
        const int row = PlaceOf(key, std::nullopt);
        if (row < m_count) {
            if (const std::optional<qint64> seq = Order().FirstNotBefore(key))
                Know(row, *seq);
        }
        return row;
    }
    EnsureLoaded();
    return m_keys.LowerBound(key.data(), int(key.size()), 0, m_keys.Size());
}

int TableCursor::CompareRow(int row, const std::vector<Value>& key)
{
    // The sign tells how the row's key stands to the given one, going by the key alone. A record
    // whose key cannot be read gives 1, so an exact search does not take it for a match.
    if (Sparse()) {
        const std::optional<std::vector<Value>> stored = Order().KeyOf(SeqAt(row));
        return stored ? Order().CompareWith(*stored, 0, key, std::nullopt) : 1;
    }
    EnsureLoaded();
    return m_keys.CompareAt(row, key.data(), int(key.size()));
}

} // namespace db
