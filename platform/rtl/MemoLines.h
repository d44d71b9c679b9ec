#pragma once
// The lines of a memo (an edit control of many lines, word wrap off), with the rules the
// program relies on:
// - loading a file replaces the whole text; CR LF, a lone CR and a lone LF all become CR LF; a
//   NUL byte ends the text; a file of more than 32758 bytes is refused ("Text greater than 32K");
// - reading line i gives at most its first 255 characters; a missing line reads as empty;
// - the count leaves out a trailing empty line;
// - writing a line that does not exist is dropped; the empty last line behind a final CR LF
//   exists;
// - appending puts the line behind the last counted line;
// - saving writes the text as it stands: CR LF between lines, a final CR LF only where the text
//   has one.
// The text lives in MemoText/SetMemoText; a memo control overrides them to keep it in its widget.
#include "rtl/TStrings.h"

#include <QStringList>

namespace rtl {

class MemoLines : public TStrings {
public:
    inline static constexpr qint64 MaxFileBytes = 32758;

    MemoLines() = default;
    MemoLines(const MemoLines&) = default;
    MemoLines& operator=(const MemoLines&) = default;

    int StringCount() const override;
    QString StringAt(int index) const override;
    void SetStringAt(int index, const QString& text) override;
    void InsertString(int index, const QString& text) override;
    void DeleteString(int index) override;
    void RemoveAll() override;

    // The memo's whole text, lines parted by CR LF, exactly as it stands.
    QString Text() const override;
    // Replaces the whole text; every line end becomes CR LF.
    void SetText(const QString& text) override;

protected:
    virtual QString MemoText() const { return m_text; }
    virtual void SetMemoText(const QString& text) { m_text = text; }

    void CheckFileSize(qint64 size) const override;
    void LoadFileBytes(const QByteArray& bytes) override;
    QByteArray FileBytes() const override;

private:
    // The edit control's lines: always at least one, the last empty behind a final CR LF.
    QStringList EditLines() const;
    void SetEditLines(const QStringList& lines);

    QString m_text;
};

} // namespace rtl
