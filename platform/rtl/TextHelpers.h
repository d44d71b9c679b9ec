#pragma once
// Small text helpers of the run time.
#include <QChar>
#include <QString>

#include <algorithm>

namespace rtl {

// The value in decimal, with a minus sign when negative.
inline QString IntegerToText(qint64 value)
{
    return QString::number(value);
}

// Only a to z change; every other character stays as it is.
inline QChar UpperCaseChar(QChar c)
{
    return (c >= u'a' && c <= u'z') ? QChar(char16_t(c.unicode() - u'a' + u'A')) : c;
}

// The first maxLength characters, as copied into a zero-terminated buffer of that many
// characters plus the terminator; a NUL in the text ends it there.
inline QString CopyToCStringLimited(const QString& text, qsizetype maxLength)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return text.left(nul < 0 ? maxLength : std::min(nul, maxLength));
}

} // namespace rtl
