#pragma once
// Writing freedesktop desktop entries and menu files, escaped the way desktops read them.
#include <QString>
#include <QStringList>

namespace os::desktop {

// A value of type string or localestring: "\" as "\\", line ends and TABs escaped, a leading
// blank as "\s".
QString EscapeValue(const QString& value);

// The Exec key's value for a program and its arguments: each argument quoted when it holds a
// reserved character (inside quotes ", `, $ and \ get a backslash), "%" doubled, then the
// whole escaped as a string value.
QString ExecValue(const QStringList& arguments);

// Text for an XML element.
QString XmlText(const QString& text);

// A name as it can stand in a file name: a-z and 0-9 kept (letters lower case), every other
// character as "_" and its code in hex, so two names never share a file.
QString FileIdOf(const QString& name);

// ${XDG_DATA_HOME:-$HOME/.local/share} and ${XDG_CONFIG_HOME:-$HOME/.config}.
QString DataHome();
QString ConfigHome();

} // namespace os::desktop
