// Searches in memory must agree with SQLite's own order of an index, or a seek would miss.
#include "db/ValueOrder.h"
#include "support/RawSqlite.h"

#include <QRandomGenerator>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Nulls, integers, doubles and texts come up in the proportion 1:1:1:2. Integers run from -50 to
// 49 and doubles in eighths from -62.5 to 62.375, so the two kinds interleave and can tie across
// types: 24 / 8.0 is 3.0, beside the integer 3.
db::Value RandomValue(QRandomGenerator& random)
{
    // U+1F600 tells byte order from UTF-16 order: its first surrogate, D83D, is below E000, but in
    // UTF-8 it starts with F0, above the EE that starts U+E000. "_" and "[" lie between "Z" and
    // "a", so they show which way letters are folded.
    static const QStringList texts = {
        "",        "a",    "A",   "b",      "B",      "Smith",  "smith",      "SMITH",
        "Smit",    "Ünal", "Zoë", "\u00e9", "\uFB01", "\uFFFD", "\U0001F600", "x\U0001F600",
        "x\uE000", "10",   "9",   " lead",  "_",      "["};
    switch (random.bounded(5)) {
    case 0:
        return {};
    case 1:
        return qint64(random.bounded(-50, 50));
    case 2:
        return double(random.bounded(-500, 500)) / 8.0;
    default:
        return texts[random.bounded(qsizetype(texts.size()))];
    }
}

// SQLITE_TRANSIENT makes SQLite copy the text at once, because the UTF-8 array is a temporary that
// is gone when the statement ends.
void Bind(sqlite3_stmt* statement, const db::Value& value)
{
    if (const auto* i = std::get_if<qint64>(&value))
        sqlite3_bind_int64(statement, 1, *i);
    else if (const auto* d = std::get_if<double>(&value))
        sqlite3_bind_double(statement, 1, *d);
    else if (const auto* s = std::get_if<QString>(&value))
        sqlite3_bind_text(statement, 1, s->toUtf8().constData(), -1, SQLITE_TRANSIENT);
    else
        sqlite3_bind_null(statement, 1);
}

TEST(ValueOrder, AgreesWithSQLiteForEveryCollationAndDirection)
{
    QRandomGenerator random(20260101);
    std::vector<db::Value> values;
    for (int i = 0; i < 600; ++i)
        values.push_back(RandomValue(random));

    testsupport::RawSqlite db(QStringLiteral(":memory:"),
                              SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // v has no declared type, so SQLite keeps each value in the type it was bound with. The ids
    // count from 1 in insertion order, hence the - 1 below.
    ASSERT_TRUE(db.Exec("CREATE TABLE t (id INTEGER PRIMARY KEY, v)"));
    {
        testsupport::RawStatement insert(db, "INSERT INTO t (v) VALUES (?1)");
        for (const db::Value& v : values) {
            Bind(insert.Handle(), v);
            insert.Step();
            insert.Reset();
        }
    }

    for (const bool nocase : {false, true}) {
        for (const bool descending : {false, true}) {
            SCOPED_TRACE(std::string(nocase ? "nocase " : "binary ")
                         + (descending ? "desc" : "asc"));
            // id breaks ties upward even when v descends, as stable_sort does with indexes that
            // start out ascending.
            const std::string sql = std::string("SELECT id FROM t ORDER BY v")
                                    + (nocase ? " COLLATE NOCASE" : "")
                                    + (descending ? " DESC" : "") + ", id";
            testsupport::RawStatement query(db, sql.c_str());
            std::vector<int> bySqlite;
            while (query.Step())
                bySqlite.push_back(sqlite3_column_int(query.Handle(), 0) - 1);

            std::vector<int> ours(values.size());
            for (size_t i = 0; i < ours.size(); ++i)
                ours[i] = int(i);
            const db::FieldOrder order{descending, nocase};
            std::stable_sort(ours.begin(), ours.end(), [&](int a, int b) {
                return db::CompareInOrder(values[size_t(a)], values[size_t(b)], order) < 0;
            });
            EXPECT_EQ(ours, bySqlite);
        }
    }
}

} // namespace
