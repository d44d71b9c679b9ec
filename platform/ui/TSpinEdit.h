#pragma once
// A number edit with up and down arrows. MinValue and MaxValue both 0 mean no bounds. With
// EditorEnabled off only the arrows change the value. OnChange runs on every change of the text.
#include "ui/TWinControl.h"

namespace ui {

class TSpinEdit : public TWinControl {
public:
    explicit TSpinEdit(TWinControl* parent);

    int Value() const;
    // Runs OnChange when the value changes (an error goes to the caller).
    void SetValue(int value);
    int MinValue() const { return m_minValue; }
    void SetMinValue(int value);
    int MaxValue() const { return m_maxValue; }
    void SetMaxValue(int value);
    int Increment() const;
    void SetIncrement(int increment);
    bool EditorEnabled() const { return m_editorEnabled; }
    void SetEditorEnabled(bool enabled);
    QString Text() const;

    TNotifyEvent OnChange;

protected:
    virtual void TextChanged();

private:
    void ApplyRange();

    int m_minValue = 0;
    int m_maxValue = 0;
    bool m_editorEnabled = true;
    bool m_settingValue = false;
};

} // namespace ui
