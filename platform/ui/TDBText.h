#pragma once
// A label that shows a field's text.
#include "ui/TLabel.h"
#include <memory>

namespace db {
class TDataSource;
class TField;
}

namespace ui {

namespace detail {
class FieldLink;
}

class TDBText : public TLabel {
public:
    explicit TDBText(TWinControl* parent);
    ~TDBText() override;

    db::TDataSource* DataSource() const;
    void SetDataSource(db::TDataSource* source);
    QString DataField() const;
    void SetDataField(const QString& fieldName);
    db::TField* Field() const;

private:
    void ShowField();

    std::unique_ptr<detail::FieldLink> m_link;
};

} // namespace ui
