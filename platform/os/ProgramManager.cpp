/*
 * Carries out bracketed Program Manager commands by writing and removing files in the freedesktop
 * menu folders. A command string goes through Execute() to CarryOut(), which parses the whole of
 * it before Command() runs the pieces in order, stopping at the first failure. Commands are tied
 * together by m_activeGroup: CreateGroup or ShowGroup sets it, and items can be added or deleted
 * only while it is set. A group counts as existing when its .menu file is there, and its items
 * join it through a category that both sides derive from the group's name.
 */
#include "os/ProgramManager.h"

#include "os/DesktopEntry.h"
#include "os/DosPath.h"
#include "rtl/Exceptions.h"
#include "rtl/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace os {
namespace {

QString Applications()
{
    return desktop::DataHome() + QStringLiteral("/applications");
}
QString DesktopDirectories()
{
    return desktop::DataHome() + QStringLiteral("/desktop-directories");
}
QString MergedMenus()
{
    return desktop::ConfigHome() + QStringLiteral("/menus/applications-merged");
}

// The link between a group and its items: CreateGroup() puts this category in the menu's Include
// rule and AddItem() puts it in each entry. Both must go on using this one function, or new items
// would not show in their group.
QString GroupCategory(const QString& group)
{
    return QStringLiteral("X-Progman-") + desktop::FileIdOf(group);
}

bool WriteText(const QString& hostPath, const QString& text)
{
    return rtl::ReplaceFileContents(hostPath, text.toUtf8());
}

// Splits "[A(x,"y")][B()]" into commands and their arguments: a quoted argument keeps its
// commas and blanks, an unquoted one is trimmed.
struct ParsedCommand {
    QString Name;
    QStringList Arguments;
};

// Walks the text once with a single index that skipBlanks shares. False means a syntax error;
// commands parsed before it may already be in the list, so the caller must drop the list, as
// CarryOut() does.
bool ParseCommands(const QString& text, QList<ParsedCommand>& commands)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    // A NUL counts as a blank, so a string that arrives with its terminator still parses.
    const auto skipBlanks = [&] {
        while (i < n
               && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\r' || text[i] == u'\n'
                   || text[i] == u'\0'))
            ++i;
    };
    skipBlanks();
    while (i < n) {
        if (text[i] != u'[')
            return false;
        ++i;
        ParsedCommand command;
        // The name ends at "(" or "]", so a command may come without parentheses: "[Reload]" gives
        // the name "Reload" and no arguments.
        while (i < n && text[i] != u'(' && text[i] != u']')
            command.Name += text[i++];
        command.Name = command.Name.trimmed();
        if (i < n && text[i] == u'(') {
            ++i;
            QString argument;
            bool quoted = false;
            bool closed = false;
            while (i < n) {
                const QChar c = text[i++];
                // Inside quotes only the closing quote has a meaning; commas, parentheses and
                // brackets are plain text there. The quotes themselves are dropped, so "A(b),c" in
                // quotes becomes the one argument A(b),c.
                if (quoted) {
                    if (c == u'"')
                        quoted = false;
                    else
                        argument += c;
                } else if (c == u'"') {
                    quoted = true;
                } else if (c == u',') {
                    command.Arguments.append(argument.trimmed());
                    argument.clear();
                } else if (c == u')') {
                    command.Arguments.append(argument.trimmed());
                    closed = true;
                    break;
                } else {
                    argument += c;
                }
            }
            if (!closed)
                return false;
            // The closing parenthesis appends an argument even when nothing stood before it, so
            // "B()" would otherwise count as having one empty argument.
            if (command.Arguments.size() == 1 && command.Arguments[0].isEmpty())
                command.Arguments.clear();
        }
        skipBlanks();
        if (i >= n || text[i] != u']' || command.Name.isEmpty())
            return false;
        ++i;
        commands.append(command);
        skipBlanks();
    }
    return true;
}

// The default home, as the DOS world picks it when VESTRIO_HOME is not set.
QString DefaultVestrioHome()
{
    // This path is compared as text with VestrioHome() in AddItem(), hence the absolute and
    // cleaned form.
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty())
        data = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(QDir(data + QStringLiteral("/vestrio")).absolutePath());
}

QString HostOrEmpty(const QString& dosPath)
{
    try {
        return HostPathOf(dosPath);
    } catch (const rtl::Exception&) {
        return {};
    }
}

} // namespace

ProgramManager::ProgramManager()
{
    // The isDir() test follows mkpath() so that the object exists only with three real folders to
    // write to.
    for (const QString& folder : {Applications(), DesktopDirectories(), MergedMenus()}) {
        if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir())
            throw rtl::EInOutError(QStringLiteral("Cannot create folder %1").arg(folder));
    }
}

