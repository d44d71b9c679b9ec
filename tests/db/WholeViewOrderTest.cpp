// A view of a whole file finds where records stand by asking the file's index, without reading
// every key. Random seeks, moves, saves and deletes, through the view and through a second
// component, are checked against a plain sorted list of the records, for each kind of index:
// several fields, without case, descending, empty values, equal keys.
#include "ChurchTables.h"

#include "db/TIntegerField.h"
#include "db/ValueOrder.h"

#include <QRandomGenerator>

#include <algorithm>

using namespace dbtest;

namespace {

struct Records {
    db::TTable Table;
    db::TStringField ID{Table, "ID", 8};
    db::TStringField NAME{Table, "NAME", 8};
    db::TIntegerField NUMBER{Table, "NUMBER"};

    Records()
    {
        Table.SetDatabaseName(DataDir);
        Table.SetTableName(QStringLiteral("ORDER"));
        Table.SetTableType(db::ttParadox);
    }
};

struct Layout {
    const char* name;
    const char* fields;
    db::TIndexOptions options;
};

void PrintTo(const Layout& layout, std::ostream* os)
{
    *os << layout.name;
}

const Layout Layouts[] = {
    {"NameNumber", "NAME;NUMBER", {}},
    {"NameNoCase", "NAME", db::ixCaseInsensitive},
    {"NumberNameDown", "NUMBER;NAME", db::ixDescending},
    {"NameNoCaseDown", "NAME;NUMBER", db::TIndexOptions(db::ixDescending) | db::ixCaseInsensitive},
};
// No index at all: the order the records were stored in.
const Layout StoredOrder{"StoredOrder", "", {}};

// What the view should show: the records it lets in (all, or those whose first key field is
// the group's value), by key in the index's order, equal keys in the order they were stored.
struct Model {
    struct Record {
        QString id;
        db::Value name;
        db::Value number;
        int stored;
    };
    std::vector<Record> all;
    std::vector<Record> records; // shown
    std::vector<bool> nameFirst; // per key field: NAME (else NUMBER)
    db::FieldOrder order;
    std::optional<db::Value> group;
    int nextStored = 0;

    db::Value Field(const Record& r, size_t f) const { return nameFirst[f] ? r.name : r.number; }

    int Compare(const Record& a, const std::vector<db::Value>& key, size_t fields) const
    {
        for (size_t f = 0; f < fields; ++f) {
            if (const int c = db::CompareInOrder(Field(a, f), key[f], order))
                return c;
        }
        return 0;
    }

    std::vector<db::Value> KeyOf(const Record& r) const
    {
        std::vector<db::Value> key;
        for (size_t f = 0; f < nameFirst.size(); ++f)
            key.push_back(Field(r, f));
        return key;
    }

    bool Shows(const Record& r) const
    {
        return !group || db::CompareInOrder(Field(r, 0), *group, order) == 0;
    }

    void Rebuild()
    {
        records.clear();
        for (const Record& r : all) {
            if (Shows(r))
                records.push_back(r);
        }
        std::stable_sort(records.begin(), records.end(), [&](const Record& a, const Record& b) {
            const int c = Compare(a, KeyOf(b), nameFirst.size());
            return c != 0 ? c < 0 : a.stored < b.stored;
        });
    }

    Record& ById(const QString& id)
    {
        return *std::find_if(all.begin(), all.end(), [&](const Record& r) { return r.id == id; });
    }

    int RowOf(const QString& id) const
    {
        for (size_t i = 0; i < records.size(); ++i) {
            if (records[i].id == id)
                return int(i);
        }
        return -1;
    }

    int LowerBound(const std::vector<db::Value>& key) const
    {
        int row = 0;
        while (row < int(records.size()) && Compare(records[size_t(row)], key, key.size()) < 0)
            ++row;
        return row;
    }
};

QVariant AsVariant(const db::Value& value)
{
    if (const auto* text = std::get_if<QString>(&value))
        return *text;
    if (const auto* number = std::get_if<qint64>(&value))
        return *number;
    return QVariant();
}

class RandomRecords : public DbTest {
protected:
    QRandomGenerator random{20261227};

    db::Value RandomName()
    {
        static const char* const names[] = {"", "a", "A", "b", "B", "ab", "c", "Z"};
        const QString name = QString::fromLatin1(names[random.bounded(8)]);
        return name.isEmpty() ? db::Value() : db::Value(name);
    }
    db::Value RandomNumber()
    {
        const int n = int(random.bounded(5));
        return n == 0 ? db::Value() : db::Value(qint64(n * 3 - 4));
    }

    static void SetFields(Records& r, const Model::Record& record)
    {
        r.NAME.SetRawValue(record.name);
        r.NUMBER.SetRawValue(record.number);
    }

    static void Append(Records& r, const Model::Record& record)
    {
        r.Table.StartAppend();
        r.ID.SetStringValue(record.id);
        SetFields(r, record);
        r.Table.SaveRecord();
    }

