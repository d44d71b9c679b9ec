/*
 * Builds appending, searching, copying and text conversion on the virtual line operations, so a
 * derived list gets them by supplying those. Loading runs from bytes through decoding to SetText,
 * and a subclass can replace a single step.
 */
#include "rtl/TStrings.h"

#include "rtl/TextCodec.h"

#include <QStringList>

namespace rtl {

int TStrings::AppendString(const QString& text)
{
    const int index = StringCount();
    InsertString(index, text);
    return index;
}

int TStrings::FindIndex(const QString& text) const
{
    const int count = StringCount();
    for (int i = 0; i < count; ++i) {
        if (StringAt(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void TStrings::CopyFrom(const TStrings& other)
{
    // Without this check RemoveAll would empty the source before it is read.
    if (&other == this)
        return;
    RemoveAll();
    const int count = other.StringCount();
    for (int i = 0; i < count; ++i)
        AppendString(other.StringAt(i));
}

QString TStrings::Text() const
{
    QString text;
    const int count = StringCount();
    for (int i = 0; i < count; ++i) {
        text += StringAt(i);
        // The last line gets a line end too, so a single empty line gives CR LF while an empty
        // list gives an empty text.
        text += QStringLiteral("\r\n");
    }
    return text;
}

void TStrings::SetText(const QString& text)
{
    RemoveAll();
    for (const QString& line : SplitLines(text))
        AppendString(line);
}

void TStrings::CheckFileSize(qint64) const {}

void TStrings::LoadFileBytes(const QByteArray& bytes)
{
    SetText(DecodeText(TextPart(bytes, true)));
}

QByteArray TStrings::FileBytes() const
{
    return Text().toUtf8();
}

} // namespace rtl
