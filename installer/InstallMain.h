#pragma once
// The installer's start-up: the title, its one window and the message loop.
#include "ui/TApplication.h"

int InstallMain(ui::TApplication& app);
