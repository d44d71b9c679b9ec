// Vestrio: the church records program.
#include "DatabaseEngine.h"
#include "VestrioMain.h"

#include "ui/TApplication.h"

int main(int argc, char** argv)
{
    ui::TApplication app(argc, argv);
    return VestrioMain(app, StartDatabaseEngine);
}
