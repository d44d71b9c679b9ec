#pragma once
// The program's start-up: the application's title and help file, the six windows in their
// order, and the message loop until the main window closes.
#include <functional>

namespace ui {
class TApplication;
}

// Makes the program's windows in their order: the main window, the about box, the pick-one
// dialog, the report preview, the printing window and the filters dialog.
void CreateVestrioWindows(ui::TApplication& app);

// Runs the program; the result is its exit code: 0 after the main window closed, 1 when the
// database engine (startEngine) could not start, after the "Application Error" box.
int VestrioMain(ui::TApplication& app, const std::function<void()>& startEngine);