    // The file with its primary index on ID and the layout's index.
    static bool Indexed(const Layout& layout) { return *layout.fields != 0; }

    static void Build(const Layout& layout)
    {
        Records build;
        if (Indexed(layout)) {
            build.Table.IndexDefinitions().Add("", "ID", db::ixPrimary);
            build.Table.IndexDefinitions().Add(layout.name, layout.fields, layout.options);
        }
        build.Table.BuildTable();
    }

    // Makes the record of that ID current: by the primary index, or by walking to it.
    static bool Find(Records& r, const Layout& layout, const QString& id)
    {
        if (Indexed(layout))
            return r.Table.SeekExactKey({id});
        for (r.Table.GoToFirst(); !r.Table.AtEnd(); r.Table.GoToNext()) {
            if (r.ID.StringValue() == id)
                return true;
        }
        return false;
    }

    // Random values; in a group, mostly the group's.
    void RandomValues(Model& model, Model::Record& record)
    {
        record.name = RandomName();
        record.number = RandomNumber();
        if (model.group && random.bounded(4) != 0)
            (model.nameFirst[0] ? record.name : record.number) = *model.group;
    }

    Model::Record NewRecord(Model& model)
    {
        Model::Record record{QStringLiteral("r%1").arg(model.nextStored), {}, {}, model.nextStored};
        ++model.nextStored;
        RandomValues(model, record);
        return record;
    }
};

// Each index, over the whole file or over one group: a range whose ends agree on the first
// key field, as a page that shows one group of households sets.
class WholeViewOrder : public RandomRecords,
                       public testing::WithParamInterface<std::tuple<Layout, bool>> {};

TEST_P(WholeViewOrder, RandomStepsShowWhatASortedListShows)
{
    const auto& [layout, grouped] = GetParam();
    Model model;
    for (const QString& field : QString::fromLatin1(layout.fields).split(u';', Qt::SkipEmptyParts))
        model.nameFirst.push_back(field == QStringLiteral("NAME"));
    model.order = {layout.options.testFlag(db::ixDescending),
                   layout.options.testFlag(db::ixCaseInsensitive)};
    if (grouped)
        model.group = model.nameFirst[0] ? db::Value(QStringLiteral("a")) : db::Value(qint64(2));
    Build(layout);
    Records writer;
    writer.Table.OpenDataset();
    for (int i = 0; i < 40; ++i) {
        const Model::Record record = NewRecord(model);
        Append(writer, record);
        model.all.push_back(record);
    }
    model.Rebuild();

    auto view = std::make_unique<Records>();
    const auto open = [&] {
        view = std::make_unique<Records>();
        if (Indexed(layout))
            view->Table.SetIndexName(QString::fromLatin1(layout.name));
        view->Table.OpenDataset();
        if (model.group)
            view->Table.LimitToRange({AsVariant(*model.group)}, {AsVariant(*model.group)});
    };
    open();
    int expected = 0; // the model's row the view should show
    for (int step = 0; step < 400; ++step) {
        const int action = int(random.bounded(11));
        SCOPED_TRACE(testing::Message() << "step " << step << " action " << action);
        const int count = int(model.records.size());
        switch (action) {
        case 0:
            view->Table.GoToFirst();
            expected = 0;
            break;
        case 1:
            view->Table.GoToLast();
            expected = count - 1;
            break;
        case 2:
        case 3:
            for (int i = 0; i < 3; ++i) {
                view->Table.GoToNext();
                expected = std::min(expected + 1, count - 1);
            }
            break;
        case 4:
            view->Table.GoToPrior();
            expected = std::max(expected - 1, 0);
            break;
        case 5: {
            if (!Indexed(layout))
                break;
            std::vector<db::Value> key;
            QVariantList values;
            const size_t fields = 1 + random.bounded(quint32(model.nameFirst.size()));
            for (size_t f = 0; f < fields; ++f) {
                key.push_back(model.nameFirst[f] ? RandomName() : RandomNumber());
                if (f == 0 && model.group && random.bounded(2))
                    key.back() = *model.group;
                values << AsVariant(key.back());
            }
            const int row = model.LowerBound(key);
            if (random.bounded(2)) {
                view->Table.SeekNearestKey(values);
                expected = std::min(row, count - 1);
            } else {
                const bool found =
                    row < count && model.Compare(model.records[size_t(row)], key, key.size()) == 0;
                EXPECT_EQ(view->Table.SeekExactKey(values), found);
                if (found)
                    expected = row;
            }
            break;
        }
        case 6: {
            const Model::Record record = NewRecord(model);
            Append(*view, record);
            model.all.push_back(record);
            model.Rebuild();
            // One that the view does not show leaves it on its last record.
            expected = model.Shows(record) ? model.RowOf(record.id) : int(model.records.size()) - 1;
            break;
        }
        case 7: {
            if (count == 0)
                break;
            const QString id = model.records[size_t(expected)].id;
            Model::Record& record = model.ById(id);
            RandomValues(model, record);
            view->Table.StartEdit();
            SetFields(*view, record);
            view->Table.SaveRecord();
            model.Rebuild();
            // One that leaves the view leaves the next one in its place.
            expected = model.Shows(record) ? model.RowOf(id)
                                           : std::min(expected, int(model.records.size()) - 1);
            break;
        }
        case 8: {
            if (count == 0)
                break;
            const QString id = model.records[size_t(expected)].id;
            view->Table.DeleteCurrentRecord();
            std::erase_if(model.all, [&](const Model::Record& r) { return r.id == id; });
            model.Rebuild();
            expected = std::min(expected, int(model.records.size()) - 1);
            break;
        }
        case 9: {
            // Another component writes: a record added and one changed; the view, caught up,
            // stays on its record.
            const QString shown = count > 0 ? model.records[size_t(expected)].id : QString();
            const Model::Record added = NewRecord(model);
            Append(writer, added);
            model.all.push_back(added);
            const QString changed = model.all[size_t(random.bounded(quint32(model.all.size())))].id;
            if (changed != shown && Find(writer, layout, changed)) {
                RandomValues(model, model.ById(changed));
                writer.Table.StartEdit();
                SetFields(writer, model.ById(changed));
                writer.Table.SaveRecord();
            }
            model.Rebuild();
            view->Table.Refresh();
            expected = shown.isEmpty() ? 0 : model.RowOf(shown);
            break;
        }
        case 10:
            // Fresh: nothing of the view is known again.
            open();
            expected = 0;
            break;
        }
        ASSERT_EQ(view->Table.RecordCount(), int(model.records.size()));
        if (model.records.empty())
            continue;
        ASSERT_GE(expected, 0);
        ASSERT_EQ(view->Table.CurrentRow(), expected);
        ASSERT_EQ(view->ID.StringValue(), model.records[size_t(expected)].id);
        // A neighbour read where it stands agrees too.
        if (expected + 1 < int(model.records.size())) {
            QString next;
            view->Table.ReadRow(expected + 1, [&] { next = view->ID.StringValue(); });
            ASSERT_EQ(next, model.records[size_t(expected) + 1].id);
        }
    }
}

class StoredOrderScan : public RandomRecords, public testing::WithParamInterface<Layout> {};

TEST_P(StoredOrderScan, SortsIntoTheViewsOrder)
{
    const Layout layout = GetParam();
    Build(layout);
    Records view;
    if (Indexed(layout))
        view.Table.SetIndexName(QString::fromLatin1(layout.name));
    view.Table.OpenDataset();
    Model model;
    for (int i = 0; i < 60; ++i)
        Append(view, NewRecord(model));
    // The whole file, then a stretch of it (given a key).
    for (const bool ranged : {false, true}) {
        SCOPED_TRACE(ranged);
        if (ranged && !Indexed(layout))
            break;
        if (ranged) {
            const bool nameFirst = QString::fromLatin1(layout.fields).startsWith(u"NAME");
            view.Table.LimitToRange({nameFirst ? QVariant(QStringLiteral("a")) : QVariant(-1)},
                                    {nameFirst ? QVariant(QStringLiteral("b")) : QVariant(5)});
        }
        const QStringList walked = Walk(view.Table, [&] { return view.ID.StringValue(); });
        std::vector<std::pair<QString, db::TTable::ViewPlace>> scanned;
        int storedBefore = -1;
        view.Table.ReadEachStored({&view.ID}, [&](const auto& place) {
            scanned.emplace_back(view.ID.StringValue(), place());
            // In storing order, and only the fields asked for.
            EXPECT_GT(scanned.back().second.seq, storedBefore);
            storedBefore = int(scanned.back().second.seq);
            EXPECT_TRUE(view.NAME.IsNull());
        });
        std::sort(scanned.begin(), scanned.end(), [&](const auto& a, const auto& b) {
            return view.Table.PlacedBefore(a.second, b.second);
        });
        QStringList sorted;
        for (const auto& [id, place] : scanned)
            sorted << id;
        EXPECT_EQ(sorted, walked);
        if (ranged) {
            EXPECT_LT(walked.size(), 60);
        }
    }
}

std::string CaseName(const testing::TestParamInfo<std::tuple<Layout, bool>>& info)
{
    return std::string(std::get<0>(info.param).name)
           + (std::get<1>(info.param) ? "OneGroup" : "WholeFile");
}

std::string LayoutName(const testing::TestParamInfo<Layout>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Indexes, WholeViewOrder,
                         testing::Combine(testing::ValuesIn(Layouts), testing::Bool()), CaseName);
// A view in storing order has no key to take a group by.
INSTANTIATE_TEST_SUITE_P(NoIndex, WholeViewOrder,
                         testing::Values(std::make_tuple(StoredOrder, false)), CaseName);
INSTANTIATE_TEST_SUITE_P(Indexes, StoredOrderScan, testing::ValuesIn(Layouts), LayoutName);
INSTANTIATE_TEST_SUITE_P(NoIndex, StoredOrderScan, testing::Values(StoredOrder), LayoutName);

} // namespace
