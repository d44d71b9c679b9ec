#include "SampleTables.h"

namespace dist {

QStringList BuildSampleTables(const QString& hostDir, const SampleChurch& church)
{
    // Until the table engine is built, the disk has no tables.
    Q_UNUSED(hostDir);
    Q_UNUSED(church);
    return {};
}

} // namespace dist
