/*
 * Checks how the application object treats errors, its main window and its message loop. The
 * fixture makes ThrowingForm the first form, and each click on its button throws an EConvertError.
 * Whether that ends in an error box or at the caller depends on how the click came in. Boxes must
 * be scripted before the step that causes them.
 */
#include "rtl/Exceptions.h"
#include "support/UiDriver.h"
#include "support/UiTest.h"
#include "ui/TButton.h"
#include "ui/TForm.h"

#include <QTimer>

namespace {

using testsupport::UiTest;

class ThrowingForm : public ui::TForm {
public:
    ThrowingForm()
    {
        Button = new ui::TButton(this);
        Button->SetBounds(10, 10, 75, 25);
        Button->SetCaption(QStringLiteral("Go"));
        Button->OnClick = [this](ui::TObject*) { ButtonClick(); };
    }
    void ButtonClick()
    {
        ++Clicks;
        throw rtl::EConvertError(Message);
    }
    ui::TButton* Button;
    QString Message = QStringLiteral("Invalid argument to date encode");
    int Clicks = 0;
};

class ApplicationTest : public UiTest {
protected:
    ApplicationTest()
    {
        App.SetAppTitle(QStringLiteral("Vestrio"));
        App.InstantiateForm(Form);
        Form->ShowForm();
        ProcessEvents();
    }
    ThrowingForm* Form = nullptr;
};

TEST_F(ApplicationTest, ErrorInAHandlerShowsTheStandardErrorBoxAndTheProgramGoesOn)
{
    // One answer for each click; the second click shows that the button still works after the
    // first error.
    Dialogs.ExpectErrorBox(QStringLiteral("Invalid argument to date encode."))
        .ExpectErrorBox(QStringLiteral("Invalid argument to date encode."));
    testsupport::ClickControl(*Form->Button);
    testsupport::ClickControl(*Form->Button);
    EXPECT_EQ(Form->Clicks, 2);
    ASSERT_EQ(Dialogs.Asked().size(), 2u);
    EXPECT_EQ(Dialogs.Asked()[0].Caption, QStringLiteral("Vestrio"));
}

TEST_F(ApplicationTest, ErrorBoxAddsOneFullStop)
{
    struct Case {
        const char* message;
        const char* shown;
    };
    // The full stop is added only to a text that has none at its end, and an empty message stays
    // empty.
    const Case cases[] = {
        {"Cannot open file C:\\VESTRIO\\X.BMP", "Cannot open file C:\\VESTRIO\\X.BMP."},
        {"Already a sentence.", "Already a sentence."},
        {"", ""},
    };
    for (const Case& c : cases) {
        Form->Message = QString::fromLatin1(c.message);
        Dialogs.ExpectErrorBox(QString::fromLatin1(c.shown));
        testsupport::ClickControl(*Form->Button);
    }
}

TEST_F(ApplicationTest, ErrorFromProgramCodeReachesTheCaller)
{
    // Click() is a plain call that does not pass through Qt's event dispatch, so nothing turns the
    // exception into a box on the way.
    EXPECT_THROW(Form->Button->Click(), rtl::EConvertError);
    EXPECT_TRUE(Dialogs.Asked().empty());
}

TEST_F(ApplicationTest, FirstFormCreatedIsTheMainWindow)
{
    ui::TForm* second = nullptr;
    App.InstantiateForm(second);
    // The fixture's form was created first, and a later one does not take its place.
    EXPECT_EQ(App.MainForm(), Form);
}

TEST_F(ApplicationTest, MessageLoopEndsWhenTheMainWindowCloses)
{
    // The timer fires only once the loop runs; without it RunMessageLoop() would have nothing to
    // end it.
    QTimer::singleShot(0, [this] { Form->CloseForm(); });
    App.RunMessageLoop();
    EXPECT_TRUE(App.Terminated());
    EXPECT_FALSE(Form->Showing());
}

TEST_F(ApplicationTest, StartUpFailureShowsApplicationErrorAndEndsWithExitCodeOne)
{
    Dialogs.ExpectApplicationError(QStringLiteral("Cannot load the database engine"));
    const int code = App.RunProgram(
        [] { throw rtl::EDatabaseError(QStringLiteral("Cannot load the database engine")); });
    EXPECT_EQ(code, 1);
    // The same application object can run again after a failure, and a start that throws nothing
    // gives 0.
    EXPECT_EQ(App.RunProgram([] {}), 0);
}

TEST_F(ApplicationTest, HelpTopicGoesToTheHelpViewerWithTheHelpFile)
{
    QString file;
    int context = -1;
    App.SetHelpFileName(QStringLiteral("C:\\vestrio\\vestrio.hlp"));
    App.SetHelpViewer([&](const QString& f, int c) {
        file = f;
        context = c;
    });
    // Topic 0 is passed on like any other; the starting value -1 shows that the viewer was really
    // called.
    App.ShowHelpTopic(0);
    EXPECT_EQ(file, QStringLiteral("C:\\vestrio\\vestrio.hlp"));
    EXPECT_EQ(context, 0);
}

} // namespace
