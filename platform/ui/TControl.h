#pragma once
// A control on a form: position and size in pixels as designed, alignment inside its parent,
// caption, hint, font, colour, visibility, enabled state and an accessible name. The Qt widget
// behind it stays private to the layer.
#include "ui/Events.h"
#include "ui/TComponent.h"
#include "ui/TFont.h"
#include "ui/Types.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>

class QWidget;
class QEvent;

namespace ui {

class TControl;
class TForm;
class TWinControl;

namespace detail {
QWidget* WidgetOf(const TControl& control);
}

class TControl : public TComponent {
public:
    ~TControl() override;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    TWinControl* Parent() const { return m_parent; }
    // The form that holds the control (the form itself for a form).
    TForm* ParentForm() const;

    int Left() const { return m_left; }
    int Top() const { return m_top; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void SetLeft(int left) { SetBounds(left, m_top, m_width, m_height); }
    void SetTop(int top) { SetBounds(m_left, top, m_width, m_height); }
    void SetWidth(int width) { SetBounds(m_left, m_top, width, m_height); }
    void SetHeight(int height) { SetBounds(m_left, m_top, m_width, height); }
    virtual void SetBounds(int left, int top, int width, int height);
    virtual int ClientWidth() const { return m_width; }
    virtual int ClientHeight() const { return m_height; }
    // A point of the control's own area in screen coordinates.
    QPoint ClientToScreen(QPoint point) const;

    TAlign Align() const { return m_align; }
    void SetAlign(TAlign align);

    // The control's own Visible setting; it shows when its parents show too.
    bool Visible() const { return m_visible; }
    virtual void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Shown on screen now: visible itself, with every parent and the form showing.
    bool Showing() const;

    bool Enabled() const { return m_enabled; }
    virtual void SetEnabled(bool enabled);

    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption);

    QString Hint() const { return m_hint; }
    void SetHint(const QString& hint);
    // Off: the hint is kept but never shown.
    bool ShowHint() const { return m_showHint; }
    void SetShowHint(bool show);

    // The control's font. Until it is changed, it follows the parent's font.
    TFont& Font() { return m_font; }
    const TFont& Font() const { return m_font; }
    void SetFont(const TFont& font) { m_font = font; }
    bool ParentFont() const { return m_parentFont; }

    TColor Color() const { return m_color; }
    void SetColor(TColor color);

    // What assistive technology announces; by default the caption, else the hint, else the name.
    QString AccessibleName() const;
    void SetAccessibleName(const QString& name);
    void SetName(const QString& name) override;

    void Repaint();
    // Paints the control at once, for code that does not return to the message loop.
    void RepaintNow();
    // A point of the control's client area (a form's: below its menu) in screen coordinates.
    TPoint ClientPointToScreen(TPoint point) const;
    void BringToFront();

    // Runs OnClick as program code does (an error goes to the caller).
    virtual void Click();

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

protected:
    // The widget must already be a child of the parent's container widget.
    TControl(TWinControl* parent, QWidget* widget);

    QWidget* Widget() const;
    bool Dying() const { return m_dying; }

    virtual void CaptionChanged() {}
    virtual void HintChanged();
    virtual void FontChanged();
    virtual void ColorChanged();
    virtual void BoundsChanged() {}
    virtual void EnabledChanged() {}
    // Controls whose widget reports clicks by a signal of its own turn this off.
    virtual bool ClicksOnMouseRelease() const { return true; }
    // Events of the widget, after the control's own handling; true eats the event.
    virtual bool WidgetEvent(QEvent* event);
    virtual QString DefaultAccessibleName() const;
    void UpdateAccessibleName();
    // Widgets inside the control's own (a scroll area's viewport) whose clicks are the control's.
    void WatchMouseOf(QWidget* inner);

    // Runs a handler that a widget signal calls, through the dispatch point.
    template <class Sender, class Signal, class Action>
    void ConnectSignal(Sender* sender, Signal signal, Action action)
    {
        QObject::connect(sender, signal, this, [this, action] {
            if (!m_dying)
                RunFromQt(action);
        });
    }
    template <class Action>
    void RunFromQt(Action&& action);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Called by a parent whose font changed, for controls that follow it.
    void ParentFontChanged(const TFont& font);

private:
    friend class TWinControl;
    friend QWidget* detail::WidgetOf(const TControl& control);

    void ApplyFont();
    void ApplyGeometry();
    void FontEdited();

    bool IsWatched(QObject* watched) const;

    TWinControl* m_parent;
    QPointer<QWidget> m_widget;
    QList<QPointer<QWidget>> m_innerWidgets;
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
    TAlign m_align = alNone;
    bool m_visible = true;
    bool m_enabled = true;
    bool m_showHint = true;
    bool m_dying = false;
    bool m_parentFont = true;
    bool m_followingParent = false;
    bool m_pressed = false;
    QString m_caption;
    QString m_hint;
    QString m_accessibleName;
    TFont m_font;
    TColor m_color = clBtnFace;
    bool m_colorSet = false;
};

} // namespace ui

#include "ui/Dispatch.h"

template <class Action>
void ui::TControl::RunFromQt(Action&& action)
{
    Dispatch(std::forward<Action>(action));
}
