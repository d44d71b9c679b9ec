// install: sets Vestrio up from its distribution disk.
#include "InstallMain.h"

#include "ui/TApplication.h"

int main(int argc, char** argv)
{
    ui::TApplication app(argc, argv);
    return InstallMain(app);
}
