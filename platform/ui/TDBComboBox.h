#pragma once
// A combo box bound to a field, with fixed entries: it selects the entry of the field's text;
// the user's pick puts the dataset into editing and goes into the field when the combo loses
// the focus and before every save.
#include "ui/TComboBox.h"
#include "ui/detail/FieldBinding.h"

namespace ui {

class TDBComboBox : public TComboBox, public detail::FieldBinding {
public:
    explicit TDBComboBox(TWinControl* parent);

protected:
    void UserChanged() override;
    void FocusLeft() override;
    void EnabledChanged() override { UpdateAllowed(); }

private:
    void ShowField() override;
    void UpdateAllowed() override;
    void StoreValue(db::TField& field) override;
};

} // namespace ui
