/*
 * Gives a control that can hold others its child list, tab order, alignment and focus events. The
 * list m_controls drives most of it: alignment, font changes, the focus chain and destruction all
 * walk it. Tab order is worked out for the whole tree from the topmost parent, while alignment
 * deals with the direct children only. Focus events from Qt are turned into the FocusEntered and
 * FocusLeft hooks, each followed by its OnEnter or OnExit handler.
 */
#include "ui/TWinControl.h"

#include "rtl/Exceptions.h"

#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

#include <algorithm>
#include <climits>

namespace ui {

namespace detail {
// A null parent gives a null container, and a QWidget made with that is a window of its own.
QWidget* ContainerOf(const TWinControl* parent)
{
    return parent ? parent->Container() : nullptr;
}
} // namespace detail

TWinControl::TWinControl(TWinControl* parent, QWidget* widget) : TControl(parent, widget) {}

TWinControl::~TWinControl()
{
    if (Widget())
        Widget()->removeEventFilter(this);
    // Children go first, while this object is still whole, so none of them sees a half-dead parent.
    while (!m_controls.empty())
        delete m_controls.back();
}

void TWinControl::RemoveControl(TControl* control)
{
    m_controls.erase(std::remove(m_controls.begin(), m_controls.end(), control), m_controls.end());
}

void TWinControl::SetTabOrder(int order)
{
    m_tabOrder = order;
    // A change deep in the tree can move widgets anywhere in the window's chain, so the chain is
    // laid from the topmost parent.
    TWinControl* top = this;
    while (top->Parent())
        top = top->Parent();
    top->ChainTabOrder();
}

// Qt keeps one focus chain a window; it is laid again in the order of the controls' places,
// each container's children right after it.
void TWinControl::ChainTabOrder()
{
    std::vector<QWidget*> chain;
    // The lambda gets itself as an argument because it cannot name itself to recurse.
    const auto collect = [&chain](const TWinControl& control, const auto& self) -> void {
        std::vector<TWinControl*> children;
        for (TControl* child : control.m_controls) {
            if (auto* win = dynamic_cast<TWinControl*>(child))
                children.push_back(win);
        }
        std::stable_sort(children.begin(), children.end(),
                         [](const TWinControl* a, const TWinControl* b) {
                             const auto key = [](const TWinControl* c) {
                                 // Negative orders sort last, and the stable sort keeps equal ones
                                 // in list order: 2, -1, 0, 0 becomes 0, 0, 2, -1.
                                 return c->m_tabOrder < 0 ? INT_MAX : c->m_tabOrder;
                             };
                             return key(a) < key(b);
                         });
        for (TWinControl* child : children) {
            // A widget that Tab cannot reach is left out, but its children are still collected
            // below.
            if (QWidget* widget = child->Widget(); widget && (widget->focusPolicy() & Qt::TabFocus))
                chain.push_back(widget);
            self(*child, self);
        }
    };
    collect(*this, collect);
    // Neighbours are linked in pairs: a, b, c gives (a, b) and then (b, c). Fewer than two widgets
    // make no call.
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

bool TWinControl::HasFocus() const
{
    // Qt follows a focus proxy here, so a TTabSet has the focus when its strip does.
    return Widget() && Widget()->hasFocus();
}

bool TWinControl::CanFocus() const
{
    // Qt counts the ancestors in both tests, so a control inside a hidden or disabled parent
    // cannot take the focus.
    return Widget() && Widget()->isVisible() && Widget()->isEnabled();
}

void TWinControl::TakeFocus()
{
    if (!CanFocus())
        throw rtl::EInvalidOperation(QStringLiteral("Cannot focus a disabled or invisible window"));
    // The window is activated first because a widget gets keyboard focus only in the active
    // window.
    Widget()->activateWindow();
    Widget()->setFocus(Qt::OtherFocusReason);
}

TRect TWinControl::AlignArea() const
{
    return TRect{0, 0, ClientWidth(), ClientHeight()};
}

void TWinControl::AlignControls()
{
    // SetBounds on a child may lead back here; the flag keeps such a nested call from starting a
    // second pass.
    if (m_aligning)
        return;
    m_aligning = true;
    TRect area = AlignArea();
    // The order decides who gets the corners. In 300 by 200, a top control of 30, a bottom one of
    // 20 and a left one 50 wide leave the left one 150 high and the client area 250 by 150. Hidden
    // controls take no room.
    for (const TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
        for (TControl* control : m_controls) {
            if (control->m_align != align || !control->m_visible)
                continue;
            const int w = control->m_width;
            const int h = control->m_height;
            switch (align) {
            case alTop:
                control->SetBounds(area.Left, area.Top, area.Width(), h);
                // The edge stops at the opposite one, so the area left never turns negative: with
                // 10 left, a control of height 30 keeps its 30 and leaves 0.
                area.Top = std::min(area.Bottom, area.Top + h);
                break;
            case alBottom:
                control->SetBounds(area.Left, area.Bottom - h, area.Width(), h);
                area.Bottom = std::max(area.Top, area.Bottom - h);
                break;
            case alLeft:
                control->SetBounds(area.Left, area.Top, w, area.Height());
                area.Left = std::min(area.Right, area.Left + w);
                break;
            case alRight:
                control->SetBounds(area.Right - w, area.Top, w, area.Height());
                area.Right = std::max(area.Left, area.Right - w);
                break;
            case alClient:
                // The area is not reduced here, so several alClient controls get the same
                // rectangle and overlap.
                control->SetBounds(area.Left, area.Top, area.Width(), area.Height());
                break;
            case alNone:
                break;
            }
        }
    }
    m_aligning = false;
}

void TWinControl::FontChanged()
{
    for (TControl* control : m_controls)
        control->ParentFontChanged(Font());
}

bool TWinControl::WidgetEvent(QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // The hook runs before the handler, so OnEnter sees what FocusEntered has done; leaving
        // keeps the same order.
        RunFromQt([this] {
            FocusEntered();
            Fire(OnEnter, this);
        });
    } else if (event->type() == QEvent::FocusOut) {
        // The focus leaves the control only for another control: a window or menu that opens
        // over it (an error box about its own value among them) takes no value from it.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
        RunFromQt([this] {
            FocusLeft();
            Fire(OnExit, this);
        });
    }
    // False on every path: the event is only watched here, not claimed.
    return false;
}

} // namespace ui
