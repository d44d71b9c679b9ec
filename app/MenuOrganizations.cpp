// The Organizations page: the organization tree built from the positions table, adding a
// position beside or below the selected one (confirmed by OK or taken back by Cancel), updating
// and removing it, finding an organization by name, and choosing a holder by letter. Every
// command keeps the outline numbering: a position's Node is its item's index, its Parent the
// parent item's (0 at the top level). The Members page's Positions Held grid deletes as Remove.
#include "KeyedRecords.h"
#include "Menu.h"
#include "PositionNumbering.h"

#include "rtl/Exceptions.h"
#include "rtl/TStrings.h"
#include "ui/MessageDialogs.h"
#include "ui/TBitBtn.h"
#include "ui/TButton.h"
#include "ui/TComboBox.h"
#include "ui/TCustomOutline.h"
#include "ui/TDBEdit.h"
#include "ui/TDBGrid.h"
#include "ui/TDBLookupCombo.h"
#include "ui/TPanel.h"
#include "ui/TTabbedNotebook.h"

#include <array>

namespace {

// The build places items at most this deep; Add Child goes no deeper.
constexpr int MaxLevels = 20;

const QString Blank = QStringLiteral(" ");

// The characters before the first hyphen less the one just before it; without a hyphen, the
// text less its last character.
QString TitlePart(const QString& text)
{
    const qsizetype hyphen = text.indexOf(QLatin1Char('-'));
    const qsizetype end = hyphen < 0 ? text.size() - 1 : hyphen - 1;
    return end <= 0 ? QString() : text.left(end);
}

void EndPendingEdit(db::TDataset& table)
{
    // As a move does: a changed record is stored, an unchanged one dropped.
    if (table.Active() && table.Editing())
        table.MoveToRow(table.CurrentRow());
}

void FocusIfShowing(ui::TWinControl* control)
{
    if (control->CanFocus())
        control->TakeFocus();
}

// The record of an item just added at that index: the numbering first makes room for it.
void StartPosition(TFVestrio& w, int added, const QString& organization, const QString& group,
                   int parent)
{
    w.AddedIndex = added;
    PositionNumbering(w.Table4).MakeRoom(added);
    w.Table4.Refresh();
    w.Table4Organization.SetReadOnly(false);
    w.Table4.StartAppend();
    w.Table4Organization.SetStringValue(organization);
    w.Table4Group.SetStringValue(group);
    w.Table4Node.SetIntegerValue(added);
    w.Table4Parent.SetIntegerValue(parent);
}

} // namespace

void TFVestrio::BuildOrganizationOutline()
{
    Outline1->ClearNodes();
    ComboBoxOrg->Items().RemoveAll();

    // Entry k: the item at level k on the path to the item added last; entry 0 the top level.
    std::array<int, MaxLevels + 1> stack{};
    int level = 0;
    std::vector<PositionNumbering::Numbers> shown;
    bool whole = true;
    for (Table4.GoToFirst(); !Table4.AtEnd(); Table4.GoToNext()) {
        const QString text = Table4Title.StringValue() + QStringLiteral(" - ")
                             + Table4FirstName.StringValue() + Blank + Table4LastName.StringValue();
        const int parent = int(Table4Parent.IntegerValue());
        int i = level;
        while (i > 0 && stack[size_t(i)] != parent)
            --i;
        // Deeper than the deepest level: beside the item there instead of below it.
        i = std::min(i, MaxLevels - 1);
        const int added = Outline1->AddChildNode(stack[size_t(i)], text);
        OutlineIndex = added;
        whole = whole && Table4Node.IntegerValue() == added && parent == stack[size_t(i)];
        shown.push_back({added, stack[size_t(i)]});
        level = i + 1;
        stack[size_t(level)] = added;
        if (level == 1)
            ComboBoxOrg->Items().AppendString(Table4Title.StringValue());
    }

    if (!whole) {
        // Gaps, a parent that is not earlier, or one off the path: the records take the
        // numbers of the tree as it shows, so the commands work from the right ones.
        PositionNumbering(Table4).Renumber(shown);
        Table4.Refresh();
        ui::ShowPlainMessage(QStringLiteral(
            "The numbering of the organization tree was broken. It has been repaired; the tree "
            "shows as before."));
    }

    Outline1->CollapseAll();
    if (Outline1->NodeCount() > 0) {
        Outline1->SetSelectedIndex(1);
        Outline1Click(Outline1);
    }
}

