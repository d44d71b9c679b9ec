// The Sermons page: numbering new sermons, the outline and text files of the sermon shown,
// editing the outline point by point, switching to the text, the sermon of a date, and finding
// by title or scripture.
//
// The editors hold one sermon's outline and text. Reading another sermon offers to save what
// was changed and loads the other's files; reading the same sermon again (putting it into
// editing, changing one of its fields, re-reading it after a save) only names its files afresh,
// so points not yet saved are kept.
#include "Menu.h"

#include "os/DosFiles.h"
#include "os/DosPath.h"
#include "rtl/DateTime.h"
#include "rtl/Exceptions.h"
#include "rtl/MemoLines.h"
#include "rtl/ShortString.h"
#include "rtl/TStrings.h"
#include "ui/MessageDialogs.h"
#include "ui/TButton.h"
#include "ui/TCalendar.h"
#include "ui/TComboBox.h"
#include "ui/TCustomOutline.h"
#include "ui/TEdit.h"
#include "ui/TFindDialog.h"
#include "ui/TLabel.h"
#include "ui/TMemo.h"
#include "ui/TPanel.h"
#include "ui/TSpeedButton.h"
#include "ui/TSpinEdit.h"

#include <QSet>

namespace {

const QString Blank = QStringLiteral(" ");

// Only a name in the church's directory: no drive, no directory, no way up.
bool IsPlainFileName(const QString& name)
{
    return !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char('/'))
           && !name.contains(QLatin1Char(':')) && !name.contains(QStringLiteral(".."));
}

QString WithoutLeadingBlanks(const QString& text)
{
    qsizetype at = 0;
    while (at < text.size() && (text[at] == QLatin1Char(' ') || text[at] == QLatin1Char('\t')))
        ++at;
    return text.mid(at);
}

// A point just added: selected, and its text in the edit line to be typed.
void EditNewPoint(TFVestrio& w, int j)
{
    w.OutlineChanged = true;
    w.OutlineSermon->SetSelectedIndex(j);
    w.EditSermon->SetText(w.OutlineSermon->NodeAt(j)->NodeText());
    w.EditSermon->TakeFocus();
}

} // namespace

QString TFVestrio::SermonDir() const
{
    // A new church keeps its sermons' files beside its scratch tables until it is saved.
    return NewChurchPending ? Table5.DatabaseName() : ChurchDir;
}

namespace {

QVariantList SermonKey(TFVestrio& form)
{
    return {form.Table5Number.IntegerValue(), form.Table5Date.StringValue(),
            form.Table5Title.StringValue(), form.Table5Scripture.StringValue()};
}

void NameSermonFiles(TFVestrio& form)
{
    const QString base = form.SermonDir() + QStringLiteral("\\") + form.Table5Outline.StringValue();
    form.OutlineFileName = rtl::ShortString(base + QStringLiteral(".out"));
    form.TextFileName = rtl::ShortString(base + QStringLiteral(".txt"));
    form.SermonInEditors.FileName = form.Table5Outline.StringValue();
}

bool EditorsChanged(const TFVestrio& form)
{
    return form.MemoSermon->IsModified() || form.OutlineChanged;
}

// The title of another sermon whose files have that name (DOS names match without regard to
// case), or nothing.
QString OtherSermonWithFiles(TFVestrio& form, const QString& name)
{
    db::TTable sermons;
    sermons.SetDatabaseName(form.Table5.DatabaseName());
    sermons.SetTableName(form.Table5.TableName());
    sermons.SetTableType(form.Table5.TableType());
    sermons.OpenDataset();
    const db::TField& outline = sermons.FieldByName(QStringLiteral("Outline"));
    // The sermon's own stored record, perhaps with a title being changed, has its number: the
    // program gives it and nothing edits it.
    const QVariant ownNumber = form.SermonInEditors.Key.value(0);
    const db::TField& number = sermons.FieldByName(QStringLiteral("Number"));
    for (sermons.GoToFirst(); !sermons.AtEnd(); sermons.GoToNext()) {
        if (outline.StringValue().compare(name, Qt::CaseInsensitive) == 0
            && QVariant(number.IntegerValue()) != ownNumber)
            return sermons.FieldByName(QStringLiteral("Title")).StringValue();
    }
    return QString();
}

// Writes the editors to the files of the sermon they hold; false when that cannot be done
// (the user is told why).
bool SaveEditors(TFVestrio& form)
{
    const QString name = form.SermonInEditors.FileName;
    if (!(name > Blank)) {
        ui::ShowPlainMessage(QStringLiteral("File Name must be entered."));
        return false;
    }
    if (!IsPlainFileName(name)) {
        ui::ShowPlainMessage(QStringLiteral("'%1' is not a plain file name: a sermon's files stay "
                                            "in the church's directory. Nothing was saved.")
                                 .arg(name));
        return false;
    }
    if (form.OutlineFileName == form.TextFileName) {
        ui::ShowPlainMessage(QStringLiteral("The church's directory is too long for the files of "
                                            "this sermon. Nothing was saved."));
        return false;
    }
    if (form.MemoSermon->Lines().Text().toUtf8().size() > rtl::MemoLines::MaxFileBytes) {
        ui::ShowPlainMessage(QStringLiteral("The text is longer than %1 bytes as saved and could "
                                            "not be read back. Shorten it; nothing was saved.")
                                 .arg(rtl::MemoLines::MaxFileBytes));
        return false;
    }
    if (form.SermonInEditors.LoadFailed) {
        ui::ShowPlainMessage(QStringLiteral("The files of this sermon could not be read whole, so "
                                            "they are not written over. Nothing was saved."));
        return false;
    }
    if (const QString other = OtherSermonWithFiles(form, name);
        !other.isEmpty()
        && ui::ShowMessageDialog(QStringLiteral("The sermon \"%1\" has the file name %2 too. "
                                                "Write this sermon's outline and text into "
                                                "its files?")
                                     .arg(other, name),
                                 ui::MessageKind::Confirmation,
                                 ui::MessageButtons(ui::MessageButton::Yes) | ui::MessageButton::No,
                                 0)
               != ui::mrYes)
        return false;
    // The outline first: a text file that cannot be written leaves the outline saved.
    form.OutlineSermon->SaveOutlineFile(form.OutlineFileName);
    form.OutlineChanged = false;
    form.MemoSermon->Lines().WriteToTextFile(form.TextFileName);
    form.SermonInEditors.SavedText = form.MemoSermon->Text();
    return true;
}

} // namespace

