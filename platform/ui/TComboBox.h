#pragma once
// A combo box, as a drop-down list (pick an entry only) or editable. OnChange runs on every
// change the user makes: another entry picked, or the text typed.
#include "ui/TWinControl.h"

#include <memory>

class QLineEdit;

namespace rtl {
class TStrings;
}

namespace ui {

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList };

class TComboBox : public TWinControl {
public:
    explicit TComboBox(TWinControl* parent);
    ~TComboBox() override;

    TComboBoxStyle Style() const { return m_style; }
    void SetStyle(TComboBoxStyle style);
    rtl::TStrings& Items();
    // -1 when no entry is selected. Setting it runs no handler; an index out of range selects none.
    int SelectedIndex() const;
    void SetSelectedIndex(int index);
    // The text shown. In a drop-down list setting it selects the entry of that text, or none.
    QString Text() const;
    void SetText(const QString& text);
    int DropDownCount() const { return m_dropDownCount; }
    void SetDropDownCount(int count);

    TNotifyEvent OnChange;

protected:
    virtual void UserChanged();

private:
    class ItemStrings;
    std::unique_ptr<ItemStrings> m_items;
    TComboBoxStyle m_style = csDropDown;
    int m_dropDownCount = 8;
    int m_lastIndex = -1;
    QPointer<QLineEdit> m_connectedEdit;
};

} // namespace ui
