// The program's start-up: title, help file, the six windows, the loop and the exit code.
#include "app/About1.h"
#include "app/DatabaseEngine.h"
#include "app/Menu.h"
#include "app/VestrioMain.h"
#include "preview/Filters.h"
#include "preview/Pickone.h"
#include "preview/Preview.h"
#include "preview/Printing.h"
#include "rtl/Exceptions.h"
#include "support/TempHome.h"
#include "support/UiTest.h"

#include <QDir>
#include <QTimer>

namespace {

class StartUpTest : public testsupport::UiTest {
protected:
    testsupport::TempHome Home;
};

} // namespace

TEST_F(StartUpTest, RunsTheLoopUntilTheMainWindowClosesAndEndsWithZero)
{
    // No church has been installed: the first activation reports the missing church file.
    Dialogs.ExpectErrorBox("Cannot open file Sample.vtr.");
    bool sawWindows = false;
    QTimer::singleShot(0, [&] {
        sawWindows = App.MainForm() == FVestrio && FVestrio && AboutBox && FPickOne && FPreview
                     && FPrinting && FFilters && FVestrio->Showing() && !AboutBox->Showing();
        QTimer::singleShot(0, [] { FVestrio->MExitClick(nullptr); });
    });
    const int code = VestrioMain(App, [] {});
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(sawWindows);
    EXPECT_EQ(App.AppTitle(), "Vestrio");
    EXPECT_EQ(App.HelpFileName(), "C:\\vestrio\\vestrio.hlp");
}

TEST_F(StartUpTest, EngineThatCannotStartGivesTheApplicationErrorAndExitCodeOne)
{
    Dialogs.ExpectApplicationError("Cannot start the database engine");
    const int code =
        VestrioMain(App, [] { throw rtl::EDatabaseError("Cannot start the database engine"); });
    EXPECT_EQ(code, 1);
    EXPECT_EQ(App.MainForm(), nullptr);
    EXPECT_EQ(FVestrio, nullptr);
}

// The program's own start-up check: the tables live on the DOS drives, so without drive C:
// there is nothing the engine could open.
TEST_F(StartUpTest, EngineDoesNotStartWithoutDriveC)
{
    EXPECT_NO_THROW(StartDatabaseEngine());
    ASSERT_TRUE(QDir(Home.Path() + "/drives/c").removeRecursively());
    Dialogs.ExpectApplicationError(
        QStringLiteral("Cannot start the database engine: drive C: is not there (%1/drives/c)")
            .arg(Home.Path()));
    const int code = VestrioMain(App, StartDatabaseEngine);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(FVestrio, nullptr);
}
