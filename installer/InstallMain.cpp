/*
 * Runs title, window creation and message loop inside RunProgram, whose result is returned.
 */
#include "InstallMain.h"

#include "Install1.h"

int InstallMain(ui::TApplication& app)
{
    return app.RunProgram([&] {
        app.SetAppTitle(QStringLiteral("Install Vestrio"));
        app.InstantiateForm(FInstall);
        app.RunMessageLoop();
    });
}
