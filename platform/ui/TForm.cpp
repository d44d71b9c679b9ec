/*
 * Runs a top-level window: its frame and menu, its placing, showing and closing, and its modal
 * use. Width and Height cover the client area and the menu bar but not the frame, and
 * BoundsChanged carries them to the Qt window. A modal run goes from BeginModalShowing through the
 * event loop to EndModalShowing; SetModalResult ends the loop, and the result is returned once the
 * window is hidden. Enter and Escape press buttons registered with the form.
 */
#include "ui/TForm.h"

#include "rtl/Exceptions.h"
#include "ui/TApplication.h"
#include "ui/TButton.h"
#include "ui/TDialogService.h"
#include "ui/TMainMenu.h"
#include "ui/detail/FormWindow.h"
#include "ui/detail/QtConversions.h"
#include "ui/detail/WidgetOf.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

namespace ui {

TForm::TForm() : TWinControl(nullptr, new detail::FormWindow(*this))
{
    // Set first, because Container and ColorChanged work on the client widget.
    m_client = Window().Client();
    SetColor(clBtnFace);
    ApplyWindowFlags();
    TControl::SetBounds(0, 0, 320, 240);
}

TForm::~TForm()
{
    if (m_modalLoop)
        m_modalLoop->quit();
}

detail::FormWindow& TForm::Window() const
{
    return *static_cast<detail::FormWindow*>(Widget());
}

QWidget* TForm::Container() const
{
    return m_client;
}

int TForm::MenuHeight() const
{
    return Window().MenuBarHeight();
}

int TForm::ClientWidth() const
{
    return Width();
}

int TForm::ClientHeight() const
{
    return std::max(0, Height() - MenuHeight());
}

void TForm::SetClientSize(int width, int height)
{
    // The menu bar takes its height from the form, so it is added here: a client height of 240
    // under a menu of 20 makes the form 260 high.
    SetBounds(Left(), Top(), width, height + MenuHeight());
}

void TForm::SetOuterSize(int width, int height)
{
    // The frame is counted with fixed widths, not measured. An outer size of 320 by 240 leaves 312
    // by 213 for a sizeable form (two sides of 4, caption 19) and 318 by 219 for bsSingle.
    int side = 4;
    int caption = 19;
    if (m_borderStyle == bsNone) {
        side = 0;
        caption = 0;
    } else if (m_borderStyle == bsSingle) {
        side = 1;
    }
    SetClientSize(std::max(0, width - 2 * side), std::max(0, height - 2 * side - caption));
}

void TForm::SetMenu(TMainMenu* menu)
{
    // Read before the menu changes, since ClientHeight depends on the menu's height. The form then
    // grows or shrinks by the difference and the controls keep their room.
    const int clientHeight = ClientHeight();
    m_menu = menu;
    Window().SetMenuBar(menu ? menu->MenuBar() : nullptr);
    SetClientSize(ClientWidth(), clientHeight);
}

void TForm::SetBorderStyle(TFormBorderStyle style)
{
    m_borderStyle = style;
    ApplyWindowFlags();
}

void TForm::SetBorderIcons(TBorderIcons icons)
{
    m_borderIcons = icons;
    ApplyWindowFlags();
}

void TForm::SetFormStyle(TFormStyle style)
{
    m_formStyle = style;
    ApplyWindowFlags();
}

void TForm::ApplyWindowFlags()
{
    Qt::WindowFlags flags = m_borderStyle == bsDialog ? Qt::Dialog : Qt::Window;
    // CustomizeWindowHint turns off the default title bar buttons, so each wanted one is added
    // below. A dialog gets no minimize button, and only a sizeable form gets a maximize button.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (m_borderStyle == bsNone)
        flags |= Qt::FramelessWindowHint;
    if (m_borderIcons.testFlag(biSystemMenu))
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (m_borderIcons.testFlag(biMinimize) && m_borderStyle != bsDialog)
        flags |= Qt::WindowMinimizeButtonHint;
    if (m_borderIcons.testFlag(biMaximize) && m_borderStyle == bsSizeable)
        flags |= Qt::WindowMaximizeButtonHint;
    if (m_formStyle == fsStayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    QWidget& window = Window();
    if (window.windowFlags() == flags)
        return;
    // Qt hides a window when its flags change, so the old visibility is noted, the bounds are
    // applied again and the window is shown directly, without another OnShow.
    const bool wasVisible = window.isVisible();
    window.setWindowFlags(flags);
    BoundsChanged();
    if (wasVisible)
        window.show();
}

void TForm::BoundsChanged()
{
    // Resizing the window below can report back through WindowResizedByUser; m_placing stops both
    // methods from starting again inside this one.
    if (m_placing)
        return;
    m_placing = true;
    QWidget& window = Window();
    if (m_borderStyle == bsSizeable) {
        // The limits of an earlier setFixedSize must go first, or they would hold the window at
        // its old size.
        window.setMinimumSize(0, 0);
        window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        window.resize(Width(), Height());
    } else {
        window.setFixedSize(Width(), Height());
    }
    // With another position setting the window is not moved here, so a resize does not pull it
    // back to Left and Top.
    if (m_position == poDesigned)
        window.move(Left(), Top());
    Window().LayoutParts();
    m_placing = false;
    AlignControls();
}

void TForm::WindowResizedByUser(int width, int height)
{
    // A report of the size the form already has is dropped, which ends the exchange between window
    // and form.
    if (m_placing || (width == Width() && height == Height()))
        return;
    TControl::SetBounds(Left(), Top(), width, height);
}

void TForm::CaptionChanged()
{
    Window().setWindowTitle(Caption());
}

QString TForm::DefaultAccessibleName() const
{
    return Caption().isEmpty() ? Name() : Caption();
}

void TForm::ColorChanged()
{
    QPalette palette = m_client->palette();
    palette.setColor(QPalette::Window, detail::QtColor(Color()));
    m_client->setPalette(palette);
    m_client->setAutoFillBackground(true);
}

void TForm::PlaceOnScreen()
{
    if (m_position != poScreenCenter)
        return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QWidget& window = Window();
    // Once the window shows, its frame counts too.
    const QSize size =
        window.isVisible() ? window.frameGeometry().size() : QSize(Width(), Height());
    // On an area of 1920 by 1040 starting at 0, 0, a form of 320 by 240 goes to 800, 400.
    window.move(area.left() + (area.width() - size.width()) / 2,
                area.top() + (area.height() - size.height()) / 2);
}

void TForm::ShowForm()
{
    QWidget& window = Window();
    if (!window.isVisible()) {
        m_activatedThisShowing = false;
        // OnShow runs while the window is still hidden, so sizes and positions set by the handler
        // count when it is placed. A form that is already visible skips this block and only comes
        // to the front.
        Fire(OnShow, this);
        TieToModalForm();
        PlaceOnScreen();
        window.show();
        // Placed a second time because the frame's size is known only after showing; the first
        // call avoids a visible jump from somewhere else.
        PlaceOnScreen();
        FocusFirstControl();
        // Some platforms do not activate a window that shows again; the showing counts as the
        // activation then.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (Window().isVisible())
                    WindowActivated();
            },
            Qt::QueuedConnection);
    }
    window.raise();
    window.activateWindow();
}

