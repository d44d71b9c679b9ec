#pragma once
// A window of the program: design size and position, border, caption, main menu, the modal
// showing with its result, default and cancel buttons, and OnActivate.
#include "ui/TWinControl.h"

#include <QFlags>

#include <memory>
#include <vector>

class QEventLoop;

namespace ui {

class TButton;
class TMainMenu;

namespace detail {
class FormWindow;
}

enum TPosition { poDesigned, poScreenCenter };
using TFormBorderStyle = TBorderStyle;
enum TBorderIcon { biSystemMenu = 0x1, biMinimize = 0x2, biMaximize = 0x4 };
using TBorderIcons = QFlags<TBorderIcon>;
enum TFormStyle { fsNormal, fsStayOnTop };

class TForm : public TWinControl {
public:
    TForm();
    ~TForm() override;

    // Width and Height take the menu bar in; the client area is what the controls share.
    int ClientWidth() const override;
    int ClientHeight() const override;
    void SetClientWidth(int width) { SetClientSize(width, ClientHeight()); }
    void SetClientHeight(int height) { SetClientSize(ClientWidth(), height); }
    void SetClientSize(int width, int height);
    // The size with the window's frame and caption, as the old system drew them (a sizeable
    // frame of 4 pixels a side and a 19-pixel caption); the client area is what remains.
    void SetOuterSize(int width, int height);

    TPosition Position() const { return m_position; }
    void SetPosition(TPosition position) { m_position = position; }
    TFormBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TFormBorderStyle style);
    TBorderIcons BorderIcons() const { return m_borderIcons; }
    void SetBorderIcons(TBorderIcons icons);
    TFormStyle FormStyle() const { return m_formStyle; }
    void SetFormStyle(TFormStyle style);

    TMainMenu* Menu() const { return m_menu; }
    void SetMenu(TMainMenu* menu);

    // The control that gets the focus when the form shows.
    TWinControl* ActiveControl() const { return m_activeControl; }
    void SetActiveControl(TWinControl* control) { m_activeControl = control; }

    // Shows the form modally through the application's dialog service; returns ModalResult.
    // Raises EInvalidOperation "Cannot make a visible window modal" when it already shows.
    int RunModal();
    int ModalResult() const { return m_modalResult; }
    // A value other than mrNone ends a modal showing.
    void SetModalResult(int result);
    bool Modal() const { return m_modal; }

    void ShowForm();
    void HideForm();
    // A modal form ends with mrCancel; the main form ends the program; any other form hides.
    void CloseForm();
    void SetVisible(bool visible) override;

    // Runs when the form becomes the active form at the start of a showing; not again when a
    // message box or dialog of the program closes and the window is re-activated.
    TNotifyEvent OnActivate;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    // Runs first when the form is to close (the close box, CloseForm); clearing canClose keeps
    // it open.
    std::function<void(TObject* sender, bool& canClose)> OnCloseQuery;

    // For dialog services: a modal showing with a real event loop ...
    int ExecModal();
    // ... or its two halves, for a scripted service that drives the form itself.
    void BeginModalShowing();
    int EndModalShowing();

    // Buttons register themselves here.
    void SetDefaultButton(TButton* button, bool isDefault);
    void SetCancelButton(TButton* button, bool isCancel);

protected:
    QWidget* Container() const override;
    void CaptionChanged() override;
    void BoundsChanged() override;
    void ColorChanged() override;
    QString DefaultAccessibleName() const override;

private:
    friend class detail::FormWindow;

    detail::FormWindow& Window() const;
    int MenuHeight() const;
    void ApplyWindowFlags();
    void PlaceOnScreen();
    void WindowActivated();
    void WindowResizedByUser(int width, int height);
    void EnterPressed();
    void EscapePressed();
    void FocusFirstControl();
    void TieToModalForm();

    TMainMenu* m_menu = nullptr;
    TWinControl* m_activeControl = nullptr;
    // Several pages can each have theirs: Enter and Esc press the first one that shows.
    std::vector<TButton*> m_defaultButtons;
    std::vector<TButton*> m_cancelButtons;
    TPosition m_position = poDesigned;
    TFormBorderStyle m_borderStyle = bsSizeable;
    TBorderIcons m_borderIcons = TBorderIcons(biSystemMenu) | biMinimize | biMaximize;
    TFormStyle m_formStyle = fsNormal;
    int m_modalResult = mrNone;
    bool m_modal = false;
    bool m_activatedThisShowing = false;
    bool m_placing = false;
    bool m_tiedToModal = false;
    QWidget* m_client = nullptr;
    QEventLoop* m_modalLoop = nullptr;
};

} // namespace ui
