/*
 * Holds an INI file as a list of lines that can be searched and edited while the untouched lines
 * keep their exact bytes. Three lists run side by side: the decoded text, the original bytes and
 * the line end of each line. FromBytes fills them, Write changes them through SetLine and
 * InsertLine, and Bytes puts the file together again. A null entry among the original bytes means
 * that the line must be encoded from its text. Sections and keys are found by scanning, without
 * regard to case, and the first match counts.
 */
#include "os/ProfileText.h"

#include "rtl/ShortString.h"
#include "rtl/TextCodec.h"

namespace os {
namespace {

// The name of a section header line ("[intl]" -> "intl"), or a null string for any other line.
// A "[" without a closing "]" is no header, as the profile functions read it.
QString SectionName(const QString& line)
{
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(u'['))
        return {};
    // The last bracket closes the name, so "[a]b]" gives "a]b", and text behind it is ignored.
    const qsizetype close = trimmed.lastIndexOf(u']');
    if (close < 0)
        return {};
    QString name = trimmed.mid(1, close - 1).trimmed();
    // Callers use a null string to tell that a line is no header, so the empty name of "[]" must
    // not be null.
    if (name.isNull())
        name = QStringLiteral("");
    return name;
}

bool IsComment(const QString& line)
{
    return line.trimmed().startsWith(u';');
}

// The key of a line ("  Key = value" -> "Key"); the whole trimmed line when it has no "=".
QString KeyName(const QString& line)
{
    const qsizetype equals = line.indexOf(u'=');
    return (equals < 0 ? line : line.left(equals)).trimmed();
}

// A name or value as the profile functions take it: a zero-terminated string on one line.
QString OneLine(QString text)
{
    // Cuts at the first zero character, then turns line breaks into blanks, so that a value cannot
    // start a new line in the file.
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        text.truncate(nul);
    for (QChar& c : text) {
        if (c == u'\r' || c == u'\n')
            c = u' ';
    }
    return text;
}

} // namespace

ProfileText::ProfileText(const QString& text) : m_lines(rtl::SplitLines(text))
{
    // Resizing adds null entries, so Bytes encodes these lines from their text.
    m_raw.resize(m_lines.size());
    m_ends.fill(m_lineEnd, m_lines.size());
}

// "a=1\r\nb=2" gives the texts a=1 and b=2, the raw bytes "a=1\r\n" and "b=2", and the line ends
// "\r\n" and none. CR, LF and CR LF may be mixed in one file. Bytes that are not valid UTF-8 are
// decoded as Windows-1252 throughout.
ProfileText ProfileText::FromBytes(const QByteArray& bytes)
{
    ProfileText profile;
    profile.m_cp1252 = !rtl::IsValidUtf8(bytes);
    bool lineEndSeen = false;
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i <= n; ++i) {
        const bool atEnd = i == n;
        if (!atEnd && bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        // After a final line end there is no further line; empty input has no lines at all.
        if (atEnd && start == n)
            break;
        qsizetype next = atEnd ? n : i + 1;
        if (!atEnd && bytes[i] == '\r' && i + 1 < n && bytes[i + 1] == '\n')
            ++next;
        QByteArray content = bytes.mid(start, i - start);
        // The first line end found becomes the one for lines added later.
        if (!lineEndSeen && !atEnd) {
            profile.m_lineEnd = bytes.mid(i, next - i);
            lineEndSeen = true;
        }
        profile.m_raw.append(bytes.mid(start, next - start));
        profile.m_ends.append(bytes.mid(i, next - i));
        // A byte order mark would hide a header on the first line, so it is left out of the text;
        // the raw bytes appended above still have it.
        if (profile.m_lines.isEmpty() && !profile.m_cp1252 && content.startsWith("\xEF\xBB\xBF"))
            content = content.mid(3);
        profile.m_lines.append(profile.m_cp1252 ? rtl::DecodeCp1252(content)
                                                : QString::fromUtf8(content));
        start = next;
        // The loop's own increment then lands on next, which steps over the LF of a CR LF. After
        // an unfinished last line it comes back to the end once more and leaves by the break.
        i = next - 1;
    }
    return profile;
}

// Drops the raw bytes so that Bytes uses the new text. The line's own line end stays.
void ProfileText::SetLine(qsizetype index, const QString& text)
{
    m_lines[index] = text;
    m_raw[index] = QByteArray();
}

// Inserts into all three lists, which must keep the same length and order.
void ProfileText::InsertLine(qsizetype index, const QString& text)
{
    m_lines.insert(index, text);
    m_raw.insert(index, QByteArray());
    m_ends.insert(index, m_lineEnd);
}

