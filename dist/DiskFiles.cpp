/*
 * Turns the sample church and its sermons into the lines and bytes that the disk builder stores.
 * Nothing here keeps state or touches a file, and text leaves as UTF-8.
 */
#include "DiskFiles.h"

namespace dist {

QStringList ChurchFileLines(const SampleChurch& church)
{
    return {
        QStringLiteral("DBNames"),
        QStringLiteral("SAMPLE1"),
        QStringLiteral("sample2"),
        QStringLiteral("sample3.DB"),
        QStringLiteral("sample4.DB"),
        QStringLiteral("c:\\vestrio\\church.bmp"),
        church.Name,
        church.Address1,
        church.Address2,
        church.CityStateZip,
        QStringLiteral("sample5.DB"),
        QStringLiteral("SAMPLE6.DB"),
        QStringLiteral("SAMPLE7.DB"),
        QStringLiteral("vestri8"),
        QStringLiteral("vestri9"),
    };
}

QByteArray CrLfLines(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

QByteArray OutlineFileBytes(const SampleSermon& sermon)
{
    QStringList lines;
    // Level 1 gets no tab and level 3 gets two, so the depth in the file is always one less than
    // Level.
    for (const SampleOutlineItem& item : sermon.OutlineItems)
        lines.append(QString(item.Level - 1, QLatin1Char('\t')) + item.Text);
    return CrLfLines(lines);
}

QByteArray SermonTextBytes(const SampleSermon& sermon)
{
    return sermon.Text.toUtf8();
}

QString SermonFileName(const SampleSermon& sermon, const QString& extension)
{
    // "psalm23" with "out" gives "PSALM23.OUT"; nothing is shortened, so Outline itself must fit
    // in eight characters.
    return sermon.Outline.toUpper() + QLatin1Char('.') + extension.toUpper();
}

} // namespace dist
