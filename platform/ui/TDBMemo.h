#pragma once
// A memo bound to a (memo or text) field: as the data-aware edit, for text of many lines.
#include "ui/TMemo.h"
#include "ui/detail/FieldBinding.h"

namespace ui {

class TDBMemo : public TMemo, public detail::FieldBinding {
public:
    explicit TDBMemo(TWinControl* parent);

    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly);

protected:
    void TextChanged() override;
    void FocusLeft() override;

private:
    void ShowField() override;
    void UpdateAllowed() override;
    void StoreValue(db::TField& field) override;

    bool m_readOnly = false;
    bool m_showing = false;
};

} // namespace ui
