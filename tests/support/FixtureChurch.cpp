#include "support/FixtureChurch.h"

#include "db/TField.h"
#include "db/TTable.h"
#include "os/DosPath.h"
#include "rtl/DateTime.h"
#include "rtl/TextFile.h"

#include <QDate>

namespace testsupport {

namespace {

void DefineFields(db::TFieldDefs& defs, int k)
{
    using namespace db;
    switch (k) {
    case 1:
        defs.Add("GROUP", ftString, 12);
        defs.Add("LAST NAME", ftString, 16, true);
        defs.Add("NAME INDEX", ftSmallint);
        defs.Add("CITY", ftString, 16);
        defs.Add("ADDRESS", ftString, 32);
        defs.Add("STATE", ftString, 2);
        defs.Add("ZIP", ftString, 10);
        defs.Add("PHONE (Home)", ftString, 12);
        defs.Add("ANNIVERSARY", ftDate);
        defs.Add("MAIL NAME", ftString, 32);
        defs.Add("Notes", ftMemo, 240);
        break;
    case 2:
        defs.Add("LAST NAME", ftString, 16);
        defs.Add("NAME INDEX", ftSmallint);
        defs.Add("FIRST NAME", ftString, 16);
        defs.Add("SORT INDEX", ftSmallint);
        defs.Add("Member No", ftInteger);
        defs.Add("BIRTHDAY", ftDate);
        defs.Add("WORK PHONE", ftString, 12);
        defs.Add("GROUP", ftString, 12);
        defs.Add("DATE JOINED", ftDate);
        defs.Add("HOW JOINED", ftString, 12);
        defs.Add("CLASS", ftString, 12);
        defs.Add("LAST CONTACT", ftDate);
        defs.Add("POSITIONS", ftMemo, 240);
        defs.Add("NOTES", ftMemo, 240);
        break;
    case 3:
        defs.Add("Date", ftDate);
        defs.Add("Reminders", ftMemo, 240);
        break;
    case 4:
        defs.Add("Organization", ftString, 16);
        defs.Add("Group", ftString, 16);
        defs.Add("Node", ftSmallint);
        defs.Add("Parent", ftSmallint);
        defs.Add("Last Name", ftString, 16);
        defs.Add("Name Index", ftSmallint);
        defs.Add("First Name", ftString, 16);
        defs.Add("Title", ftString, 16);
        defs.Add("Since", ftDate);
        defs.Add("Until", ftDate);
        defs.Add("Remarks", ftString, 40);
        break;
    case 5:
        defs.Add("Number", ftInteger);
        defs.Add("Date", ftDate, 0, true);
        defs.Add("Title", ftString, 32, true);
        defs.Add("Scripture", ftString, 16);
        defs.Add("Outline", ftString, 32);
        defs.Add("Text", ftString, 32);
        break;
    case 6:
        defs.Add("Account", ftInteger);
        defs.Add("Description", ftString, 32);
        defs.Add("Budget - This Year", ftCurrency);
        defs.Add("Budget - Next Year", ftCurrency);
        break;
    case 7:
        defs.Add("Date", ftDate);
        defs.Add("Member No", ftInteger);
        defs.Add("Account", ftInteger);
        defs.Add("Amount", ftCurrency);
        defs.Add("Remarks", ftString, 32);
        break;
    }
}

void DefineIndexes(db::TIndexDefs& defs, int k)
{
    using namespace db;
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
    DefineFields(table.FieldDefinitions(), k);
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
        db::TTable table;
        table.SetDatabaseName(dosDir);
        table.SetTableName(QStringLiteral("TEMPDATE.DB"));
        table.FieldDefinitions().Add("TempDate", db::ftDate);
        table.IndexDefinitions().Add("", "TempDate", db::ixPrimary);
        table.BuildTable();
    }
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
        if (value.typeId() == QMetaType::QDate)
            field.SetDateTimeValue(rtl::FromQDate(value.toDate()));
        else
            field.SetStringValue(value.toString());
    }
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
    const QString text =
        QString::fromUtf8(rtl::ReadFileBytes(os::HostPathOf(dosPath), dosPath));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace testsupport
