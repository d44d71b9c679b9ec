// Opening a church: the first activation, loading a church file with its tables, and building
// the tables that an older church file does not name.
#include "ChurchFile.h"
#include "Menu.h"

#include "db/TableName.h"
#include "os/DosFiles.h"
#include "os/DosPath.h"
#include "os/TIniFile.h"
#include "rtl/DateTime.h"
#include "rtl/Exceptions.h"
#include "rtl/FormatText.h"
#include "rtl/MemoLines.h"
#include "rtl/ShortString.h"
#include "ui/MessageDialogs.h"
#include "ui/TCalendar.h"
#include "ui/TComboBox.h"
#include "ui/TImage.h"
#include "ui/TMemo.h"
#include "ui/TMenuItem.h"
#include "ui/TSpeedButton.h"
#include "ui/TSpinEdit.h"
#include "ui/TTabbedNotebook.h"

namespace {

const QString WinIni = QStringLiteral("WIN.INI");
const QString VestrioSection = QStringLiteral("Vestrio");

// The church file's text, refused whole when it cannot be a church file, so that the memo
// keeps the lines of the church that was open.
QString ReadChurchFile(const QString& fileName)
{
    rtl::MemoLines lines;
    lines.ReadFromTextFile(fileName);
    if (lines.StringCount() < church::OlderFileLines)
        throw rtl::EInOutError(rtl::FormatText(
            QStringLiteral("%s is not a church file: it has %d %s, a church file has at least %d"),
            {fileName, lines.StringCount(),
             lines.StringCount() == 1 ? QStringLiteral("line") : QStringLiteral("lines"),
             church::OlderFileLines}));
    return lines.Text();
}

} // namespace

void TFVestrio::FormActivate(ui::TObject* sender)
{
    Q_UNUSED(sender);
    // Message boxes hand the focus back to the window while the first open runs; only the
    // first activation opens the church.
    if (FirstActivationDone)
        return;
    FirstActivationDone = true;

    NewChurchPending = false;
    TableCount = 7;
    const os::TIniFile winIni(WinIni);
    WorkDir = winIni.ReadString(VestrioSection, QStringLiteral("WorkDir"), QStringLiteral("ERROR"));
    ChurchFileName =
        winIni.ReadString(VestrioSection, QStringLiteral("LastFile"), QStringLiteral("Sample.vtr"));
    OpenChurchFile(ChurchFileName);

    // The date holder: its date, the Sunday of this week, picks the gifts the Giving page shows.
    // The record stays in editing and is never posted.
    TableDate.SetDatabaseName(WorkDir);
    TableDate.OpenDataset();
    TableDate.GoToFirst();
    TableDate.StartEdit();
    TableDateTempDate.SetDateTimeValue(rtl::SundayOf(rtl::TodaysDate()));

    ComboBox1->SetSelectedIndex(Calendar1->Month() - 1);
    SpinEdit1->SetValue(Calendar1->Year());
    ComboBox2->SetSelectedIndex(Calendar2->Month() - 1);
    SpinEdit2->SetValue(Calendar2->Year());

    ShowReminders();
    BuildBirthdayList();
}

