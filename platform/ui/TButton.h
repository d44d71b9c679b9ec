#pragma once
// A push button: caption with access key, default (Enter) and cancel (Esc) roles, and a modal
// result that it hands to its form when clicked.
#include "ui/TWinControl.h"

namespace ui {

class TButton : public TWinControl {
public:
    explicit TButton(TWinControl* parent);
    ~TButton() override;

    bool Default() const { return m_default; }
    void SetDefault(bool isDefault);
    bool Cancel() const { return m_cancel; }
    void SetCancel(bool isCancel);

    int ModalResult() const { return m_modalResult; }
    void SetModalResult(int result) { m_modalResult = result; }

    // Sets the form's modal result (when the button has one), then runs OnClick.
    void Click() override;

protected:
    TButton(TWinControl* parent, QWidget* widget);
    void CaptionChanged() override;
    bool ClicksOnMouseRelease() const override { return false; }

private:
    void Connect();

    bool m_default = false;
    bool m_cancel = false;
    int m_modalResult = mrNone;
};

} // namespace ui
