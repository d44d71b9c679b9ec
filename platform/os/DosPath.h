#pragma once
// The DOS world on the host: drives are folders under $VESTRIO_HOME/drives, DOS paths are
// split at backslashes, names are matched without regard to case.
#include <QString>

namespace os {

// Re-reads VESTRIO_HOME, makes a new home's layout (c/, c/windows, c/temp, z -> /), and puts
// the current drive back to C: with every drive's current directory at its root.
void ResetDosWorld();

// The full DOS form of a path ("C:\VESTRIO\SAMPLE.VTR" for "sample.vtr" while C:\VESTRIO is
// current), relative forms resolved. ".." never climbs above the drive's root.
QString ExpandDosPath(const QString& dosPath);

// The host path of a DOS path: existing components found without regard to case, the rest
// taken as written. Raises rtl::EInOutError for a drive that is not mapped.
QString HostPathOf(const QString& dosPath);

// The DOS name of a host file: under a drive's folder when one holds it, else under Z:.
QString DosPathOf(const QString& hostPath);

} // namespace os
