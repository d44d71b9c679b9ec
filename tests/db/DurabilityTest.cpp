// A child process saves records one by one and reports each save that returned; it is killed
// with SIGKILL at a random moment. Every reported record must be in the table afterwards, and
// the file must pass SQLite's integrity check.
#include "ChurchTables.h"

#include "support/RawSqlite.h"

#include <QRandomGenerator>

#include <csignal>
#include <set>

#include <sys/wait.h>
#include <unistd.h>

using namespace dbtest;

namespace {

[[noreturn]] void PostUntilKilled(int reportFd)
{
    try {
        Households h;
        h.Table.OpenDataset();
        for (int i = 1;; ++i) {
            h.Table.StartAppend();
            h.LASTNAME.SetStringValue(QStringLiteral("N%1").arg(i));
            h.NAMEINDEX.SetIntegerValue(1);
            h.Notes.SetStringValue(QString(200 + i % 300, QLatin1Char('x')));
            h.Table.SaveRecord();
            if (::write(reportFd, &i, sizeof i) != sizeof i)
                break;
        }
    } catch (...) {
    }
    ::_exit(3);
}

QString IntegrityCheck(const QString& path)
{
    testsupport::RawSqlite db(path);
    testsupport::RawStatement check(db, "PRAGMA integrity_check");
    return check.Step() ? check.Text(0) : QString();
}

using Durability = DbTest;

TEST_F(Durability, EverySaveThatReturnedSurvivesAKill)
{
    {
        Households h;
        h.Build();
    }
    std::set<int> reported;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            PostUntilKilled(fds[1]);
        }
        ::close(fds[1]);
        // Let it get some saves done, then kill it in the middle of whatever it is doing.
        const int before = QRandomGenerator::global()->bounded(5, 40);
        int got = 0;
        int value = 0;
        while (got < before && ::read(fds[0], &value, sizeof value) == sizeof value) {
            reported.insert(round * 1000000 + value);
            ++got;
        }
        ::usleep(QRandomGenerator::global()->bounded(0, 20000));
        ::kill(child, SIGKILL);
        while (::read(fds[0], &value, sizeof value) == sizeof value)
            reported.insert(round * 1000000 + value);
        ::close(fds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << status;

        EXPECT_EQ(IntegrityCheck(HostPath("HOUSE.DB")), "ok");
        Households h;
        h.Table.OpenDataset();
        std::set<QString> present;
        h.Table.GoToFirst();
        while (!h.Table.AtEnd()) {
            present.insert(h.LASTNAME.StringValue());
            h.Table.GoToNext();
        }
        for (const int id : reported) {
            if (id / 1000000 == round) {
                EXPECT_TRUE(present.count(QStringLiteral("N%1").arg(id % 1000000))) << id;
            }
        }
        // The next round's child starts from an empty table again.
        h.Table.CloseDataset();
        h.Build();
    }
    EXPECT_GT(reported.size(), 6u);
}

} // namespace
