/*
 * Wraps a QComboBox whose own entry list is the only store of the items; ItemStrings reads and
 * writes it directly. User changes are told from changes in code by listening to Qt's activated
 * and textEdited signals, which setting the index or text does not emit. The last index is
 * remembered so that picking the same entry again is no change, and SetSelectedIndex and SetStyle
 * keep it in step.
 */
#include "ui/TComboBox.h"

#include "rtl/ShortString.h"
#include "rtl/TStrings.h"

#include <QComboBox>
#include <QLineEdit>

namespace ui {

namespace {
QComboBox* ComboOf(QWidget* widget)
{
    return static_cast<QComboBox*>(widget);
}
} // namespace

class TComboBox::ItemStrings : public rtl::TStrings {
public:
    explicit ItemStrings(QComboBox& combo) : m_combo(combo) {}
    int StringCount() const override { return m_combo.count(); }
    QString StringAt(int index) const override
    {
        // An index out of range reads as empty text; the setter and the deletion below ignore one.
        return index >= 0 && index < m_combo.count() ? m_combo.itemText(index) : QString();
    }
    void SetStringAt(int index, const QString& text) override
    {
        if (index >= 0 && index < m_combo.count())
            m_combo.setItemText(index, rtl::ShortString(text));
    }
    void InsertString(int index, const QString& text) override
    {
        // Qt selects the first entry of an empty list; the program's combo selects nothing
        // by itself and keeps the text it shows.
        const bool wasEmpty = m_combo.count() == 0;
        const QString shown = m_combo.currentText();
        m_combo.insertItem(std::clamp(index, 0, m_combo.count()), rtl::ShortString(text));
        if (wasEmpty) {
            // Dropping the selection also empties the edit field, so the saved text goes back in
            // afterwards.
            m_combo.setCurrentIndex(-1);
            if (m_combo.isEditable())
                m_combo.setEditText(shown);
        }
    }
    void DeleteString(int index) override
    {
        if (index >= 0 && index < m_combo.count())
            m_combo.removeItem(index);
    }
    void RemoveAll() override { m_combo.clear(); }

private:
    QComboBox& m_combo;
};

TComboBox::TComboBox(TWinControl* parent)
    : TWinControl(parent, new QComboBox(detail::ContainerOf(parent)))
{
    QComboBox* combo = ComboOf(Widget());
    m_items = std::make_unique<ItemStrings>(*combo);
    // Otherwise pressing Enter in the edit field would add the typed text as an entry.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMaxVisibleItems(m_dropDownCount);
    QObject::connect(combo, &QComboBox::activated, this, [this](int index) {
        if (Dying() || index == m_lastIndex)
            return;
        // Stored before the handler runs, so a selection the handler makes itself is not
        // overwritten.
        m_lastIndex = index;
        RunFromQt([this] { UserChanged(); });
    });
    // A new QComboBox is not editable, so the default style must be applied although m_style
    // already holds it.
    SetStyle(csDropDown);
    SetBounds(0, 0, 145, 24);
}

// Defined here, where ItemStrings is complete. The items go before the base class deletes the
// combo they refer to.
TComboBox::~TComboBox() = default;

void TComboBox::SetStyle(TComboBoxStyle style)
{
    m_style = style;
    QComboBox* combo = ComboOf(Widget());
    combo->setEditable(style != csDropDownList);
    // Qt creates a new line edit when the combo becomes editable and deletes it when it stops
    // being so. The comparison connects each edit once; a second connection would run OnChange
    // twice for one keystroke.
    if (QLineEdit* edit = combo->lineEdit(); edit && edit != m_connectedEdit) {
        m_connectedEdit = edit;
        QObject::connect(edit, &QLineEdit::textEdited, this, [this] {
            // Typed away from the entry: choosing that entry again is a change too.
            m_lastIndex = -1;
            if (!Dying())
                RunFromQt([this] { UserChanged(); });
        });
    }
    // Typing "Co" leaves "Co": no completion of the first entry that begins so.
    if (combo->lineEdit())
        combo->setCompleter(nullptr);
    m_lastIndex = combo->currentIndex();
}

rtl::TStrings& TComboBox::Items()
{
    return *m_items;
}

int TComboBox::SelectedIndex() const
{
    return ComboOf(Widget())->currentIndex();
}

void TComboBox::SetSelectedIndex(int index)
{
    QComboBox* combo = ComboOf(Widget());
    if (index < 0 || index >= combo->count())
        index = -1;
    combo->setCurrentIndex(index);
    m_lastIndex = index;
}

QString TComboBox::Text() const
{
    return ComboOf(Widget())->currentText();
}

void TComboBox::SetText(const QString& text)
{
    QComboBox* combo = ComboOf(Widget());
    if (m_style == csDropDownList) {
        // This match takes the whole text but ignores case, so "ohio" selects "Ohio". No match
        // gives -1, which clears the selection.
        SetSelectedIndex(int(combo->findText(text, Qt::MatchFixedString)));
        return;
    }
    combo->setEditText(text);
}

void TComboBox::SetDropDownCount(int count)
{
    m_dropDownCount = std::max(1, count);
    ComboOf(Widget())->setMaxVisibleItems(m_dropDownCount);
}

void TComboBox::UserChanged()
{
    Fire(OnChange, this);
}

} // namespace ui
