#pragma once
// A memo bound to a (memo or text) field: as the data-aware edit, for text of many lines.
#include "ui/TMemo.h"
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

class TDBMemo : public TMemo {
public:
    explicit TDBMemo(TWinControl* parent);
    ~TDBMemo() override;

    db::TDataSource* DataSource() const;
    void SetDataSource(db::TDataSource* source);
    QString DataField() const;
    void SetDataField(const QString& fieldName);
    db::TField* Field() const;

    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly);

protected:
    void TextChanged() override;
    void FocusLeft() override;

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
