#include "ui/TLabel.h"

#include "ui/TWinControl.h"
#include "ui/detail/QtConversions.h"
#include "ui/detail/WidgetOf.h"

#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QShortcutEvent>

namespace ui {

namespace {
// The menu bar's titles own their letters on every page: a label whose access key is also
// a title's (Alt+P for "&Phone" and "&Preferences") opens the menu instead of taking the focus,
// so the letters typed next go to the menu, never into the label's edit.
class LabelWidget : public QLabel {
public:
    using QLabel::QLabel;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::Shortcut) {
            const QKeySequence key = static_cast<QShortcutEvent*>(event)->key();
            if (QMenuBar* bar = window()->findChild<QMenuBar*>()) {
                for (QAction* title : bar->actions()) {
                    if (title->isVisible() && title->isEnabled()
                        && QKeySequence::mnemonic(title->text()) == key) {
                        bar->setActiveAction(title);
                        return true;
                    }
                }
            }
        }
        return QLabel::event(event);
    }
};

QLabel* LabelOf(QWidget* widget)
{
    return static_cast<QLabel*>(widget);
}
} // namespace

TLabel::TLabel(TWinControl* parent) : TControl(parent, new LabelWidget(detail::ContainerOf(parent)))
{
    LabelOf(Widget())->setTextFormat(Qt::PlainText);
    SetBounds(0, 0, 65, 16);
    ShowText();
}

void TLabel::ShowText()
{
    QLabel* label = LabelOf(Widget());
    // With a buddy Qt draws the access key itself; without one the '&' marks must not show.
    label->setText(m_focusControl ? Caption() : detail::WithoutAccessKeys(Caption()));
    // A label named for what it shows (a status line) still tells assistive technology its text.
    label->setAccessibleDescription(detail::WithoutAccessKeys(Caption()));
    Qt::Alignment align = m_alignment == taLeftJustify    ? Qt::AlignLeft
                          : m_alignment == taRightJustify ? Qt::AlignRight
                                                          : Qt::AlignHCenter;
    align |= m_layout == tlTop      ? Qt::AlignTop
             : m_layout == tlCenter ? Qt::AlignVCenter
                                    : Qt::AlignBottom;
    label->setAlignment(align);
    label->setWordWrap(m_wordWrap);
    label->setAutoFillBackground(!m_transparent);
    FitSize();
}

void TLabel::FitSize()
{
    if (!m_autoSize || m_wordWrap)
        return;
    const QSize size = LabelOf(Widget())->sizeHint();
    SetBounds(Left(), Top(), size.width(), size.height());
}

void TLabel::CaptionChanged()
{
    ShowText();
    NameFocusControl();
}

void TLabel::FontChanged()
{
    FitSize();
}

void TLabel::ColorChanged()
{
    TControl::ColorChanged();
    Widget()->setAutoFillBackground(!m_transparent);
}

void TLabel::SetAlignment(TAlignment alignment)
{
    m_alignment = alignment;
    ShowText();
}

void TLabel::SetLayout(TTextLayout layout)
{
    m_layout = layout;
    ShowText();
}

void TLabel::SetAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    FitSize();
}

void TLabel::SetWordWrap(bool wordWrap)
{
    m_wordWrap = wordWrap;
    ShowText();
}

void TLabel::SetTransparent(bool transparent)
{
    m_transparent = transparent;
    ShowText();
}

void TLabel::SetFocusControl(TWinControl* control)
{
    m_focusControl = control;
    LabelOf(Widget())->setBuddy(control ? detail::WidgetOf(*control) : nullptr);
    ShowText();
    NameFocusControl();
}

void TLabel::NameFocusControl()
{
    if (!m_focusControl)
        return;
    // The label names its control: "LAST NAME", "GROUP: " -> "GROUP".
    QString name = detail::WithoutAccessKeys(Caption()).trimmed();
    while (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    m_focusControl->SetAccessibleName(name.trimmed());
}

} // namespace ui