void TForm::TieToModalForm()
{
    // A window shown while a modal one is up belongs to it, as the printing window to the
    // preview it prints from; otherwise the modal window would keep every click from it.
    if (m_modal) {
        // A modal form gets its transient parent in BeginModalShowing, so only the note of an
        // earlier tie is cleared.
        m_tiedToModal = false;
        return;
    }
    QWidget& window = Window();
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == &window)
        modal = nullptr;
    // With no modal window there is something to do only when an earlier showing left a tie to
    // undo.
    if (!modal && !m_tiedToModal)
        return;
    // Asking for winId makes Qt create the native window; before that windowHandle may be null.
    window.winId();
    if (QWindow* handle = window.windowHandle()) {
        if (modal) {
            modal->winId();
            handle->setTransientParent(modal->windowHandle());
        } else {
            handle->setTransientParent(nullptr);
        }
    }
    m_tiedToModal = modal != nullptr;
}

void TForm::FocusFirstControl()
{
    // Without an active control that can take the focus, Qt's own choice stands.
    if (m_activeControl && m_activeControl->CanFocus())
        detail::WidgetOf(*m_activeControl)->setFocus(Qt::ActiveWindowFocusReason);
}

void TForm::HideForm()
{
    QWidget& window = Window();
    if (!window.isVisible())
        return;
    window.hide();
    // Hiding a modal form that has no result yet counts as cancelling; otherwise its loop would go
    // on with no window to end it.
    if (m_modal && m_modalResult == mrNone)
        SetModalResult(mrCancel);
    Fire(OnHide, this);
}

void TForm::SetVisible(bool visible)
{
    if (visible)
        ShowForm();
    else
        HideForm();
}

void TForm::CloseForm()
{
    // The handler can refuse by setting canClose to false, and then nothing changes, for a modal
    // form too.
    if (OnCloseQuery) {
        bool canClose = true;
        OnCloseQuery(this, canClose);
        if (!canClose)
            return;
    }
    if (m_modal) {
        // The window stays up here; EndModalShowing hides it and runs OnHide after the loop has
        // ended.
        SetModalResult(mrCancel);
        return;
    }
    HideForm();
    // Closing the main form ends the program, while HideForm alone does not.
    if (TApplication::Exists() && Application().MainForm() == this)
        Application().Terminate();
}

