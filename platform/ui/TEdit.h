#pragma once
// A one-line edit: its text, a length limit, read-only, the modified flag, and OnChange on every
// change of the text (typed or set by the program).
#include "ui/TWinControl.h"

namespace ui {

class TEdit : public TWinControl {
public:
    explicit TEdit(TWinControl* parent);

    QString Text() const;
    // Runs OnChange when the text changes (an error goes to the caller).
    void SetText(const QString& text);
    void ClearText() { SetText(QString()); }
    // 0 = no limit.
    int MaxLength() const { return m_maxLength; }
    void SetMaxLength(int length);
    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);
    // Set when the user changes the text; the program's SetText clears it.
    bool IsModified() const;
    void SetModified(bool modified);
    TBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TBorderStyle style);
    void SelectAll();

    TNotifyEvent OnChange;

protected:
    // The text changed; runs OnChange.
    virtual void TextChanged();

private:
    int m_maxLength = 0;
    bool m_settingText = false;
    TBorderStyle m_borderStyle = bsSingle;
};

} // namespace ui
