#include "os/TIniFile.h"

#include "os/DosPath.h"
#include "os/ProfileText.h"
#include "rtl/Exceptions.h"
#include "rtl/TextCodec.h"
#include "rtl/TextFile.h"

namespace os {
namespace {

bool HasDirectoryPart(const QString& name)
{
    return name.contains(u'\\') || name.contains(u'/') || (name.size() >= 2 && name[1] == u':');
}

// The profile's text; an empty profile when the file is missing or cannot be read, as the
// profile functions then give every default.
ProfileText ReadProfile(const QString& dosPath)
{
    try {
        return ProfileText::FromBytes(rtl::ReadFileBytes(HostPathOf(dosPath), dosPath));
    } catch (const rtl::EInOutError&) {
        return ProfileText();
    }
}

QString ProfileDosPath(const QString& fileName)
{
    if (HasDirectoryPart(fileName))
        return ExpandDosPath(fileName);
    // A new WIN.INI is made as win.ini, the name the host's tools expect.
    if (fileName.compare(QStringLiteral("WIN.INI"), Qt::CaseInsensitive) == 0)
        return WindowsDirectory + QStringLiteral("\\win.ini");
    return WindowsDirectory + u'\\' + fileName;
}

} // namespace

TIniFile::TIniFile(const QString& fileName)
    : m_fileName(fileName), m_dosPath(ProfileDosPath(fileName))
{
}

QString TIniFile::ReadString(const QString& section, const QString& key,
                             const QString& defaultValue) const
{
    return ReadProfile(m_dosPath).Read(section, key, defaultValue);
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    const auto fail = [this] {
        return rtl::EIniFileError(QStringLiteral("Unable to write to %1").arg(m_fileName));
    };
    QString host;
    try {
        host = HostPathOf(m_dosPath);
    } catch (const rtl::EInOutError&) {
        throw fail();
    }
    ProfileText profile;
    if (rtl::FileSizeOf(host) >= 0) {
        try {
            profile = ProfileText::FromBytes(rtl::ReadFileBytes(host, m_fileName));
        } catch (const rtl::EInOutError&) {
            // A file that is there but cannot be read would be lost by a write.
            throw fail();
        }
    }
    // Only the line written changes; a value already there leaves the file as it is.
    if (!profile.Write(section, key, value) && rtl::FileSizeOf(host) >= 0)
        return;
    if (!rtl::ReplaceFileContents(host, profile.Bytes()))
        throw fail();
}

} // namespace os
