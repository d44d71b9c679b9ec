/*
 * Installs a file by copying it through a temporary file that takes the target's name only at
 * commit(). Names, source and destination are checked first, and until the commit an existing
 * target stays as it was. After it come the permissions and the removal of an older copy, whose
 * failure is reported although the new file is already in place.
 */
#include "os/VersionLibrary.h"

#include "os/DosPath.h"
#include "rtl/Exceptions.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace os {
namespace {

bool IsPlainName(const QString& name)
{
    // ".." is refused anywhere in the name, so "a..txt" is turned down as well.
    return !name.contains(u'\\') && !name.contains(u'/') && !name.contains(u':')
           && !name.contains(QStringLiteral(".."));
}

QString Joined(const QString& dir, const QString& name)
{
    if (dir.isEmpty())
        return name;
    // Nothing is put after a colon: "C:" and "X.DLL" give "C:X.DLL", relative to the drive's
    // current directory, where "C:\X.DLL" would mean its root.
    return dir.endsWith(u'\\') || dir.endsWith(u'/') || dir.endsWith(u':') ? dir + name
                                                                           : dir + u'\\' + name;
}

// The host path, or empty for a name on no drive.
QString HostOrEmpty(const QString& dosPath)
{
    try {
        return HostPathOf(dosPath);
    } catch (const rtl::Exception&) {
        return {};
    }
}

std::uint32_t WriteFailure(QFileDevice::FileError error, int savedErrno)
{
    // The system's error number is looked at first because it names the cause more exactly; Qt's
    // own error decides only when the number is none of these.
    if (savedErrno == ENOSPC || savedErrno == EDQUOT)
        return VIF_OUTOFSPACE;
    if (savedErrno == EROFS)
        return VIF_WRITEPROT;
    if (savedErrno == EACCES || savedErrno == EPERM)
        return VIF_ACCESSVIOLATION;
    if (error == QFileDevice::RenameError)
        return VIF_CANNOTRENAME;
    return VIF_CANNOTCREATE;
}

} // namespace

std::uint32_t VerInstallFile(std::uint32_t flags, const QString& srcFileName,
                             const QString& destFileName, const QString& srcDir,
                             const QString& destDir, const QString& curDir, QString& tmpFile,
                             unsigned& tmpFileLength)
{
    tmpFile.clear();
    if (!IsPlainName(srcFileName) || !IsPlainName(destFileName))
        return VIF_CANNOTCREATE;

    const QString sourceHost = HostOrEmpty(Joined(srcDir, srcFileName));
    QFile source(sourceHost);
    if (sourceHost.isEmpty() || !QFileInfo(sourceHost).isFile()
        || !source.open(QIODevice::ReadOnly))
        return VIF_CANNOTREADSRC;

    const QString destDirHost = HostOrEmpty(destDir);
    // The destination directory must exist already; it is not created here.
    if (destDirHost.isEmpty() || !QFileInfo(destDirHost).isDir())
        return VIF_CANNOTCREATE;
    const QString targetHost = HostOrEmpty(Joined(destDir, destFileName));
    if (targetHost.isEmpty())
        return VIF_CANNOTCREATE;
    if (QFileInfo(targetHost).isDir())
        return VIF_CANNOTDELETE;

    // QSaveFile writes beside the target and renames on commit; a failure removes its copy.
    QSaveFile target(targetHost);
    // Without the fallback, open() fails when no temporary file can be made, instead of writing
    // straight into the target.
    target.setDirectWriteFallback(false);
    if (!target.open(QIODevice::WriteOnly))
        return WriteFailure(target.error(), errno);
    QByteArray chunk;
    // Copies in pieces of 1 MiB. An empty piece means either the end or a read error, which is why
    // source.error() is asked after the loop.
    while (!(chunk = source.read(1 << 20)).isEmpty()) {
        if (target.write(chunk) != chunk.size()) {
            // Taken at once, since cancelWriting() may change errno.
            const int saved = errno;
            target.cancelWriting();
            return WriteFailure(target.error(), saved);
        }
    }
    if (source.error() != QFileDevice::NoError) {
        target.cancelWriting();
        return VIF_CANNOTREADSRC;
    }
    // Cleared so that an error number left from an earlier call is not taken for the reason of a
    // failed commit.
    errno = 0;
    if (!target.commit())
        return WriteFailure(target.error(), errno);
    // The run bit and the rest of the source's permissions, as a copy on the disk keeps them.
    QFile::setPermissions(targetHost, source.permissions() | QFileDevice::WriteOwner);

    std::uint32_t result = 0;
    if (!curDir.isEmpty() && !(flags & VIFF_DONTDELETEOLD)) {
        const QString oldHost = HostOrEmpty(Joined(curDir, destFileName));
        // Canonical paths show when curDir and destDir are one directory under two spellings or
        // through a link; removing the "old" copy would then delete the file just installed.
        if (!oldHost.isEmpty()
            && QFileInfo(oldHost).canonicalFilePath() != QFileInfo(targetHost).canonicalFilePath()
            && QFileInfo::exists(oldHost) && !QFile::remove(oldHost))
            result |= VIF_CANNOTDELETECUR;
    }
    // No temporary copy is ever left, so the buffer's size is never short.
    (void)tmpFileLength;
    return result;
}

} // namespace os
