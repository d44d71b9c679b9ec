/*
 * Writes a synthetic church straight into SQLite, so that benchmarks have data of a chosen size
 * that comes out the same on each run. BuildScaleChurch has the tables made first, then fills the
 * household file and the people file in one pass, and writes the church file last. Each household
 * row and its three people share a surname and a number, the pair that links the two files. One
 * seeded generator supplies surnames and dates, so adding, removing or reordering a draw changes
 * the data that follows.
 */
#include "ScaleChurch.h"

#include "os/DosPath.h"
#include "support/FixtureChurch.h"
#include "support/RawSqlite.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <sqlite3.h>

#include <map>
#include <memory>

namespace bench {
namespace {

using testsupport::RawSqlite;
using testsupport::RawStatement;

void BindDate(RawStatement& statement, int index, QRandomGenerator& random, int fromYear, int years)
{
    // The bound is exclusive and leap days are not counted: 1950 with 45 years gives offsets 0 to
    // 16424, so the latest date is 1994-12-20.
    statement.BindText(
        index, QDate(fromYear, 1, 1).addDays(random.bounded(years * 365)).toString(Qt::ISODate));
}

} // namespace

QString ScaleSurname(int index)
{
    static const char* const first[] = {"Ad",  "Bar", "Cal", "Dun", "Ell", "Fair", "Gar",  "Hol",
                                        "Ken", "Lan", "Mor", "Nor", "Pen", "Rad",  "Stan", "Wes"};
    static const char* const last[] = {"ams",   "ton",  "ley",  "wood",  "field", "by",    "son",
                                       "more",  "well", "ford", "land",  "worth", "ridge", "dale",
                                       "man",   "ing",  "er",   "ick",   "den",   "hurst", "low",
                                       "stead", "ham",  "shaw", "croft", "brook", "way",   "gate",
                                       "lock",  "wick", "mont", "vale"};
    // The first part changes fastest: index 100 gives first[4] and last[6], "Ellson". The 16 by 32
    // pairs are all different and repeat from index 512; a negative index would read outside the
    // arrays.
    return QString::fromLatin1(first[index % 16]) + QString::fromLatin1(last[(index / 16) % 32]);
}

QString BuildScaleChurch(const QString& dosDir, int households)
{
    QDir().mkpath(os::HostPathOf(dosDir));
    testsupport::BuildChurchTables(dosDir, QStringLiteral("sc"));
    RawSqlite house(os::HostPathOf(dosDir + QStringLiteral("\\sc1.DB")));
    RawSqlite people(os::HostPathOf(dosDir + QStringLiteral("\\sc2.DB")));
    // Outside a transaction SQLite commits each INSERT on its own, which would dominate the time
    // for large churches. The two files are separate databases, so each needs its own BEGIN and
    // COMMIT.
    house.Exec("BEGIN");
    people.Exec("BEGIN");
    {
        // Both statements live in this inner block, so they are destroyed before the commits
        // below.
        RawStatement addHousehold(
            house,
            "INSERT INTO records (\"GROUP\", \"LAST NAME\", \"NAME INDEX\", CITY, ADDRESS, STATE, "
            "ZIP, \"PHONE (Home)\", ANNIVERSARY, \"MAIL NAME\") "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
        RawStatement addPerson(
            people,
            "INSERT INTO records (\"LAST NAME\", \"NAME INDEX\", \"FIRST NAME\", \"SORT INDEX\", "
            "\"Member No\", BIRTHDAY, \"GROUP\", \"DATE JOINED\", \"HOW JOINED\") "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
        static const char* const groups[] = {"Member", "Member", "Prospect", "Other"};
        static const char* const firstNames[] = {"Mary", "John",  "Anna",  "James", "Ruth",
                                                 "Paul", "Grace", "Peter", "Sarah"};
        QRandomGenerator random(1997);
        std::map<QString, int> numbers;
        int memberNo = 0;
        for (int i = 0; i < households; ++i) {
            const QString surname = ScaleSurname(int(random.bounded(ScaleSurnameCount)));
            // A surname's counter starts at zero, so its first household gets 1, the next 2. This
            // keeps surname and number unique together.
            const int nameIndex = ++numbers[surname];
            RawStatement& h = addHousehold;
            h.BindText(1, QString::fromLatin1(groups[i % 4]));
            h.BindText(2, surname);
            sqlite3_bind_int(h.Handle(), 3, nameIndex);
            h.BindText(4, QStringLiteral("Springfield"));
            h.BindText(5, QStringLiteral("%1 Main Street").arg(i + 1));
            h.BindText(6, QStringLiteral("IL"));
            h.BindText(7, QStringLiteral("62701"));
            h.BindText(8, QStringLiteral("555-%1").arg(i % 10000, 4, 10, QLatin1Char('0')));
            // Every tenth household, from the first, has no anniversary. SQLite keeps bindings
            // across a reset, so the null is bound explicitly lest an earlier date remain.
            if (i % 10)
                BindDate(h, 9, random, 1950, 45);
            else
                sqlite3_bind_null(h.Handle(), 9);
            h.BindText(10, QStringLiteral("Mr. and Mrs."));
            h.Run();
            for (int k = 0; k < 3; ++k) {
                RawStatement& p = addPerson;
                p.BindText(1, surname);
                sqlite3_bind_int(p.Handle(), 2, nameIndex);
                // The offsets 0, 4 and 8 differ modulo 9, so no household repeats a first name:
                // household 0 gets Mary, Ruth and Sarah.
                p.BindText(3, QString::fromLatin1(firstNames[(i + k * 4) % 9]));
                sqlite3_bind_int(p.Handle(), 4, k + 1);
                sqlite3_bind_int(p.Handle(), 5, ++memberNo);
                if ((i + k) % 8)
                    BindDate(p, 6, random, 1920, 75);
                else
                    sqlite3_bind_null(p.Handle(), 6);
                p.BindText(7, QString::fromLatin1(groups[i % 4]));
                BindDate(p, 8, random, 1960, 35);
                p.BindText(9, QStringLiteral("Baptism"));
                p.Run();
            }
        }
    }
    house.Exec("COMMIT");
    people.Exec("COMMIT");
    const QString file = dosDir + QStringLiteral("\\SCALE.VTR");
    testsupport::WriteChurchFile(
        file, testsupport::ChurchLines(QStringLiteral("sc"), QStringLiteral("Scale Church")));
    return file;
}

} // namespace bench
