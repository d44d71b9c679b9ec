/*
 * Wraps a Qt spin box and reports changes of its text through TextChanged(), which fires OnChange.
 * Changes that start in Qt arrive by signal and go through RunFromQt(); those made by SetValue()
 * are reported directly, with m_settingValue keeping the signal from reporting them twice.
 */
#include "ui/TSpinEdit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>

#include <limits>

namespace ui {

namespace {
// Page Up and Page Down step by one increment, like the arrows; Qt's spin box steps ten.
class SpinBox : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
            // Accepting the key and returning keeps the base class from adding its own ten steps.
            stepBy(event->key() == Qt::Key_PageUp ? 1 : -1);
            event->accept();
            return;
        }
        QSpinBox::keyPressEvent(event);
    }
};

QSpinBox* SpinOf(QWidget* widget)
{
    return static_cast<QSpinBox*>(widget);
}
} // namespace

TSpinEdit::TSpinEdit(TWinControl* parent)
    : TWinControl(parent, new SpinBox(detail::ContainerOf(parent)))
{
    QSpinBox* spin = SpinOf(Widget());
    ApplyRange();
    spin->setValue(0);
    QObject::connect(spin, &QSpinBox::textChanged, this, [this] {
        if (!m_settingValue && !Dying())
            RunFromQt([this] { TextChanged(); });
    });
    SetBounds(0, 0, 121, 24);
}

void TSpinEdit::ApplyRange()
{
    QSpinBox* spin = SpinOf(Widget());
    // A maximum below the minimum is raised to it: with 5 and 0 the range is 5 to 5, so the value
    // stays 5 until SetMaxValue() is given more.
    if (m_minValue == 0 && m_maxValue == 0)
        spin->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    else
        spin->setRange(m_minValue, std::max(m_minValue, m_maxValue));
}

int TSpinEdit::Value() const
{
    return SpinOf(Widget())->value();
}

void TSpinEdit::SetValue(int value)
{
    QSpinBox* spin = SpinOf(Widget());
    // Texts are compared because the spin box clamps: at 10 in a range of 1 to 10, setting 50
    // leaves "10" and OnChange does not run.
    const QString before = spin->text();
    m_settingValue = true;
    spin->setValue(value);
    m_settingValue = false;
    if (spin->text() != before)
        TextChanged();
}

void TSpinEdit::SetMinValue(int value)
{
    m_minValue = value;
    ApplyRange();
}

void TSpinEdit::SetMaxValue(int value)
{
    m_maxValue = value;
    ApplyRange();
}

int TSpinEdit::Increment() const
{
    return SpinOf(Widget())->singleStep();
}

void TSpinEdit::SetIncrement(int increment)
{
    SpinOf(Widget())->setSingleStep(increment);
}

void TSpinEdit::SetEditorEnabled(bool enabled)
{
    m_editorEnabled = enabled;
    // The arrows stay: only typing is refused.
    SpinOf(Widget())->findChild<QLineEdit*>()->setReadOnly(!enabled);
}

QString TSpinEdit::Text() const
{
    return SpinOf(Widget())->text();
}

void TSpinEdit::TextChanged()
{
    Fire(OnChange, this);
}

} // namespace ui
