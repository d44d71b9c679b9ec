#pragma once
// The fixture of widget tests: a scripted dialog service and a fresh application object per
// test, on the Qt application that UiTestMain starts (offscreen).
#include "support/ScriptedDialogs.h"
#include "ui/TApplication.h"
#include "ui/TQtDialogService.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace testsupport {

class UiTest : public ::testing::Test {
protected:
    // Delivers what is pending (activations, queued handlers, paints).
    static void ProcessEvents()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    ScriptedDialogs Dialogs;
    // For the few tests that drive real Qt dialogs: App.SetDialogs(RealDialogs).
    ui::TQtDialogService RealDialogs;
    ui::TApplication App{Dialogs};
};

} // namespace testsupport
