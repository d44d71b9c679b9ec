/*
 * Builds the result in one pass over the format: plain characters are copied, and each % form
 * takes the next argument in order. Flag, width, precision and type are read in that fixed
 * sequence, and a missing argument or one of the wrong kind raises EConvertError. Arguments left
 * over at the end are ignored.
 */
#include "rtl/FormatText.h"

#include "rtl/Exceptions.h"

#include <algorithm>

namespace rtl {

QString FormatText(const QString& format, std::initializer_list<FormatArgument> arguments)
{
    const auto invalid = [&format] {
        return EConvertError(
            QStringLiteral("Format '%1' invalid or incompatible with argument").arg(format));
    };
    // Returns -1 when no digit stands at i, which tells a missing number from 0. The cap at 100000
    // keeps n * 10 from overflowing int.
    const auto readNumber = [&format](qsizetype& i) {
        int n = -1;
        while (i < format.size() && format[i] >= u'0' && format[i] <= u'9') {
            n = (n < 0 ? 0 : n) * 10 + (format[i].unicode() - u'0');
            if (n > 100000)
                n = 100000;
            ++i;
        }
        return n;
    };

    QString result;
    auto next = arguments.begin();
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] != u'%') {
            result += format[i];
            continue;
        }
        ++i;
        if (i < format.size() && format[i] == u'%') {
            result += u'%';
            continue;
        }
        const bool left = i < format.size() && format[i] == u'-';
        if (left)
            ++i;
        const int width = readNumber(i);
        int precision = -1;
        if (i < format.size() && format[i] == u'.') {
            ++i;
            precision = std::max(readNumber(i), 0);
        }
        if (i >= format.size() || next == arguments.end())
            throw invalid();
        const QChar type = format[i].toLower();
        const FormatArgument& argument = *next++;
        QString field;
        if (type == u's') {
            if (!argument.IsText())
                throw invalid();
            field = precision >= 0 ? argument.Text().left(precision) : argument.Text();
        } else if (type == u'd') {
            if (argument.IsText())
                throw invalid();
            const qint64 value = argument.Number();
            // Negating in unsigned arithmetic also works for the smallest qint64, whose magnitude
            // does not fit the signed type.
            const quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
            field = QString::number(magnitude);
            // Zeros go in before the sign, so the precision counts digits only: %5.3d with -7
            // gives "007", "-007", then " -007".
            if (precision > field.size())
                field.prepend(QString(precision - field.size(), u'0'));
            if (value < 0)
                field.prepend(u'-');
        } else {
            throw invalid();
        }
        if (width > field.size())
            field = left ? field.leftJustified(width) : field.rightJustified(width);
        result += field;
    }
    return result;
}

} // namespace rtl
