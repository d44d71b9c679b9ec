#pragma once
// An edit bound to a field of a data source's dataset. It shows the field's text (the edit form
// while it has the focus); the first change the user makes puts the dataset into editing, and
// the text goes into the field when the edit loses the focus and before every save. A field
// that is read-only, or a closed dataset, refuses typing.
#include "ui/TEdit.h"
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

class TDBEdit : public TEdit {
public:
    explicit TDBEdit(TWinControl* parent);
    ~TDBEdit() override;

    db::TDataSource* DataSource() const;
    void SetDataSource(db::TDataSource* source);
    QString DataField() const;
    void SetDataField(const QString& fieldName);
    db::TField* Field() const;

    // The control's own read-only setting, beside the field's.
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly);

protected:
    void TextChanged() override;
    void FocusEntered() override;
    void FocusLeft() override;
    bool WidgetEvent(QEvent* event) override;

private:
    void ShowField();
    void UpdateAllowed();
    void HandOver();

    std::unique_ptr<detail::FieldLink> m_link;
    std::unique_ptr<detail::UserEdit> m_edit;
    bool m_readOnly = false;
    bool m_showing = false;
};

} // namespace ui
