#pragma once
// A list of text lines, the way the class library offers them: string lists, a memo's lines,
// a list box's entries. Lines are short strings (at most 255 characters).
#include <QByteArray>
#include <QString>

namespace rtl {

class TStrings {
public:
    virtual ~TStrings() = default;

    virtual int StringCount() const = 0;
    virtual QString StringAt(int index) const = 0;
    virtual void SetStringAt(int index, const QString& text) = 0;
    virtual void InsertString(int index, const QString& text) = 0;
    virtual void DeleteString(int index) = 0;
    virtual void RemoveAll() = 0;

    // Adds a line behind the last one; the result is its index.
    int AppendString(const QString& text);
    // The index of the first line equal to text without regard to case, or -1.
    int FindIndex(const QString& text) const;
    // Makes this list's lines those of other.
    void CopyFrom(const TStrings& other);

    // The lines as one text, each followed by CR LF; setting it splits at CR LF, a lone CR and
    // a lone LF (a final line end adds no empty line).
    virtual QString Text() const;
    virtual void SetText(const QString& text);

    // The file's text by the list's text-file rules; "Cannot open file %s" when it cannot be
    // read, the list then unchanged. Takes DOS names: defined in platform/os (vestrio_os),
    // which maps them onto the host.
    void ReadFromTextFile(const QString& fileName);
    // The list's text as UTF-8, replacing the file in one step; "Cannot create file %s" when it
    // cannot be written. Defined in platform/os as well.
    void WriteToTextFile(const QString& fileName) const;

protected:
    TStrings() = default;
    TStrings(const TStrings&) = default;
    TStrings& operator=(const TStrings&) = default;

    // Refuses a file of this size before it is read (the default takes any size).
    virtual void CheckFileSize(qint64 size) const;
    // The file's bytes become the list's lines. The default: a NUL or a Ctrl-Z ends the text,
    // the text is UTF-8 or else Windows-1252, and it is split as SetText does.
    virtual void LoadFileBytes(const QByteArray& bytes);
    // What a write puts in the file. The default: Text() as UTF-8.
    virtual QByteArray FileBytes() const;
};

} // namespace rtl
