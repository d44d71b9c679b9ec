/*
 * Checks the printf-like FormatText and a few small text helpers. The tables pair a format with
 * its argument and either the exact result or the EConvertError it must raise. Unlike C's printf,
 * a form that does not match its argument is an error with a defined message.
 */
#include "rtl/Exceptions.h"
#include "rtl/FormatText.h"
#include "rtl/TextHelpers.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace rtl;

TEST(FormatText, FlagsWidthAndPrecisionShapeEachField)
{
    struct Case {
        const char* format;
        FormatArgument argument;
        const char* expected;
    };
    // Precision cuts text before the width pads it, so "%-5.2s" turns "abc" into "ab" and three
    // blanks. For integers it is a least number of digits, sign not counted: -42 under "%.4d" is
    // -0042. Width does count the sign.
    const Case cases[] = {
        {"[%s]", "abc", "[abc]"},       {"[%5s]", "abc", "[  abc]"},
        {"[%-5s]", "abc", "[abc  ]"},   {"[%.2s]", "abc", "[ab]"},
        {"[%-5.2s]", "abc", "[ab   ]"}, {"[%2s]", "abcdef", "[abcdef]"}, // a width never cuts
        {"[%-3.3s]", "", "[   ]"},      {"[%d]", 42, "[42]"},
        {"[%5d]", -42, "[  -42]"},      {"[%-5d]", 42, "[42   ]"},
        {"[%.4d]", -42, "[-0042]"},     {"[%d]", -2147483647LL - 1, "[-2147483648]"},
        {"100%%", "", "100%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        // "%%" takes no argument, so the one in this case is only a filler and is not passed.
        if (QString(c.format).contains("%%")) {
            EXPECT_EQ(FormatText(c.format, {}), c.expected);
        } else {
            EXPECT_EQ(FormatText(c.format, {c.argument}), c.expected);
        }
    }
}

TEST(FormatText, ThePhoneListLineIsExactly79Characters)
{
    const QString line = FormatText("%-16.16s %-24.24s %-24.24s %-12.12s",
                                    {"Anderson-Whitfield-Long", "1234 Very Long Street Name Avenue",
                                     "Springfield", "555-1234"});
    // 16 + 24 + 24 + 12 is 76, plus three blanks between the columns. Equal width and precision
    // make each column exact, whether its text is too long or empty.
    EXPECT_EQ(line.size(), 79);
    EXPECT_EQ(line,
              "Anderson-Whitfie 1234 Very Long Street Na Springfield              555-1234    ");
    EXPECT_EQ(FormatText("%-16.16s %-24.24s %-24.24s %-12.12s", {"", "", "", ""}).size(), 79);
}

TEST(FormatText, AFormThatDoesNotFitItsArgumentIsAConvertError)
{
    struct Case {
        const char* format;
        std::initializer_list<FormatArgument> arguments;
    };
    // In order: text for a number, a number for text, too few arguments, an unknown letter, and
    // two formats that end before their letter.
    const Case cases[] = {
        {"%d", {"text"}}, {"%s", {5}}, {"%s %s", {"one"}}, {"%x", {5}}, {"%", {5}}, {"%-", {"a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        try {
            FormatText(c.format, c.arguments);
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& e) {
            EXPECT_EQ(
                e.Message(),
                QStringLiteral("Format '%1' invalid or incompatible with argument").arg(c.format));
        }
    }
}

TEST(TextHelpers, OnlyAToZChangeCase)
{
    // The backquote and the brace are the direct neighbours of a and z in ASCII, so they catch a
    // range that is one too wide.
    const QString from = QString::fromUtf8("az AZ09éßü-{`");
    const QString to = QString::fromUtf8("AZ AZ09éßü-{`");
    for (qsizetype i = 0; i < from.size(); ++i)
        EXPECT_EQ(UpperCaseChar(from[i]), to[i]) << i;
}

TEST(TextHelpers, IntegersAreDecimalWithAMinusSign)
{
    EXPECT_EQ(IntegerToText(0), "0");
    EXPECT_EQ(IntegerToText(-3), "-3");
    EXPECT_EQ(IntegerToText(1234567), "1234567");
}

TEST(TextHelpers, ACStringCopyKeepsTheFirstCharacters)
{
    // The limit counts characters kept: "VESTRIO.EXE_" is exactly 12. A null character ends the
    // text earlier, as in the last case.
    EXPECT_EQ(CopyToCStringLimited("VESTRIO.EXE_and_more", 12), "VESTRIO.EXE_");
    EXPECT_EQ(CopyToCStringLimited("short", 12), "short");
    EXPECT_EQ(CopyToCStringLimited(QString("ab") + QChar(0) + "cd", 12), "ab");
}
