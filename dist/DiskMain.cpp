// vestrio_disk DIR [PROGRAM]: writes the distribution disk into DIR, with PROGRAM as its
// VESTRIO.EXE when given.
#include "DistributionDisk.h"

#include "rtl/Exceptions.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2 || arguments.size() > 3) {
        std::fprintf(stderr, "usage: vestrio_disk DIR [PROGRAM]\n");
        return 2;
    }
    try {
        dist::WriteDistributionDisk(arguments[1], arguments.size() == 3 ? arguments[2] : QString());
    } catch (const rtl::Exception& error) {
        std::fprintf(stderr, "vestrio_disk: %s\n", error.what());
        return 1;
    }
    return 0;
}
