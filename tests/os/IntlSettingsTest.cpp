/*
 * Checks how the [intl] section of a profile becomes the date, currency and number formats.
 * IntlFormatsFrom works on profile text in memory, while CurrentIntlFormats takes WIN.INI from the
 * current home, so tests of the latter create a TempHome first and then write through TIniFile.
 */
#include "os/IntlSettings.h"
#include "os/TIniFile.h"
#include "support/QtPrinters.h"
#include "support/TempHome.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace os;

TEST(IntlSettings, MissingSettingsAreWindowsDefaults)
{
    const testsupport::TempHome home;
    EXPECT_EQ(CurrentIntlFormats(), rtl::IntlFormats());
    // A value out of range or not a number counts as missing: 7, x and -1 each leave their default
    // in place, so the digits stay at 2.
    const rtl::IntlFormats f =
        IntlFormatsFrom(ProfileText("[intl]\niCurrency=7\niNegCurr=x\niCurrDigits=-1\n"));
    EXPECT_EQ(f, rtl::IntlFormats());
    EXPECT_EQ(f.ShortDateFormat, "M/d/yy");
    EXPECT_EQ(f.CurrencyString, "$");
    EXPECT_EQ(f.CurrencyDigits, 2);
}

TEST(IntlSettings, WinIniIntlSetsEveryFormat)
{
    const testsupport::TempHome home;
    TIniFile ini("WIN.INI");
    ini.WriteString("intl", "sShortDate", "dd.MM.yyyy");
    ini.WriteString("intl", "sDate", ".");
    ini.WriteString("intl", "sCurrency", "DM");
    ini.WriteString("intl", "iCurrency", "3");
    ini.WriteString("intl", "iNegCurr", "8");
    ini.WriteString("intl", "iCurrDigits", "0");
    ini.WriteString("intl", "sThousand", ".");
    ini.WriteString("intl", "sDecimal", ",");
    const rtl::IntlFormats f = CurrentIntlFormats();
    EXPECT_EQ(f.ShortDateFormat, "dd.MM.yyyy");
    EXPECT_EQ(f.DateSeparator, ".");
    EXPECT_EQ(f.CurrencyString, "DM");
    EXPECT_EQ(f.CurrencyFormat, 3);
    EXPECT_EQ(f.NegCurrFormat, 8);
    EXPECT_EQ(f.CurrencyDigits, 0);
    EXPECT_EQ(f.ThousandSeparator, ".");
    EXPECT_EQ(f.DecimalSeparator, ",");
}

TEST(IntlSettings, WithoutShortDateTheOrderComesFromIDate)
{
    struct Case {
        const char* iDate;
        const char* format;
    };
    // An unknown order such as 9 falls back to month first. The patterns keep their slashes even
    // though sDate is "-", because the separator is returned in a field of its own.
    const Case cases[] = {{"0", "M/d/yy"}, {"1", "d/M/yy"}, {"2", "yy/M/d"}, {"9", "M/d/yy"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.iDate);
        const auto f = IntlFormatsFrom(
            ProfileText(QStringLiteral("[intl]\niDate=%1\nsDate=-\n").arg(c.iDate)));
        EXPECT_EQ(f.ShortDateFormat, c.format);
        EXPECT_EQ(f.DateSeparator, "-");
    }
}

TEST(IntlSettings, AChangedWinIniIsReadAgain)
{
    const testsupport::TempHome home;
    TIniFile ini("WIN.INI");
    ini.WriteString("intl", "sCurrency", "DM");
    EXPECT_EQ(CurrentIntlFormats().CurrencyString, "DM");
    // Size and a time stamp in whole seconds would both look unchanged here, so they cannot be
    // what decides whether to read again.
    ini.WriteString("intl", "sCurrency", "FF"); // same size, same second
    EXPECT_EQ(CurrentIntlFormats().CurrencyString, "FF");
    // With the file gone the default must return, not the last value read.
    QFile::remove(home.DriveC() + "/windows/win.ini");
    EXPECT_EQ(CurrentIntlFormats().CurrencyString, "$");
    {
        const testsupport::TempHome other;
        EXPECT_EQ(CurrentIntlFormats().CurrencyString, "$");
    }
}
