// The File menu's New, Open and Save As: a new church in the scratch tables, opening a church
// file, and saving the new church as a church file with tables of its own.
#include "ChurchFile.h"
#include "ChurchIndexes.h"
#include "Menu.h"
#include "PathFits.h"

#include "db/TableName.h"
#include "os/DosFiles.h"
#include "os/DosPath.h"
#include "rtl/Exceptions.h"
#include "rtl/TStrings.h"
#include "ui/MessageDialogs.h"
#include "ui/TMemo.h"
#include "ui/TSaveDialog.h"
#include "ui/Types.h"

#include <QStringList>

#include <algorithm>

namespace {

// Where a new church lives until it is saved; every New builds this one set again.
const QString ScratchDir = QStringLiteral("c:\\temp");
const QString ScratchPrefix = QStringLiteral("vestri");
// The saved tables are this much of the church file's name followed by their number.
constexpr qsizetype SaveBaseLength = 7;

// Yes, No or Cancel; closing the box counts as Cancel.
int AskToSave(const QString& question)
{
    using ui::MessageButton;
    return ui::ShowMessageDialog(question, ui::MessageKind::Confirmation,
                                 MessageButton::Yes | MessageButton::No | MessageButton::Cancel, 0);
}

// The tables that the church's own tables would replace. A save over the tables it is made
// from is refused; tables of the same names left by another church (whose file name shares
// the first seven characters) are replaced only when the user says so.
bool TargetsMayBeReplaced(const QString& churchFile, const QString& dir, const QStringList& targets,
                          const QStringList& sourceFiles)
{
    QStringList present;
    for (const QString& name : targets) {
        const QString file = os::JoinDosPath(dir, db::TableFileNameOf(name));
        if (!os::FileIsPresent(file))
            continue;
        const auto isSource = [&](const QString& source) { return os::SameFile(source, file); };
        if (std::any_of(sourceFiles.begin(), sourceFiles.end(), isSource)) {
            ui::ShowPlainMessage(
                QStringLiteral("The church cannot be saved as %1: its tables would replace the "
                               "tables it is being saved from. Please choose another name or "
                               "directory.")
                    .arg(churchFile));
            return false;
        }
        present << name;
    }
    if (present.isEmpty())
        return true;
    // The church file of those tables is replaced too: the question names it.
    const QString churchFilePart = os::FileIsPresent(churchFile)
                                       ? QStringLiteral("the church file %1 and ")
                                             .arg(churchFile.mid(churchFile.lastIndexOf(u'\\') + 1))
                                       : QString();
    using ui::MessageButton;
    const int answer = ui::ShowMessageDialog(
        QStringLiteral("%1 already holds %2the tables %3, perhaps of another church. Replace them?")
            .arg(dir, churchFilePart, present.join(QStringLiteral(", "))),
        ui::MessageKind::Confirmation, MessageButton::Yes | MessageButton::No, 0);
    return answer == ui::mrYes;
}

// Copies every record of the source, whatever the page shown limits its view to, and gives
// the source its master link back afterwards, also when the copy fails. Lifting the link and
// the range ends a pending edit first, so the copy starts with nothing pending.
void CopyEveryRecord(db::TTable& source, db::TTable& target)
{
    const QString masterFields = source.MasterFields();
    source.SetMasterFields(QString());
    source.RemoveRange();
    try {
        target.TransferRecords(source, db::batAppend);
    } catch (...) {
        source.SetMasterFields(masterFields);
        throw;
    }
    source.SetMasterFields(masterFields);
}

} // namespace

void TFVestrio::MNewClick(ui::TObject* sender)
{
    Q_UNUSED(sender);
    if (NewChurchPending) {
        const int answer = AskToSave(QStringLiteral("Save current church?"));
        if (answer != ui::mrYes && answer != ui::mrNo)
            return;
        // A failed save ends the command with its error. A save asked for and then cancelled
        // (or a replacement declined) ends it too: going on would build the unsaved church's
        // tables anew, empty, and its records would be gone.
        if (answer == ui::mrYes) {
            MSaveAsClick(this);
            if (NewChurchPending)
                return;
        }
    }
    StorePendingRecords();
    NewChurchPending = true;
    CloseChurchTables();

    // Each scratch table takes the fields and indexes its component holds, those of the table
    // it had open last, so a new church has the structure of the church open before.
    for (int k = 1; k <= std::min<int>(TableCount, MaxTables); ++k) {
        db::TTable& table = TableNumber(k);
        table.SetDatabaseName(ScratchDir);
        table.SetTableName(ScratchPrefix + QString::number(k));
        table.SetTableType(db::ttParadox);
        // A component that has opened no table yet (the church of the start failed to open)
        // knows no indexes; without them no page could open the new church.
        if (table.IndexDefinitions().IsEmpty())
            table.IndexDefinitions().CopyFrom(church::StandardIndexes(k));
        table.BuildTable();
        table.OpenDataset();
    }

    SetCaption(QStringLiteral("(Unnamed Church)"));
    SetSaveEnabled(true);
    ShowReminders();
    BuildBirthdayList();
}

