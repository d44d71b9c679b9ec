#pragma once
// Our own Program Manager: the DDE server "PROGMAN" that carries out Program Manager's command
// interface on the freedesktop menus. A group is a submenu (a .menu file merged into the
// applications menu under $XDG_CONFIG_HOME, its .directory entry under $XDG_DATA_HOME) and an
// item a .desktop entry under $XDG_DATA_HOME/applications that starts the program in its
// working directory, so an installed program appears in the desktop's application menu.
#include "os/DdeConversation.h"

#include <QString>
#include <QStringList>

namespace os {

inline const QString ProgramManagerService = QStringLiteral("PROGMAN");

class ProgramManager : public DdeServer {
public:
    // Makes the menu folders when they are missing; raises rtl::EInOutError when they cannot
    // be made.
    ProgramManager();

    bool HasTopic(const QString& topic) const override;
    // Takes every transaction and carries its commands out (LastCommandsDone says how it went).
    bool Execute(const QString& topic, const QString& command) override;

    // One execute string: "[CreateGroup("Vestrio")][ShowGroup("Vestrio",1)]". False when a
    // command was not understood or could not be carried out; the later ones are not run.
    bool CarryOut(const QString& commands);
    bool LastCommandsDone() const { return m_lastDone; }

    // The group that ReplaceItem and AddItem work on.
    const QString& ActiveGroup() const { return m_activeGroup; }

    // Where a group's and an item's files are.
    static QString MenuFileOf(const QString& group);
    static QString DirectoryFileOf(const QString& group);
    static QString ItemFileOf(const QString& group, const QString& item);

private:
    bool Command(const QString& name, const QStringList& arguments);
    bool CreateGroup(const QString& group);
    bool ShowGroup(const QString& group);
    bool DeleteGroup(const QString& group);
    bool DeleteItem(const QString& item);
    bool AddItem(const QStringList& arguments);

    QString m_activeGroup;
    bool m_lastDone = true;
};

// Starts Program Manager in this session (registers its service); false when its menu
// folders cannot be made.
bool StartProgramManager();

} // namespace os
