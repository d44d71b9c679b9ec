#pragma once
// The program's help file: our own plain-text format, topics found by context number.
//
//   VESTRIO HELP 1
//   @topic 0 Contents
//   A paragraph, written on one line
//   or on several, which are joined with a blank.
//
//   The next paragraph, after an empty line.
//   @topic 1 Another topic
//   @@ at the start of a line stands for a single @.
//
// The text is UTF-8 (older files in Windows-1252 are read as that); lines end in CR LF, CR or
// LF. The first line is the signature; topic lines carry a context number from 0 to
// 2147483647, each number once, and the rest of the line is the topic's title. Only empty
// lines may stand between the signature and the first topic; any other line beginning with @
// is an error, so that a mistyped topic line is found, not shown as text.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <map>

namespace os {

class HelpFile {
public:
    // Raises rtl::EInOutError: "Cannot open file %s" when the file cannot be read (missing, a
    // directory, too large), "%s is not a help file" for another kind of file, and
    // "Help file %s, line %d: ..." for a broken topic line.
    static HelpFile Load(const QString& hostPath);
    // The same from the file's bytes; name is what the messages call the file.
    static HelpFile Parse(const QByteArray& bytes, const QString& name);

    // Adds a topic; paragraphs are kept one line each (line breaks in them become blanks,
    // empty ones are left out). Raises rtl::Exception for a negative or repeated context.
    void AddTopic(int context, const QString& title, const QStringList& paragraphs);

    bool HasTopic(int context) const { return m_topics.count(context) != 0; }
    // In ascending order.
    QList<int> Contexts() const;
    // Raise rtl::Exception "The help file has no topic %d" for a context it does not have.
    QString TopicTitle(int context) const;
    QStringList TopicParagraphs(int context) const;
    // The paragraphs with an empty line between them.
    QString TopicText(int context) const;

    // The file's text in the format above, lines ending in CR LF.
    QByteArray ToBytes() const;
    // Raises rtl::EInOutError "Cannot create file %s" when the file cannot be written.
    void Save(const QString& hostPath) const;

private:
    struct Topic {
        QString Title;
        QStringList Paragraphs;
    };
    const Topic& TopicAt(int context) const;

    std::map<int, Topic> m_topics;
};

} // namespace os
