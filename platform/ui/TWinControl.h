#pragma once
// A control that holds other controls and can take the focus.
#include "ui/TControl.h"

#include <vector>

namespace ui {

class TWinControl;

namespace detail {
// The widget a new child of `parent` is created in (nullptr for none).
QWidget* ContainerOf(const TWinControl* parent);
} // namespace detail

class TWinControl : public TControl {
public:
    ~TWinControl() override;

    bool HasFocus() const;
    bool CanFocus() const;
    // Raises EInvalidOperation "Cannot focus a disabled or invisible window".
    void TakeFocus();

    int ControlCount() const { return int(m_controls.size()); }
    TControl* Controls(int index) const { return m_controls.at(std::size_t(index)); }

    // The control's place among its siblings when Tab moves the focus (lower first; equal
    // places keep the order the controls were made in). -1 until set.
    int TabOrder() const { return m_tabOrder; }
    void SetTabOrder(int order);

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

protected:
    TWinControl(TWinControl* parent, QWidget* widget);

    // The widget that the children's widgets live in.
    virtual QWidget* Container() const { return Widget(); }
    // The area that aligned children share, in the container's coordinates.
    virtual TRect AlignArea() const;
    void AlignControls();
    void BoundsChanged() override { AlignControls(); }
    void FontChanged() override;

    // The focus entered or left the control (before OnEnter / OnExit).
    virtual void FocusEntered() {}
    virtual void FocusLeft() {}
    bool WidgetEvent(QEvent* event) override;

private:
    friend class TControl;
    friend QWidget* detail::ContainerOf(const TWinControl* control);

    void AddControl(TControl* control) { m_controls.push_back(control); }
    void RemoveControl(TControl* control);

    void ChainTabOrder();

    std::vector<TControl*> m_controls;
    bool m_aligning = false;
    int m_tabOrder = -1;
};

} // namespace ui
