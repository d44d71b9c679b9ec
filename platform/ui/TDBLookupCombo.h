#pragma once
// A look-up combo box: its list shows one field (LookupField) of every record its LookupSource
// shows, in the dataset's current order; choosing an entry moves the dataset to that record and
// shows the field's text. The program may set any text; only the user's choice moves the
// dataset.
#include "ui/KeyEvents.h"
#include "ui/TWinControl.h"

namespace db {
class TDataSource;
}

namespace ui {

class TDBLookupCombo : public TWinControl {
public:
    explicit TDBLookupCombo(TWinControl* parent);
    ~TDBLookupCombo() override;

    db::TDataSource* LookupSource() const { return m_lookupSource; }
    void SetLookupSource(db::TDataSource* source) { m_lookupSource = source; }
    QString LookupField() const { return m_lookupField; }
    void SetLookupField(const QString& field) { m_lookupField = field; }

    // The text shown. Setting it changes nothing else and runs no handler.
    QString Text() const { return m_text; }
    void SetText(const QString& text);
    // The look-up field's value of the entry chosen last; setting it empty clears the text.
    QString LookupValue() const { return m_text; }
    void SetLookupValue(const QString& value) { SetText(value); }

    // Drops the list down, filled afresh from the dataset.
    void OpenDropDown();
    bool DroppedDown() const;

    // The user chose an entry.
    TNotifyEvent OnChange;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;

protected:
    bool WidgetEvent(QEvent* event) override;

private:
    class LookupWidget;
    friend class LookupWidget;

    void FillList();
    void ShowTextOnly();
    void Chosen(int row);

    db::TDataSource* m_lookupSource = nullptr;
    QString m_lookupField;
    QString m_text;
    bool m_filling = false;
};

} // namespace ui
