#pragma once
// printf-style formatting the way the program uses it: %s and %d with the "-" flag, a width
// and a precision, and %% for a percent sign.
#include <QString>

#include <initializer_list>

namespace rtl {

class FormatArgument {
public:
    FormatArgument(const QString& text) : m_text(text), m_isText(true) {}
    FormatArgument(const char* text) : m_text(QString::fromUtf8(text)), m_isText(true) {}
    FormatArgument(int value) : m_number(value) {}
    FormatArgument(long value) : m_number(value) {}
    FormatArgument(long long value) : m_number(value) {}
    FormatArgument(unsigned value) : m_number(value) {}

    bool IsText() const { return m_isText; }
    const QString& Text() const { return m_text; }
    qint64 Number() const { return m_number; }

private:
    QString m_text;
    qint64 m_number = 0;
    bool m_isText = false;
};

// %s: precision = at most that many characters; %d: precision = at least that many digits.
// The width pads with blanks on the left, or on the right with "-". A form that is not one of
// these, too few arguments or %d given a text raise EConvertError
// "Format '%s' invalid or incompatible with argument".
QString FormatText(const QString& format, std::initializer_list<FormatArgument> arguments);

} // namespace rtl