qsizetype ProfileText::FindSection(const QString& section) const
{
    const QString wanted = section.trimmed();
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const QString name = SectionName(m_lines[i]);
        if (!name.isNull() && name.compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Index just past the section's last line: the next header, or the number of lines.
qsizetype ProfileText::SectionEnd(qsizetype header) const
{
    qsizetype i = header + 1;
    while (i < m_lines.size() && SectionName(m_lines[i]).isNull())
        ++i;
    return i;
}

// A line without "=" can match by its whole text, so callers have to look for the "=" themselves.
qsizetype ProfileText::FindKey(qsizetype header, const QString& key) const
{
    const QString wanted = key.trimmed();
    const qsizetype end = SectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const QString& line = m_lines[i];
        if (!IsComment(line) && KeyName(line).compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString ProfileText::Read(const QString& section, const QString& key,
                          const QString& defaultValue) const
{
    if (section.trimmed().isEmpty() || key.trimmed().isEmpty())
        return defaultValue;
    const qsizetype header = FindSection(section);
    if (header < 0)
        return defaultValue;
    const qsizetype line = FindKey(header, key);
    if (line < 0)
        return defaultValue;
    const QString& text = m_lines[line];
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0)
        return defaultValue;
    QString value = OneLine(text.mid(equals + 1)).trimmed();
    // Quotes are removed after trimming, so blanks inside them survive: sThousand=" " gives one
    // blank. A lone quote is too short to be a pair and stays.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'')
        && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return rtl::ShortString(value);
}

// Returns true when the lines were changed, false when the line already had exactly this text.
// Nothing is written to disk here.
bool ProfileText::Write(const QString& section, const QString& key, const QString& value)
{
    const QString sectionName = OneLine(section).trimmed();
    const QString keyName = OneLine(key).trimmed();
    const QString valueText = rtl::ShortString(OneLine(value));

    const qsizetype header = FindSection(sectionName);
    if (header < 0) {
        // Sets a new section off with an empty line, unless the file is empty or already ends in
        // one.
        if (!m_lines.isEmpty() && !m_lines.back().trimmed().isEmpty())
            InsertLine(m_lines.size(), QString());
        InsertLine(m_lines.size(), u'[' + sectionName + u']');
        InsertLine(m_lines.size(), keyName + u'=' + valueText);
        return true;
    }
    const qsizetype line = FindKey(header, keyName);
    if (line >= 0) {
        // Keeps the key as spelled in the file but drops blanks around it: "sDate = /" becomes
        // "sDate=/", which counts as a change even for the same value.
        const QString written = KeyName(m_lines[line]) + u'=' + valueText;
        if (written == m_lines[line])
            return false;
        SetLine(line, written);
        return true;
    }
    // Behind the section's last non-blank line, so blank lines between sections stay there.
    qsizetype at = SectionEnd(header);
    // With the header at 0, keys at 1 and 2, a blank line at 3 and the next header at 4, this goes
    // from 4 back to 3. It stops right behind the header when the section has only blank lines.
    while (at > header + 1 && m_lines[at - 1].trimmed().isEmpty())
        --at;
    InsertLine(at, keyName + u'=' + valueText);
    return true;
}

// Names in file order, a repeated key once in its first spelling. A missing section gives an empty
// list.
QStringList ProfileText::KeysOf(const QString& section) const
{
    QStringList keys;
    const qsizetype header = FindSection(section);
    if (header < 0)
        return keys;
    const qsizetype end = SectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const QString& line = m_lines[i];
        if (IsComment(line) || !line.contains(u'='))
            continue;
        const QString name = KeyName(line);
        if (!name.isEmpty() && !keys.contains(name, Qt::CaseInsensitive))
            keys.append(name);
    }
    return keys;
}

// Adding c=3 behind "a=1\r\nb=2" gives "a=1\r\nb=2\r\nc=3\r\n": the first two lines are copied,
// and the second gets the line end it lacked.
QByteArray ProfileText::Bytes() const
{
    QByteArray bytes;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const QByteArray& raw = m_raw.value(i);
        if (!raw.isNull()) {
            bytes += raw;
            // The file's last line had no line end; a line now follows it.
            if (i + 1 < m_lines.size() && !raw.endsWith('\n') && !raw.endsWith('\r'))
                bytes += m_lineEnd;
            continue;
        }
        bytes += m_cp1252 ? rtl::EncodeCp1252(m_lines[i]) : m_lines[i].toUtf8();
        // A written line keeps its own line end; the file's last line stays without one.
        const QByteArray& end = m_ends.value(i);
        // A rewritten line that was last and had no line end gets the file's usual one if another
        // line has since been added behind it.
        bytes += !end.isEmpty() || i + 1 == m_lines.size() ? end : m_lineEnd;
    }
    return bytes;
}

// Unlike Bytes, ends each line in CR LF, the last one too, whatever the file used.
QString ProfileText::Text() const
{
    QString text;
    for (const QString& line : m_lines) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    return text;
}

} // namespace os
