/*
 * Translates DOS paths to host paths and back, against one process-wide record of the home folder,
 * the current drive and the drives' current directories. Parse turns text into a drive and a list
 * of components without looking up the path on disk. DosForm prints that list, while Resolve walks
 * it down from the drive's folder to find the names on disk. DosPathOf goes the other way,
 * comparing a canonical host path with the drives' roots. World() fills the record on first use,
 * which may create folders.
 */
#include "os/DosPath.h"

#include "rtl/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <array>

namespace os {
namespace {

constexpr int DriveCount = 26;

// What the program itself keeps of the DOS world: the home, the current drive and each
// drive's current directory (as components under its root).
struct DosWorld {
    bool ready = false;
    QString home;
    int currentDrive = 2; // C:
    // Indexed by drive, 0 for A:. An empty list means the drive's root.
    std::array<QStringList, DriveCount> currentDirs;
};

// Gives the record without setting it up. ResetDosWorld has to use this one: through World() it
// would call itself without end, as ready is still false at that point.
DosWorld& RawWorld()
{
    static DosWorld world;
    return world;
}

// The world, set up from the environment on first use.
DosWorld& World()
{
    DosWorld& world = RawWorld();
    if (!world.ready)
        ResetDosWorld();
    return world;
}

// Position of a drive letter in either case ('c' gives 2), or -1 for a character that is no drive
// letter.
int DriveIndex(QChar letter)
{
    const char16_t c = QChar(letter).toUpper().unicode();
    return (c >= u'A' && c <= u'Z') ? int(c - u'A') : -1;
}

QChar DriveLetter(int index)
{
    return QChar(char16_t(u'A' + index));
}

bool IsSeparator(QChar c)
{
    return c == u'\\' || c == u'/';
}

struct ParsedPath {
    int drive = -1;
    QStringList parts; // below the drive's root, "." and ".." resolved
    bool trailingSeparator = false;
};

// Adds the components of text to parts, which may already hold a current directory: "..\b" added
// to [x, a] gives [x, b]. Empty components vanish, so doubled separators count as one.
void AppendComponents(QStringList& parts, QStringView text)
{
    qsizetype start = 0;
    // Runs one step past the end so that the last component, which has no separator behind it, is
    // added too.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !IsSeparator(text[i]))
            continue;
        const QStringView part = text.mid(start, i - start);
        start = i + 1;
        if (part.isEmpty() || part == u".")
            continue;
        if (part == u"..") {
            // As in DOS: ".." at a drive's root stays at the root.
            if (!parts.isEmpty())
                parts.removeLast();
            continue;
        }
        parts.append(part.toString());
    }
}

// Splits a path and makes it absolute. With C:\vestrio current, "sample.vtr" gives drive 2 and
// [vestrio, sample.vtr], while "\sample.vtr" gives [sample.vtr] alone.
ParsedPath Parse(const QString& dosPath)
{
    DosWorld& world = World();
    ParsedPath result;
    QStringView rest(dosPath);
    // Only a letter before the colon names a drive; "1:x" is taken as a name on the current drive.
    if (rest.size() >= 2 && rest[1] == u':' && DriveIndex(rest[0]) >= 0) {
        result.drive = DriveIndex(rest[0]);
        rest = rest.mid(2);
    } else {
        result.drive = world.currentDrive;
    }
    // "D:x" and a bare "D:" start from D's own current directory, whichever drive is current; only
    // a leading separator starts at the root.
    if (rest.isEmpty() || !IsSeparator(rest[0]))
        result.parts = world.currentDirs[result.drive];
    AppendComponents(result.parts, rest);
    // Not set at a root, because DosForm writes the root's backslash itself and would otherwise
    // double it.
    result.trailingSeparator =
        !rest.isEmpty() && IsSeparator(rest.back()) && !result.parts.isEmpty();
    return result;
}

QString DosForm(const ParsedPath& path)
{
    QString text =
        QString(DriveLetter(path.drive)) + QStringLiteral(":\\") + path.parts.join(u'\\');
    if (path.trailingSeparator)
        text += u'\\';
    return text;
}

// The drive's folder: drives/<letter> in lower case, or in upper case when only that exists.
QString DriveFolder(const DosWorld& world, int drive)
{
    const QString base = world.home + QStringLiteral("/drives/");
    const QString lower = base + DriveLetter(drive).toLower();
    if (QFileInfo(lower).isDir())
        return lower;
    const QString upper = base + DriveLetter(drive);
    if (QFileInfo(upper).isDir())
        return upper;
    return {};
}

// The root with links resolved, so that DosPathOf can compare it with canonical paths; a drive z
// linked to / gives "/". Empty when the drive is not mapped.
QString DriveRoot(const DosWorld& world, int drive)
{
    const QString folder = DriveFolder(world, drive);
    return folder.isEmpty() ? QString() : QFileInfo(folder).canonicalFilePath();
}

// The entry of dir named like name: the exact name when it exists, else the first one (in
// sorted order) that matches without regard to case, else empty.
QString FindEntry(const QString& dir, const QString& name)
{
    // Where the host tells case apart, "Readme" and "README" may both exist, so the exact spelling
    // goes first. The sorted list below keeps the choice among the others the same from call to
    // call.
    if (QFileInfo::exists(dir + u'/' + name))
        return name;
    const QStringList entries = QDir(dir).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

struct HostResolution {
    QString hostPath;
    QStringList actualParts; // components with their names on disk where they exist
};

// Builds the host path one component at a time. "C:\WINDOWS\New.txt" becomes
// <root>/windows/New.txt when only the folder windows exists. The path need not exist, but its
// drive must be mapped.
HostResolution Resolve(const ParsedPath& path)
{
    const DosWorld& world = World();
    const QString root = DriveRoot(world, path.drive);
    if (root.isEmpty()) {
        throw rtl::EInOutError(QStringLiteral("Drive %1: is not available (no folder %2/drives/%3)")
                                   .arg(DriveLetter(path.drive))
                                   .arg(world.home)
                                   .arg(DriveLetter(path.drive).toLower()));
    }
    HostResolution result;
    QString host = root;
    // Cleared at the first component that is not on disk: nothing can exist below it, so the rest
    // is taken as written without reading directories.
    bool searching = true;
    for (const QString& part : path.parts) {
        if (part.contains(QChar(u'\0')))
            throw rtl::EInOutError(QStringLiteral("Invalid file name %1").arg(DosForm(path)));
        QString actual = part;
        if (searching) {
            const QString found = FindEntry(host, part);
            if (found.isEmpty())
                searching = false;
            else
                actual = found;
        }
        // The root may be "/" itself, which already ends in the separator.
        if (!host.endsWith(u'/'))
            host += u'/';
        host += actual;
        result.actualParts.append(actual);
    }
    result.hostPath = host;
    return result;
}

} // namespace

void ResetDosWorld()
{
    DosWorld& world = RawWorld();
    QString home = qEnvironmentVariable("VESTRIO_HOME");
    if (home.isEmpty()) {
        QString data = qEnvironmentVariable("XDG_DATA_HOME");
        if (data.isEmpty())
            data = QDir::homePath() + QStringLiteral("/.local/share");
        home = data + QStringLiteral("/vestrio");
    }
    // A relative home is made absolute here, so a later change of the process's working directory
    // does not move it.
    world.home = QDir::cleanPath(QDir(home).absolutePath());

    const QString drives = world.home + QStringLiteral("/drives");
    // The layout is made only when there is no drives folder at all; an existing one is left as it
    // is, even without c or z.
    if (!QFileInfo::exists(drives)) {
        QDir().mkpath(drives + QStringLiteral("/c/windows"));
        QDir().mkpath(drives + QStringLiteral("/c/temp"));
        QFile::link(QStringLiteral("/"), drives + QStringLiteral("/z"));
    }
    world.currentDrive = 2;
    for (QStringList& dir : world.currentDirs)
        dir.clear();
    // Set last, when the fields World() hands out are filled.
    world.ready = true;
}

QString VestrioHome()
{
    return World().home;
}

QString ExpandDosPath(const QString& dosPath)
{
    return DosForm(Parse(dosPath));
}

QString JoinDosPath(const QString& directory, const QString& name)
{
    if (directory.isEmpty())
        return name;
    if (directory.endsWith(u'\\') || directory.endsWith(u'/'))
        return directory + name;
    return directory + u'\\' + name;
}

QString HostPathOf(const QString& dosPath)
{
    return Resolve(Parse(dosPath)).hostPath;
}

// Works for files that do not exist yet. If only temp exists in <C: root>/temp/new/x.txt, the loop
// moves "/new/x.txt" to tail, temp is made canonical, and the result is C:\temp\new\x.txt.
QString DosPathOf(const QString& hostPath)
{
    const DosWorld& world = World();
    // Canonical form of the longest existing part, the rest as given.
    QString path = QDir::cleanPath(QFileInfo(hostPath).absoluteFilePath());
    QString tail;
    while (!QFileInfo::exists(path) && path != u"/") {
        const qsizetype cut = path.lastIndexOf(u'/');
        tail = path.mid(cut) + tail;
        path = cut > 0 ? path.left(cut) : QStringLiteral("/");
    }
    path = QFileInfo(path).canonicalFilePath();
    if (path.isEmpty())
        return {};
    path = QDir::cleanPath(path + tail);

    int best = -1;
    qsizetype bestLength = -1;
    for (int drive = 0; drive < DriveCount; ++drive) {
        const QString root = DriveRoot(world, drive);
        if (root.isEmpty())
            continue;
        // The added slash keeps a root /d/c from claiming /d/c2/file. The root "/" is tested apart
        // because it would become "//".
        const bool holds = root == u"/" || path == root || path.startsWith(root + u'/');
        // The longest root wins, so a drive's own folder is preferred to Z: at "/". Between equal
        // roots the earlier letter stays.
        if (holds && root.size() > bestLength) {
            best = drive;
            bestLength = root.size();
        }
    }
    if (best < 0)
        return {};
    // Drops the root and the slash after it; for the root "/" these are the same single character.
    // A path equal to the root leaves an empty string and gives "C:\".
    QString below = bestLength == 1 ? path.mid(1) : path.mid(bestLength + 1);
    below.replace(u'/', u'\\');
    return QString(DriveLetter(best)) + QStringLiteral(":\\") + below;
}

QChar CurrentDrive()
{
    return DriveLetter(World().currentDrive);
}

// Raises for a character that is no drive letter, but not for an unmapped drive, whose directory
// is reported as the root.
QString CurrentDirectoryOf(QChar drive)
{
    const int index = DriveIndex(drive);
    if (index < 0)
        throw rtl::EInOutError(QStringLiteral("Invalid drive %1").arg(drive));
    ParsedPath path;
    path.drive = index;
    path.parts = World().currentDirs[index];
    return DosForm(path);
}

bool IsDriveMapped(QChar drive)
{
    const int index = DriveIndex(drive);
    return index >= 0 && !DriveRoot(World(), index).isEmpty();
}

QString MappedDrives()
{
    QString letters;
    for (int drive = 0; drive < DriveCount; ++drive) {
        if (IsDriveMapped(DriveLetter(drive)))
            letters += DriveLetter(drive);
    }
    return letters;
}

namespace detail {

// Resolve raises for an unmapped drive before anything is stored, so a failure leaves the old
// directory and drive in place. It accepts missing components, so the caller must have checked
// that the directory exists.
void SetCurrentDirectory(const QString& fullDosPath)
{
    ParsedPath path = Parse(fullDosPath);
    const HostResolution resolved = Resolve(path);
    DosWorld& world = World();
    world.currentDirs[path.drive] = resolved.actualParts;
    world.currentDrive = path.drive;
}

} // namespace detail

} // namespace os
