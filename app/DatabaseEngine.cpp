/*
 * Refuses to start, by raising rtl::EDatabaseError, unless drive C: is mapped and its root
 * directory is present.
 */
#include "DatabaseEngine.h"

#include "os/DosFiles.h"
#include "os/DosPath.h"
#include "rtl/Exceptions.h"

void StartDatabaseEngine()
{
    if (!os::IsDriveMapped(u'C') || !os::DirectoryIsPresent(QStringLiteral("C:\\")))
        throw rtl::EDatabaseError(
            QStringLiteral("Cannot start the database engine: drive C: is not there (%1/drives/c)")
                .arg(os::VestrioHome()));
}
