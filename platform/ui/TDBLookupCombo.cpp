#include "ui/TDBLookupCombo.h"

#include "db/TDataSource.h"
#include "db/TDataset.h"
#include "db/TField.h"
#include "rtl/ShortString.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>

namespace ui {

// Fills its list just before it drops down and shows the control's text when closed.
class TDBLookupCombo::LookupWidget : public QComboBox {
public:
    LookupWidget(TDBLookupCombo& owner, QWidget* parent) : QComboBox(parent), m_owner(owner) {}

    void showPopup() override
    {
        if (!m_owner.Dying())
            m_owner.FillList();
        QComboBox::showPopup();
    }
    void hidePopup() override
    {
        QComboBox::hidePopup();
        // A choice arrives (activated) right after this; the text comes back after it.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!m_owner.Dying())
                    m_owner.ShowTextOnly();
            },
            Qt::QueuedConnection);
    }

private:
    TDBLookupCombo& m_owner;
};

namespace {
QComboBox* ComboOf(QWidget* widget)
{
    return static_cast<QComboBox*>(widget);
}
} // namespace

TDBLookupCombo::TDBLookupCombo(TWinControl* parent)
    : TWinControl(parent, new LookupWidget(*this, detail::ContainerOf(parent)))
{
    QComboBox* combo = ComboOf(Widget());
    combo->setEditable(false);
    QObject::connect(combo, &QComboBox::activated, this, [this](int index) {
        if (Dying() || m_filling)
            return;
        const QVariant row = ComboOf(Widget())->itemData(index);
        if (row.isValid())
            RunFromQt([this, r = row.toInt()] { Chosen(r); });
    });
    ShowTextOnly();
    SetBounds(0, 0, 145, 24);
}

TDBLookupCombo::~TDBLookupCombo() = default;

void TDBLookupCombo::SetText(const QString& text)
{
    m_text = rtl::ShortString(text);
    if (!DroppedDown()) {
        ShowTextOnly();
        return;
    }
    // The open list follows the dataset's record, as a choice would show it.
    db::TDataset* data = m_lookupSource ? m_lookupSource->DataSet() : nullptr;
    if (data && data->Active()) {
        QComboBox* combo = ComboOf(Widget());
        m_filling = true;
        combo->setCurrentIndex(data->CurrentRow());
        // The open list marks its own row, which Enter chooses: it must be the one shown.
        combo->view()->setCurrentIndex(
            combo->model()->index(data->CurrentRow(), combo->modelColumn()));
        m_filling = false;
    }
}

void TDBLookupCombo::ShowTextOnly()
{
    QComboBox* combo = ComboOf(Widget());
    m_filling = true;
    combo->clear();
    combo->addItem(m_text);
    combo->setCurrentIndex(0);
    m_filling = false;
}

void TDBLookupCombo::FillList()
{
    QComboBox* combo = ComboOf(Widget());
    m_filling = true;
    combo->clear();
    db::TDataset* data = m_lookupSource ? m_lookupSource->DataSet() : nullptr;
    if (data && data->Active()) {
        const db::TField& field = data->FieldByName(m_lookupField);
        const int rows = data->RowCount();
        for (int row = 0; row < rows; ++row)
            data->ReadRow(row, [&] { combo->addItem(field.StringValue(), row); });
        combo->setCurrentIndex(data->CurrentRow());
    }
    m_filling = false;
}

void TDBLookupCombo::OpenDropDown()
{
    if (!DroppedDown())
        ComboOf(Widget())->showPopup();
}

bool TDBLookupCombo::DroppedDown() const
{
    const QComboBox* combo = ComboOf(Widget());
    return combo->view() && combo->view()->isVisible();
}

void TDBLookupCombo::Chosen(int row)
{
    db::TDataset* data = m_lookupSource ? m_lookupSource->DataSet() : nullptr;
    if (!data || !data->Active())
        return;
    data->MoveToRow(row);
    m_text = rtl::ShortString(data->FieldByName(m_lookupField).StringValue());
    ShowTextOnly();
    Fire(OnChange, this);
}

bool TDBLookupCombo::WidgetEvent(QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return TWinControl::WidgetEvent(event);
    const auto& keyEvent = static_cast<const QKeyEvent&>(*event);
    int key = detail::VirtualKeyOf(keyEvent);
    const TShiftState shift = detail::ShiftStateOf(keyEvent);
    if (event->type() == QEvent::KeyPress) {
        RunFromQt([&] { Fire(OnKeyDown, this, key, shift); });
        // The combo's own search by letter would pick entries by itself.
        const QString text = keyEvent.text();
        return !text.isEmpty() && text[0].isPrint();
    }
    RunFromQt([&] { Fire(OnKeyUp, this, key, shift); });
    return false;
}

} // namespace ui
