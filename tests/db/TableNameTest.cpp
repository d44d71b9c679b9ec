/*
 * Checks how a table's directory and name become a file on the host: which names are refused, how
 * case and the .DB ending are handled, what a missing file or directory reports, and how long a
 * name may be. Most tests set the directory and name on a closed component and then build or open
 * it. They look at the host's directory as well as at the errors, so a stray file is noticed too.
 */
#include "ChurchTables.h"

#include "rtl/Exceptions.h"

#include <QDir>
#include <QFile>

using namespace dbtest;

namespace {

using TableNames = DbTest;

// Opening and building must each refuse the name, as either one alone could reach outside the
// directory. Two dots are refused even inside a plain name such as x..y, and a name of blanks
// counts as no name.
TEST_F(TableNames, ANameWithAPathADriveOrDotDotIsRefused)
{
    for (const char* name :
         {"..\\SECRET", "../secret", "C:SAMPLE1", "sub\\SAMPLE1", "a/b", "..", "x..y", "", "   "}) {
        SCOPED_TRACE(name);
        db::TTable table;
        table.SetDatabaseName(DataDir);
        table.SetTableName(name);
        EXPECT_THROW(table.OpenDataset(), rtl::EDatabaseError);
        // The table gets a field so that a lack of fields cannot be the reason for the refusal.
        table.FieldDefinitions().Add("A", db::ftString, 4);
        EXPECT_THROW(table.BuildTable(), rtl::EDatabaseError);
    }
    EXPECT_EQ(QDir(home.DriveC()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// The file keeps the case it was built with, while the directory and the name may be given in
// another. On a host whose file names are case-sensitive, this needs a lookup that ignores case by
// itself.
TEST_F(TableNames, TheFileIsFoundWithoutRegardToCaseWithDotDBAdded)
{
    Households h(QStringLiteral("Sample1"));
    h.Build();
    EXPECT_TRUE(QFileInfo::exists(HostPath("Sample1.DB")));
    for (const char* name : {"SAMPLE1", "sample1.db", "sAmPlE1.Db"}) {
        db::TTable table;
        table.SetDatabaseName("c:\\data");
        table.SetTableName(name);
        EXPECT_NO_THROW(table.OpenDataset()) << name;
    }
}

// C: without a backslash means the root, and the full name gets the backslash put in.
TEST_F(TableNames, ADriveRootIsADirectory)
{
    Households h(QStringLiteral("ROOTTAB"));
    h.Table.SetDatabaseName("C:");
    h.Build();
    EXPECT_TRUE(QFileInfo::exists(home.DriveC() + "/ROOTTAB.DB"));
    EXPECT_EQ(h.Table.TableFileName(), "C:\\ROOTTAB.DB");
}

TEST_F(TableNames, MissingTablesAndDirectoriesGiveClearErrors)
{
    struct Case {
        const char* directory;
        const char* table;
        const char* message;
    };
    // The directory is checked before the table, so an unknown drive reports the directory and not
    // SAMPLE1. The relative name ERROR is taken from the root of C:.
    const std::vector<Case> cases = {
        {"C:\\DATA", "NOSUCH", "Table does not exist: C:\\DATA\\NOSUCH.DB"},
        {"C:\\NOWHERE", "SAMPLE1", "Directory does not exist: C:\\NOWHERE"},
        {"ERROR", "TEMPDATE.DB", "Directory does not exist: C:\\ERROR"},
        {"Q:\\DATA", "SAMPLE1", "Directory does not exist: Q:\\DATA"},
    };
    for (const Case& c : cases) {
        db::TTable table;
        table.SetDatabaseName(c.directory);
        table.SetTableName(c.table);
        try {
            table.OpenDataset();
            ADD_FAILURE() << c.table;
        } catch (const rtl::EDatabaseError& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

TEST_F(TableNames, NamesAndDirectoriesChangeOnlyWhileClosed)
{
    Households h;
    h.Build();
    h.Table.OpenDataset();
    EXPECT_THROW(h.Table.SetTableName("OTHER"), rtl::EDatabaseError);
    EXPECT_THROW(h.Table.SetDatabaseName("C:\\"), rtl::EDatabaseError);
    EXPECT_EQ(h.Table.TableName(), "HOUSE");
}

// With .DB a name of 252 letters gives 255, the usual limit for one file name, so a build cannot
// make its temporary name by simply adding to it. The journal's 8 more allow 244 + 3 + 8 = 255,
// while 245 gives 256: such a table can be built but not opened.
TEST_F(TableNames, ALongLegalNameBuildsAndLeavesNoTemporaryFile)
{
    for (const int length : {215, 240, 244, 245, 252}) {
        SCOPED_TRACE(length);
        const QString name = QString(length, u'n');
        db::TTable table;
        db::TStringField field{table, "Name", 10};
        table.SetDatabaseName(DataDir);
        table.SetTableName(name);
        table.BuildTable();
        // The second build replaces a file that exists, and the listing, hidden files included,
        // must again show just the table.
        table.BuildTable();
        const QStringList files = QDir(HostPath("")).entryList(QDir::Files | QDir::Hidden);
        EXPECT_EQ(files, QStringList{name + ".DB"});
        // The file's journal needs 8 bytes more beside it: up to there the table is usable.
        if (length <= 244) {
            table.OpenDataset();
            table.StartAppend();
            field.SetStringValue("Kept");
            table.SaveRecord();
            table.CloseDataset();
            table.OpenDataset();
            EXPECT_EQ(field.StringValue(), "Kept");
            table.CloseDataset();
        } else {
            try {
                table.OpenDataset();
                ADD_FAILURE() << "opened";
            } catch (const rtl::EDatabaseError& e) {
                EXPECT_EQ(e.Message(), "Table name too long to open: " + table.TableFileName());
            }
        }
        // The next length expects to find its own file alone in the directory.
        QFile::remove(HostPath(name + ".DB"));
    }
}

} // namespace
