// vestrio_disk DIR [PROGRAM]: writes the distribution disk into DIR, with PROGRAM as its
// VESTRIO.EXE when given.
#include "DistributionDisk.h"

#include "os/DosPath.h"
#include "rtl/Exceptions.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2 || arguments.size() > 3) {
        std::fprintf(stderr, "usage: vestrio_disk DIR [PROGRAM]\n");
        return 2;
    }
    // The tables are made through the DOS world; a home of its own keeps the build from
    // touching the user's.
    QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "vestrio_disk: no temporary folder\n");
        return 1;
    }
    qputenv("VESTRIO_HOME", home.path().toLocal8Bit());
    try {
        os::ResetDosWorld();
        dist::WriteDistributionDisk(arguments[1], arguments.size() == 3 ? arguments[2] : QString());
    } catch (const rtl::Exception& error) {
        std::fprintf(stderr, "vestrio_disk: %s\n", error.what());
        return 1;
    }
    return 0;
}