int TForm::RunModal()
{
    if (Window().isVisible())
        throw rtl::EInvalidOperation(QStringLiteral("Cannot make a visible window modal"));
    return Application().Dialogs().RunModalForm(*this);
}

void TForm::SetModalResult(int result)
{
    m_modalResult = result;
    // Setting mrNone does not end the loop. A result set before the loop exists, as in OnShow, is
    // only stored, and ExecModal then does not enter the loop.
    if (m_modal && result != mrNone && m_modalLoop)
        m_modalLoop->quit();
}

void TForm::BeginModalShowing()
{
    if (Window().isVisible())
        throw rtl::EInvalidOperation(QStringLiteral("Cannot make a visible window modal"));
    // Cleared before ShowForm, so a result left from the last run does not count and one set in
    // OnShow does.
    m_modalResult = mrNone;
    m_modal = true;
    QWidget& window = Window();
    // Must come before showing, since Qt does not apply a new modality to a visible window.
    window.setWindowModality(Qt::ApplicationModal);
    // The window that was active becomes the transient parent, which keeps the modal form above
    // it.
    if (QWidget* owner = QApplication::activeWindow(); owner && owner != &window) {
        window.winId();
        if (window.windowHandle() && owner->windowHandle())
            window.windowHandle()->setTransientParent(owner->windowHandle());
    }
    ShowForm();
}

int TForm::EndModalShowing()
{
    m_modal = false;
    QWidget& window = Window();
    // If HideForm has already hidden the window, OnHide has run there and is not run again.
    if (window.isVisible()) {
        window.hide();
        Fire(OnHide, this);
    }
    window.setWindowModality(Qt::NonModal);
    // The caller gets a definite answer: a run that ends without a result, for example because the
    // application is terminating, returns mrCancel.
    if (m_modalResult == mrNone)
        m_modalResult = mrCancel;
    return m_modalResult;
}

// Shows the form modally and returns only when a result is set or the loop ends otherwise. The
// loop is a local object, so m_modalLoop points to it only while it runs.
int TForm::ExecModal()
{
    BeginModalShowing();
    if (m_modalResult == mrNone && !Application().Terminated()) {
        QEventLoop loop;
        m_modalLoop = &loop;
        Application().EnterLoop(loop);
        m_modalLoop = nullptr;
    }
    return EndModalShowing();
}

void TForm::WindowActivated()
{
    // Both Qt's activation and the queued call in ShowForm may arrive here. The first one counts,
    // and coming back to the window later does not run OnActivate again until the form has been
    // hidden and shown anew.
    if (m_activatedThisShowing)
        return;
    m_activatedThisShowing = true;
    // Run after Qt has finished the activation, so the handler may open boxes of its own.
    QMetaObject::invokeMethod(
        this, [this] { Dispatch([this] { Fire(OnActivate, this); }); }, Qt::QueuedConnection);
}

namespace {
void Register(std::vector<TButton*>& buttons, TButton* button, bool on)
{
    // Removing the button first keeps it in the list once at most; registering it again moves it
    // to the end, behind the others in ShowingButton's search.
    std::erase(buttons, button);
    if (on)
        buttons.push_back(button);
}

// The first button that shows and is enabled; nullptr for none.
TButton* ShowingButton(const std::vector<TButton*>& buttons)
{
    for (TButton* button : buttons)
        if (button->Showing() && button->Enabled())
            return button;
    return nullptr;
}

void PressButton(TButton* button)
{
    if (!button)
        return;
    // Goes through the widget's click, so the press takes the same path as one by mouse, and Qt
    // ignores it on a disabled button.
    if (auto* widget = qobject_cast<QAbstractButton*>(detail::WidgetOf(*button)))
        widget->click();
}
} // namespace

void TForm::SetDefaultButton(TButton* button, bool isDefault)
{
    Register(m_defaultButtons, button, isDefault);
}

void TForm::SetCancelButton(TButton* button, bool isCancel)
{
    Register(m_cancelButtons, button, isCancel);
}

void TForm::EnterPressed()
{
    // A focused button of this form goes before the default button, so Enter on Cancel presses
    // Cancel. A focused widget in another window does not count.
    if (auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        focused && focused->window() == &Window()) {
        focused->click();
        return;
    }
    PressButton(ShowingButton(m_defaultButtons));
}

void TForm::EscapePressed()
{
    // Nothing happens when no cancel button is showing and enabled; Escape does not close the form
    // by itself here.
    PressButton(ShowingButton(m_cancelButtons));
}

} // namespace ui
