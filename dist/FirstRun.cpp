/*
 * Gets the DOS world ready before the program starts: drive A: is pointed at the disk folder, and
 * the disk is installed unless the church file is already there. RunFirstRun sets the order,
 * because the installation reads its list and files through A: and so needs the link first. The
 * helpers report failure by raising, and RunFirstRun turns that into a message and exit status 1.
 */
#include "FirstRun.h"

#include "DistributionDisk.h"

#include "os/DosFiles.h"
#include "os/DosPath.h"
#include "os/TIniFile.h"
#include "rtl/Exceptions.h"
#include "rtl/TStringList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace dist {
namespace {

// Copies beside the target and then renames, so a broken-off copy never leaves a part of a
// file under the real name; the copy keeps the source's permissions (the program's run bit).
void CopyWhole(const QString& source, const QString& target, const QString& targetName)
{
    if (!QFileInfo(source).isFile())
        throw rtl::EInOutError(
            QStringLiteral("Could not read %1 source file").arg(QFileInfo(source).fileName()));
    const QString part = target + QStringLiteral(".part");
    // QFile::copy does not overwrite, so a leftover part file would make every later try fail.
    QFile::remove(part);
    // The rename comes last, so the real name appears only with full contents and permissions.
    // QFile::rename does not overwrite either; the caller has already passed over files that are
    // present.
    if (!QFile::copy(source, part) || !QFile::setPermissions(part, QFile::permissions(source))
        || !QFile::rename(part, target)) {
        QFile::remove(part);
        throw rtl::EInOutError(QStringLiteral("Cannot create file %1").arg(targetName));
    }
}

} // namespace

bool LinkDriveA(const QString& diskHostDir)
{
    const QString drives = os::VestrioHome() + QStringLiteral("/drives");
    const QFileInfo lower(drives + QStringLiteral("/a"));
    const QFileInfo upper(drives + QStringLiteral("/A"));
    // Both spellings are checked before either is removed, so a real folder at "A" leaves a link
    // at "a" untouched too. A link whose target is gone passes this test, since exists() follows
    // links, and is removed below.
    for (const QFileInfo& place : {lower, upper}) {
        if (place.exists() && !place.isSymLink())
            return false;
    }
    for (const QFileInfo& place : {lower, upper}) {
        if (place.isSymLink() && !QFile::remove(place.filePath()))
            throw rtl::EInOutError(QStringLiteral("Cannot remove %1").arg(place.filePath()));
    }
    // The link holds an absolute path because a relative one would be resolved from the drives
    // folder, not from the current directory.
    if (!QDir().mkpath(drives)
        || !QFile::link(QFileInfo(diskHostDir).absoluteFilePath(), lower.filePath()))
        throw rtl::EInOutError(QStringLiteral("Cannot create file %1").arg(lower.filePath()));
    return true;
}

QStringList ReadFileList(const QString& dosPath)
{
    rtl::TStringList list;
    list.ReadFromTextFile(dosPath);
    QStringList names;
    // Twelve characters are a full 8.3 name: eight, the dot and three.
    for (const QString& line : list.Lines())
        names.append(line.left(12));
    return names;
}

InstallReport InstallFromDriveA()
{
    if (!os::DirectoryIsPresent(InstallDir)) {
        os::MakeDirectory(InstallDir);
        if (os::LastIOError() != 0)
            throw rtl::EInOutError(QStringLiteral("Could not make directory %1").arg(InstallDir));
    }
    os::TIniFile winIni(QStringLiteral("WIN.INI"));
    winIni.WriteString(QStringLiteral("Vestrio"), QStringLiteral("WorkDir"),
                       QStringLiteral("c:\\vestrio"));
    winIni.WriteString(QStringLiteral("Vestrio"), QStringLiteral("LastFile"),
                       QStringLiteral("c:\\vestrio\\sample.vtr"));

    InstallReport report;
    const QStringList names = ReadFileList(QStringLiteral("A:\\") + FileListName);
    // A blank line counts as a bad name and stops the installation. Files copied by then stay, and
    // the next run keeps them and carries on with the rest.
    for (const QString& name : names) {
        // A name with a path in it would reach outside the two folders.
        if (name.isEmpty() || name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char('/'))
            || name.contains(QLatin1Char(':')) || name == QLatin1String("..")
            || name == QLatin1String("."))
            throw rtl::EInOutError(QStringLiteral("Could not read %1 source file").arg(name));
        const QString targetDos = InstallDir + QLatin1Char('\\') + name;
        if (os::FileIsPresent(targetDos)) {
            report.Kept.append(name);
            continue;
        }
        CopyWhole(os::HostPathOf(QStringLiteral("A:\\") + name), os::HostPathOf(targetDos),
                  targetDos);
        report.Copied.append(name);
    }
    return report;
}

int RunFirstRun(const QString& diskHostDir)
{
    try {
        os::ResetDosWorld();
        // Checked before the link is touched, so a wrong folder does not displace the present
        // drive A:.
        if (!QFileInfo(diskHostDir + QLatin1Char('/') + FileListName).isFile()) {
            std::fprintf(stderr, "vestrio-firstrun: %s holds no %s\n", qPrintable(diskHostDir),
                         qPrintable(FileListName));
            return 1;
        }
        // Not an error: the installation then reads from the folder the user has as drive A:.
        if (!LinkDriveA(diskHostDir))
            std::fprintf(
                stderr,
                "vestrio-firstrun: %s/drives/a is a folder of its own; drive A: left as it is\n",
                qPrintable(os::VestrioHome()));
        // The church file is the last name on the disk's list, so its presence means that an
        // installation got to the end. One that stopped half-way lacks it and is run again.
        if (os::FileIsPresent(InstalledChurchFile))
            return 0;
        const InstallReport report = InstallFromDriveA();
        std::printf("Installed the sample church into C:\\vestrio (%s): %lld files copied",
                    qPrintable(os::HostPathOf(InstallDir)),
                    static_cast<long long>(report.Copied.size()));
        if (!report.Kept.isEmpty())
            std::printf(", %lld already there kept", static_cast<long long>(report.Kept.size()));
        std::printf(".\n");
        return 0;
    } catch (const rtl::Exception& error) {
        std::fprintf(stderr, "vestrio-firstrun: %s\n", error.what());
        return 1;
    }
}

} // namespace dist
