#pragma once
// The DOS world on the host: drives are folders under $VESTRIO_HOME/drives, DOS paths are
// split at backslashes, names are matched without regard to case.
#include <QChar>
#include <QString>

namespace os {

// The Windows directory; WIN.INI is its win.ini.
inline const QString WindowsDirectory = QStringLiteral("C:\\WINDOWS");

// Re-reads VESTRIO_HOME, makes a new home's layout (c/, c/windows, c/temp, z -> /), and puts
// the current drive back to C: with every drive's current directory at its root.
void ResetDosWorld();

// The home folder in use ($VESTRIO_HOME, else ${XDG_DATA_HOME:-$HOME/.local/share}/vestrio).
QString VestrioHome();

// The full DOS form of a path ("C:\vestrio\sample.vtr" for "sample.vtr" while C:\vestrio is
// current), relative forms resolved. ".." never climbs above the drive's root. The drive letter
// comes out in upper case; names keep the case they were written in (the current directory has
// the names as they are on disk). A trailing backslash is kept.
QString ExpandDosPath(const QString& dosPath);

// directory + "\" + name, with no second backslash after a directory that ends in one (a drive
// root "C:\"); an empty directory leaves the name relative to the current one.
QString JoinDosPath(const QString& directory, const QString& name);

// The host path of a DOS path: existing components found without regard to case, the rest
// taken as written. Raises rtl::EInOutError for a drive that is not mapped.
QString HostPathOf(const QString& dosPath);

// The DOS name of a host file: under a drive's folder when one holds it, else under Z:.
// Empty when no drive holds it.
QString DosPathOf(const QString& hostPath);

// The current drive's letter, upper case.
QChar CurrentDrive();
// The current directory of a drive in full DOS form ("C:\" or "C:\vestrio").
QString CurrentDirectoryOf(QChar drive);
// True when the drive letter is mapped to a folder.
bool IsDriveMapped(QChar drive);
// The mapped drive letters in order, upper case.
QString MappedDrives();

namespace detail {
// Used by ChangeDirectory: makes an existing directory the drive's current one and selects the
// drive. fullDosPath must be expanded already.
void SetCurrentDirectory(const QString& fullDosPath);
} // namespace detail

} // namespace os
