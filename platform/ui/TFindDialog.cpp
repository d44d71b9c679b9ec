/*
 * Keeps the search text and options in TFindDialog and shows them in a FindWindow that is built on
 * first use. ShowState carries the stored values into the widgets. Find Next carries the user's
 * choices back through ChosenOptions and FindPressed, which stores them before OnFind runs. What
 * the user types or ticks is not stored until that press, so a ShowState before it, as in Execute,
 * replaces it with the stored values.
 */
#include "ui/TFindDialog.h"

#include "ui/Dispatch.h"
#include "ui/TForm.h"
#include "ui/detail/FindWindow.h"
#include "ui/detail/WidgetOf.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

namespace detail {

FindWindow* FindWindowOf(TFindDialog& dialog)
{
    return &dialog.Window();
}

FindWindow::FindWindow(TFindDialog& dialog, QWidget* parent) : QDialog(parent), m_dialog(dialog)
{
    setWindowTitle(QStringLiteral("Find"));
    setModal(false);
    setAccessibleName(QStringLiteral("Find"));
    auto* grid = new QGridLayout(this);
    auto* label = new QLabel(QStringLiteral("Fi&nd what:"), this);
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("findText"));
    label->setBuddy(m_text);
    m_text->setAccessibleName(QStringLiteral("Find what"));
    grid->addWidget(label, 0, 0);
    grid->addWidget(m_text, 0, 1, 1, 2);
    m_wholeWord = new QCheckBox(QStringLiteral("Match &whole word only"), this);
    m_matchCase = new QCheckBox(QStringLiteral("Match &case"), this);
    grid->addWidget(m_wholeWord, 1, 0, 1, 2);
    grid->addWidget(m_matchCase, 2, 0, 1, 2);
    auto* direction = new QGroupBox(QStringLiteral("Direction"), this);
    auto* directionLayout = new QHBoxLayout(direction);
    m_up = new QRadioButton(QStringLiteral("&Up"), direction);
    m_down = new QRadioButton(QStringLiteral("&Down"), direction);
    directionLayout->addWidget(m_up);
    directionLayout->addWidget(m_down);
    grid->addWidget(direction, 1, 2, 2, 1);
    auto* buttons = new QVBoxLayout;
    m_find = new QPushButton(QStringLiteral("&Find Next"), this);
    m_find->setObjectName(QStringLiteral("findNext"));
    m_find->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addWidget(m_find);
    buttons->addWidget(cancel);
    buttons->addStretch();
    grid->addLayout(buttons, 0, 3, 3, 1);
    connect(m_text, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_find->setEnabled(!text.isEmpty()); });
    connect(m_find, &QPushButton::clicked, this, [this] {
        // Text and options are read into locals first, so the handler works with the values of the
        // moment of the press, even if it changes the dialog.
        const QString text = m_text->text();
        const TFindOptions options = ChosenOptions();
        Dispatch([&] { m_dialog.FindPressed(text, options); });
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FindWindow::ShowState(const QString& text, TFindOptions options)
{
    // QLineEdit's setText moves the cursor to the end and drops the selection, so an equal text is
    // left alone.
    if (m_text->text() != text)
        m_text->setText(text);
    // Needed besides the textChanged connection: a new window's edit is already empty, so showing
    // an empty text sends no signal and the button would stay enabled.
    m_find->setEnabled(!text.isEmpty());
    m_wholeWord->setChecked(options.testFlag(frWholeWord));
    m_matchCase->setChecked(options.testFlag(frMatchCase));
    m_down->setChecked(options.testFlag(frDown));
    // The two radio buttons exclude each other, and Qt ignores unchecking the checked one. Without
    // frDown it is therefore this line that moves the mark from Down to Up.
    m_up->setChecked(!options.testFlag(frDown));
    m_wholeWord->setEnabled(!options.testFlag(frDisableWholeWord));
    m_matchCase->setEnabled(!options.testFlag(frDisableMatchCase));
    m_up->setEnabled(!options.testFlag(frDisableUpDown));
    m_down->setEnabled(!options.testFlag(frDisableUpDown));
    m_wholeWord->setVisible(!options.testFlag(frHideWholeWord));
    m_matchCase->setVisible(!options.testFlag(frHideMatchCase));
    m_up->parentWidget()->setVisible(!options.testFlag(frHideUpDown));
}

TFindOptions FindWindow::ChosenOptions() const
{
    // Only the three choices are taken from the widgets; the disable and hide flags pass through
    // from the stored options. With frDown and frDisableMatchCase stored (0x009), choosing Up and
    // whole word gives 0x008 | 0x004 = 0x00C.
    TFindOptions options = m_dialog.Options() & ~(TFindOptions(frDown) | frMatchCase | frWholeWord);
    if (m_down->isChecked())
        options |= frDown;
    if (m_matchCase->isChecked())
        options |= frMatchCase;
    if (m_wholeWord->isChecked())
        options |= frWholeWord;
    return options;
}

} // namespace detail

namespace {
// Climbs the QObject parents from the owner to the first control that has a parent form and
// returns that form's widget. Without one the result is null and the find window has no parent.
QWidget* WindowOfOwner(QObject* owner)
{
    for (QObject* o = owner; o; o = o->parent())
        if (auto* control = dynamic_cast<TControl*>(o))
            if (TForm* form = control->ParentForm())
                return detail::WidgetOf(*form);
    return nullptr;
}
} // namespace

TFindDialog::TFindDialog(QObject* owner) : TComponent(owner) {}

TFindDialog::~TFindDialog()
{
    // The window refers back to this dialog and may have a form's widget as its parent, so it must
    // not outlive the dialog. If Qt has already deleted it with that form, the QPointer is null
    // and the delete does nothing.
    delete m_window.data();
}

detail::FindWindow& TFindDialog::Window()
{
    // The QPointer also becomes null when the window is destroyed together with its parent form;
    // the next call then builds a new one from the stored state.
    if (!m_window) {
        m_window = new detail::FindWindow(*this, WindowOfOwner(parent()));
        m_window->ShowState(m_findText, m_options);
    }
    return *m_window;
}

void TFindDialog::SetFindText(const QString& text)
{
    m_findText = text;
    if (m_window)
        m_window->ShowState(m_findText, m_options);
}

void TFindDialog::SetOptions(TFindOptions options)
{
    m_options = options;
    if (m_window)
        m_window->ShowState(m_findText, m_options);
}

bool TFindDialog::Execute()
{
    detail::FindWindow& window = Window();
    window.ShowState(m_findText, m_options);
    if (m_position) {
        window.adjustSize();
        const QScreen* screen = QGuiApplication::screenAt(*m_position);
        // A position outside all screens falls back to the primary screen.
        const QRect area =
            (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
        const QSize size = window.frameGeometry().size().expandedTo(window.sizeHint());
        // QRect's right() is the last pixel inside, hence the + 1. On an area from 0 to 1919 a
        // dialog 400 wide may start at 1520 at most, so a position of 1800 becomes 1520. The inner
        // max keeps the upper bound from falling below the lower one, which std::clamp does not
        // allow; a dialog wider than the area starts at its left edge.
        const int x = std::clamp(m_position->x(), area.left(),
                                 std::max(area.left(), area.right() + 1 - size.width()));
        const int y = std::clamp(m_position->y(), area.top(),
                                 std::max(area.top(), area.bottom() + 1 - size.height()));
        window.move(x, y);
    }
    window.show();
    window.raise();
    window.activateWindow();
    return true;
}

void TFindDialog::CloseFindDialog()
{
    if (m_window)
        m_window->hide();
}

bool TFindDialog::Showing() const
{
    return m_window && m_window->isVisible();
}

void TFindDialog::FindPressed(const QString& text, TFindOptions options)
{
    m_findText = text;
    m_options = options;
    Fire(OnFind, this);
}

} // namespace ui
