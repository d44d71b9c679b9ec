#include "ui/TDBNavigator.h"

#include "db/TDataLink.h"
#include "db/TDataset.h"
#include "ui/MessageDialogs.h"

#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <QWidget>

namespace ui {

namespace {

const char* const ButtonNames[] = {"First record",  "Prior record",  "Next record", "Last record",
                                   "Insert record", "Delete record", "Edit record", "Post edit",
                                   "Cancel edit",   "Refresh data"};

// Small pictures in the manner of the old navigator.
QPixmap Glyph(TNavigateBtn button)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QColor ink(20, 20, 90);
    p.setBrush(ink);
    const auto left = [&](int x) {
        p.drawPolygon(QPolygon({QPoint(x + 5, 3), QPoint(x + 5, 13), QPoint(x, 8)}));
    };
    const auto right = [&](int x) {
        p.drawPolygon(QPolygon({QPoint(x, 3), QPoint(x, 13), QPoint(x + 5, 8)}));
    };
    switch (button) {
    case nbFirst:
        p.drawRect(3, 3, 2, 10);
        left(6);
        break;
    case nbPrior:
        left(5);
        break;
    case nbNext:
        right(6);
        break;
    case nbLast:
        right(5);
        p.drawRect(11, 3, 2, 10);
        break;
    case nbInsert:
        p.drawRect(7, 2, 2, 12);
        p.drawRect(2, 7, 12, 2);
        break;
    case nbDelete:
        p.drawRect(2, 7, 12, 2);
        break;
    case nbEdit:
        p.drawPolygon(QPolygon({QPoint(3, 12), QPoint(8, 3), QPoint(13, 12)}));
        break;
    case nbPost:
        p.setPen(QPen(QColor(0, 120, 0), 2.5));
        p.drawPolyline(QPolygon({QPoint(3, 8), QPoint(6, 12), QPoint(13, 4)}));
        break;
    case nbCancel:
        p.setPen(QPen(QColor(170, 0, 0), 2.5));
        p.drawLine(4, 4, 12, 12);
        p.drawLine(12, 4, 4, 12);
        break;
    case nbRefresh:
        p.setPen(QPen(ink, 2));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRect(3, 3, 10, 10), 30 * 16, 300 * 16);
        break;
    }
    return pixmap;
}

} // namespace

class TDBNavigator::Link : public db::TDataLink {
public:
    explicit Link(TDBNavigator& navigator) : m_navigator(navigator) {}

protected:
    void ActiveChanged() override { m_navigator.UpdateButtons(); }
    void DataSetChanged() override { m_navigator.UpdateButtons(); }
    void RecordMoved() override { m_navigator.UpdateButtons(); }
    void StateChanged() override { m_navigator.UpdateButtons(); }

private:
    TDBNavigator& m_navigator;
};

TDBNavigator::TDBNavigator(TWinControl* parent)
    : TWinControl(parent, new QWidget(detail::ContainerOf(parent))),
      m_link(std::make_unique<Link>(*this))
{
    for (int i = nbFirst; i <= nbRefresh; ++i) {
        auto* button = new QToolButton(Widget());
        const auto which = TNavigateBtn(i);
        button->setObjectName(QString::fromLatin1(ButtonNames[i]));
        button->setAccessibleName(QString::fromLatin1(ButtonNames[i]));
        button->setToolTip(QString::fromLatin1(ButtonNames[i]));
        button->setIcon(Glyph(which));
        button->setFocusPolicy(Qt::NoFocus);
        ConnectSignal(button, &QToolButton::clicked, [this, which] { BtnClick(which); });
        m_visible[std::size_t(i)] = true;
    }
    SetBounds(0, 0, 240, 25);
    UpdateButtons();
}

TDBNavigator::~TDBNavigator() = default;

db::TDataSource* TDBNavigator::DataSource() const
{
    return m_link->DataSource();
}

void TDBNavigator::SetDataSource(db::TDataSource* source)
{
    m_link->SetDataSource(source);
    UpdateButtons();
}

void TDBNavigator::SetVisibleButtons(std::initializer_list<TNavigateBtn> buttons)
{
    m_visible.fill(false);
    for (const TNavigateBtn button : buttons)
        m_visible[button] = true;
    LayoutButtons();
}

void TDBNavigator::SetFlat(bool flat)
{
    m_flat = flat;
    for (QToolButton* button : Widget()->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        button->setAutoRaise(flat);
}

void TDBNavigator::BoundsChanged()
{
    TWinControl::BoundsChanged();
    LayoutButtons();
}

void TDBNavigator::LayoutButtons()
{
    int shown = 0;
    for (std::size_t i = 0; i < m_visible.size(); ++i)
        shown += m_visible[i] ? 1 : 0;
    int x = 0;
    int placed = 0;
    for (int i = nbFirst; i <= nbRefresh; ++i) {
        QToolButton* button = Widget()->findChild<QToolButton*>(QString::fromLatin1(ButtonNames[i]),
                                                                Qt::FindDirectChildrenOnly);
        if (!m_visible[std::size_t(i)]) {
            button->hide();
            continue;
        }
        ++placed;
        const int right = shown > 0 ? Width() * placed / shown : 0;
        button->setGeometry(x, 0, right - x, Height());
        button->show();
        x = right;
    }
}

bool TDBNavigator::ButtonEnabled(TNavigateBtn button) const
{
    const db::TDataset* dataset = m_link->DataSet();
    if (!dataset || !dataset->Active())
        return false;
    const bool editing = dataset->Editing();
    switch (button) {
    case nbFirst:
    case nbPrior:
        return !dataset->AtBeginning();
    case nbNext:
    case nbLast:
        return !dataset->AtEnd();
    case nbInsert:
    case nbRefresh:
        return true;
    case nbDelete:
        return !(dataset->AtBeginning() && dataset->AtEnd()) || editing;
    case nbEdit:
        return !editing;
    case nbPost:
    case nbCancel:
        return editing;
    }
    return false;
}

void TDBNavigator::UpdateButtons()
{
    for (int i = nbFirst; i <= nbRefresh; ++i)
        if (QToolButton* button = Widget()->findChild<QToolButton*>(
                QString::fromLatin1(ButtonNames[i]), Qt::FindDirectChildrenOnly))
            button->setEnabled(ButtonEnabled(TNavigateBtn(i)));
}

void TDBNavigator::BtnClick(TNavigateBtn button)
{
    db::TDataset* dataset = m_link->DataSet();
    if (dataset) {
        switch (button) {
        case nbFirst:
            dataset->GoToFirst();
            break;
        case nbPrior:
            dataset->GoToPrior();
            break;
        case nbNext:
            dataset->GoToNext();
            break;
        case nbLast:
            dataset->GoToLast();
            break;
        case nbInsert:
            dataset->StartInsert();
            break;
        case nbDelete:
            if (!m_confirmDelete
                || ShowMessageDialog(QStringLiteral("Delete record?"), MessageKind::Confirmation,
                                     MessageButtons(MessageButton::OK) | MessageButton::Cancel, 0)
                       != mrCancel)
                dataset->DeleteCurrentRecord();
            break;
        case nbEdit:
            dataset->StartEdit();
            break;
        case nbPost:
            dataset->SaveRecord();
            break;
        case nbCancel:
            dataset->CancelRecord();
            break;
        case nbRefresh:
            dataset->Refresh();
            break;
        }
    }
    UpdateButtons();
    Fire(OnClick, this, button);
}

} // namespace ui
