#pragma once
// An image control: shows its picture at its own size, centred, or stretched to the control.
#include "ui/TControl.h"
#include "ui/TPicture.h"

namespace ui {

class TImage : public TControl {
public:
    explicit TImage(TWinControl* parent);

    TPicture& Picture() { return m_picture; }
    const TPicture& Picture() const { return m_picture; }

    bool Stretch() const { return m_stretch; }
    void SetStretch(bool stretch);
    bool Center() const { return m_center; }
    void SetCenter(bool center);

private:
    friend class ImageWidget;

    TPicture m_picture;
    bool m_stretch = false;
    bool m_center = false;
};

} // namespace ui