void TFVestrio::Outline1Click(ui::TObject* sender)
{
    Q_UNUSED(sender);
    const int k = OutlineIndex = Outline1->SelectedIndex();
    HolderChosen = false;
    if (!Table4.SeekExactKey({k})) {
        ComboBoxOrg->SetText(QString());
        DBLookupName->SetText(QStringLiteral("(not found)"));
        return;
    }
    // The people table stays where it is.
    DBLookupName->SetText(Table4FirstName.StringValue() + Blank + Table4LastName.StringValue());
    const QString organization = Table4Organization.StringValue();
    const rtl::TStrings& entries = ComboBoxOrg->Items();
    for (int i = 0; i < entries.StringCount(); ++i)
        if (entries.StringAt(i) == organization)
            ComboBoxOrg->SetSelectedIndex(i);
}

namespace {

void ShowAdding(TFVestrio& form, bool adding)
{
    form.Outline1->SetEnabled(!adding);
    form.PanelOrgBtns->SetVisible(!adding);
    form.PanelOrgAdd->SetVisible(adding);
    if (adding)
        form.PanelOrgAdd->BringToFront();
}

} // namespace

void TFVestrio::ButtonAddClick(ui::TObject* sender)
{
    Q_UNUSED(sender);
    ShowAdding(*this, true);
    const int s = Outline1->SelectedIndex();
    QString group = Blank;
    QString organization = Blank;
    int parent = 0;
    if (s > 0 && Outline1->NodeAt(s)->NodeLevel() > 1) {
        const ui::TOutlineNode* node = Outline1->NodeAt(s);
        parent = node->ParentNode()->Index();
        group = TitlePart(node->ParentNode()->NodeText());
        organization = TitlePart(Outline1->NodeAt(node->TopAncestorIndex())->NodeText());
    }
    const bool wasEmpty = Outline1->NodeCount() == 0;
    EndPendingEdit(Table4);
    const int added = Outline1->AddNode(s, Blank);
    StartPosition(*this, added, organization, group, parent);
    if (wasEmpty) {
        // No click shows the new item: the lookup must not keep the last item's holder.
        DBLookupName->SetText(QString());
        HolderChosen = false;
    }
    Outline1->SetSelectedIndex(added);
    FocusIfShowing(DBEditTitle2);
}

void TFVestrio::ButtonAddChildClick(ui::TObject* sender)
{
    Q_UNUSED(sender);
    const int s = Outline1->SelectedIndex();
    if (s == 0)
        return;
    ui::TOutlineNode* node = Outline1->NodeAt(s);
    if (node->NodeLevel() >= MaxLevels) {
        ui::ShowPlainMessage(
            QStringLiteral("Positions can be nested at most %1 levels deep.").arg(MaxLevels));
        return;
    }
    ShowAdding(*this, true);
    const QString group = TitlePart(node->NodeText());
    const QString organization = TitlePart(Outline1->NodeAt(node->TopAncestorIndex())->NodeText());
    EndPendingEdit(Table4);
    const int added = Outline1->AddChildNode(s, Blank);
    StartPosition(*this, added, organization, group, s);
    DBLookupName->SetLookupValue(QString());
    if (!node->IsExpanded())
        node->ExpandNode();
    Outline1->SetSelectedIndex(added);
}

