/*
 * Ties a control object to one Qt widget. Position, visibility, caption, hint, colour and font
 * live in the control's own fields and are pushed to the widget on change, partly through hooks
 * such as CaptionChanged that derived classes override. A property on the widget leads back from
 * Qt to the control. Events come in through an event filter, which turns mouse input into Click
 * and OnDblClick and offers the main widget's events to WidgetEvent.
 */
#include "ui/TControl.h"

#include "ui/TApplication.h"
#include "ui/TForm.h"
#include "ui/TScreen.h"
#include "ui/TWinControl.h"
#include "ui/detail/QtConversions.h"
#include "ui/detail/WidgetOf.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace ui {

namespace {
const char* const ControlProperty = "vestrio.control";
}

namespace detail {

QWidget* WidgetOf(const TControl& control)
{
    return control.m_widget.data();
}

TControl* ControlOf(const QWidget* widget)
{
    // Climbs through the parents because the given widget may be an inner part, such as the edit
    // field of a combo box, that carries no property itself.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant value = w->property(ControlProperty);
        if (value.isValid())
            return reinterpret_cast<TControl*>(value.value<quintptr>());
    }
    return nullptr;
}

} // namespace detail

TControl::TControl(TWinControl* parent, QWidget* widget)
    : TComponent(parent), m_parent(parent), m_widget(widget)
{
    Q_ASSERT(widget);
    if (parent) {
        m_font = parent->Font();
        parent->AddControl(this);
    } else if (TApplication::Exists()) {
        m_font.SetPixelsPerInch(Application().Screen().PixelsPerInch());
    }
    // Attached only once the starting font is in place, so taking over the parent's font does not
    // count as an edit that would clear m_parentFont.
    m_font.OnChange = [this] { FontEdited(); };
    // The address is stored as that of a TControl, the type ControlOf casts back to; the address
    // of a derived or other base type could differ.
    widget->setProperty(ControlProperty, QVariant::fromValue(reinterpret_cast<quintptr>(this)));
    widget->installEventFilter(this);
    ApplyFont();
}

TControl::~TControl()
{
    // Set first, because detaching and deleting the widget can still deliver events, which
    // eventFilter then drops.
    m_dying = true;
    if (m_parent)
        m_parent->RemoveControl(this);
    // An inner widget may already be gone; its QPointer is null then.
    for (const QPointer<QWidget>& inner : m_innerWidgets)
        if (inner)
            inner->removeEventFilter(this);
    if (m_widget) {
        m_widget->removeEventFilter(this);
        delete m_widget.data();
    }
}

QWidget* TControl::Widget() const
{
    return m_widget.data();
}

// Climbs to the topmost control. The result is null when that is not a form, and a form without a
// parent finds itself.
TForm* TControl::ParentForm() const
{
    const TControl* control = this;
    while (control->m_parent)
        control = control->m_parent;
    return dynamic_cast<TForm*>(const_cast<TControl*>(control));
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    width = std::max(0, width);
    height = std::max(0, height);
    if (left == m_left && top == m_top && width == m_width && height == m_height)
        return;
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    ApplyGeometry();
    BoundsChanged();
    // An aligned control shares its parent's space, so the layout is done again. If that sets the
    // same bounds once more, the early return above ends the recursion.
    if (m_parent && m_align != alNone)
        m_parent->AlignControls();
}

void TControl::ApplyGeometry()
{
    // A control without a parent only records its bounds here; its widget is not moved.
    if (m_widget && m_parent)
        m_widget->setGeometry(m_left, m_top, m_width, m_height);
}

void TControl::SetAlign(TAlign align)
{
    if (align == m_align)
        return;
    m_align = align;
    // Runs for alNone too, so that the parent can lay out the remaining controls without this one.
    if (m_parent)
        m_parent->AlignControls();
}

void TControl::SetVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    if (m_widget)
        m_widget->setVisible(visible);
    if (m_parent && m_align != alNone)
        m_parent->AlignControls();
}

bool TControl::Showing() const
{
    // Unlike the stored flag, this is also false while a parent widget is hidden.
    return m_widget && m_widget->isVisible();
}

void TControl::SetEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (m_widget)
        m_widget->setEnabled(enabled);
    EnabledChanged();
}

void TControl::SetCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    CaptionChanged();
    UpdateAccessibleName();
}

void TControl::SetHint(const QString& hint)
{
    if (hint == m_hint)
        return;
    m_hint = hint;
    HintChanged();
    UpdateAccessibleName();
}

void TControl::HintChanged()
{
    // Only the part before the bar is shown: "Save|Saves the file" gives the tip "Save". An empty
    // tip turns the tool tip off.
    if (m_widget)
        m_widget->setToolTip(m_showHint ? m_hint.section(QLatin1Char('|'), 0, 0) : QString());
}

void TControl::SetShowHint(bool show)
{
    m_showHint = show;
    HintChanged();
}

void TControl::SetColor(TColor color)
{
    m_colorSet = true;
    if (color == m_color)
        return;
    m_color = color;
    ColorChanged();
}

void TControl::ColorChanged()
{
    // A control whose colour was never set keeps the palette it got from Qt.
    if (!m_widget || !m_colorSet)
        return;
    QPalette palette = m_widget->palette();
    // Widgets paint their ground with different roles, entry fields with Base and push buttons
    // with Button, for example, so all three take the colour.
    palette.setColor(QPalette::Window, detail::QtColor(m_color));
    palette.setColor(QPalette::Base, detail::QtColor(m_color));
    palette.setColor(QPalette::Button, detail::QtColor(m_color));
    m_widget->setPalette(palette);
    m_widget->setAutoFillBackground(true);
}

