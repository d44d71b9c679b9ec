#pragma once
// The text of a profile file (WIN.INI and its kind), read and changed the way the Windows
// profile functions do: sections and keys without regard to case, the first of duplicates
// counts, every other line (comments, lines without "=", broken section headers) kept as it is.
#include <QString>
#include <QStringList>

namespace os {

class ProfileText {
public:
    ProfileText() = default;
    explicit ProfileText(const QString& text);

    // The value of key in section, without the blanks around it and without one pair of
    // enclosing quotes, cut to 255 characters; defaultValue when the section or key is missing
    // or the key's line has no "=".
    QString Read(const QString& section, const QString& key, const QString& defaultValue) const;

    // Sets the first such key's value, or adds the key at the end of the section, or the section
    // at the end of the text. Line breaks and NULs in the names or the value become blanks.
    void Write(const QString& section, const QString& key, const QString& value);

    // The names of the keys of a section, in file order, duplicates once.
    QStringList KeysOf(const QString& section) const;

    // The text with CR LF after every line.
    QString Text() const;
    const QStringList& Lines() const { return m_lines; }

private:
    qsizetype FindSection(const QString& section) const; // index of its header line, or -1
    qsizetype SectionEnd(qsizetype header) const;        // index of the next header, or size
    qsizetype FindKey(qsizetype header, const QString& key) const;

    QStringList m_lines;
};

} // namespace os
