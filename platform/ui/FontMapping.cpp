/*
 * Chooses an installed font family for a Windows face name. Names are folded first, then looked up
 * in a fixed table; those not found there are tried as installed families, and the pitch decides
 * last.
 */
#include "ui/FontMapping.h"

#include <QFontDatabase>
#include <QHash>

namespace ui {

namespace {

// Drops white space and case, so "MS Sans Serif" becomes "mssansserif". Keys in KnownFaces must be
// written in this form, or no lookup finds them.
QString Folded(const QString& name)
{
    QString folded;
    for (const QChar c : name)
        if (!c.isSpace())
            folded.append(c.toLower());
    return folded;
}

const QHash<QString, QString>& KnownFaces()
{
    // Built once at the first call; HostFontFamily relies on getting the same hash each time when
    // it compares an iterator with constEnd().
    static const QHash<QString, QString> faces = {
        {QStringLiteral("mssansserif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("system"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("helvetica"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("newzurica"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("smallfonts"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("quicktypecondensed"), QStringLiteral("Liberation Sans Narrow")},
        {QStringLiteral("arialnarrow"), QStringLiteral("Liberation Sans Narrow")},
        {QStringLiteral("couriernew"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("courier"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("quicktypemono"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("fixedsys"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("terminal"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("timesnewroman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("msserif"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("times"), QStringLiteral("Liberation Serif")},
    };
    return faces;
}

} // namespace

QString HostFontFamily(const QString& windowsName, TFontPitch pitch)
{
    // The table comes before the installed families, so "Arial" gives Liberation Sans even where
    // Arial is installed.
    const auto found = KnownFaces().constFind(Folded(windowsName));
    if (found != KnownFaces().constEnd())
        return found.value();
    // A face chosen in the font dialog is an installed family already.
    if (!windowsName.isEmpty() && QFontDatabase::hasFamily(windowsName))
        return windowsName;
    // An empty name also ends here; any pitch but fpFixed gives the proportional face.
    return pitch == fpFixed ? QStringLiteral("Liberation Mono") : QStringLiteral("Liberation Sans");
}

bool FaceIsBold(const QString& windowsName)
{
    return Folded(windowsName) == QLatin1String("system");
}

} // namespace ui