namespace {

// The holder OK and Update store: the people table's current person when the lookup shows a
// name, else none.
void StoreHolder(TFVestrio& form)
{
    if (form.DBLookupName->Text() > Blank && form.Table2.Active() && !form.Table2.IsEmpty()) {
        form.Table4LastName.SetStringValue(form.Table2LASTNAME.StringValue());
        form.Table4NameIndex.SetIntegerValue(form.Table2NAMEINDEX.IntegerValue());
        form.Table4FirstName.SetStringValue(form.Table2FIRSTNAME.StringValue());
    } else {
        form.Table4LastName.SetStringValue(QString());
        form.Table4NameIndex.SetIntegerValue(0);
        form.Table4FirstName.SetStringValue(QString());
    }
}

} // namespace

void TFVestrio::BAddOrgOKClick(ui::TObject* sender)
{
    Q_UNUSED(sender);
    // The edit that had the focus hands its text to the record.
    FocusIfShowing(BAddOrgOK);
    const int k = std::exchange(AddedIndex, 0);
    ShowAdding(*this, false);
    if (k == 0)
        return;
    // The added record is the current one, pending or stored by the click that showed it.
    if (!Table4.Editing() && Table4Node.IntegerValue() != k)
        Table4.SeekExactKey({k});
    ui::TOutlineNode* node = Outline1->NodeAt(k);
    node->SetNodeText(Table4Title.StringValue() + QStringLiteral(" - ") + DBLookupName->Text());
    if (!Table4.Editing())
        Table4.StartEdit();
    StoreHolder(*this);
    if (node->NodeLevel() == 1) {
        const QString title = Table4Title.StringValue();
        Table4Organization.SetStringValue(title);
        Table4Group.SetStringValue(title);
        ComboBoxOrg->Items().AppendString(title);
    }
    Table4.SaveRecord();
    Table4Organization.SetReadOnly(true);
    HolderChosen = false;
    FocusIfShowing(ButtonAdd);
}

void TFVestrio::BAddOrgCancelClick(ui::TObject* sender)
{
    Q_UNUSED(sender);
    const int k = std::exchange(AddedIndex, 0);
    ShowAdding(*this, false);
    Table4Organization.SetReadOnly(true);
    if (k > 0) {
        if (Table4.State() == db::dsInsert) {
            Table4.DeleteCurrentRecord(); // drops it
        } else {
            Table4.CancelRecord();
            if (Table4.SeekExactKey({k}))
                Table4.DeleteCurrentRecord();
        }
        PositionNumbering(Table4).CloseGap(k);
        Table4.Refresh();
        Outline1->DeleteNode(k);
        // Whether or not the selection changed lines, the panel shows the selected item's
        // position, so Update and Remove act on it.
        if (Outline1->SelectedIndex() > 0)
            Outline1Click(Outline1);
    }
    FocusIfShowing(ButtonAdd);
}

void TFVestrio::EndOrganizationAdding()
{
    if (OrganizationAdding())
        BAddOrgCancelClick(nullptr);
}

namespace {

// The current position must be the one of item k, else Update and Remove would act on another.
bool OnPositionOf(TFVestrio& form, int k)
{
    if (form.Table4.Active() && !form.Table4.IsEmpty() && form.Table4Node.IntegerValue() == k)
        return true;
    ui::ShowPlainMessage(QStringLiteral(
        "The selected item has no position record. Enter the page again to rebuild the tree."));
    return false;
}

} // namespace

void TFVestrio::ButtonUpdateClick(ui::TObject* sender)
{
    Q_UNUSED(sender);
    const int k = Outline1->SelectedIndex();
    ui::TOutlineNode* node = Outline1->NodeAt(k);
    if (!OnPositionOf(*this, k))
        return;
    node->SetNodeText(DBEditTitle2->Text() + QStringLiteral(" - ") + DBLookupName->Text());
    if (!Table4.Editing())
        Table4.StartEdit();
    // The lookup shows the stored holder until the user chooses another.
    if (HolderChosen)
        StoreHolder(*this);
    Table4.SaveRecord();
    HolderChosen = false;
}

