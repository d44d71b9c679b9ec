/*
 * Runs the engine start, the settings, the window creation and the message loop, in that order,
 * inside one RunProgram call whose result becomes the exit code.
 */
#include "VestrioMain.h"

#include "About1.h"
#include "Menu.h"

#include "preview/Filters.h"
#include "preview/Pickone.h"
#include "preview/Preview.h"
#include "preview/Printing.h"
#include "ui/HelpViewer.h"
#include "ui/TApplication.h"

void CreateVestrioWindows(ui::TApplication& app)
{
    app.InstantiateForm(FVestrio);
    app.InstantiateForm(AboutBox);
    app.InstantiateForm(FPickOne);
    app.InstantiateForm(FPreview);
    app.InstantiateForm(FPrinting);
    app.InstantiateForm(FFilters);
}

int VestrioMain(ui::TApplication& app, const std::function<void()>& startEngine)
{
    // Declared outside the call because the viewer callback holds a reference to it, so it has to
    // outlive the message loop.
    ui::HelpViewer help;
    return app.RunProgram([&] {
        startEngine();
        app.SetAppTitle(QStringLiteral("Vestrio"));
        app.SetHelpFileName(QStringLiteral("C:\\vestrio\\vestrio.hlp"));
        app.SetHelpViewer(
            [&help](const QString& helpFile, int context) { help.ShowTopic(helpFile, context); });
        CreateVestrioWindows(app);
        app.RunMessageLoop();
    });
}