void TFVestrio::MOpenClick(ui::TObject* sender)
{
    Q_UNUSED(sender);
    if (NewChurchPending) {
        const int answer = AskToSave(QStringLiteral("Save current database?"));
        if (answer != ui::mrYes && answer != ui::mrNo)
            return;
        // As for New: an open after a cancelled save would leave the unsaved church behind.
        if (answer == ui::mrYes) {
            MSaveAsClick(this);
            if (NewChurchPending)
                return;
        }
    }
    if (!OpenDialog1->Execute())
        return;
    const QString path = OpenDialog1->FileName();
    if (!PathFits(path))
        return;
    // The open takes the path as the church file's once it has loaded it.
    OpenChurchFile(path);
}

void TFVestrio::MSaveAsClick(ui::TObject* sender)
{
    Q_UNUSED(sender);
    if (!SaveDialog1->Execute())
        return;
    // The dialog gives a full path with an extension.
    const QString path = SaveDialog1->FileName();
    if (!PathFits(path))
        return;
    const church::FileNameParts parts = church::SplitFileName(path);
    const QString baseName = parts.Base.left(SaveBaseLength);
    const int lastTable = std::min<int>(std::max<int>(4, TableCount), MaxTables);

    QStringList targets;
    QStringList sourceFiles;
    for (int k = 1; k <= lastTable; ++k) {
        db::TTable& source = TableNumber(k);
        // Only after a New that failed part way; checked before any table is replaced.
        if (!source.Active())
            throw rtl::EDatabaseError(
                QStringLiteral("Cannot perform this operation on a closed dataset"));
        targets << baseName + QString::number(k);
        sourceFiles << source.TableFileName();
    }
    if (!TargetsMayBeReplaced(path, parts.Dir, targets, sourceFiles))
        return;

    SaveBaseName = baseName;
    // The copy takes no half-added position along.
    EndOrganizationAdding();
    for (int k = 1; k <= lastTable; ++k) {
        db::TTable& source = TableNumber(k);
        db::TTable& target = TempTableNumber(k);
        target.CloseDataset();
        target.SetDatabaseName(parts.Dir);
        target.SetTableName(targets.at(k - 1));
        target.FieldDefinitions().Assign(source.FieldDefinitions());
        target.IndexDefinitions().CopyFrom(source.IndexDefinitions());
        // Empty when a page chose the source's index by name.
        target.SetIndexFieldNames(source.IndexFieldNames());
        target.BuildTable();
        if (k == 3 && source.Editing())
            source.SaveRecord();
        CopyEveryRecord(source, target);
    }

    CopySermonFiles(parts.Dir);

    // The church file's lines, by index: lines the memo does not have are not added, and the
    // lines behind the last table's stay as they are.
    rtl::TStrings& lines = DBNames->Lines();
    const QString linesBefore = lines.Text();
    lines.SetStringAt(0, QStringLiteral("DBNames"));
    for (int k = 1; k <= lastTable; ++k)
        lines.SetStringAt(church::TableLine(k), TempTableNumber(k).TableName());
    lines.SetStringAt(church::LinePicture, ChurchImageFile);
    lines.SetStringAt(church::LineName, ChurchName);
    lines.SetStringAt(church::LineAddress1, ChurchAddress1);
    lines.SetStringAt(church::LineAddress2, ChurchAddress2);
    lines.SetStringAt(church::LineCityStateZip, ChurchCityStateZip);
    // Written while the new church's tables are still open: a file that cannot be written
    // leaves the new church as it was (its lines and directory too), to be saved elsewhere.
    try {
        lines.WriteToTextFile(path);
    } catch (...) {
        lines.SetText(linesBefore);
        throw;
    }
    ChurchDir = parts.Dir;
    CloseChurchTables();

    SetSaveEnabled(false);
    NewChurchPending = false;
    ChurchFileName = path;
    OpenChurchFile(ChurchFileName);
}
