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
    const qsizetype close = trimmed.lastIndexOf(u']');
    if (close < 0)
        return {};
    QString name = trimmed.mid(1, close - 1).trimmed();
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

QString OneLine(QString text)
{
    for (QChar& c : text) {
        if (c == u'\r' || c == u'\n' || c == u'\0')
            c = u' ';
    }
    return text;
}

} // namespace

ProfileText::ProfileText(const QString& text) : m_lines(rtl::SplitLines(text)) {}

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

qsizetype ProfileText::SectionEnd(qsizetype header) const
{
    qsizetype i = header + 1;
    while (i < m_lines.size() && SectionName(m_lines[i]).isNull())
        ++i;
    return i;
}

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

QString ProfileText::Read(const QString& section, const QString& key, const QString& defaultValue) const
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
    QString value = text.mid(equals + 1).trimmed();
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return rtl::ShortString(value);
}

void ProfileText::Write(const QString& section, const QString& key, const QString& value)
{
    const QString sectionName = OneLine(section).trimmed();
    const QString keyName = OneLine(key).trimmed();
    const QString valueText = rtl::ShortString(OneLine(value));

    const qsizetype header = FindSection(sectionName);
    if (header < 0) {
        if (!m_lines.isEmpty() && !m_lines.back().trimmed().isEmpty())
            m_lines.append(QString());
        m_lines.append(u'[' + sectionName + u']');
        m_lines.append(keyName + u'=' + valueText);
        return;
    }
    const qsizetype line = FindKey(header, keyName);
    if (line >= 0) {
        m_lines[line] = KeyName(m_lines[line]) + u'=' + valueText;
        return;
    }
    // Behind the section's last non-blank line, so blank lines between sections stay there.
    qsizetype at = SectionEnd(header);
    while (at > header + 1 && m_lines[at - 1].trimmed().isEmpty())
        --at;
    m_lines.insert(at, keyName + u'=' + valueText);
}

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
