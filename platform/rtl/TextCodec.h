#pragma once
// The program's text files are UTF-8; older files in the Windows code page (1252) are read as
// that, never rejected.
#include <QByteArray>
#include <QString>

namespace rtl {

// UTF-8 when the bytes are valid UTF-8 (a leading byte-order mark dropped), else Windows-1252.
QString DecodeText(const QByteArray& bytes);

// The bytes read as Windows-1252.
QString DecodeCp1252(const QByteArray& bytes);

// True when the bytes are valid UTF-8.
bool IsValidUtf8(const QByteArray& bytes);

// The text in Windows-1252; a character that code page lacks becomes "?".
QByteArray EncodeCp1252(const QString& text);

// The bytes before the first NUL, and before the first Ctrl-Z where ctrlZEnds.
QByteArray TextPart(const QByteArray& bytes, bool ctrlZEnds);

// Every line end (CR LF, a lone CR, a lone LF) as CR LF.
QString WithCrLfLineEnds(const QString& text);

// The lines of a text: CR LF, a lone CR and a lone LF each end one; a final line end adds no
// empty line.
QStringList SplitLines(const QString& text);

} // namespace rtl
