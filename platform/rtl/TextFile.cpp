/*
 * Reads and replaces whole files by host path. Reading goes through FileSizeOf first, then reads
 * with a bound of its own; writing goes through ReplaceFileContents, whose false result
 * WriteFileBytes turns into an exception. The name parameter serves only the error messages.
 */
#include "rtl/TextFile.h"

#include "rtl/Exceptions.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace rtl {

qint64 FileSizeOf(const QString& hostPath)
{
    const QFileInfo info(hostPath);
    // An empty file gives 0, so -1 stays distinct from it.
    return info.isFile() ? info.size() : -1;
}

QByteArray ReadFileBytes(const QString& hostPath, const QString& name)
{
    // Only regular files: a device or a pipe under Z: could hang or never end.
    const qint64 size = FileSizeOf(hostPath);
    const auto tooLarge = [&name] {
        return EInOutError(QStringLiteral("Cannot open file %1: it is larger than %2 MB")
                               .arg(name)
                               .arg(FileReadLimit / (1024 * 1024)));
    };
    if (size > FileReadLimit)
        throw tooLarge();
    QFile file(hostPath);
    if (size < 0 || !file.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Cannot open file %1").arg(name));
    // Asks for one byte past the limit, so a file that grew after the size check is still refused
    // and never taken for a complete one.
    QByteArray bytes = file.read(FileReadLimit + 1);
    if (bytes.size() > FileReadLimit)
        throw tooLarge();
    if (file.error() != QFileDevice::NoError)
        throw EInOutError(QStringLiteral("Cannot open file %1").arg(name));
    return bytes;
}

bool ReplaceFileContents(const QString& hostPath, const QByteArray& bytes)
{
    if (QFileInfo(hostPath).isDir())
        return false;
    QSaveFile file(hostPath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        // After a short write, the target must keep its old content.
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void WriteFileBytes(const QString& hostPath, const QString& name, const QByteArray& bytes)
{
    if (!ReplaceFileContents(hostPath, bytes))
        throw EInOutError(QStringLiteral("Cannot create file %1").arg(name));
}

} // namespace rtl
