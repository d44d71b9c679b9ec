/*
 * Turns the [intl] section of WIN.INI into the formats for dates, numbers and currency, and keeps
 * the last result. IntlFormatsFrom does the conversion from a profile, with the defaults of
 * rtl::IntlFormats for what is not set. CurrentIntlFormats finds the file, compares its stamp with
 * the cached one and converts again only when they differ. An unmapped drive or unreadable file
 * leads to default formats, not to an exception.
 */
#include "os/IntlSettings.h"

#include "os/DosPath.h"
#include "os/TIniFile.h"
#include "rtl/Exceptions.h"
#include "rtl/TextCodec.h"
#include "rtl/TextFile.h"

#include <QFile>

#include <sys/stat.h>

namespace os {
namespace {

const QString Intl = QStringLiteral("intl");

// A missing key reads as an empty string, which fails the conversion and so gives the default.
// With a range of 0 to 9, "12" gives the default too; values are not clamped.
int ReadInt(const ProfileText& profile, const QString& key, int defaultValue, int low, int high)
{
    bool ok = false;
    const int value = profile.Read(Intl, key, QString()).toInt(&ok);
    return ok && value >= low && value <= high ? value : defaultValue;
}

// What tells one version of the file from another: a write replaces the file (a new inode),
// an edit in place changes its size or times.
struct FileStamp {
    QString hostPath;
    bool present = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    // A missing file, or something that is no regular file, leaves present false and the other
    // fields zero, so two such stamps of one path are equal.
    static FileStamp Of(const QString& hostPath)
    {
        FileStamp stamp;
        stamp.hostPath = hostPath;
        struct stat st {};
        if (::stat(QFile::encodeName(hostPath).constData(), &st) == 0 && S_ISREG(st.st_mode)) {
            stamp.present = true;
            stamp.device = st.st_dev;
            stamp.inode = st.st_ino;
            stamp.size = st.st_size;
            stamp.modified = st.st_mtim;
            stamp.changed = st.st_ctim;
        }
        return stamp;
    }

    bool operator==(const FileStamp& o) const
    {
        const auto same = [](const timespec& a, const timespec& b) {
            return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
        };
        return hostPath == o.hostPath && present == o.present && device == o.device
               && inode == o.inode && size == o.size && same(modified, o.modified)
               && same(changed, o.changed);
    }
};

struct CachedFormats {
    bool valid = false;
    // The home the formats were read under. ResetDosWorld can change it while the old file still
    // exists unchanged, which the stamp alone would not show.
    QString home;
    FileStamp stamp;
    rtl::IntlFormats formats;
};

} // namespace

rtl::IntlFormats IntlFormatsFrom(const ProfileText& profile)
{
    rtl::IntlFormats f;
    f.DateSeparator = profile.Read(Intl, QStringLiteral("sDate"), f.DateSeparator);
    // An empty sShortDate counts as not set, and the order then comes from iDate.
    const QString shortDate = profile.Read(Intl, QStringLiteral("sShortDate"), QString());
    if (!shortDate.isEmpty()) {
        f.ShortDateFormat = shortDate;
    } else {
        // "/" in a format stands for sDate.
        switch (ReadInt(profile, QStringLiteral("iDate"), 0, 0, 2)) {
        // With iDate=1 and sDate=- the seventh of March 1996 is shown as 7-3-96.
        case 1:
            f.ShortDateFormat = QStringLiteral("d/M/yy");
            break;
        case 2:
            f.ShortDateFormat = QStringLiteral("yy/M/d");
            break;
        // Reached for 0 and also for a missing or out-of-range iDate, which ReadInt has turned
        // into 0.
        default:
            f.ShortDateFormat = QStringLiteral("M/d/yy");
            break;
        }
    }
    f.CurrencyString = profile.Read(Intl, QStringLiteral("sCurrency"), f.CurrencyString);
    f.CurrencyFormat = ReadInt(profile, QStringLiteral("iCurrency"), f.CurrencyFormat, 0, 3);
    f.NegCurrFormat = ReadInt(profile, QStringLiteral("iNegCurr"), f.NegCurrFormat, 0, 15);
    f.CurrencyDigits = ReadInt(profile, QStringLiteral("iCurrDigits"), f.CurrencyDigits, 0, 9);
    f.ThousandSeparator = profile.Read(Intl, QStringLiteral("sThousand"), f.ThousandSeparator);
    f.DecimalSeparator = profile.Read(Intl, QStringLiteral("sDecimal"), f.DecimalSeparator);
    return f;
}

rtl::IntlFormats CurrentIntlFormats()
{
    static CachedFormats cache;
    // Formats are read for every date and amount shown; finding WIN.INI by name searches
    // directories, so the file found last is checked first.
    if (cache.valid && cache.stamp.present && cache.home == VestrioHome()
        && FileStamp::Of(cache.stamp.hostPath) == cache.stamp)
        return cache.formats;
    QString host;
    try {
        host = HostPathOf(TIniFile(QStringLiteral("WIN.INI")).DosPath());
    } catch (const rtl::Exception&) {
        // The cache is left alone, so the next call looks for the file again.
        return rtl::IntlFormats();
    }
    // Taken before the file is read: if it changes in between, the cached stamp is the older one
    // and the next call reads again.
    const FileStamp stamp = FileStamp::Of(host);
    // Serves the case of no WIN.INI, which the quick check above passes over because it wants a
    // file that is present.
    if (cache.valid && stamp == cache.stamp)
        return cache.formats;

    ProfileText profile;
    if (stamp.present) {
        try {
            // When reading fails the profile stays empty and the defaults are cached under this
            // stamp. A change of permissions alters the file's change time, so the file is then
            // tried again.
            profile = ProfileText(rtl::DecodeText(rtl::ReadFileBytes(host, host)));
        } catch (const rtl::EInOutError&) {
        }
    }
    cache = {true, VestrioHome(), stamp, IntlFormatsFrom(profile)};
    return cache.formats;
}

} // namespace os
