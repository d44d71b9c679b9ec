/*
 * Reads, builds and writes the plain-text help file, keeping the topics in a map ordered by
 * context number. Parse goes through the lines once, collecting text into a paragraph that it
 * hands to the current topic at a blank line, a new topic or the end. AddTopic builds the same
 * structure from code, and ToBytes writes it in a form that Parse reads back. Paragraphs are held
 * as single lines, on which that round trip depends.
 */
#include "os/HelpFile.h"

#include "rtl/Exceptions.h"
#include "rtl/TextCodec.h"
#include "rtl/TextFile.h"

#include <limits>

namespace os {
namespace {

const QString Signature = QStringLiteral("VESTRIO HELP 1");
const QString TopicDirective = QStringLiteral("@topic");

// Replaces CR LF before the single characters, so that "a\r\nb" gives "a b" with one blank and not
// two.
QString OneLine(const QString& text)
{
    QString line = text;
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line.trimmed();
}

// Takes the index counted from 0 and reports the line counted from 1.
[[noreturn]] void BadLine(const QString& name, qsizetype line, const QString& why)
{
    throw rtl::EInOutError(
        QStringLiteral("Help file %1, line %2: %3").arg(name).arg(line + 1).arg(why));
}

} // namespace

HelpFile HelpFile::Load(const QString& hostPath)
{
    return Parse(rtl::ReadFileBytes(hostPath, hostPath), hostPath);
}

// Stops with an exception at the first broken line, so no half-read help file is returned. The
// signature alone is a valid file without topics.
HelpFile HelpFile::Parse(const QByteArray& bytes, const QString& name)
{
    const QStringList lines = rtl::SplitLines(rtl::DecodeText(bytes));
    if (lines.isEmpty() || lines.front().trimmed() != Signature)
        throw rtl::EInOutError(QStringLiteral("%1 is not a help file").arg(name));

    HelpFile help;
    // Points into the map. Adding further topics does not move existing map entries, so the
    // pointer stays good until it is set to the next topic.
    Topic* topic = nullptr;
    QString paragraph;
    auto endParagraph = [&] {
        if (topic != nullptr && !paragraph.isEmpty())
            topic->Paragraphs.append(paragraph);
        paragraph.clear();
    };

    for (qsizetype i = 1; i < lines.size(); ++i) {
        QString line = lines[i].trimmed();
        // Has to come before the test for a single @, which would reject the line as an unknown
        // directive. "@@home" becomes the text "@home".
        if (line.startsWith(QLatin1String("@@"))) {
            line.remove(0, 1);
        } else if (line.startsWith(QLatin1Char('@'))) {
            // The whole first word is compared, so "@topics 3" is refused and not read as a topic.
            const QString directive = line.section(QLatin1Char(' '), 0, 0);
            if (directive != TopicDirective)
                BadLine(name, i, QStringLiteral("unknown line \"%1\"").arg(directive));
            const QString number = line.section(QLatin1Char(' '), 1, 1, QString::SectionSkipEmpty);
            bool ok = false;
            const qlonglong context = number.toLongLong(&ok);
            // The number is read wider than int, so 2147483648 is converted and then refused by
            // the range test. A leading plus is refused by name because the conversion accepts it.
            if (!ok || context < 0 || context > std::numeric_limits<int>::max()
                || number.startsWith(QLatin1Char('+')))
                BadLine(name, i, QStringLiteral("\"%1\" is not a context number").arg(number));
            if (help.HasTopic(static_cast<int>(context)))
                BadLine(name, i, QStringLiteral("topic %1 is there twice").arg(context));
            // Must run before topic changes, or the last paragraph of the old topic would land in
            // the new one.
            endParagraph();
            topic = &help.m_topics[static_cast<int>(context)];
            topic->Title =
                line.section(QLatin1Char(' '), 2, -1, QString::SectionSkipEmpty).trimmed();
            continue;
        }
        if (line.isEmpty()) {
            endParagraph();
            continue;
        }
        if (topic == nullptr)
            BadLine(name, i, QStringLiteral("text before the first topic"));
        // Text lines that follow each other are joined with one blank, whatever their indentation,
        // since they were trimmed above.
        paragraph = paragraph.isEmpty() ? line : paragraph + QLatin1Char(' ') + line;
    }
    // The last paragraph may have no blank line behind it.
    endParagraph();
    return help;
}

// The context is checked before anything is stored, so a refused topic leaves the help file
// unchanged.
void HelpFile::AddTopic(int context, const QString& title, const QStringList& paragraphs)
{
    if (context < 0 || HasTopic(context))
        throw rtl::Exception(QStringLiteral("Help topic %1 cannot be added").arg(context));
    Topic topic;
    topic.Title = OneLine(title);
    for (const QString& paragraph : paragraphs) {
        const QString line = OneLine(paragraph);
        if (!line.isEmpty())
            topic.Paragraphs.append(line);
    }
    m_topics.emplace(context, topic);
}

QList<int> HelpFile::Contexts() const
{
    QList<int> contexts;
    for (const auto& entry : m_topics)
        contexts.append(entry.first);
    return contexts;
}

const HelpFile::Topic& HelpFile::TopicAt(int context) const
{
    const auto found = m_topics.find(context);
    if (found == m_topics.end())
        throw rtl::Exception(QStringLiteral("The help file has no topic %1").arg(context));
    return found->second;
}

QString HelpFile::TopicTitle(int context) const
{
    return TopicAt(context).Title;
}

QStringList HelpFile::TopicParagraphs(int context) const
{
    return TopicAt(context).Paragraphs;
}

QString HelpFile::TopicText(int context) const
{
    return TopicAt(context).Paragraphs.join(QStringLiteral("\n\n"));
}

// Topics come out in ascending context order, whatever order they were added in. Without topics
// the result is the signature line alone.
QByteArray HelpFile::ToBytes() const
{
    QString text = Signature + QStringLiteral("\r\n");
    for (const auto& [context, topic] : m_topics) {
        text += QStringLiteral("\r\n%1 %2").arg(TopicDirective).arg(context);
        if (!topic.Title.isEmpty())
            text += QLatin1Char(' ') + topic.Title;
        text += QStringLiteral("\r\n");
        for (qsizetype i = 0; i < topic.Paragraphs.size(); ++i) {
            // Without this empty line Parse would join the two paragraphs into one.
            if (i > 0)
                text += QStringLiteral("\r\n");
            const QString& paragraph = topic.Paragraphs[i];
            // Doubles a leading @, which Parse takes off again; a single one would be read as a
            // directive.
            text += (paragraph.startsWith(QLatin1Char('@')) ? QStringLiteral("@") : QString())
                    + paragraph + QStringLiteral("\r\n");
        }
    }
    return text.toUtf8();
}

void HelpFile::Save(const QString& hostPath) const
{
    rtl::WriteFileBytes(hostPath, hostPath, ToBytes());
}

} // namespace os
