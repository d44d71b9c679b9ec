/*
 * Drives a small two-button form through showing, hiding, closing and modal runs, and checks how
 * often its activation handler runs and which modal result comes back. The handler counts in
 * Activations, and tests that use ShowForm let events run before they read the count. Modal runs
 * are answered by the prepared Dialogs by default; tests that need a true modal loop switch the
 * application to RealDialogs and queue a timer that acts once the loop is running.
 */
#include "rtl/Exceptions.h"
#include "support/UiDriver.h"
#include "support/UiTest.h"
#include "ui/MessageDialogs.h"
#include "ui/TButton.h"
#include "ui/TForm.h"
#include "ui/TQtDialogService.h"
#include "ui/detail/WidgetOf.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTimer>

namespace {

using testsupport::UiTest;

// The buttons have no click handlers. Their modal results, together with the default and cancel
// settings, are all that turns a click, Enter or Esc into mrOk or mrCancel.
class DialogForm : public ui::TForm {
public:
    DialogForm()
    {
        SetCaption(QStringLiteral("Pick One"));
        SetClientSize(224, 145);
        SetPosition(ui::poScreenCenter);
        SetBorderStyle(ui::bsDialog);
        OKBtn = new ui::TButton(this);
        OKBtn->SetCaption(QStringLiteral("OK"));
        OKBtn->SetBounds(24, 48, 75, 27);
        OKBtn->SetModalResult(ui::mrOk);
        OKBtn->SetDefault(true);
        CancelBtn = new ui::TButton(this);
        CancelBtn->SetCaption(QStringLiteral("Cancel"));
        CancelBtn->SetBounds(24, 88, 75, 27);
        CancelBtn->SetModalResult(ui::mrCancel);
        CancelBtn->SetCancel(true);
        OnActivate = [this](ui::TObject*) { ++Activations; };
    }
    ui::TButton* OKBtn;
    ui::TButton* CancelBtn;
    int Activations = 0;
};

class FormTest : public UiTest {
protected:
    // InstantiateForm fills in the pointer it is given. The null initializer of Form runs before
    // this body, so it does not wipe the pointer out again.
    FormTest() { App.InstantiateForm(Form); }
    DialogForm* Form = nullptr;
};

TEST_F(FormTest, ActivationRunsOnceWhenTheFormShows)
{
    Form->ShowForm();
    ProcessEvents();
    EXPECT_EQ(Form->Activations, 1);
}

TEST_F(FormTest, ActivationDoesNotRunAgainWhenAMessageBoxClosesAndTheWindowIsActivatedAgain)
{
    App.SetDialogs(RealDialogs);
    QString boxCaption;
    // This replaces the handler set in the form's constructor, so it has to do the counting
    // itself.
    Form->OnActivate = [&](ui::TObject*) {
        ++Form->Activations;
        // The real box is up while the timer runs; close it as a person would.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                boxCaption = box->windowTitle();
                box->accept();
            }
        });
        ui::ShowPlainMessage(QStringLiteral("Building Table sample5"));
    };
    Form->ShowForm();
    ProcessEvents();
    ASSERT_EQ(Form->Activations, 1);
    EXPECT_EQ(boxCaption, App.ExeName());
    // Qt (and the window manager) activate the window again once the box has gone.
    Form->ShowForm();
    // The form is already visible, so this second ShowForm only brings it forward again and must
    // not count as a new showing.
    ProcessEvents();
    EXPECT_EQ(Form->Activations, 1);
}

TEST_F(FormTest, ActivationDoesNotRunAgainAfterAnotherFormOfTheProgramCloses)
{
    Form->ShowForm();
    ProcessEvents();
    ui::TForm* other = nullptr;
    App.InstantiateForm(other);
    other->SetCaption(QStringLiteral("About"));
    // The expectation is matched by caption and has to be in place before RunModal, which is
    // answered with mrOk.
    Dialogs.ExpectForm(QStringLiteral("About"), ui::mrOk);
    other->RunModal();
    Form->ShowForm();
    ProcessEvents();
    EXPECT_EQ(Form->Activations, 1);
}

TEST_F(FormTest, EachNewShowingActivatesAgain)
{
    Form->ShowForm();
    ProcessEvents();
    // Hiding ends the showing, so the next ShowForm counts afresh and the total comes to 2.
    Form->HideForm();
    Form->ShowForm();
    ProcessEvents();
    EXPECT_EQ(Form->Activations, 2);
}

