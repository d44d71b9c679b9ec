#pragma once
// What ./run does before it starts the program: drive A: becomes the distribution disk, and on
// the first run the disk is installed the way the installer installs it.
#include <QString>
#include <QStringList>

namespace dist {

inline const QString InstalledChurchFile = QStringLiteral("C:\\vestrio\\sample.vtr");
inline const QString InstallDir = QStringLiteral("C:\\vestrio");

// Links $VESTRIO_HOME/drives/a to the disk folder (a link that points elsewhere is moved). A
// real folder or file in that place is the user's and is left alone: false then.
bool LinkDriveA(const QString& diskHostDir);

// The file names of a file list (a DOS path): one a line (CR LF, CR or LF), Ctrl-Z and NUL end
// the text, a final line break adds no name, each name its line's first 12 characters. Raises
// rtl::EInOutError "Cannot open file %s" when the list cannot be read.
QStringList ReadFileList(const QString& dosPath);

struct InstallReport {
    QStringList Copied;
    QStringList Kept; // already in C:\vestrio, left as they were
};

// Installs the disk of drive A: as the installer does: C:\vestrio made when missing, WIN.INI
// section "Vestrio" keys WorkDir "c:\vestrio" and LastFile "c:\vestrio\sample.vtr" written,
// then every listed file copied, in list order, with its permissions (the program keeps its
// run bit). A file already in C:\vestrio is kept: the first run never overwrites what a user
// has. Each copy replaces its target in one step. Raises rtl::EInOutError or
// rtl::EIniFileError.
InstallReport InstallFromDriveA();

// The whole first-run step for ./run; returns the process exit status and prints what it did.
int RunFirstRun(const QString& diskHostDir);

} // namespace dist
