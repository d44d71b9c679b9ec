// A range shows exactly the stretch of the index order between its two keys, whatever the
// index's order (descending, case-insensitive) and with empty values among the keys.
#include "ChurchTables.h"

#include "db/ValueOrder.h"

#include <QRandomGenerator>

using namespace dbtest;

namespace {

// The index member is only the label of the case in the test's name; the index in the file is
// called ByNameNumber in each case.
struct RangeCase {
    const char* index;
    db::TIndexOptions options;
};

class RangeView : public DbTest, public testing::WithParamInterface<RangeCase> {
protected:
    // Seven names with five numbers or none give at most 42 different keys, so 120 records are
    // sure to contain equal ones. The names come in both cases to make the case-insensitive orders
    // differ from the plain ones.
    void SetUp() override
    {
        table.SetDatabaseName(DataDir);
        table.SetTableName("RANGES");
        table.IndexDefinitions().Add("ByNameNumber", "Name;Number", GetParam().options);
        table.BuildTable();
        table.OpenDataset();
        QRandomGenerator random(7);
        const QStringList names{"", "adams", "Adams", "Brown", "brown", "Cole", "Zed"};
        for (int i = 0; i < 120; ++i) {
            table.StartAppend();
            name.SetStringValue(names[int(random.bounded(names.size()))]);
            // A draw of 0, about one in four, leaves the number unset, so NULL also occurs in the
            // second key field.
            if (random.bounded(4))
                number.SetIntegerValue(int(random.bounded(5)));
            table.SaveRecord();
        }
        table.SetIndexName("ByNameNumber");
    }

    // The key a record stores: empty values are NULL.
    std::vector<db::Value> KeyOfCurrent() const
    {
        std::vector<db::Value> key;
        key.push_back(name.IsNull() ? db::Value() : db::Value(name.StringValue()));
        key.push_back(number.IsNull() ? db::Value() : db::Value(qint64(number.IntegerValue())));
        return key;
    }

    // Turns a bound into the value a record would store, so both sides of Compare have the same
    // form: a null or empty text becomes NULL, and a number becomes qint64 as in KeyOfCurrent.
    static db::Value StoredOf(const QVariant& v)
    {
        if (v.isNull())
            return {};
        if (v.typeId() == QMetaType::QString)
            return v.toString().isEmpty() ? db::Value() : db::Value(v.toString());
        return qint64(v.toInt());
    }

    // Gives a negative result if the key comes before the bound in the index's own order, with
    // descending and case already applied. Only the fields the bound names are compared, so
    // {"Brown"} gives 0 for a Brown with whatever number. A bound may not have more fields than
    // the key.
    int Compare(const std::vector<db::Value>& key, const QVariantList& bound) const
    {
        const db::FieldOrder order{GetParam().options.testFlag(db::ixDescending),
                                   GetParam().options.testFlag(db::ixCaseInsensitive)};
        for (qsizetype f = 0; f < bound.size(); ++f) {
            if (const int c = db::CompareInOrder(key[size_t(f)], StoredOf(bound[f]), order))
                return c;
        }
        return 0;
    }

    // The table is declared before its fields because their constructors take a reference to it;
    // it is also destroyed after them.
    db::TTable table;
    db::TStringField name{table, "Name", 10};
    db::TIntegerField number{table, "Number"};
    db::TIntegerField id{table, "Id"};
};

// Works out the expected rows without using a range: it walks the whole index, keeps the records
// whose keys lie between the bounds by Compare, and then asks the table for the same stretch.
// Order is compared too, so equal keys must come in the same sequence in both walks.
TEST_P(RangeView, ShowsExactlyTheStretchBetweenItsKeys)
{
    struct Stored {
        qint64 seq;
        std::vector<db::Value> key;
    };
    // The whole index order, each record told apart by its place in the walk of every record.
    std::vector<std::vector<db::Value>> all;
    QStringList allShown;
    for (table.GoToFirst(); !table.AtEnd(); table.GoToNext()) {
        all.push_back(KeyOfCurrent());
        allShown << name.StringValue() + u'/'
                        + (number.IsNull() ? QString() : QString::number(number.IntegerValue()));
    }
    // The same bounds serve each index order, so a pair may be reversed in some of them and must
    // then show nothing. {"Zed"} to {"adams"} holds records in plain ascending order, where Z is
    // code 90 and a is 97, but none once case is ignored. {"b"} and {"c"} match no stored name and
    // test bounds that fall between keys.
    const QVariantList bounds[][2] = {
        {{"adams"}, {"brown"}},
        {{"Brown"}, {"Brown"}},
        {{"Adams", 1}, {"Brown", 3}},
        {{"Adams", 2}, {"Adams", 2}},
        {{QVariant()}, {"Adams"}},
        {{QVariant()}, {QVariant()}},
        {{"Brown", QVariant()}, {"Brown", 0}},
        {{"Zed"}, {"adams"}},
        {{"Cole", 4}, {"Zed", QVariant()}},
        {{"b"}, {"c"}},
    };
    for (const auto& bound : bounds) {
        SCOPED_TRACE(QStringLiteral("%1 .. %2")
                         .arg(bound[0][0].toString(), bound[1][0].toString())
                         .toStdString());
        QStringList expected;
        for (size_t i = 0; i < all.size(); ++i) {
            // Both ends belong to the range, so {"Adams", 2} to {"Adams", 2} keeps the records
            // with exactly that key.
            if (Compare(all[i], bound[0]) >= 0 && Compare(all[i], bound[1]) <= 0)
                expected << allShown[qsizetype(i)];
        }
        table.LimitToRange(bound[0], bound[1]);
        QStringList shown;
        for (table.GoToFirst(); !table.AtEnd(); table.GoToNext())
            shown << name.StringValue() + u'/'
                         + (number.IsNull() ? QString() : QString::number(number.IntegerValue()));
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(table.RecordCount(), expected.size());
        // Brings back the whole index before the next pair of bounds is tried.
        table.RemoveRange();
    }
}

// The four cases are the full set of combinations of the two flags.
const RangeCase rangeCases[] = {
    {"Ascending", {}},
    {"Descending", db::ixDescending},
    {"CaseInsensitive", db::ixCaseInsensitive},
    {"DescendingCaseInsensitive", db::ixDescending | db::ixCaseInsensitive},
};

// The label becomes the last part of the test's name, so it has to be unique and made of letters,
// digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Orders, RangeView, testing::ValuesIn(rangeCases),
                         [](const testing::TestParamInfo<RangeCase>& info) {
                             return std::string(info.param.index);
                         });

} // namespace
