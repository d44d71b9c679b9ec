#pragma once
// The distribution disk: the folder that the installer copies from (drive A: of ./run).
#include <QString>
#include <QStringList>

namespace dist {

inline const QString FileListName = QStringLiteral("vestrio.fls");
inline const QString ProgramFileName = QStringLiteral("VESTRIO.EXE");

// Writes the whole disk into hostDir: the files, then the file list that names them in
// installation order. programPath is the built main program, or empty while there is none.
// The disk is made beside hostDir and then put in its place, so a failed run leaves the old
// disk; a folder that holds something other than an earlier disk (or an empty folder, or
// what a build leaves) is refused rather than replaced. Raises rtl::EInOutError.
void WriteDistributionDisk(const QString& hostDir, const QString& programPath);

} // namespace dist