TEST_F(FormTest, RunModalEndsWithTheModalResultOfTheButtonPressed)
{
    // The callback returns mrNone so that it decides nothing itself; the mrOk expected below can
    // come only from the click on the button.
    Dialogs.ExpectForm(QStringLiteral("Pick One"), [](ui::TForm& form) {
        testsupport::ClickControl(*static_cast<DialogForm&>(form).OKBtn);
        return ui::mrNone;
    });
    EXPECT_EQ(Form->RunModal(), ui::mrOk);
    EXPECT_EQ(Form->ModalResult(), ui::mrOk);
    EXPECT_EQ(Form->Activations, 1);
    EXPECT_FALSE(Form->Showing());
}

TEST_F(FormTest, RealModalLoopEndsByButtonEnterEscOrTheCloseBox)
{
    App.SetDialogs(RealDialogs);
    struct Case {
        const char* what;
        std::function<void(DialogForm&)> act;
        int result;
    };
    // Closing the window by its close box or through CloseForm presses no button, yet both must
    // end the run with mrCancel.
    const Case cases[] = {
        {"OK button", [](DialogForm& f) { testsupport::ClickControl(*f.OKBtn); }, ui::mrOk},
        {"Enter", [](DialogForm& f) { testsupport::PressKey(*f.CancelBtn, Qt::Key_Escape); },
         ui::mrCancel},
        {"Enter on the form", [](DialogForm& f) { testsupport::PressKey(f, Qt::Key_Return); },
         ui::mrOk},
        {"close box", [](DialogForm& f) { ui::detail::WidgetOf(f)->close(); }, ui::mrCancel},
        {"CloseForm", [](DialogForm& f) { f.CloseForm(); }, ui::mrCancel},
    };
    // The same form is run again for each row, so every run has to leave it hidden, and no result
    // may carry over: the second row expects mrCancel right after the first ended with mrOk.
    for (const Case& c : cases) {
        // Queued before RunModal because that call blocks. The references stay good, since the
        // action runs inside the loop, before RunModal returns.
        QTimer::singleShot(0, [&] { c.act(*Form); });
        EXPECT_EQ(Form->RunModal(), c.result) << c.what;
        EXPECT_FALSE(Form->Showing()) << c.what;
    }
}

TEST_F(FormTest, RunModalOfAVisibleFormIsRefused)
{
    Form->ShowForm();
    // A form that is already on screen cannot be turned into a modal one; the caller has to hide
    // it first.
    EXPECT_THROW(Form->RunModal(), rtl::EInvalidOperation);
}

TEST_F(FormTest, DesignSizeIsTheClientAreaAndTheFormShowsCentred)
{
    Form->ShowForm();
    ProcessEvents();
    EXPECT_EQ(Form->ClientWidth(), 224);
    EXPECT_EQ(Form->ClientHeight(), 145);
    const QWidget* window = ui::detail::WidgetOf(*Form);
    const QRect screen = window->screen()->availableGeometry();
    // The whole frame is centred in the screen area left free by task bars and the like. One pixel
    // of difference is allowed because halving an odd size rounds.
    EXPECT_NEAR(window->frameGeometry().center().x(), screen.center().x(), 1);
    EXPECT_NEAR(window->frameGeometry().center().y(), screen.center().y(), 1);
}

TEST_F(FormTest, TakeFocusRefusesAHiddenOrDisabledControl)
{
    // The form has not been shown, so even an enabled button is refused. The exception is caught
    // by hand here to check its text.
    try {
        Form->OKBtn->TakeFocus();
        FAIL() << "the form does not show yet";
    } catch (const rtl::EInvalidOperation& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Cannot focus a disabled or invisible window"));
    }
    Form->ShowForm();
    ProcessEvents();
    Form->CancelBtn->TakeFocus();
    EXPECT_TRUE(Form->CancelBtn->HasFocus());
    EXPECT_FALSE(Form->OKBtn->HasFocus());
    // The form is visible by now, so being disabled is the only reason left for the refusal.
    Form->OKBtn->SetEnabled(false);
    EXPECT_THROW(Form->OKBtn->TakeFocus(), rtl::EInvalidOperation);
}

// Here other is created after Form. Closing it must only hide it and leave the application
// running.
TEST_F(FormTest, CloseFormHidesAFormThatIsNotTheMainWindow)
{
    ui::TForm* other = nullptr;
    App.InstantiateForm(other);
    other->ShowForm();
    other->CloseForm();
    EXPECT_FALSE(other->Showing());
    EXPECT_FALSE(App.Terminated());
}

} // namespace
