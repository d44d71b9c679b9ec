/*
 * Turns a place in key order into SQL conditions on the records table and runs them. The
 * constructor fixes the pieces the statements are built from: column names with their collation,
 * the view's condition with its values, and the list of key columns to select. PartsBeyond splits
 * "beyond this key" into simple conditions, nearest first; CountBefore adds up their counts,
 * FirstOf takes the first row one of them finds, and StepAfter walks their rows in turn. Values
 * are bound by number, so their order in bound must match the placeholders in the condition.
 */
#include "db/KeyOrderSql.h"

#include "db/SqliteStatement.h"
#include "db/TableCursor.h"
#include "db/TableFile.h"

namespace db {

// Keeps references to the file and the layout, so both must outlive this object; the view's values
// are copied.
KeyOrderSql::KeyOrderSql(TableFile& file, const KeyLayout& layout,
                         const std::vector<Value>& viewPrefix)
    : m_file(file), m_layout(layout)
{
    for (size_t f = 0; f < layout.columns.size(); ++f) {
        QString column = QuotedName(file.FieldDefs().At(layout.columns[f]).Name());
        // The collation is part of the column text, so comparisons and ORDER BY terms built from
        // it treat case alike.
        if (layout.order[f].caseInsensitive)
            column += QStringLiteral(" COLLATE NOCASE");
        m_columns << column;
    }
    QStringList terms;
    for (size_t f = 0; f < viewPrefix.size() && f < layout.columns.size(); ++f) {
        // The value goes in first, so the new size is its placeholder number: ?1 for the first, ?2
        // for the second. IS rather than = lets an empty view value match empty fields, as = is
        // never true for NULL.
        m_view.bound.push_back(viewPrefix[f]);
        terms << QStringLiteral("%1 IS ?%2").arg(m_columns[int(f)]).arg(m_view.bound.size());
    }
    m_view.condition = terms.join(QStringLiteral(" AND "));
    // _seq is column 0 of the result, so key field f is read back from column f + 1.
    QStringList keyColumns{QStringLiteral("_seq")};
    for (const int column : layout.columns)
        keyColumns << QuotedName(file.FieldDefs().At(column).Name());
    m_keyColumns = keyColumns.join(u", ");
}

// Looks the record up by number alone; the view's condition is not applied here.
std::optional<std::vector<Value>> KeyOrderSql::KeyOf(qint64 seq) const
{
    SqliteStatement& select = m_file.Statement(
        QStringLiteral("SELECT %1 FROM records WHERE _seq = ?1").arg(m_keyColumns));
    StatementReset reset(select);
    select.BindInteger(1, seq);
    if (!select.Step())
        return std::nullopt;
    std::vector<Value> key(m_layout.columns.size());
    for (size_t f = 0; f < key.size(); ++f)
        key[f] = select.ColumnValue(int(f) + 1);
    return key;
}

// Numbers on from the view's values: with one of those, a two-field prefix uses ?2 and ?3. A count
// of 0 gives the view alone. count must not exceed the key or the columns; the callers take the
// smaller of the two.
KeyOrderSql::Part KeyOrderSql::EqualPrefix(const std::vector<Value>& key, size_t count) const
{
    Part part = m_view;
    QStringList terms;
    if (!part.condition.isEmpty())
        terms << part.condition;
    for (size_t f = 0; f < count; ++f) {
        part.bound.push_back(key[f]);
        terms << QStringLiteral("%1 IS ?%2").arg(m_columns[int(f)]).arg(part.bound.size());
    }
    part.condition = terms.join(QStringLiteral(" AND "));
    return part;
}

// NULL is neither < nor > anything, so empty values need a condition of their own. For an
// ascending field at 5, after gives only "greater than 5"; before gives "less than 5" and then IS
// NULL, because the empty ones lie farthest back. A descending field swaps the two cases. ?V holds
// the value's place until WithValue numbers it.
QStringList KeyOrderSql::Beyond(size_t f, const Value& value, bool after) const
{
    const QString& c = m_columns[int(f)];
    const bool empty = IsNullValue(value);
    // Ascending, the empty values come first; descending, last.
    const bool emptyFirst = !m_layout.order[f].descending;
    const bool valuesAhead = after == emptyFirst; // the values beyond are the larger ones
    QStringList parts;
    if (empty) {
        // Seen from an empty value, the filled ones all lie on one side. On the other side nothing
        // is beyond, and the empty list means no statement is made.
        if (after == emptyFirst)
            parts << QStringLiteral("%1 IS NOT NULL").arg(c);
        return parts;
    }
    parts << QStringLiteral("%1 %2 ?V")
                 .arg(c, valuesAhead ? QStringLiteral(">") : QStringLiteral("<"));
    if (after != emptyFirst)
        parts << QStringLiteral("%1 IS NULL").arg(c);
    return parts;
}

// DESC is needed for a descending field going forward or an ascending one going back. SQLite sorts
// NULL lowest, which puts empty values where Beyond expects them. With f at the field count only
// _seq is left.
QString KeyOrderSql::OrderFrom(size_t f, bool forward) const
{
    QStringList terms;
    for (; f < size_t(m_columns.size()); ++f)
        terms << m_columns[int(f)]
                     + (m_layout.order[f].descending == forward ? QStringLiteral(" DESC")
                                                                : QString());
    terms << (forward ? QStringLiteral("_seq") : QStringLiteral("_seq DESC"));
    return terms.join(u", ");
}

namespace {

// The condition with its value placeholder ?V numbered after the prefix's.
SqlCondition WithValue(const QString& prefix, std::vector<Value> bound, const QString& beyond,
                       const Value& value)
{
    SqlCondition part{prefix, std::move(bound)};
    QString condition = beyond;
    // An IS NULL or IS NOT NULL test has no placeholder, so no value may be added for it: binding
    // one too many is an error. With two values in the prefix, ?V becomes ?3.
    if (condition.contains(QStringLiteral("?V"))) {
        part.bound.push_back(value);
        condition.replace(QStringLiteral("?V"), QStringLiteral("?%1").arg(part.bound.size()));
    }
    part.condition = prefix.isEmpty() ? condition : prefix + QStringLiteral(" AND ") + condition;
    return part;
}

} // namespace

int KeyOrderSql::Count(const Part& part) const
{
    SqliteStatement& count = m_file.Statement(
        QStringLiteral("SELECT COUNT(*) FROM records")
        + (part.condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + part.condition));
    StatementReset reset(count);
    for (size_t i = 0; i < part.bound.size(); ++i)
        count.Bind(int(i) + 1, part.bound[i]);
    return count.Step() ? int(count.ColumnInteger(0)) : 0;
}

std::optional<qint64> KeyOrderSql::First(const Part& part, const QString& order) const
{
    SqliteStatement& first = m_file.Statement(
        QStringLiteral("SELECT _seq FROM records")
        + (part.condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + part.condition)
        + QStringLiteral(" ORDER BY ") + order + QStringLiteral(" LIMIT 1"));
    StatementReset reset(first);
    for (size_t i = 0; i < part.bound.size(); ++i)
        first.Bind(int(i) + 1, part.bound[i]);
    if (!first.Step())
        return std::nullopt;
    return first.ColumnInteger(0);
}

// For ascending fields a and b, key (5, 8) and seq 3 going forward, the parts are: a is 5, b is 8,
// _seq > 3; a is 5, b > 8; a > 5. No record fits two parts, so their counts can be added. Without
// a seq, or with a partial key, records equal on the given fields are in no part.
std::vector<KeyOrderSql::Ordered> KeyOrderSql::PartsBeyond(const std::vector<Value>& key,
                                                           std::optional<qint64> seq,
                                                           bool forward) const
{
    const size_t fields = std::min(key.size(), size_t(m_columns.size()));
    std::vector<Ordered> parts;
    // Nearest first: the same key with a later (or earlier) sequence number, then each field
    // from the last beyond its value with the fields before it equal.
    if (seq && fields == size_t(m_columns.size())) {
        const Part prefix = EqualPrefix(key, fields);
        parts.push_back(
            {WithValue(prefix.condition, prefix.bound,
                       forward ? QStringLiteral("_seq > ?V") : QStringLiteral("_seq < ?V"),
                       Value(*seq)),
             OrderFrom(fields, forward)});
    }
    for (size_t f = fields; f-- > 0;) {
        // The prefix holds the fields before f constant, so the order only has to start at f.
        const Part prefix = EqualPrefix(key, f);
        for (const QString& beyond : Beyond(f, key[f], forward))
            parts.push_back(
                {WithValue(prefix.condition, prefix.bound, beyond, key[f]), OrderFrom(f, forward)});
    }
    return parts;
}

// Relies on the parts being nearest first: a hit in one makes the later ones needless.
std::optional<qint64> KeyOrderSql::FirstOf(const std::vector<Ordered>& parts) const
{
    for (const Ordered& part : parts) {
        if (const std::optional<qint64> found = First(part.part, part.order))
            return found;
    }
    return std::nullopt;
}

int KeyOrderSql::CountBefore(const std::vector<Value>& key, std::optional<qint64> seq) const
{
    int before = 0;
    for (const Ordered& part : PartsBeyond(key, seq, false))
        before += Count(part.part);
    return before;
}

std::optional<qint64> KeyOrderSql::Neighbour(const std::vector<Value>& key, qint64 seq,
                                             bool forward) const
{
    return FirstOf(PartsBeyond(key, seq, forward));
}

// Records equal to the key on the given fields are asked for first, since PartsBeyond without a
// seq leaves them out.
std::optional<qint64> KeyOrderSql::FirstNotBefore(const std::vector<Value>& key) const
{
    const size_t fields = std::min(key.size(), size_t(m_columns.size()));
    if (const std::optional<qint64> found = First(EqualPrefix(key, fields), OrderFrom(0, true)))
        return found;
    return FirstOf(PartsBeyond(key, std::nullopt, true));
}

// Must agree with the order SQLite returns rows in, or CountBetween stops at the wrong row. A
// partial target, or none with a seq, gives 0 for each record that matches its fields.
int KeyOrderSql::CompareWith(const std::vector<Value>& key, qint64 keySeq,
                             const std::vector<Value>& target, std::optional<qint64> seq) const
{
    const size_t fields = std::min(target.size(), key.size());
    for (size_t f = 0; f < fields; ++f) {
        if (const int c = CompareInOrder(key[f], target[f], m_layout.order[f]))
            return c;
    }
    if (!seq || fields < size_t(m_columns.size()))
        return 0;
    return keySeq < *seq ? -1 : (keySeq > *seq ? 1 : 0);
}

// Without a start, one part covers the view from its first record. When visit returns false the
// whole walk ends, not just the current part.
template <class Visit>
void KeyOrderSql::StepAfter(const std::optional<From>& from, Visit visit) const
{
    const size_t fields = size_t(m_columns.size());
    const std::vector<Ordered> parts = from ? PartsBeyond(from->key, from->seq, true)
                                            : std::vector<Ordered>{{m_view, OrderFrom(0, true)}};
    // One buffer is refilled for every row, so a visitor that wants to keep a key must copy it.
    std::vector<Value> key(fields);
    for (const auto& [part, order] : parts) {
        SqliteStatement& step = m_file.Statement(
            QStringLiteral("SELECT %1 FROM records").arg(m_keyColumns)
            + (part.condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + part.condition)
            + QStringLiteral(" ORDER BY ") + order);
        StatementReset reset(step);
        for (size_t i = 0; i < part.bound.size(); ++i)
            step.Bind(int(i) + 1, part.bound[i]);
        while (step.Step()) {
            for (size_t f = 0; f < fields; ++f)
                key[f] = step.ColumnValue(int(f) + 1);
            if (!visit(step.ColumnInteger(0), key))
                return;
        }
    }
}

int KeyOrderSql::CountBetween(const std::optional<From>& from, const std::vector<Value>& target,
                              std::optional<qint64> seq, int limit) const
{
    int between = 0;
    StepAfter(from, [&](qint64 rowSeq, const std::vector<Value>& key) {
        if (CompareWith(key, rowSeq, target, seq) >= 0)
            return false;
        // With limit 3, three records before the target return 3, and a fourth ends the walk with
        // -1.
        if (++between > limit) {
            between = -1;
            return false;
        }
        return true;
    });
    return between;
}

// With steps 3 the walk passes two rows and takes the third; if the rows run out earlier, found
// stays empty.
std::optional<qint64> KeyOrderSql::StepsAfter(const From& from, int steps) const
{
    std::optional<qint64> found;
    int taken = 0;
    StepAfter(from, [&](qint64 rowSeq, const std::vector<Value>&) {
        if (++taken < steps)
            return true;
        found = rowSeq;
        return false;
    });
    return found;
}

// Offset 0 is the first record, or the last with fromEnd, which reverses the whole order. The
// offset's placeholder follows the view's: ?3 after two view values. SQLite steps over the skipped
// rows, so the cost grows with the offset.
std::optional<qint64> KeyOrderSql::AtOffset(int offset, bool fromEnd) const
{
    SqliteStatement& at = m_file.Statement(
        QStringLiteral("SELECT _seq FROM records")
        + (m_view.condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + m_view.condition)
        + QStringLiteral(" ORDER BY %1 LIMIT 1 OFFSET ?%2")
              .arg(OrderFrom(0, !fromEnd))
              .arg(m_view.bound.size() + 1));
    StatementReset reset(at);
    for (size_t i = 0; i < m_view.bound.size(); ++i)
        at.Bind(int(i) + 1, m_view.bound[i]);
    at.BindInteger(int(m_view.bound.size()) + 1, offset);
    if (!at.Step())
        return std::nullopt;
    return at.ColumnInteger(0);
}

} // namespace db
