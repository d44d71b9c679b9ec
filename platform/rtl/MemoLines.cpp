/*
 * Treats the memo as one text and its lines as a view of it: a line call splits the text at CR LF,
 * and an edit changes that list and joins it back. Writes go through SetText, which evens out the
 * line ends before the virtual SetMemoText stores the result.
 */
#include "rtl/MemoLines.h"

#include "rtl/Exceptions.h"
#include "rtl/ShortString.h"
#include "rtl/TextCodec.h"

namespace rtl {

QStringList MemoLines::EditLines() const
{
    return MemoText().split(QStringLiteral("\r\n"));
}

void MemoLines::SetEditLines(const QStringList& lines)
{
    SetText(lines.join(QStringLiteral("\r\n")));
}

int MemoLines::StringCount() const
{
    const QStringList lines = EditLines();
    const auto count = static_cast<int>(lines.size());
    // back() is valid because split yields at least one part, even for an empty memo, whose count
    // is then 0. "a\r\n" splits into "a" and "" and counts as 1.
    return lines.back().isEmpty() ? count - 1 : count;
}

QString MemoLines::StringAt(int index) const
{
    const QStringList lines = EditLines();
    return index >= 0 && index < lines.size() ? ShortString(lines[index]) : QString();
}

void MemoLines::SetStringAt(int index, const QString& text)
{
    QStringList lines = EditLines();
    if (index < 0 || index >= lines.size())
        return;
    lines[index] = text;
    SetEditLines(lines);
}

void MemoLines::InsertString(int index, const QString& text)
{
    QStringList lines = EditLines();
    // An index equal to the number of lines is allowed, for appending behind a text with no final
    // CR LF. Appending "b" to "a\r\n" inserts at 1, ahead of the empty last line, and gives
    // "a\r\nb\r\n".
    if (index < 0 || index > lines.size())
        return;
    lines.insert(index, text);
    SetEditLines(lines);
}

void MemoLines::DeleteString(int index)
{
    QStringList lines = EditLines();
    if (index < 0 || index >= lines.size())
        return;
    // The last line has no line end of its own: only its text goes.
    if (index == lines.size() - 1)
        lines[index].clear();
    else
        lines.removeAt(index);
    SetEditLines(lines);
}

void MemoLines::RemoveAll()
{
    SetText(QString());
}

QString MemoLines::Text() const
{
    return MemoText();
}

void MemoLines::SetText(const QString& text)
{
    SetMemoText(WithCrLfLineEnds(text));
}

void MemoLines::CheckFileSize(qint64 size) const
{
    if (size > MaxFileBytes)
        throw EInOutError(QStringLiteral("Text greater than 32K"));
}

void MemoLines::LoadFileBytes(const QByteArray& bytes)
{
    CheckFileSize(bytes.size());
    SetText(DecodeText(TextPart(bytes, false)));
}

QByteArray MemoLines::FileBytes() const
{
    return Text().toUtf8();
}

} // namespace rtl
