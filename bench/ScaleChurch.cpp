#include "ScaleChurch.h"

#include "os/DosPath.h"
#include "support/FixtureChurch.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <sqlite3.h>

#include <map>
#include <memory>

namespace bench {
namespace {

struct CloseConnection {
    void operator()(sqlite3* db) const noexcept { sqlite3_close(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const noexcept { sqlite3_finalize(statement); }
};
using Connection = std::unique_ptr<sqlite3, CloseConnection>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

Connection Open(const QString& dosPath)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(os::HostPathOf(dosPath)).constData(), &db,
                    SQLITE_OPEN_READWRITE, nullptr);
    return Connection(db);
}

Statement Prepare(sqlite3* db, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    return Statement(statement);
}

void BindText(sqlite3_stmt* statement, int index, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void BindDate(sqlite3_stmt* statement, int index, QRandomGenerator& random, int fromYear, int years)
{
    BindText(statement, index,
             QDate(fromYear, 1, 1).addDays(random.bounded(years * 365)).toString(Qt::ISODate));
}

void Run(sqlite3_stmt* statement)
{
    sqlite3_step(statement);
    sqlite3_reset(statement);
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
    return QString::fromLatin1(first[index % 16]) + QString::fromLatin1(last[(index / 16) % 32]);
}

QString BuildScaleChurch(const QString& dosDir, int households)
{
    QDir().mkpath(os::HostPathOf(dosDir));
    testsupport::BuildChurchTables(dosDir, QStringLiteral("sc"));
    const Connection house = Open(dosDir + QStringLiteral("\\sc1.DB"));
    const Connection people = Open(dosDir + QStringLiteral("\\sc2.DB"));
    sqlite3_exec(house.get(), "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_exec(people.get(), "BEGIN", nullptr, nullptr, nullptr);
    {
        const Statement addHousehold = Prepare(
            house.get(),
            "INSERT INTO records (\"GROUP\", \"LAST NAME\", \"NAME INDEX\", CITY, ADDRESS, STATE, "
            "ZIP, \"PHONE (Home)\", ANNIVERSARY, \"MAIL NAME\") "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
        const Statement addPerson = Prepare(
            people.get(),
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
            const int nameIndex = ++numbers[surname];
            sqlite3_stmt* h = addHousehold.get();
            BindText(h, 1, QString::fromLatin1(groups[i % 4]));
            BindText(h, 2, surname);
            sqlite3_bind_int(h, 3, nameIndex);
            BindText(h, 4, QStringLiteral("Springfield"));
            BindText(h, 5, QStringLiteral("%1 Main Street").arg(i + 1));
            BindText(h, 6, QStringLiteral("IL"));
            BindText(h, 7, QStringLiteral("62701"));
            BindText(h, 8, QStringLiteral("555-%1").arg(i % 10000, 4, 10, QLatin1Char('0')));
            if (i % 10)
                BindDate(h, 9, random, 1950, 45);
            else
                sqlite3_bind_null(h, 9);
            BindText(h, 10, QStringLiteral("Mr. and Mrs."));
            Run(h);
            for (int k = 0; k < 3; ++k) {
                sqlite3_stmt* p = addPerson.get();
                BindText(p, 1, surname);
                sqlite3_bind_int(p, 2, nameIndex);
                BindText(p, 3, QString::fromLatin1(firstNames[(i + k * 4) % 9]));
                sqlite3_bind_int(p, 4, k + 1);
                sqlite3_bind_int(p, 5, ++memberNo);
                if ((i + k) % 8)
                    BindDate(p, 6, random, 1920, 75);
                else
                    sqlite3_bind_null(p, 6);
                BindText(p, 7, QString::fromLatin1(groups[i % 4]));
                BindDate(p, 8, random, 1960, 35);
                BindText(p, 9, QStringLiteral("Baptism"));
                Run(p);
            }
        }
    }
    sqlite3_exec(house.get(), "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_exec(people.get(), "COMMIT", nullptr, nullptr, nullptr);
    const QString file = dosDir + QStringLiteral("\\SCALE.VTR");
    testsupport::WriteChurchFile(
        file, testsupport::ChurchLines(QStringLiteral("sc"), QStringLiteral("Scale Church")));
    return file;
}

} // namespace bench