void TFVestrio::Table5AfterOpen(db::TDataset& dataSet)
{
    Q_UNUSED(dataSet);
    // The highest number in the table, whatever order the table shows.
    db::TTable numbers;
    numbers.SetDatabaseName(Table5.DatabaseName());
    numbers.SetTableName(Table5.TableName());
    numbers.SetTableType(Table5.TableType());
    numbers.SetIndexFieldNames(QStringLiteral("Number"));
    numbers.OpenDataset();
    numbers.GoToLast();
    LastSermonNumber = numbers.IsEmpty()
                           ? 0
                           : qint32(numbers.FieldByName(QStringLiteral("Number")).IntegerValue());
}

void TFVestrio::Table5NewRecord(db::TDataset& dataSet)
{
    Q_UNUSED(dataSet);
    // The sermon shown is left.
    if (SermonInEditors.Loaded && EditorsChanged(*this)
        && ui::ShowMessageDialog(
               QStringLiteral("Save changes to outline/text?"), ui::MessageKind::Confirmation,
               ui::MessageButtons(ui::MessageButton::Yes) | ui::MessageButton::No, 0)
               == ui::mrYes)
        SaveEditors(*this);
    SermonInEditors = {ChurchFileName, {}, QString(), true, false, QString()};
    OutlineChanged = false;
    ++LastSermonNumber;
    Table5Number.SetIntegerValue(LastSermonNumber);
    Table5Outline.SetStringValue(QString());
    Table5Text.SetStringValue(QString());
    OutlineSermon->ClearNodes();
    EditSermon->ClearText();
    MemoSermon->ClearText();
    NameSermonFiles(*this);
    SermonInEditors.Key = SermonKey(*this);
}

void TFVestrio::Table5CalcFields(db::TDataset& dataSet)
{
    Q_UNUSED(dataSet);
    ShowSermonRead();
}

