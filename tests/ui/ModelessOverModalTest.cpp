// A form shown modelessly while another form is modal (the printing window over the preview)
// takes the clicks delivered through the window system; a form shown modelessly with no modal
// form up does not stay tied to one.
#include "support/UiDriver.h"
#include "support/UiTest.h"
#include "ui/TButton.h"
#include "ui/TForm.h"
#include "ui/detail/WidgetOf.h"

#include <QWidget>
#include <QWindow>

namespace {

class ModelessOverModalTest : public testsupport::UiTest {
protected:
    ModelessOverModalTest()
    {
        App.InstantiateForm(Main);
        App.InstantiateForm(Modal);
        App.InstantiateForm(Modeless);
        Modal->SetCaption(QStringLiteral("Modal"));
        Modeless->SetCaption(QStringLiteral("Modeless"));
        Button = new ui::TButton(Modeless);
        Button->SetBounds(10, 10, 80, 25);
        Button->OnClick = [this](ui::TObject*) { ++Clicks; };
    }
    ui::TForm* Main = nullptr;
    ui::TForm* Modal = nullptr;
    ui::TForm* Modeless = nullptr;
    ui::TButton* Button = nullptr;
    int Clicks = 0;
};

TEST_F(ModelessOverModalTest, AFormShownDuringAModalShowingTakesClicks)
{
    Main->ShowForm();
    ProcessEvents();
    Modal->BeginModalShowing();
    ProcessEvents();
    Modeless->ShowForm();
    ProcessEvents();
    testsupport::ClickThroughWindow(*Button, QPoint(40, 12));
    ProcessEvents();
    EXPECT_EQ(Clicks, 1);
    // The main window stays blocked by the modal one.
    Modeless->HideForm();
    Modal->SetModalResult(ui::mrCancel);
    Modal->EndModalShowing();
    ProcessEvents();
    // Shown again with nothing modal: still clickable, and tied to nothing gone.
    Modeless->ShowForm();
    ProcessEvents();
    testsupport::ClickThroughWindow(*Button, QPoint(40, 12));
    ProcessEvents();
    EXPECT_EQ(Clicks, 2);
}

} // namespace