QString ProgramManager::MenuFileOf(const QString& group)
{
    return MergedMenus() + QStringLiteral("/progman-") + desktop::FileIdOf(group)
           + QStringLiteral(".menu");
}

QString ProgramManager::DirectoryFileOf(const QString& group)
{
    return DesktopDirectories() + QStringLiteral("/progman-") + desktop::FileIdOf(group)
           + QStringLiteral(".directory");
}

// The file name depends on group and item name alone, so adding an item again under the same name
// replaces its entry, and DeleteItem() finds it without a list of items.
QString ProgramManager::ItemFileOf(const QString& group, const QString& item)
{
    return Applications() + QStringLiteral("/progman-") + desktop::FileIdOf(group) + u'-'
           + desktop::FileIdOf(item) + QStringLiteral(".desktop");
}

bool ProgramManager::HasTopic(const QString& topic) const
{
    return topic.trimmed().compare(ProgramManagerService, Qt::CaseInsensitive) == 0;
}

bool ProgramManager::Execute(const QString& topic, const QString& command)
{
    // The return value tells only whether the topic is served. A failed command still gives true
    // and shows in m_lastDone, which a direct call of CarryOut() does not touch.
    if (!HasTopic(topic))
        return false;
    m_lastDone = CarryOut(command);
    return true;
}

bool ProgramManager::CarryOut(const QString& commands)
{
    QList<ParsedCommand> parsed;
    // A syntax error anywhere means that nothing is run. A command that fails while running, in
    // contrast, leaves the work of the earlier ones in place.
    if (!ParseCommands(commands, parsed))
        return false;
    for (const ParsedCommand& command : parsed) {
        if (!Command(command.Name, command.Arguments))
            return false;
    }
    return true;
}

bool ProgramManager::Command(const QString& name, const QStringList& arguments)
{
    const auto is = [&name](const char* command) {
        return name.compare(QLatin1String(command), Qt::CaseInsensitive) == 0;
    };
    // value(0) is empty when there are no arguments, so the group and item commands below fail on
    // a missing name. Further arguments, such as the 1 in ShowGroup("Vestrio",1), are ignored.
    const QString first = arguments.value(0);
    if (is("CreateGroup"))
        return !first.isEmpty() && CreateGroup(first);
    if (is("ShowGroup"))
        return !first.isEmpty() && ShowGroup(first);
    if (is("DeleteGroup"))
        return !first.isEmpty() && DeleteGroup(first);
    // ReplaceItem keeps the item's place for the next one added; the menus sort by name, so
    // it deletes the item like DeleteItem.
    if (is("ReplaceItem") || is("DeleteItem"))
        return !first.isEmpty() && DeleteItem(first);
    if (is("AddItem"))
        return AddItem(arguments);
    // There is nothing to do for these two, but they must succeed, or CarryOut() would drop the
    // commands after them.
    if (is("ExitProgman") || is("Reload"))
        return true;
    return false;
}

bool ProgramManager::CreateGroup(const QString& group)
{
    const QString directoryName = QFileInfo(DirectoryFileOf(group)).fileName();
    const QString directory = QStringLiteral("[Desktop Entry]\nType=Directory\nName=")
                              + desktop::EscapeValue(group) + QStringLiteral("\n");
    // Menu readers know the file by its root element and fetch no document type.
    const QString menu =
        QStringLiteral(
            "<!DOCTYPE Menu>\n"
            "<Menu>\n  <Name>Applications</Name>\n  <Menu>\n    <Name>%1</Name>\n"
            "    <Directory>%2</Directory>\n    <Include>\n      <Category>%3</Category>\n"
            "    </Include>\n  </Menu>\n</Menu>\n")
            .arg(desktop::XmlText(group), desktop::XmlText(directoryName), GroupCategory(group));
    // An existing group keeps its files and only becomes active. For a new one the .menu file is
    // written last: if the .directory file fails, the group still counts as missing and a later
    // CreateGroup tries both again.
    if (!QFileInfo::exists(MenuFileOf(group))
        && (!WriteText(DirectoryFileOf(group), directory) || !WriteText(MenuFileOf(group), menu)))
        return false;
    m_activeGroup = group;
    return true;
}

bool ProgramManager::ShowGroup(const QString& group)
{
    if (!QFileInfo::exists(MenuFileOf(group)))
        return false;
    m_activeGroup = group;
    return true;
}

