#include "SampleTables.h"

namespace dist {

QStringList BuildSampleTables(const QString& hostDir, const SampleChurch& church)
{
    // The tables come with the table engine.
    Q_UNUSED(hostDir);
    Q_UNUSED(church);
    return {};
}

} // namespace dist