void TFVestrio::ShowSermonRead(bool force)
{
    const bool sameSermon = !force && SermonInEditors.Loaded
                            && SermonInEditors.Church == ChurchFileName
                            && (SermonEditing.Editing() || SermonInEditors.Key == SermonKey(*this));
    if (sameSermon) {
        NameSermonFiles(*this);
        SermonInEditors.Key = SermonKey(*this);
        return;
    }

    if (SermonInEditors.Loaded && EditorsChanged(*this)
        && ui::ShowMessageDialog(
               QStringLiteral("Save changes to outline/text?"), ui::MessageKind::Confirmation,
               ui::MessageButtons(ui::MessageButton::Yes) | ui::MessageButton::No, 0)
               == ui::mrYes)
        SaveEditors(*this);

    OutlineSermon->ClearNodes();
    EditSermon->ClearText();
    OutlineChanged = false;
    SermonInEditors = {ChurchFileName, SermonKey(*this), QString(), true, true, QString()};
    NameSermonFiles(*this);
    // A name that leads out of the church's directory names no file of this sermon.
    const bool plain = IsPlainFileName(SermonInEditors.FileName);
    if (plain && os::FileIsPresent(OutlineFileName)) {
        OutlineSermon->LoadOutlineFile(OutlineFileName);
        if (OutlineSermon->SelectedIndex() > 0)
            EditSermon->SetText(OutlineSermon->NodeAt(OutlineSermon->SelectedIndex())->NodeText());
    }
    MemoSermon->ClearText();
    if (plain && os::FileIsPresent(TextFileName))
        MemoSermon->Lines().ReadFromTextFile(TextFileName);
    SermonInEditors.LoadFailed = false;
    SermonInEditors.SavedText = MemoSermon->Text();
}

void TFVestrio::CopySermonFiles(const QString& toDir)
{
    const QString fromDir = SermonDir();
    if (os::HostPathOf(fromDir) == os::HostPathOf(toDir))
        return;
    // Through a component of its own: walking the page's table would read every sermon.
    db::TTable sermons;
    sermons.SetDatabaseName(Table5.DatabaseName());
    sermons.SetTableName(Table5.TableName());
    sermons.SetTableType(Table5.TableType());
    sermons.OpenDataset();
    const db::TField& outline = sermons.FieldByName(QStringLiteral("Outline"));
    QSet<QString> copied;
    for (sermons.GoToFirst(); !sermons.AtEnd(); sermons.GoToNext()) {
        const QString name = outline.StringValue();
        if (!(name > Blank) || !IsPlainFileName(name) || copied.contains(name.toUpper()))
            continue;
        copied.insert(name.toUpper());
        for (const char* extension : {".out", ".txt"}) {
            const QString from = fromDir + QStringLiteral("\\") + name + QLatin1String(extension);
            const QString to = toDir + QStringLiteral("\\") + name + QLatin1String(extension);
            if (!os::FileIsPresent(from))
                continue;
            if (os::FileIsPresent(to)
                && ui::ShowMessageDialog(
                       QStringLiteral("Replace the sermon file %1?").arg(to),
                       ui::MessageKind::Confirmation,
                       ui::MessageButtons(ui::MessageButton::Yes) | ui::MessageButton::No, 0)
                       != ui::mrYes)
                continue;
            os::WriteWholeFile(to, os::ReadWholeFile(from));
        }
    }
}

void TFVestrio::FormCloseQuery(ui::TObject* sender, bool& canClose)
{
    Q_UNUSED(sender);
    // Unlike a move, closing right after a save does not ask again.
    const bool textChanged =
        MemoSermon->IsModified() && MemoSermon->Text() != SermonInEditors.SavedText;
    if (!SermonInEditors.Loaded || !(textChanged || OutlineChanged))
        return;
    if (ui::ShowMessageDialog(QStringLiteral("Save changes to outline/text?"),
                              ui::MessageKind::Confirmation,
                              ui::MessageButtons(ui::MessageButton::Yes) | ui::MessageButton::No, 0)
        != ui::mrYes)
        return;
    // What could not be saved keeps the program open, so it is not lost.
    canClose = SaveEditors(*this);
}

void TFVestrio::BSaveClick(ui::TObject* sender)
{
    Q_UNUSED(sender);
    SaveEditors(*this);
}

void TFVestrio::BPointClick(ui::TObject* sender)
{
    Q_UNUSED(sender);
    const int j = OutlineSermon->AddNode(OutlineSermon->SelectedIndex(), QString());
    EditNewPoint(*this, j);
}

void TFVestrio::BSubPointClick(ui::TObject* sender)
{
    Q_UNUSED(sender);
    const int i = OutlineSermon->SelectedIndex();
    if (i == 0)
        return;
    const int j = OutlineSermon->AddChildNode(i, QString());
    OutlineSermon->NodeAt(i)->ExpandNode();
    EditNewPoint(*this, j);
}

