/*
 * Writes a distribution disk into a temporary directory on the first call and returns the same
 * path on later ones, so the tests of one process share a disk.
 */
#include "BuiltDisk.h"

#include "dist/DistributionDisk.h"
#include "os/DosPath.h"
#include "support/TempHome.h"

#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

namespace testdist {

QString BuiltDiskDir()
{
    // Must come before disk, whose lambda uses it. Being static, it keeps the directory until the
    // process ends.
    static const QTemporaryDir dir;
    static const QString disk = [] {
        QString path = dir.filePath("dist");
        {
            const testsupport::TempHome home;
            QFile program(dir.filePath("vestrio"));
            if (!program.open(QIODevice::WriteOnly))
                throw std::runtime_error("cannot write the stand-in program");
            program.write(StandInProgram);
            // Closing flushes the bytes, since the disk writer gets only the file's name.
            program.close();
            dist::WriteDistributionDisk(path, program.fileName());
        }
        // Back to the home of the test that asked (never the user's own).
        if (qEnvironmentVariableIsSet("VESTRIO_HOME"))
            os::ResetDosWorld();
        return path;
    }();
    return disk;
}

} // namespace testdist