void TFVestrio::ButtonDelClick(ui::TObject* sender)
{
    Q_UNUSED(sender);
    const int k = Outline1->SelectedIndex();
    if (k > 0 && Outline1->NodeAt(k)->HasChildNodes()) {
        ui::ShowPlainMessage(QStringLiteral("Must delete sub-items first."));
        return;
    }
    if (k == 0 || !OnPositionOf(*this, k))
        return;
    const bool topLevel = Outline1->NodeAt(k)->NodeLevel() == 1;
    Table4.DeleteCurrentRecord();
    PositionNumbering(Table4).CloseGap(k);
    Table4.Refresh();
    if (topLevel) {
        rtl::TStrings& entries = ComboBoxOrg->Items();
        const int i = entries.FindIndex(ComboBoxOrg->Text());
        if (i >= 0)
            entries.DeleteString(i);
    }
    Outline1->DeleteNode(k);
    if (Outline1->SelectedIndex() > 0)
        Outline1Click(Outline1);
}

void TFVestrio::ButtonSaveClick(ui::TObject* sender)
{
    // Never shown: every command stores its changes itself.
    Q_UNUSED(sender);
}

void TFVestrio::ComboBoxOrgChange(ui::TObject* sender)
{
    Q_UNUSED(sender);
    const auto firstMatch = [this] {
        const QString text = ComboBoxOrg->Text();
        if (!text.isEmpty())
            for (int i = 1; i <= Outline1->NodeCount(); ++i)
                if (Outline1->NodeAt(i)->NodeText().contains(text))
                    return i;
        return 0;
    };
    if (OrganizationAdding()) {
        // The search would move the selection off the added item: the addition ends first.
        if (firstMatch() == 0)
            return;
        EndOrganizationAdding();
    }
    const int t = Outline1->NodeAt(Outline1->SelectedIndex())->TopAncestorIndex();
    const int m = firstMatch();
    if (m == 0)
        return;
    OutlineIndex = m;
    Outline1->NodeAt(t)->CollapseNode();
    Outline1->SetSelectedIndex(OutlineIndex);
    Outline1->NodeAt(OutlineIndex)->ExpandNode();
}

void TFVestrio::DBLookupNameKeyUp(ui::TObject* sender, int& key, int shift)
{
    Q_UNUSED(sender);
    Q_UNUSED(shift);
    if (key < 'A' || key > 'Z')
        return;
    DBLookupName->OpenDropDown();
    Table2.SeekNearestKey({QString(QChar(key))});
    DBLookupName->SetText(Table2FullName.StringValue());
    HolderChosen = true;
}

void TFVestrio::Table4NewRecord(db::TDataset& dataSet)
{
    // Positions are begun on the Organizations page only, where they get their place.
    if (DBGPositions->HasFocus())
        dataSet.CancelRecord();
}

void TFVestrio::Table4BeforeDelete(db::TDataset& dataSet)
{
    Q_UNUSED(dataSet);
    // The Organizations page renumbers for itself. Elsewhere the deletion comes from the
    // Positions Held grid, whose confirmation box has had the focus by then.
    if (TabbedNotebook1->PageIndex() != notebook::Members)
        return;
    // The grid shows one member's positions; the numbering reaches the whole file.
    const int node = int(Table4Node.IntegerValue());
    PositionNumbering numbering(Table4);
    if (numbering.HasSubItems(node)) {
        ui::ShowPlainMessage(QStringLiteral("Must delete sub-items first."));
        throw rtl::EAbort(QString());
    }
    numbering.DeleteNode(node);
    numbering.CloseGap(node);
    Table4.Refresh();
    // Done here; the grid's own deletion has nothing left to do.
    throw rtl::EAbort(QString());
}

void TFVestrio::Table2BeforeDelete(db::TDataset& dataSet)
{
    Q_UNUSED(dataSet);
    // Left keyed to the person, they would go to the next person of that name in the family.
    KeyedRecords(Table4, {Table2LASTNAME.StringValue(), int(Table2NAMEINDEX.IntegerValue())})
        .Vacate(Table2FIRSTNAME.StringValue());
    if (Table4.Active())
        Table4.Refresh();
}
