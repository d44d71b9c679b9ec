#pragma once
// A pair of arrow buttons, up over down; each click (repeating while held) runs its handler.
#include "ui/TWinControl.h"

namespace ui {

class TSpinButton : public TWinControl {
public:
    explicit TSpinButton(TWinControl* parent);

    TNotifyEvent OnUpClick;
    TNotifyEvent OnDownClick;

    // What a click on each arrow does, for program code.
    void ClickUp() { Fire(OnUpClick, this); }
    void ClickDown() { Fire(OnDownClick, this); }

protected:
    void BoundsChanged() override;
    bool ClicksOnMouseRelease() const override { return false; }
};

} // namespace ui
