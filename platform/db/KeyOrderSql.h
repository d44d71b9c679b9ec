#pragma once
// Where a key stands among the records of a view (the whole file, or the records whose first
// fields equal given values), asked of the file's SQLite index for one key layout instead of
// reading every key: how many records sort before it, the record just after or before it, the
// first one at or after a partial key, the one at a place, a record's key.
//
// The order is the index's as the engine compares (ValueOrder): empty first, then by value,
// text optionally without case, each field optionally descending (empty last then), equal
// keys by sequence number. Each question is a few statements of one comparison each, so
// SQLite answers every one from the index: counts walk the index up to the key, the others
// seek.
#include "db/Value.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace db {

class TableFile;
struct KeyLayout;

// A condition on the records and the values it binds, in order.
struct SqlCondition {
    QString condition;
    std::vector<Value> bound;
};

class KeyOrderSql {
public:
    // The records of a view whose first fields are these values (none: the whole file).
    KeyOrderSql(TableFile& file, const KeyLayout& layout, const std::vector<Value>& viewPrefix);

    // Records whose key sorts before key and seq; with no seq, those whose first key.size()
    // fields sort before key.
    int CountBefore(const std::vector<Value>& key, std::optional<qint64> seq) const;
    // The record right after (forward) or before the full key and seq; nullopt at the end.
    std::optional<qint64> Neighbour(const std::vector<Value>& key, qint64 seq, bool forward) const;
    // The key of the record of that number as the file holds it; nullopt when it is gone.
    std::optional<std::vector<Value>> KeyOf(qint64 seq) const;
    // The first record whose first key.size() fields sort at or after key.
    std::optional<qint64> FirstNotBefore(const std::vector<Value>& key) const;
    // The record at that place from the first (or, fromEnd, from the last).
    std::optional<qint64> AtOffset(int offset, bool fromEnd) const;
    // How many records come after the record `from` (its key and seq; none: from the first
    // record) and before the target: the first record whose first target.size() fields sort
    // at or after target (and, with a seq and a full key, after seq too). Stepped through the
    // index, so it costs what lies between; -1 when that is more than limit.
    struct From {
        std::vector<Value> key;
        qint64 seq;
    };
    int CountBetween(const std::optional<From>& from, const std::vector<Value>& target,
                     std::optional<qint64> seq, int limit) const;
    // The record that many steps after `from` (1: its neighbour); nullopt past the end.
    std::optional<qint64> StepsAfter(const From& from, int steps) const;
    // <0, 0, >0: a key and seq against the target as CountBetween compares them.
    int CompareWith(const std::vector<Value>& key, qint64 keySeq, const std::vector<Value>& target,
                    std::optional<qint64> seq) const;

private:
    using Part = SqlCondition;
    // Fields [0, count) equal to key's.
    Part EqualPrefix(const std::vector<Value>& key, size_t count) const;
    // The conditions that put field f after (or before) value, nearest first.
    QStringList Beyond(size_t f, const Value& value, bool after) const;
    // The order from field f on, then the sequence number; reversed for a backward search.
    QString OrderFrom(size_t f, bool forward) const;
    // A statement's condition and the order its rows come in.
    struct Ordered {
        Part part;
        QString order;
    };
    // The statements whose rows, one statement after another, are the records beyond the key
    // (and seq, with a full key) going forward or back, nearest first.
    std::vector<Ordered> PartsBeyond(const std::vector<Value>& key, std::optional<qint64> seq,
                                     bool forward) const;
    std::optional<qint64> FirstOf(const std::vector<Ordered>& parts) const;
    int Count(const Part& part) const;
    // The records after `from` come as the rows of these statements, one after another;
    // visit(seq, key) returns false to stop.
    template <class Visit>
    void StepAfter(const std::optional<From>& from, Visit visit) const;
    std::optional<qint64> First(const Part& part, const QString& order) const;

    TableFile& m_file;
    const KeyLayout& m_layout;
    QStringList m_columns; // per key field, with its collation
    Part m_view;           // the view's own condition, first in every statement
    QString m_keyColumns;  // "_seq" and the key fields, as a statement selects them
};

} // namespace db
