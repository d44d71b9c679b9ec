// A save and what its AfterPost handler writes to the same file are stored in one step: a
// program that dies inside the handler leaves neither, and a handler that fails keeps the save.
#include "ChurchTables.h"

#include "rtl/Exceptions.h"

#include <sys/wait.h>
#include <unistd.h>

using namespace dbtest;

namespace {

using AfterPostWrites = DbTest;

QStringList Stored(Households& h)
{
    QStringList names;
    h.Table.OpenDataset();
    for (h.Table.GoToFirst(); !h.Table.AtEnd(); h.Table.GoToNext())
        names << h.Current();
    h.Table.CloseDataset();
    return names;
}

// The household is saved with 999 and numbered by its AfterPost handler, as the Address Book
// numbers a new one; the program dies where the handler says.
enum class DiesAt { AfterNumbering, BeforeReturning };

[[noreturn]] void AddNumberedAndDie(DiesAt where)
{
    try {
        Households h;
        h.Table.OpenDataset();
        h.Table.AfterPost = [&](db::TDataset&) {
            if (h.NAMEINDEX.IntegerValue() != 999) {
                if (where == DiesAt::BeforeReturning)
                    ::_exit(4);
                return;
            }
            h.Table.StartEdit();
            h.NAMEINDEX.SetIntegerValue(2);
            h.Table.SaveRecord();
            ::_exit(4);
        };
        h.Add("Smith", 999);
    } catch (...) {
    }
    ::_exit(3);
}

TEST_F(AfterPostWrites, ADeathInsideTheHandlerStoresNeitherWrite)
{
    for (const DiesAt where : {DiesAt::AfterNumbering, DiesAt::BeforeReturning}) {
        SCOPED_TRACE(int(where));
        {
            Households h;
            h.Build();
            h.Table.OpenDataset();
            h.Add("Smith", 1);
        }
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            AddNumberedAndDie(where);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 4);
        Households h;
        // Before, the first save stood alone: "Smith 999" was left for the next start.
        EXPECT_EQ(Stored(h), QStringList{"Smith 1"});
    }
}

// A household saved with 999 is numbered 1 by the handler, as the Address Book numbers a new one.
void NumberNewHouseholdsOne(Households& h)
{
    h.Table.AfterPost = [&h](db::TDataset&) {
        if (h.NAMEINDEX.IntegerValue() != 999)
            return;
        h.Table.StartEdit();
        h.NAMEINDEX.SetIntegerValue(1);
        h.Table.SaveRecord();
    };
}

TEST_F(AfterPostWrites, TheHandlersWritesAreStoredWithTheSave)
{
    Households h;
    h.Build();
    h.Table.OpenDataset();
    NumberNewHouseholdsOne(h);
    h.Add("Smith", 999);
    h.Add("Jones", 999);
    EXPECT_EQ(h.Current(), "Jones 1");
    h.Table.AfterPost = nullptr;
    h.Table.CloseDataset();
    EXPECT_EQ(Stored(h), QStringList({"Jones 1", "Smith 1"}));
}

TEST_F(AfterPostWrites, AFailingHandlerKeepsTheSaveAndWhatItWroteBefore)
{
    Households h;
    h.Build();
    h.Table.OpenDataset();
    h.Add("Smith", 1);
    // The number taken: the second save is refused and the household keeps its 999.
    NumberNewHouseholdsOne(h);
    EXPECT_THROW(h.Add("Smith", 999), rtl::EDatabaseError);
    h.Table.CancelRecord();
    h.Table.AfterPost = nullptr;
    h.Table.CloseDataset();
    EXPECT_EQ(Stored(h), QStringList({"Smith 1", "Smith 999"}));
}

} // namespace
