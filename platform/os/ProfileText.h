#pragma once
// The text of a profile file (WIN.INI and its kind), read and changed the way the Windows
// profile functions do: sections and keys without regard to case, the first of duplicates
// counts, every other line (comments, lines without "=", broken section headers) kept as it is.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace os {

class ProfileText {
public:
    ProfileText() = default;
    explicit ProfileText(const QString& text);
    // A file's bytes: UTF-8 when they are valid UTF-8, else Windows-1252. Bytes() then gives
    // every line that was not written as it was, with its own line end.
    static ProfileText FromBytes(const QByteArray& bytes);

    // The value of key in section, without the blanks around it and without one pair of
    // enclosing quotes, cut to 255 characters; defaultValue when the section or key is missing
    // or the key's line has no "=". A value ends at a NUL, as the profile functions' strings do.
    QString Read(const QString& section, const QString& key, const QString& defaultValue) const;

    // Sets the first such key's value, or adds the key at the end of the section, or the section
    // at the end of the text. The value ends at a NUL (what is read back is what was written);
    // line breaks in the names or the value become blanks. False when the text stayed the same.
    bool Write(const QString& section, const QString& key, const QString& value);

    // The names of the keys of a section, in file order, duplicates once.
    QStringList KeysOf(const QString& section) const;

    // The text with CR LF after every line.
    QString Text() const;
    // The file's bytes: lines not written as they came, new and written ones in the file's
    // encoding with its first line end (CR LF for a new file).
    QByteArray Bytes() const;
    const QStringList& Lines() const { return m_lines; }

private:
    void SetLine(qsizetype index, const QString& text);
    void InsertLine(qsizetype index, const QString& text);

    qsizetype FindSection(const QString& section) const; // index of its header line, or -1
    qsizetype SectionEnd(qsizetype header) const;        // index of the next header, or size
    qsizetype FindKey(qsizetype header, const QString& key) const;

    QStringList m_lines;
    // Per line, its bytes as read with their line end (null for a line written since), and
    // its line end (empty for a last line that came without one).
    QList<QByteArray> m_raw;
    QList<QByteArray> m_ends;
    bool m_cp1252 = false;
    QByteArray m_lineEnd = QByteArrayLiteral("\r\n");
};

} // namespace os
