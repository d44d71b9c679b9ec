/*
 * Builds the escaped text that desktop entries and menu files need, and finds the user's data and
 * configuration directories. ExecValue works in two layers: each argument is quoted for the
 * command line, then the joined line is escaped as a string value.
 */
#include "os/DesktopEntry.h"

#include <QDir>

namespace os::desktop {

QString EscapeValue(const QString& value)
{
    QString out;
    out.reserve(value.size() + 8);
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else if (c == u'\t')
            out += QStringLiteral("\\t");
        else if (c == u' ' && i == 0)
            out += QStringLiteral("\\s");
        else
            out += c;
    }
    return out;
}

namespace {

bool NeedsQuotes(const QString& argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    // Without quotes an empty argument would vanish when ExecValue joins the arguments with
    // blanks.
    if (argument.isEmpty())
        return true;
    for (const QChar c : argument) {
        if (reserved.contains(c))
            return true;
    }
    return false;
}

QString QuotedArgument(const QString& argument)
{
    QString out;
    if (!NeedsQuotes(argument)) {
        out = argument;
    } else {
        out = u'"';
        for (const QChar c : argument) {
            if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
                out += u'\\';
            out += c;
        }
        out += u'"';
    }
    // Done for quoted and plain arguments alike, since a single "%" starts a field code in an Exec
    // line: 50% becomes 50%%.
    out.replace(u'%', QStringLiteral("%%"));
    return out;
}

// The fallback must begin with a slash, as it is appended directly to the home path; it also
// serves when the variable is unset or empty.
QString HomeOr(const char* variable, const QString& fallback)
{
    const QString value = qEnvironmentVariable(variable);
    // The XDG base directory rules ignore a relative path.
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir::homePath() + fallback;
}

} // namespace

QString ExecValue(const QStringList& arguments)
{
    QStringList quoted;
    for (const QString& argument : arguments)
        quoted.append(QuotedArgument(argument));
    // The second layer doubles the backslashes of the first: a$b is quoted as "a\$b" and ends as
    // "a\\$b".
    return EscapeValue(quoted.join(u' '));
}

QString XmlText(const QString& text)
{
    return text.toHtmlEscaped();
}

QString FileIdOf(const QString& name)
{
    QString id;
    for (const QChar c : name) {
        // Lower-cased before the test, so "A b" gives "a_20b"; an underscore is itself encoded, as
        // "_5f".
        const char16_t u = c.toLower().unicode();
        if ((u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9'))
            id += QChar(u);
        else
            id += u'_' + QString::number(u, 16);
    }
    return id;
}

QString DataHome()
{
    return HomeOr("XDG_DATA_HOME", QStringLiteral("/.local/share"));
}

QString ConfigHome()
{
    return HomeOr("XDG_CONFIG_HOME", QStringLiteral("/.config"));
}

} // namespace os::desktop
