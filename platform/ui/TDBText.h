#pragma once
// A label that shows a field's text.
#include "ui/TLabel.h"
#include "ui/detail/FieldBinding.h"

namespace ui {

class TDBText : public TLabel, public detail::FieldBinding {
public:
    explicit TDBText(TWinControl* parent);

private:
    void ShowField() override;
};

} // namespace ui
