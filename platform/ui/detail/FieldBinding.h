#pragma once
// What every one-field data-aware control shares: its data source and field, the user's change
// that puts the dataset into editing, and handing the control's value to the field before a
// save or a move. A control derives from its own control class and from this, and supplies how
// it shows and stores the value.
#include <QString>

#include <memory>

namespace db {
class TDataSource;
class TField;
} // namespace db

namespace ui::detail {

class FieldLink;
class UserEdit;

class FieldBinding {
public:
    FieldBinding(const FieldBinding&) = delete;
    FieldBinding& operator=(const FieldBinding&) = delete;

    db::TDataSource* DataSource() const;
    void SetDataSource(db::TDataSource* source);
    QString DataField() const;
    void SetDataField(const QString& fieldName);
    // The field shown; nullptr while the dataset is closed or has no such field.
    db::TField* Field() const;

protected:
    FieldBinding();
    virtual ~FieldBinding();

    // Shows the field's value, or nothing without a field.
    virtual void ShowField() = 0;
    // What the control allows may have changed: opened or closed, editing or not.
    virtual void UpdateAllowed() {}
    // Writes the control's value into the field.
    virtual void StoreValue(db::TField& field) { (void)field; }

    // The user may change the field now.
    bool CanModify() const;
    // The user changed the value and it has not been handed to the field yet.
    bool UserModified() const;
    // The user changed the value: true when the dataset now edits the record; otherwise (or on
    // an error) the field is shown again.
    bool BeginUserEdit();
    // Drops what the user changed (the control shows the field again itself).
    void ForgetUserEdit();
    // Hands what the user changed to the field while the dataset edits.
    void HandOver();

private:
    std::unique_ptr<FieldLink> m_link;
    std::unique_ptr<UserEdit> m_edit;
};

} // namespace ui::detail
