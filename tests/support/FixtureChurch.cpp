/*
 * Builds and fills church tables through db::TTable, and writes and reads the text file that names
 * them. The table number k ties the parts together: it picks both the standard fields and the
 * indexes over them, so the two must agree on field names. Each helper works through a table
 * object of its own, so the calls share nothing but the files in dosDir. For a church file to
 * match its tables, ChurchLines and BuildChurchTables need the same prefix.
 */
#include "support/FixtureChurch.h"

#include "app/ChurchFields.h"
#include "db/TField.h"
#include "db/TTable.h"
#include "os/DosPath.h"
#include "rtl/DateTime.h"
#include "rtl/TextFile.h"

#include <QDate>

namespace testsupport {

namespace {

// The fixture's own indexes, which the page tests seek and link on; the standard indexes
// (app/ChurchIndexes) are what the program and the distribution disk build.
void DefineIndexes(db::TIndexDefs& defs, int k)
{
    using namespace db;
    // A semicolon separates the fields of a compound index. A k outside 1 to 7 adds no index at
    // all.
    switch (k) {
    case 1:
        defs.Add("", "LAST NAME;NAME INDEX", ixPrimary);
        defs.Add("GroupName", "GROUP;LAST NAME;NAME INDEX");
        break;
    case 2:
        defs.Add("", "LAST NAME;NAME INDEX;FIRST NAME", ixPrimary);
        defs.Add("MemberNo", "Member No");
        break;
    case 3:
        defs.Add("", "Date", ixPrimary);
        break;
    case 4:
        defs.Add("", "Last Name;Name Index;First Name;Node", ixPrimary);
        defs.Add("Node", "Node");
        break;
    case 5:
        defs.Add("", "Number;Date;Title;Scripture", ixPrimary);
        defs.Add("Date", "Date");
        defs.Add("Title", "Title");
        defs.Add("Scripture", "Scripture");
        break;
    case 6:
        defs.Add("", "Account", ixPrimary);
        break;
    case 7:
        // Table 7 is the one table here without a primary index.
        defs.Add("Date", "Date");
        break;
    }
}

void OpenTable(db::TTable& table, const QString& dosDir, const QString& tableName)
{
    table.SetDatabaseName(dosDir);
    table.SetTableName(tableName);
    table.OpenDataset();
}

} // namespace

void BuildChurchTable(const QString& dosDir, int k, const QString& tableName)
{
    db::TTable table;
    table.SetDatabaseName(dosDir);
    table.SetTableName(tableName);
    table.SetTableType(db::ttParadox);
    // Fields and indexes must both be defined before BuildTable, which creates the table from
    // them.
    table.FieldDefinitions().Assign(church::StandardFields(k));
    DefineIndexes(table.IndexDefinitions(), k);
    table.BuildTable();
}

void BuildChurchTables(const QString& dosDir, const QString& prefix)
{
    for (int k = 1; k <= 7; ++k)
        BuildChurchTable(dosDir, k, prefix + QString::number(k));
}

void BuildDateHolder(const QString& dosDir, int records)
{
    {
        // The inner scope ends this table object before AppendRecord opens the same table through
        // another.
        db::TTable table;
        table.SetDatabaseName(dosDir);
        table.SetTableName(QStringLiteral("TEMPDATE.DB"));
        table.FieldDefinitions().Assign(church::DateHolderFields());
        table.IndexDefinitions().Add("", "TempDate", db::ixPrimary);
        table.BuildTable();
    }
    // The dates lie a week apart: three records give 5, 12 and 19 January 1997, and zero leaves
    // the table empty.
    for (int i = 0; i < records; ++i)
        AppendRecord(dosDir, QStringLiteral("TEMPDATE.DB"),
                     {{"TempDate", QDate(1997, 1, 5).addDays(7 * i)}});
}

void AppendRecord(const QString& dosDir, const QString& tableName, const FieldValues& values)
{
    db::TTable table;
    OpenTable(table, dosDir, tableName);
    table.StartAppend();
    for (const auto& [name, value] : values) {
        db::TField& field = table.FieldByName(name);
        // Dates go in as date-time values, so no text format for dates comes into play.
        if (value.typeId() == QMetaType::QDate)
            field.SetDateTimeValue(rtl::FromQDate(value.toDate()));
        else
            field.SetStringValue(value.toString());
    }
    // Saving comes after the loop, so all values go into the one appended record.
    table.SaveRecord();
    table.CloseDataset();
}

int RecordCountOf(const QString& dosDir, const QString& tableName)
{
    db::TTable table;
    OpenTable(table, dosDir, tableName);
    return table.RecordCount();
}

QStringList ChurchLines(const QString& prefix, const QString& churchName, const QString& picture,
                        int lineCount)
{
    // The full list is 1 + 4 + 5 + 3 + 2 = 15 lines. Cut to 10, it ends with the city line, so the
    // names of tables 5 to 7 are missing. A lineCount above 15 still gives 15.
    QStringList lines{QStringLiteral("DBNames")};
    for (int k = 1; k <= 4; ++k)
        lines << prefix + QString::number(k);
    lines << picture << churchName << QStringLiteral("100 Main Street")
          << QStringLiteral("PO Box 7") << QStringLiteral("Springfield, IL 62701");
    for (int k = 5; k <= 7; ++k)
        lines << prefix + QString::number(k);
    lines << QStringLiteral("vestri8") << QStringLiteral("vestri9");
    return lines.mid(0, lineCount);
}

void WriteChurchFile(const QString& dosPath, const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    rtl::WriteFileBytes(os::HostPathOf(dosPath), dosPath, bytes);
}

QStringList ReadChurchFile(const QString& dosPath)
{
    const QString text = QString::fromUtf8(rtl::ReadFileBytes(os::HostPathOf(dosPath), dosPath));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    // The CR LF after the last line makes split give one empty piece more: "a\r\nb\r\n" becomes
    // "a", "b" and "". Only that piece is dropped, so empty lines before it survive, and an empty
    // file gives an empty list.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace testsupport
