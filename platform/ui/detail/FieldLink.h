#pragma once
// The link of a one-field data-aware control to its data source: it finds the field by name
// and passes the dataset's news on to the control.
#include "db/TDataLink.h"

#include <QString>

#include <functional>

namespace db {
class TField;
}

namespace ui::detail {

class FieldLink : public db::TDataLink {
public:
    QString FieldName() const { return m_fieldName; }
    void SetFieldName(const QString& name);
    // The field shown; nullptr while the dataset is closed or has no such field.
    db::TField* Field() const;
    // The user may change the field now.
    bool CanModify() const;

    // The record or the field's value may have changed: show it.
    std::function<void()> OnShowValue;
    // Opened or closed, editing or not: what the control allows may have changed.
    std::function<void()> OnStateChange;
    // Before a save or a move: write what the control holds.
    std::function<void()> OnHandOver;
    // The current record is another one (or the view changed): drop what was typed.
    std::function<void()> OnRecordChange;

protected:
    void ActiveChanged() override;
    void DataSetChanged() override;
    void RecordMoved() override;
    void RecordChanged(db::TField* field) override;
    void StateChanged() override;
    void LayoutChanged() override;
    void UpdateData() override;

private:
    void RecordIsAnother();

    QString m_fieldName;
};

} // namespace ui::detail
