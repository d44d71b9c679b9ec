// TStrings' file operations: the DOS name mapped onto the host, then rtl's whole-file read and
// write. They live here because rtl knows nothing of drives.
#include "os/DosPath.h"
#include "rtl/Exceptions.h"
#include "rtl/TStrings.h"
#include "rtl/TextFile.h"

namespace rtl {

void TStrings::ReadFromTextFile(const QString& fileName)
{
    QString host;
    try {
        host = os::HostPathOf(fileName);
    } catch (const EInOutError&) {
        throw EInOutError(QStringLiteral("Cannot open file %1").arg(fileName));
    }
    const qint64 size = FileSizeOf(host);
    if (size >= 0)
        CheckFileSize(size);
    LoadFileBytes(ReadFileBytes(host, fileName));
}

void TStrings::WriteToTextFile(const QString& fileName) const
{
    QString host;
    try {
        host = os::HostPathOf(fileName);
    } catch (const EInOutError&) {
        throw EInOutError(QStringLiteral("Cannot create file %1").arg(fileName));
    }
    WriteFileBytes(host, fileName, FileBytes());
}

} // namespace rtl
