// A view of the whole file is counted and walked from its first record before its keys are
// read: whatever comes next (a jump, a seek, a save, a delete, another component's writes) it
// acts on the record it shows and ends as a fresh opening shows the file.
#include "ChurchTables.h"

#include <functional>
#include <memory>

using namespace dbtest;

namespace {

class UnreadView : public DbTest {
protected:
    // A file of its own for each case.
    void Fill(const QString& name)
    {
        writer = std::make_unique<Households>(name);
        writer->Build();
        writer->Table.OpenDataset();
        for (int i = 1; i <= 12; ++i)
            writer->Add(i % 2 ? "Smith" : "Jones", i);
    }

    static QStringList Walked(Households& h)
    {
        return Walk(h.Table, [&] { return h.Current() + u'/' + h.CITY.StringValue(); });
    }

    QStringList Fresh()
    {
        Households fresh(writer->Table.TableName());
        fresh.Table.OpenDataset();
        return Walked(fresh);
    }

    // Opened after the writes, so nothing but its walk has read it: first, then three more.
    void OpenAndWalkPart(Households& shown)
    {
        shown.Table.OpenDataset();
        shown.Table.GoToFirst();
        for (int i = 0; i < 3; ++i)
            shown.Table.GoToNext();
    }

    // The other component's writes: a record before the shown one goes, one comes before it.
    void WriteBeforeIt()
    {
        writer->Table.GoToFirst();
        writer->Table.DeleteCurrentRecord();
        writer->Add("Adams", 50);
        writer->Add("Adams", 51);
    }

    std::unique_ptr<Households> writer;
};

TEST_F(UnreadView, CountAndRowsAgreeWithAFreshOpeningAfterAWalkFromTheFirst)
{
    Fill("HOUSE");
    Households shown;
    OpenAndWalkPart(shown);
    EXPECT_EQ(shown.Current(), "Jones 8");
    EXPECT_EQ(shown.Table.RecordCount(), 12);
    shown.Table.GoToLast();
    EXPECT_EQ(shown.Current(), "Smith 11");
    shown.Table.SeekNearestKey({"Smith", 4});
    EXPECT_EQ(shown.Current(), "Smith 5");
    EXPECT_EQ(Walked(shown), Fresh());
}

TEST_F(UnreadView, AfterAnotherComponentsWritesTheShownRecordIsTheOneActedOn)
{
    struct Case {
        const char* name;
        std::function<void(Households&)> act;
        QString expectedCurrent;
    };
    const Case cases[] = {
        {"refresh", [](Households& h) { h.Table.Refresh(); }, "Jones 8"},
        {"save",
         [](Households& h) {
             h.Table.StartEdit();
             h.CITY.SetStringValue("Kent");
             h.Table.SaveRecord();
         },
         "Jones 8"},
        {"delete", [](Households& h) { h.Table.DeleteCurrentRecord(); }, "Jones 10"},
        {"next", [](Households& h) { h.Table.GoToNext(); }, "Jones 10"},
    };
    int file = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(QStringLiteral("HOUSE%1").arg(++file));
        Households shown(writer->Table.TableName());
        OpenAndWalkPart(shown);
        ASSERT_EQ(shown.Current(), "Jones 8");
        WriteBeforeIt();
        c.act(shown);
        EXPECT_EQ(shown.Current(), c.expectedCurrent);
        const QStringList fresh = Fresh();
        EXPECT_EQ(Walked(shown), fresh);
        EXPECT_EQ(fresh.contains("Jones 8/Kent"), QString::fromLatin1(c.name) == "save");
        EXPECT_EQ(fresh.contains("Jones 8/"),
                  QString::fromLatin1(c.name) != "save" && QString::fromLatin1(c.name) != "delete");
    }
}

} // namespace