void TFVestrio::OpenChurchFile(const QString& fileNameIn)
{
    const QString fileName = rtl::ShortString(fileNameIn);

    // A record of the open church that cannot be stored keeps that church open, unchanged.
    StorePendingRecords();
    // Recorded first, so a file that then fails to open is tried again at the next start.
    os::TIniFile(WinIni).WriteString(VestrioSection, QStringLiteral("LastFile"), fileName);

    TabbedNotebook1->SetPageIndex(notebook::Calendar);
    CloseChurchTables();

    DBNames->Lines().SetText(ReadChurchFile(fileName));
    // The church file and the memo's lines belong together: a file refused above leaves the
    // name of the church whose lines the memo still holds.
    ChurchFileName = fileName;
    ChurchFileLoaded = true;
    rtl::TStrings& lines = DBNames->Lines();

    const church::FileNameParts parts = church::SplitFileName(fileName);
    ChurchDir = parts.Dir;

    for (int k = 1; k <= 4; ++k) {
        db::TTable& table = TableNumber(k);
        table.SetDatabaseName(ChurchDir);
        table.SetTableName(lines.StringAt(church::TableLine(k)));
        table.OpenDataset();
        table.GoToFirst();
    }
    // Every table to be built must have a name a table can have before the first is built.
    for (int k = 5; k <= TableCount; ++k) {
        if (lines.StringAt(church::TableLine(k)).isEmpty())
            church::CheckBuiltTableName(fileName, church::BuiltTableName(parts.Base, k));
    }
    for (int k = 5; k <= TableCount; ++k) {
        db::TTable& table = TableNumber(k);
        table.SetDatabaseName(ChurchDir);
        const QString tableName = lines.StringAt(church::TableLine(k));
        if (tableName.isEmpty()) {
            BuildMissingTable(table, qint16(k), ChurchDir, parts.Base);
        } else {
            table.SetTableName(tableName);
            table.OpenDataset();
        }
        table.GoToFirst();
    }

    SetSaveEnabled(false);
    NewChurchPending = false;

    ChurchImageFile = lines.StringAt(church::LinePicture);
    ChurchName = lines.StringAt(church::LineName);
    ChurchAddress1 = lines.StringAt(church::LineAddress1);
    ChurchAddress2 = lines.StringAt(church::LineAddress2);
    ChurchCityStateZip = lines.StringAt(church::LineCityStateZip);
    SetCaption(QStringLiteral("Vestrio - ") + ChurchName);

    // A church without a picture keeps the built-in one rather than failing on an empty name.
    if (!ChurchImageFile.isEmpty())
        Image1->Picture().LoadFromFile(ChurchImageFile);

    ShowReminders();
    BuildBirthdayList();
}

void TFVestrio::BuildMissingTable(db::TTable& table, qint16 k, const QString& dir,
                                  const QString& base)
{
    if (k > TableCount)
        return;
    const QString tableName = church::BuiltTableName(base, k);
    rtl::TStrings& lines = DBNames->Lines();
    const int line = church::TableLine(k);

    // A table of that name already in the directory (built by an earlier open whose church file
    // could not be rewritten, or another church's) is taken as it is, never replaced.
    const bool present = os::FileIsPresent(os::JoinDosPath(dir, db::TableFileNameOf(tableName)));
    if (!present) {
        // The new table takes the indexes of the table the component names now.
        table.UpdateIndexDefinitions();
    }
    table.SetDatabaseName(dir);
    table.SetTableName(tableName);
    table.SetTableType(db::ttParadox);
    if (!present) {
        ui::ShowPlainMessage(QStringLiteral("Building Table ") + tableName);
        table.BuildTable();
    }
    table.OpenDataset();

    if (line >= lines.StringCount())
        lines.AppendString(QStringLiteral(" "));
    lines.SetStringAt(line, tableName);
    lines.WriteToTextFile(ChurchFileName);
}

void TFVestrio::StorePendingRecords()
{
    // What each table's closing would store, stored while every table is still open: a record
    // that cannot be stored ends the command here, and the church stays open as it was.
    for (int k = 1; k <= MaxTables && k <= std::max<int>(4, TableCount); ++k) {
        db::TTable& table = TableNumber(k);
        if (table.Editing() && table.BeforeClose)
            table.BeforeClose(table);
    }
}

void TFVestrio::CloseChurchTables()
{
    // No half-added position is left in the church.
    EndOrganizationAdding();
    StorePendingRecords();
    // The gifts look up accounts and people: they close before the tables they read.
    if (TableCount >= 7)
        Table7.CloseDataset();
    for (int k = 1; k <= MaxTables && k <= std::max<int>(4, TableCount); ++k)
        TableNumber(k).CloseDataset();
}

void TFVestrio::SetSaveEnabled(bool enabled)
{
    MSaveAs->SetEnabled(enabled);
    SBSave->SetEnabled(enabled);
}
