// vestrio-firstrun DISK: links drive A: to the distribution disk folder and, on the first
// run, installs it into C:\vestrio the way the installer does.
#include "FirstRun.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: vestrio-firstrun DISK\n");
        return 2;
    }
    return dist::RunFirstRun(arguments[1]);
}
