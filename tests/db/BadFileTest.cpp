/*
 * Gives the table layer files that are not tables, or are damaged ones, and expects a database
 * error naming the file's DOS path instead of a crash. A test writes raw bytes with Write, or
 * makes a good table with GoodTableBytes and alters it through a direct SQLite connection.
 * OpenAndWalk then opens the result, reads it to the end and hands back the error's text for
 * comparison.
 */
#include "ChurchTables.h"

#include "rtl/Exceptions.h"
#include "support/RawSqlite.h"

#include <QFile>
#include <QRandomGenerator>

using namespace dbtest;

namespace {

class BadFiles : public DbTest {
protected:
    // WriteOnly truncates an existing file, so the truncation test can reuse one name for each
    // cut.
    void Write(const QString& name, const QByteArray& bytes)
    {
        QFile file(HostPath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Opens the table and walks it; returns the error's text, or "" when all went well.
    QString OpenAndWalk(const QString& name)
    {
        db::TTable table;
        table.SetDatabaseName(DataDir);
        table.SetTableName(name);
        try {
            table.OpenDataset();
            table.GoToFirst();
            while (!table.AtEnd()) {
                // Reading each field of each record reaches damage that opening alone would not
                // touch.
                for (int f = 0; f < table.NumberOfFields(); ++f)
                    (void)table.FieldAt(f).StringValue();
                table.GoToNext();
            }
        } catch (const rtl::EDatabaseError& e) {
            // Only database errors become text; another kind of exception escapes and fails the
            // test.
            return e.Message();
        }
        return {};
    }

    // A good table of some size, to damage.
    QByteArray GoodTableBytes()
    {
        {
            // The inner block destroys the table before its file is read back.
            Households h(QStringLiteral("GOOD"));
            h.Build();
            h.Table.OpenDataset();
            // Name0001 to Name0400, enough records to pass the size the truncation test asks for.
            for (int i = 1; i <= 400; ++i)
                h.Add(QStringLiteral("Name%1").arg(i, 4, 10, QLatin1Char('0')), 1);
        }
        QFile file(HostPath("GOOD.DB"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
};

TEST_F(BadFiles, AnEmptyFileIsNotATable)
{
    Write("EMPTY.DB", {});
    EXPECT_EQ(OpenAndWalk("EMPTY"), "Not a table file: C:\\DATA\\EMPTY.DB");
}

TEST_F(BadFiles, RandomBytesAreNotATable)
{
    QByteArray bytes(8192, '\0');
    for (char& c : bytes)
        c = char(QRandomGenerator::global()->bounded(256));
    Write("RANDOM.DB", bytes);
    EXPECT_EQ(OpenAndWalk("RANDOM"), "Not a table file: C:\\DATA\\RANDOM.DB");
}

TEST_F(BadFiles, ATextFileIsNotATable)
{
    Write("NOTES.DB", "DBNames\r\nvestri1\r\n");
    EXPECT_EQ(OpenAndWalk("NOTES"), "Not a table file: C:\\DATA\\NOTES.DB");
}

TEST_F(BadFiles, AForeignSQLiteDatabaseIsNotATable)
{
    {
        // The block closes this connection before the table layer opens the file. A table called
        // records is not enough to be accepted.
        testsupport::RawSqlite db(HostPath("FOREIGN.DB"),
                                  SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        ASSERT_TRUE(
            db.Exec("CREATE TABLE records (_seq INTEGER PRIMARY KEY, x TEXT);"
                    "CREATE TRIGGER t AFTER INSERT ON records BEGIN DELETE FROM records; END;"));
    }
    EXPECT_EQ(OpenAndWalk("FOREIGN"), "Not a table file: C:\\DATA\\FOREIGN.DB");
}

TEST_F(BadFiles, OurFileWithATriggerAddedIsRefused)
{
    // Called for the GOOD.DB it leaves behind; the bytes are not needed.
    GoodTableBytes();
    {
        testsupport::RawSqlite db(HostPath("GOOD.DB"));
        ASSERT_TRUE(
            db.Exec("CREATE TRIGGER t AFTER INSERT ON records BEGIN DELETE FROM records; END;"));
    }
    EXPECT_EQ(OpenAndWalk("GOOD"), "Not a table file: C:\\DATA\\GOOD.DB");
}

TEST_F(BadFiles, ATruncatedTableGivesAnErrorNotACrash)
{
    const QByteArray good = GoodTableBytes();
    // Makes the cuts meaningful: even 0.01 of 16384 bytes leaves 163, more than SQLite's 100-byte
    // header.
    ASSERT_GT(good.size(), 16 * 1024);
    for (const double part : {0.9, 0.5, 0.2, 0.01}) {
        SCOPED_TRACE(part);
        Write("CUT.DB", good.left(qsizetype(good.size() * part)));
        const QString error = OpenAndWalk("CUT");
        EXPECT_FALSE(error.isEmpty());
        // The wording may differ with the place of the cut, so only the path is checked.
        EXPECT_TRUE(error.contains("C:\\DATA\\CUT.DB")) << error.toStdString();
    }
}

TEST_F(BadFiles, DamagedDefinitionsAreReported)
{
    GoodTableBytes();
    {
        testsupport::RawSqlite db(HostPath("GOOD.DB"));
        // The file still has its tables, but its first field has an unacceptable type, hence
        // "damaged" rather than "Not a table file".
        ASSERT_TRUE(db.Exec("UPDATE fielddefs SET type = 'blob' WHERE position = 0"));
    }
    EXPECT_EQ(OpenAndWalk("GOOD"), "Table file is damaged: C:\\DATA\\GOOD.DB");
}

TEST_F(BadFiles, ADirectoryOfTheTablesNameIsNotATable)
{
    // The path exists but cannot be read as a file, and the message is the same as for foreign
    // content.
    QDir().mkpath(HostPath("FOLDER.DB"));
    EXPECT_EQ(OpenAndWalk("FOLDER"), "Not a table file: C:\\DATA\\FOLDER.DB");
}

} // namespace
