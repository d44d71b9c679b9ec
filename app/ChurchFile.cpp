/*
 * Turns a church file's path into the names its tables go by. SplitFileName gives the directory
 * and base name, BuiltTableName makes a table name from that base, and CheckBuiltTableName is
 * meant to see the result before anything is built. TableLine and TemplateLines describe the same
 * line layout and must change together.
 */
#include "ChurchFile.h"

#include "os/DosPath.h"
#include "rtl/Exceptions.h"
#include "rtl/ShortString.h"

namespace church {

int TableLine(int k)
{
    return k <= 4 ? k : k + 5;
}

// The position in the list is what counts: "Church Image File" must stay at index LinePicture, and
// "vestri5" at TableLine(5), which is 10.
QStringList TemplateLines()
{
    return {QStringLiteral("DBNames"),         QStringLiteral("vestri1"),
            QStringLiteral("vestri2"),         QStringLiteral("vestri3"),
            QStringLiteral("vestri4"),         QStringLiteral("Church Image File"),
            QStringLiteral("Church Name"),     QStringLiteral("Church Address1"),
            QStringLiteral("Church Address2"), QStringLiteral("Church City, State Zip"),
            QStringLiteral("vestri5"),         QStringLiteral("vestri6"),
            QStringLiteral("vestri7"),         QStringLiteral("vestri8"),
            QStringLiteral("vestri9")};
}

FileNameParts SplitFileName(const QString& fileName)
{
    QString path = fileName;
    qsizetype slash = path.lastIndexOf(u'\\');
    // No directory before the name (or only the root of the current drive): the current
    // directory of the drive is the church's.
    if (slash <= 0) {
        path = os::ExpandDosPath(path);
        slash = path.lastIndexOf(u'\\');
        if (slash < 0)
            return {QString(), rtl::ShortString(path)};
    }
    FileNameParts parts;
    parts.Dir = rtl::ShortString(path.left(slash));
    const QString name = path.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    // Only the last full stop ends the base, so "my.church.vtr" gives "my.church".
    parts.Base = rtl::ShortString(dot < 0 ? name : name.left(dot));
    return parts;
}

QString BuiltTableName(const QString& base, int k)
{
    return base.left(7) + QString::number(k);
}

void CheckBuiltTableName(const QString& churchFile, const QString& tableName)
{
    // Control characters read as "#1" and the like, so the message shows what is there.
    const auto visible = [](const QString& text) {
        QString shown;
        for (const QChar c : text)
            shown += c.unicode() < 0x20 || c.unicode() == 0x7F ? u'#' + QString::number(c.unicode())
                                                               : QString(c);
        return shown;
    };
    // Each code is listed once, so two TABs give a single "#9". Only the table name is searched: a
    // control character beyond the base's seventh character never reaches it and raises nothing.
    QStringList codes;
    for (const QChar c : tableName) {
        const QString code = u'#' + QString::number(c.unicode());
        if ((c.unicode() < 0x20 || c.unicode() == 0x7F) && !codes.contains(code))
            codes << code;
    }
    if (codes.isEmpty())
        return;
    throw rtl::EDatabaseError(
        QStringLiteral("Cannot build table %1 for church file %2: a table name cannot hold "
                       "control characters (%3 in the file's name)")
            .arg(visible(tableName), visible(churchFile), codes.join(QStringLiteral(", "))));
}

} // namespace church