void TFVestrio::BRemoveClick(ui::TObject* sender)
{
    Q_UNUSED(sender);
    const int i = OutlineSermon->SelectedIndex();
    if (i == 0)
        return;
    if (OutlineSermon->NodeAt(i)->HasChildNodes()) {
        ui::ShowPlainMessage(QStringLiteral("Must delete sub-items first."));
        return;
    }
    OutlineSermon->DeleteNode(i);
    OutlineChanged = true;
    // The edit line shows the item now selected, so the next key changes what it shows.
    const int k = OutlineSermon->SelectedIndex();
    EditSermon->SetText(k > 0 ? OutlineSermon->NodeAt(k)->NodeText() : QString());
}

void TFVestrio::OutlineSermonClick(ui::TObject* sender)
{
    Q_UNUSED(sender);
    const int k = OutlineSermon->SelectedIndex();
    if (k != 0)
        EditSermon->SetText(OutlineSermon->NodeAt(k)->NodeText());
}

void TFVestrio::OutlineSermonDblClick(ui::TObject* sender)
{
    OutlineSermonClick(sender);
    EditSermon->TakeFocus();
}

void TFVestrio::EditSermonChange(ui::TObject* sender)
{
    Q_UNUSED(sender);
    const int k = OutlineSermon->SelectedIndex();
    if (k <= 0)
        return;
    // Leading blanks and TABs would read back as levels of the outline file.
    const QString text = WithoutLeadingBlanks(EditSermon->Text());
    ui::TOutlineNode* node = OutlineSermon->NodeAt(k);
    if (node->NodeText() == rtl::ShortString(text))
        return;
    node->SetNodeText(text);
    OutlineChanged = true;
}

void TFVestrio::SBTextClick(ui::TObject* sender)
{
    Q_UNUSED(sender);
    if (SBText->Caption() == QStringLiteral("Text")) {
        OutlineSermon->Hide();
        EditSermon->Hide();
        PanelSermonLB->Hide();
        MemoSermon->Show();
        MemoSermon->SetAlign(ui::alClient);
        SBText->SetCaption(QStringLiteral("Outline"));
        LabelText->SetCaption(QStringLiteral("Text"));
    } else {
        MemoSermon->Hide();
        PanelSermonLB->Show();
        OutlineSermon->Show();
        EditSermon->Show();
        SBText->SetCaption(QStringLiteral("Text"));
        LabelText->SetCaption(QStringLiteral("Outline"));
    }
}

void TFVestrio::ComboBox2Change(ui::TObject* sender)
{
    Q_UNUSED(sender);
    const int month = ComboBox2->SelectedIndex() + 1;
    const int keptMonth = Calendar2->Month();
    const int keptDay = Calendar2->Day();
    // The day first, so the new month has it: each change seeks the sermon of the date.
    if (month == 2 && keptDay > 28)
        Calendar2->SetDay(28);
    if ((month == 4 || month == 6 || month == 9 || month == 11) && keptDay == 31)
        Calendar2->SetDay(30);
    try {
        Calendar2->SetMonth(month);
    } catch (const rtl::EConvertError&) {
        Calendar2->SetMonth(keptMonth);
        Calendar2->SetDay(keptDay);
        ComboBox2->SetSelectedIndex(Calendar2->Month() - 1);
    }
}

void TFVestrio::SpinEdit2Change(ui::TObject* sender)
{
    Q_UNUSED(sender);
    Calendar2->SetYear(SpinEdit2->Value());
}

void TFVestrio::Calendar2Change(ui::TObject* sender)
{
    Q_UNUSED(sender);
    const rtl::TDateTime date =
        rtl::MakeDate(Calendar2->Year(), Calendar2->Month(), Calendar2->Day());
    Table5.SetIndexFieldNames(QStringLiteral("Date"));
    Table5.SeekNearestKey({date});
}

void TFVestrio::Calendar2DblClick(ui::TObject* sender)
{
    Q_UNUSED(sender);
}

void TFVestrio::SBFindTitleClick(ui::TObject* sender)
{
    Q_UNUSED(sender);
    Table5.SetIndexFieldNames(QStringLiteral("Title"));
    FindDialog2->Execute();
}

void TFVestrio::SBFindScriptureClick(ui::TObject* sender)
{
    Q_UNUSED(sender);
    Table5.SetIndexFieldNames(QStringLiteral("Scripture"));
    FindDialog2->Execute();
}

void TFVestrio::FindDialog2Find(ui::TObject* sender)
{
    Q_UNUSED(sender);
    Table5.SeekNearestKey({FindDialog2->FindText()});
    FindDialog2->CloseFindDialog();
}
