#pragma once
// A combo box bound to a field, with fixed entries: it selects the entry of the field's text;
// the user's pick puts the dataset into editing and goes into the field when the combo loses
// the focus and before every save.
#include "ui/TComboBox.h"
#include <memory>

namespace db {
class TDataSource;
class TField;
}

namespace ui {

namespace detail {
class FieldLink;
class UserEdit;
}

class TDBComboBox : public TComboBox {
public:
    explicit TDBComboBox(TWinControl* parent);
    ~TDBComboBox() override;

    db::TDataSource* DataSource() const;
    void SetDataSource(db::TDataSource* source);
    QString DataField() const;
    void SetDataField(const QString& fieldName);
    db::TField* Field() const;

protected:
    void UserChanged() override;
    void FocusLeft() override;
    void EnabledChanged() override { UpdateAllowed(); }

private:
    void ShowField();
    void UpdateAllowed();
    void HandOver();

    std::unique_ptr<detail::FieldLink> m_link;
    std::unique_ptr<detail::UserEdit> m_edit;
};

} // namespace ui
