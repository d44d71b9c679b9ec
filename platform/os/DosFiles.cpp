/*
 * Works on files and directories named by DOS paths, each turned into a host path first. Failures
 * are told in three ways: the queries answer false, MakeDirectory stores a code for LastIOError,
 * and the remaining operations raise EInOutError. The stored code is shared by the whole program
 * and reading it does not clear it.
 */
#include "os/DosFiles.h"

#include "os/DosPath.h"
#include "rtl/Exceptions.h"
#include "rtl/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace os {
namespace {

int& LastError()
{
    static int error = 0;
    return error;
}

// The host path, or empty where the name cannot be on any drive.
QString HostPathOrEmpty(const QString& dosPath)
{
    if (dosPath.isEmpty())
        return {};
    try {
        return HostPathOf(dosPath);
    } catch (const rtl::EInOutError&) {
        return {};
    }
}

} // namespace

bool FileIsPresent(const QString& dosPath)
{
    const QString host = HostPathOrEmpty(dosPath);
    if (host.isEmpty())
        return false;
    // QFileInfo follows links, so a link that leads nowhere counts as not present.
    const QFileInfo info(host);
    return info.exists() && !info.isDir();
}

bool DirectoryIsPresent(const QString& dosPath)
{
    const QString host = HostPathOrEmpty(dosPath);
    return !host.isEmpty() && QFileInfo(host).isDir();
}

bool SameFile(const QString& dosPathA, const QString& dosPathB)
{
    const QString a = HostPathOrEmpty(dosPathA);
    const QString b = HostPathOrEmpty(dosPathB);
    if (a.isEmpty() || b.isEmpty())
        return false;
    // The device and inode, links followed: hard links and bind mounts are one file as well.
    struct stat sa {};
    struct stat sb {};
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0
        || ::stat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    // Testing one side for a regular file is enough, because equal device and inode mean both are
    // the same file. Two names of one directory give false.
    return S_ISREG(sa.st_mode) && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

void MakeDirectory(const QString& dosPath)
{
    const QString full = ExpandDosPath(dosPath);
    // The drive is tested first so that an unmapped one gets its own code instead of path not
    // found.
    if (!IsDriveMapped(full[0])) {
        LastError() = IOErrorInvalidDrive;
        return;
    }
    const QString host = HostPathOrEmpty(full);
    if (host.isEmpty()) {
        LastError() = IOErrorPathNotFound;
        return;
    }
    const QFileInfo info(host);
    // exists() is false for a link that leads nowhere, yet its name is taken; isSymLink catches
    // that case.
    if (info.exists() || info.isSymLink()) {
        LastError() = IOErrorAccessDenied;
        return;
    }
    // mkdir makes only the last level: for C:\A\B without C:\A the result is path not found.
    if (!info.dir().exists()) {
        LastError() = IOErrorPathNotFound;
        return;
    }
    // Success stores 0, which clears the code of an earlier failure.
    LastError() = QDir().mkdir(host) ? 0 : IOErrorAccessDenied;
}

int LastIOError()
{
    return LastError();
}

void ChangeDirectory(const QString& dosPath)
{
    QString target = dosPath;
    // "X:" alone means drive X's current directory.
    if (target.size() == 2 && target[1] == u':')
        target = CurrentDirectoryOf(target[0]);
    const QString full = ExpandDosPath(target);
    if (!IsDriveMapped(full[0]))
        throw rtl::EInOutError(QStringLiteral("Invalid drive %1").arg(full.left(2)));
    // Both checks come before SetCurrentDirectory, so a refused change leaves the current
    // directory as it was.
    if (!DirectoryIsPresent(full))
        throw rtl::EInOutError(QStringLiteral("Path not found: %1").arg(full));
    detail::SetCurrentDirectory(full);
}

QByteArray ReadWholeFile(const QString& dosPath)
{
    const QString host = HostPathOrEmpty(dosPath);
    if (host.isEmpty())
        throw rtl::EInOutError(QStringLiteral("Cannot open file %1").arg(dosPath));
    return rtl::ReadFileBytes(host, dosPath);
}

void WriteWholeFile(const QString& dosPath, const QByteArray& bytes)
{
    const QString host = HostPathOrEmpty(dosPath);
    // A name without a host path is refused here, before anything is written.
    if (host.isEmpty())
        throw rtl::EInOutError(QStringLiteral("Cannot create file %1").arg(dosPath));
    rtl::WriteFileBytes(host, dosPath, bytes);
}

} // namespace os
