/*
 * Overloads that GoogleTest finds by argument-dependent lookup, which is why they stand in the
 * global namespace beside the Qt types.
 */
#pragma once
// Lets GoogleTest show Qt strings as text in its failure messages.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Bytes outside the listed characters, letters and digits appear as %XX: CR LF shows as %0D%0A,
// and a percent sign as %25.
inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << '"'
         << QString::fromLatin1(bytes.toPercentEncoding(" !\"#$&'()*+,-./:;<=>?@[]^_`{|}~"))
                .toStdString()
         << '"';
}

inline void PrintTo(const QStringList& lines, std::ostream* out)
{
    *out << '{';
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            *out << ", ";
        PrintTo(lines[i], out);
    }
    *out << '}';
}

inline void PrintTo(QChar c, std::ostream* out)
{
    PrintTo(QString(c), out);
}
