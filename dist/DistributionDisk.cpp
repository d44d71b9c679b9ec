/*
 * Builds the distribution disk in a staging folder beside the target and swaps it in at the end.
 * DiskBuilder puts the files in place and records their names in the order they were added, and
 * the list written last is made from that record. The sample tables come from their own builder,
 * which is given the folder and returns the names to record. A failure before the swap leaves the
 * earlier disk untouched.
 */
#include "DistributionDisk.h"

#include "ChurchPicture.h"
#include "DiskFiles.h"
#include "HelpContents.h"
#include "SampleChurch.h"
#include "SampleTables.h"

#include "rtl/Exceptions.h"
#include "rtl/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace dist {
namespace {

class DiskBuilder {
public:
    explicit DiskBuilder(QString dir) : m_dir(std::move(dir)) {}

    void Add(const QString& name, const QByteArray& bytes)
    {
        // The name is recorded only after the write has returned, so a write that raises adds
        // nothing to the list.
        rtl::WriteFileBytes(PathOf(name), name, bytes);
        m_names.append(name);
    }

    // Copied, not read whole: a program built with debugging information is large.
    void AddProgram(const QString& programPath)
    {
        const QString target = PathOf(ProgramFileName);
        if (!QFileInfo(programPath).isFile())
            throw rtl::EInOutError(QStringLiteral("Cannot open file %1").arg(programPath));
        const auto runnable = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                              | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                              | QFileDevice::ExeGroup | QFileDevice::ReadOther
                              | QFileDevice::ExeOther;
        // QFile::copy refuses to overwrite, which is fine in a freshly emptied staging folder. The
        // permissions are set outright, so the copy can be run whatever bits the source had.
        if (!QFile::copy(programPath, target) || !QFile::setPermissions(target, runnable))
            throw rtl::EInOutError(QStringLiteral("Cannot create file %1").arg(target));
        m_names.append(ProgramFileName);
    }

    // For files that something else puts in the folder: only the names are recorded.
    void Listed(const QStringList& names) { m_names.append(names); }
    void WriteFileList()
    {
        // Has to come after the last Add, or later names would be missing. The list does not name
        // itself.
        rtl::WriteFileBytes(PathOf(FileListName), FileListName, CrLfLines(m_names));
    }

    QString PathOf(const QString& name) const { return m_dir + QLatin1Char('/') + name; }
    const QString& Dir() const { return m_dir; }

private:
    QString m_dir;
    QStringList m_names;
};

// Only an earlier disk, an empty folder or a stale build folder may be replaced.
bool MayReplace(const QString& dir)
{
    const QDir folder(dir);
    // Hidden and system entries count too, so a folder holding nothing but dot files is not taken
    // for empty.
    const QStringList entries =
        folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    return entries.isEmpty() || folder.exists(FileListName)
           || folder.exists(QStringLiteral("CMakeFiles"));
}

void RemoveFolder(const QString& dir)
{
    // A folder that does not exist is no error, as on the very first build.
    if (QFileInfo::exists(dir) && !QDir(dir).removeRecursively())
        throw rtl::EInOutError(QStringLiteral("Cannot remove %1").arg(dir));
}

} // namespace

void WriteDistributionDisk(const QString& hostDir, const QString& programPath)
{
    // Without a trailing slash, "/out/disk/" is staged in "/out/disk.new" beside the target, not
    // in a folder inside it.
    const QString target = QDir::cleanPath(QFileInfo(hostDir).absoluteFilePath());
    if (QFileInfo(target).exists() && (!QFileInfo(target).isDir() || !MayReplace(target)))
        throw rtl::EInOutError(
            QStringLiteral("%1 is not a distribution disk; it is left as it is").arg(target));

    const QString staging = target + QStringLiteral(".new");
    // What a broken-off run left behind must not end up on the new disk.
    RemoveFolder(staging);
    if (!QDir().mkpath(staging))
        throw rtl::EInOutError(QStringLiteral("Cannot create file %1").arg(staging));

    const SampleChurch church = MakeSampleChurch();
    DiskBuilder disk(staging);
    // The program first and the church file last: an installation that stops half-way has no
    // church file yet, so ./run knows to install again.
    if (!programPath.isEmpty())
        disk.AddProgram(programPath);
    disk.Add(QStringLiteral("VESTRIO.HLP"), VestrioHelp().ToBytes());
    disk.Add(QStringLiteral("CHURCH.BMP"), ChurchPictureBmp());
    disk.Listed(BuildSampleTables(staging, church));
    for (const SampleSermon& sermon : church.Sermons) {
        disk.Add(SermonFileName(sermon, QStringLiteral("out")), OutlineFileBytes(sermon));
        disk.Add(SermonFileName(sermon, QStringLiteral("txt")), SermonTextBytes(sermon));
    }
    disk.Add(QStringLiteral("SAMPLE.VTR"), CrLfLines(ChurchFileLines(church)));
    disk.WriteFileList();

    // A rename does not replace a folder that holds files, so the old disk has to go first, and
    // goes only once the new one is complete.
    RemoveFolder(target);
    if (!QDir().rename(staging, target))
        throw rtl::EInOutError(QStringLiteral("Cannot create file %1").arg(target));
}

} // namespace dist
