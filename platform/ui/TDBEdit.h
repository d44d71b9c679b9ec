#pragma once
// An edit bound to a field of a data source's dataset. It shows the field's text (the edit form
// while it has the focus); the first change the user makes puts the dataset into editing, and
// the text goes into the field when the edit loses the focus and before every save. A field
// that is read-only, or a closed dataset, refuses typing.
#include "ui/TEdit.h"
#include "ui/detail/FieldBinding.h"

namespace ui {

class TDBEdit : public TEdit, public detail::FieldBinding {
public:
    explicit TDBEdit(TWinControl* parent);

    // The control's own read-only setting, beside the field's.
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly);
    // The control's own length limit (0 = none); the field's size limits it too. MaxLength()
    // is the smaller of the two.
    void SetMaxLength(int length);

protected:
    void TextChanged() override;
    void FocusEntered() override;
    void FocusLeft() override;
    bool WidgetEvent(QEvent* event) override;

private:
    void ShowField() override;
    void UpdateAllowed() override;
    void StoreValue(db::TField& field) override;

    bool m_readOnly = false;
    bool m_showing = false;
    int m_ownMaxLength = 0;
};

} // namespace ui
