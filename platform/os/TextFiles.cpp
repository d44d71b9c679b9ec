// TStrings' file operations: the DOS name mapped onto the host, then rtl's whole-file read and
// write. They live here because rtl knows nothing of drives.
#include "os/DosFiles.h"
#include "os/DosPath.h"
#include "rtl/Exceptions.h"
#include "rtl/TStrings.h"
#include "rtl/TextFile.h"

namespace rtl {

void TStrings::ReadFromTextFile(const QString& fileName)
{
    // A file far above a list's limit is refused before it is read. A name that is not there
    // or not mapped is left to the read, which says so.
    if (os::FileIsPresent(fileName))
        CheckFileSize(FileSizeOf(os::HostPathOf(fileName)));
    LoadFileBytes(os::ReadWholeFile(fileName));
}

void TStrings::WriteToTextFile(const QString& fileName) const
{
    os::WriteWholeFile(fileName, FileBytes());
}

} // namespace rtl