QString TControl::AccessibleName() const
{
    return m_accessibleName.isEmpty() ? DefaultAccessibleName() : m_accessibleName;
}

void TControl::SetAccessibleName(const QString& name)
{
    m_accessibleName = name;
    UpdateAccessibleName();
}

void TControl::SetName(const QString& name)
{
    TComponent::SetName(name);
    if (m_widget)
        m_widget->setObjectName(name);
    UpdateAccessibleName();
}

// Tries the caption without its access key mark, so "&Yes" reads as "Yes", then the short part of
// the hint, and last the component name. Text of spaces alone counts as empty.
QString TControl::DefaultAccessibleName() const
{
    const QString caption = detail::WithoutAccessKeys(m_caption).trimmed();
    if (!caption.isEmpty())
        return caption;
    const QString hint = m_hint.section(QLatin1Char('|'), 0, 0).trimmed();
    if (!hint.isEmpty())
        return hint;
    return Name();
}

void TControl::UpdateAccessibleName()
{
    if (m_widget)
        m_widget->setAccessibleName(AccessibleName());
}

// Only queues the painting: several calls before Qt returns to its event loop end in one paint.
void TControl::Repaint()
{
    if (m_widget)
        m_widget->update();
}

// Paints before it returns, so the change shows even while the caller keeps the event loop
// waiting.
void TControl::RepaintNow()
{
    if (m_widget)
        m_widget->repaint();
}

TPoint TControl::ClientPointToScreen(TPoint point) const
{
    // For a container the point counts from the widget that holds its children, for other controls
    // from their own widget. ClientToScreen below uses the own widget in both cases.
    QWidget* area = m_widget;
    if (const auto* container = dynamic_cast<const TWinControl*>(this))
        area = detail::ContainerOf(container);
    if (!area)
        return point;
    const QPoint screen = area->mapToGlobal(QPoint(point.X, point.Y));
    return TPoint{screen.x(), screen.y()};
}

void TControl::BringToFront()
{
    if (m_widget)
        m_widget->raise();
}

void TControl::Click()
{
    Fire(OnClick, this);
}

void TControl::FontChanged() {}

void TControl::ApplyFont()
{
    if (!m_widget)
        return;
    m_widget->setFont(detail::QtFont(m_font));
    QPalette palette = m_widget->palette();
    // The default text colour leaves the palette alone, so the widget keeps the colours of its
    // style.
    if (m_font.Color() != clWindowText) {
        const QColor color = detail::QtColor(m_font.Color());
        palette.setColor(QPalette::WindowText, color);
        palette.setColor(QPalette::Text, color);
        palette.setColor(QPalette::ButtonText, color);
        m_widget->setPalette(palette);
    }
}

void TControl::FontEdited()
{
    if (!m_followingParent)
        m_parentFont = false;
    ApplyFont();
    FontChanged();
}

void TControl::ParentFontChanged(const TFont& font)
{
    if (!m_parentFont)
        return;
    // The assignment reaches FontEdited through OnChange. The flag marks it as coming from the
    // parent, so m_parentFont stays true and later parent fonts are still followed; an edit of the
    // control's own font ends that.
    m_followingParent = true;
    m_font = font;
    m_followingParent = false;
}

bool TControl::WidgetEvent(QEvent*)
{
    return false;
}

// Makes clicks on a widget inside the control count as clicks on the control, since Qt sends mouse
// events to the innermost widget.
void TControl::WatchMouseOf(QWidget* inner)
{
    m_innerWidgets.append(inner);
    inner->installEventFilter(this);
}

bool TControl::IsWatched(QObject* watched) const
{
    if (watched == m_widget)
        return true;
    for (const QPointer<QWidget>& inner : m_innerWidgets)
        if (inner == watched)
            return true;
    return false;
}

bool TControl::eventFilter(QObject* watched, QEvent* event)
{
    if (m_dying || !IsWatched(watched))
        return false;
    if (watched != m_widget) {
        // Only the clicks of inner widgets count; their other events are theirs.
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            break;
        default:
            return false;
        }
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            m_pressed = true;
        break;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const bool wasPressed = m_pressed;
        m_pressed = false;
        // A click is a left press and a release still inside the widget; dragging out before
        // letting go cancels it. Controls that report clicks by another route, as TButton does by
        // Qt's clicked signal, return false from ClicksOnMouseRelease, or one click would count
        // twice.
        if (mouse->button() == Qt::LeftButton && wasPressed && ClicksOnMouseRelease()
            && static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint()))
            RunFromQt([this] { Click(); });
        break;
    }
    // Qt sends press, release, double click, release. The flag is not set here, so the last
    // release gives no second Click.
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            RunFromQt([this] { Fire(OnDblClick, this); });
        break;
    default:
        break;
    }
    // Returning true keeps the event from the widget. An inner widget still receives its events,
    // as the result is false for it.
    return watched == m_widget && WidgetEvent(event);
}

QPoint TControl::ClientToScreen(QPoint point) const
{
    return m_widget ? m_widget->mapToGlobal(point) : point;
}

} // namespace ui
