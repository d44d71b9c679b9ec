/*
 * Turns file bytes into text and back, and cuts text at line ends. DecodeText tries UTF-8 strictly
 * and hands the same bytes to DecodeCp1252 when that fails. The table Cp1252High serves both
 * directions: decoding indexes it, encoding searches it. It is constant and the functions keep no
 * other state, so they can be called in any order.
 */
#include "rtl/TextCodec.h"

#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <iterator>

namespace rtl {
namespace {

// Windows-1252 at 0x80..0x9F; the five unassigned codes keep their C1 control values, as
// Windows itself maps them.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

QString DecodeCp1252(const QByteArray& bytes)
{
    // One byte gives exactly one UTF-16 unit, so the size is final and the loop fills every
    // position left uninitialized here.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        *out++ = QChar(b >= 0x80 && b < 0xA0 ? Cp1252High[b - 0x80] : char16_t(b));
    }
    return text;
}

QString DecodeText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    // One invalid byte anywhere sends the whole input here, so valid UTF-8 sequences in it are
    // read byte by byte too: C3 A9 then becomes two characters.
    return DecodeCp1252(bytes);
}

bool IsValidUtf8(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    // decode() converts only when its result is taken.
    const QString text = utf8.decode(bytes);
    return !utf8.hasError();
}

QByteArray EncodeCp1252(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // In these two ranges the code page and Unicode share the same numbers.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            bytes += char(u);
            continue;
        }
        // The position found gives the byte: 0x2122 is at index 25, so it becomes 0x99. The loop
        // sees UTF-16 units, so a surrogate pair yields two question marks.
        const auto* found = std::find(std::begin(Cp1252High), std::end(Cp1252High), u);
        bytes +=
            found == std::end(Cp1252High) ? '?' : char(0x80 + (found - std::begin(Cp1252High)));
    }
    return bytes;
}

QByteArray TextPart(const QByteArray& bytes, bool ctrlZEnds)
{
    qsizetype end = bytes.indexOf('\0');
    if (end < 0)
        end = bytes.size();
    if (ctrlZEnds) {
        // Searches only before the NUL, so a Ctrl-Z behind it has no effect.
        const qsizetype ctrlZ = bytes.left(end).indexOf('\x1A');
        if (ctrlZ >= 0)
            end = ctrlZ;
    }
    return bytes.left(end);
}

QString WithCrLfLineEnds(const QString& text)
{
    QString result;
    result.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            result += QStringLiteral("\r\n");
            // Skips the LF of a pair, so text that already has CR LF comes out unchanged.
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else if (c == u'\n') {
            result += QStringLiteral("\r\n");
        } else {
            result += c;
        }
    }
    return result;
}

QStringList SplitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // Only text behind the last line end is left: "a\n\nb" gives "a", "" and "b", while an empty
    // text gives no lines.
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

} // namespace rtl