bool ProgramManager::DeleteGroup(const QString& group)
{
    if (!QFileInfo::exists(MenuFileOf(group)))
        return false;
    // Must match the start of the names that ItemFileOf() builds, since the items are found by
    // this prefix alone.
    const QString prefix = QStringLiteral("progman-") + desktop::FileIdOf(group) + u'-';
    QDir items(Applications());
    for (const QString& entry :
         items.entryList({prefix + QStringLiteral("*.desktop")}, QDir::Files))
        items.remove(entry);
    QFile::remove(DirectoryFileOf(group));
    // Without this, a later AddItem would write entries for a group that has no menu any more.
    if (m_activeGroup.compare(group, Qt::CaseInsensitive) == 0)
        m_activeGroup.clear();
    // The .menu file goes last and decides the result: while it is there the group still exists,
    // and DeleteGroup can be run again.
    return QFile::remove(MenuFileOf(group));
}

bool ProgramManager::DeleteItem(const QString& item)
{
    if (m_activeGroup.isEmpty())
        return false;
    const QString file = ItemFileOf(m_activeGroup, item);
    // A missing item counts as deleted, so a ReplaceItem sent before the first AddItem does not
    // stop the rest of the string.
    return !QFileInfo::exists(file) || QFile::remove(file);
}

// AddItem(command line [, name [, icon file [, icon number [, x, y [, working directory ...]]]]])
bool ProgramManager::AddItem(const QStringList& arguments)
{
    const QString commandLine = arguments.value(0).trimmed();
    if (m_activeGroup.isEmpty() || commandLine.isEmpty())
        return false;
    // Counted from 0 after the command line: name 1, icon file 2, icon number 3, x 4, y 5, working
    // directory 6. Arguments 2 to 5 are not used.
    const QString workDir = arguments.value(6).trimmed();
    QStringList words = commandLine.split(u' ', Qt::SkipEmptyParts);
    // takeFirst() needs a non-empty list; the test above ensures it, as a trimmed, non-empty
    // command line has at least one word.
    const QString program = words.takeFirst();

    // The program is found through the drive map, in the working directory when its name has
    // no directory of its own; the name on disk may differ in case ("Vestrio.exe" is VESTRIO.EXE).
    QString programDos = program;
    const bool bare = !program.contains(u'\\') && !program.contains(u':');
    // "SETUP.EXE" with the working directory "C:\APP" becomes "C:\APP\SETUP.EXE"; "C:\" already
    // ends in a backslash and gets no second one.
    if (bare && !workDir.isEmpty())
        programDos =
            workDir + (workDir.endsWith(u'\\') ? QString() : QStringLiteral("\\")) + program;
    const QString programHost = HostOrEmpty(programDos);
    const QString workHost = workDir.isEmpty() ? QString() : HostOrEmpty(workDir);
    // A working directory may be left out, but one that is given and cannot be mapped fails the
    // command.
    if (programHost.isEmpty() || (!workDir.isEmpty() && workHost.isEmpty()))
        return false;

    QString name = arguments.value(1).trimmed();
    // An unnamed item takes the file name up to its last dot: VESTRIO.EXE gives "VESTRIO".
    if (name.isEmpty())
        name = QFileInfo(programHost).completeBaseName();

    QStringList exec;
    // A program started from the menu must see the same drives and WIN.INI as the installer.
    const QString home = VestrioHome();
    const bool passHome = home != DefaultVestrioHome();
    if (passHome)
        exec << QStringLiteral("env") << QStringLiteral("VESTRIO_HOME=") + home;
    // env takes every argument with "=" for a setting; a program in the working directory is
    // then named from there.
    const QFileInfo programInfo(programHost);
    // "./" works only because the entry's Path sets the working directory, so the program must lie
    // directly in it and its own name must be free of "=". With /home/a=b as working directory,
    // /home/a=b/VESTRIO.EXE is started as ./VESTRIO.EXE.
    if (passHome && programHost.contains(u'=') && !workHost.isEmpty()
        && programInfo.absolutePath() == QFileInfo(workHost).absoluteFilePath()
        && !programInfo.fileName().contains(u'='))
        exec << QStringLiteral("./") + programInfo.fileName();
    else
        exec << programHost;
    exec << words;

    QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\nName=")
                    + desktop::EscapeValue(name) + QStringLiteral("\nExec=")
                    + desktop::ExecValue(exec) + u'\n';
    if (!workHost.isEmpty())
        entry += QStringLiteral("Path=") + desktop::EscapeValue(workHost) + u'\n';
    entry += QStringLiteral("Terminal=false\nCategories=") + GroupCategory(m_activeGroup)
             + QStringLiteral(";\n");
    return WriteText(ItemFileOf(m_activeGroup, name), entry);
}

bool StartProgramManager()
{
    try {
        // The constructor runs before the registration, so when it raises an exception no service
        // is registered.
        dde::RegisterService(ProgramManagerService, std::make_shared<ProgramManager>());
        return true;
    } catch (const rtl::Exception&) {
        return false;
    }
}

} // namespace os
