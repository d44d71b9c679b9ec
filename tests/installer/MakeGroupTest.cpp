// Asking Program Manager for the Vestrio group and item, and what our Program Manager makes of
// it in the desktop's menus.
#include "InstallerTestBase.h"

#include "os/DesktopEntry.h"
#include "os/ProgramManager.h"

#include <QTemporaryDir>

namespace {

using installertest::InstallerTest;

// Checks both ends of the link to Program Manager: the commands the installer sends after the
// copy, and the menu and desktop files made from them. With no PROGMAN server registered, a click
// on Yes starts our own Program Manager, which writes files under the temporary XDG folders. With
// RefusingServer registered, the commands go there and nothing is written. The
// ProgramManagerCommands tests call CarryOut without the installer, and the last test covers the
// quoting and file naming that the entries rely on.
const QString Installed = QStringLiteral("Vestrio has been sucessfully installed!");

// An unreadable file gives an empty string, so a missing menu or entry shows up as a failed check
// on its content.
QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A server that takes the first `accepted` transactions and refuses the rest.
class RefusingServer : public os::DdeServer {
public:
    explicit RefusingServer(int accepted) : m_accepted(accepted) {}
    bool HasTopic(const QString& topic) const override
    {
        return topic == QStringLiteral("PROGMAN");
    }
    // The command is recorded before the count is compared, so the refused one is in Received too.
    // With two accepted, the third makes the size 3, and 3 <= 2 refuses it.
    bool Execute(const QString&, const QString& command) override
    {
        Received << command;
        return Received.size() <= m_accepted;
    }
    QStringList Received;

private:
    int m_accepted;
};

class MakeGroup : public InstallerTest {
protected:
    MakeGroup()
    {
        // The program on the disk in another case than the item's command line names it.
        DiskFile(QStringLiteral("VESTRIO.EXE"), QByteArrayLiteral("#!/bin/sh\n"));
        FileList(QByteArrayLiteral("VESTRIO.EXE\r\n"));
        // This builds the window, so the disk's files are written first.
        ChooseDrive(u'a');
    }
};

TEST_F(MakeGroup, ProgramManagerIsStartedAndTheGroupAndItemAppearInTheMenus)
{
    Dialogs.ExpectPlainMessage(Installed);
    PressYes();
    const QString menu = ReadText(MenuFile());
    EXPECT_TRUE(menu.contains(QStringLiteral("<Name>Vestrio</Name>"))) << menu.toStdString();
    EXPECT_TRUE(menu.contains(QStringLiteral("<Category>X-Progman-vestrio</Category>")));
    EXPECT_TRUE(
        ReadText(DataHome + QStringLiteral("/desktop-directories/progman-vestrio.directory"))
            .contains(QStringLiteral("Name=Vestrio\n")));

    const QString entry = ReadText(ItemFile());
    const QString program = Target(QStringLiteral("VESTRIO.EXE"));
    EXPECT_TRUE(entry.startsWith(QStringLiteral("[Desktop Entry]\nType=Application\n")))
        << entry.toStdString();
    EXPECT_TRUE(entry.contains(QStringLiteral("\nName=Vestrio\n")));
    // The home is not the default one, so the program started from the menu is told which.
    const QString exec =
        os::desktop::ExecValue({"env", QStringLiteral("VESTRIO_HOME=") + Home.Path(), program});
    EXPECT_TRUE(entry.contains(QStringLiteral("\nExec=") + exec + u'\n')) << entry.toStdString();
    // The item's command line says Vestrio.exe, so this shows that the name was matched without
    // regard to case and written as it stands on the disk.
    EXPECT_TRUE(exec.contains(QStringLiteral("/VESTRIO.EXE")));
    EXPECT_TRUE(
        entry.contains(QStringLiteral("\nPath=") + os::desktop::EscapeValue(Target()) + u'\n'));
    EXPECT_TRUE(entry.contains(QStringLiteral("\nCategories=X-Progman-vestrio;\n")));
}

TEST_F(MakeGroup, InstallingAgainReplacesTheItemAndKeepsOneGroup)
{
    Dialogs.ExpectPlainMessage(Installed);
    PressYes();
    // The first installation left the directory behind, so the second has to get past the
    // overwrite question.
    Dialogs.ExpectMessageDialog(QStringLiteral("Vestrio already exists. Overwrite?"), ui::mrYes)
        .ExpectPlainMessage(Installed);
    PressYes();
    // A second entry under another file name would make this 2.
    EXPECT_EQ(QDir(DataHome + QStringLiteral("/applications")).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(QDir(ConfigHome + QStringLiteral("/menus/applications-merged"))
                  .entryList(QDir::Files)
                  .size(),
              1);
}

TEST_F(MakeGroup, NoProgramManagerGivesTheLinkMessage)
{
    // A file where the menus folder should be: Program Manager cannot start.
    QFile blocker(DataHome);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Dialogs.ExpectPlainMessage(QStringLiteral("Could not establish link with Program Manager."));
    PressYes();
    // The link is tried after the copy, so the files stay in place when it fails, and the
    // installer still ends.
    EXPECT_TRUE(QFileInfo::exists(Target(QStringLiteral("VESTRIO.EXE"))));
    EXPECT_TRUE(App.Terminated());
}

TEST_F(MakeGroup, ARunningProgramManagerIsUsedAndACommandItRefusesEndsWithItsMessage)
{
    // Accepted is the number of commands taken before a refusal, and each message belongs to the
    // next command. With 2, CreateGroup and ShowGroup pass, ReplaceItem is refused and AddItem is
    // not sent. With 4 nothing is refused, so the expected list is capped at four commands.
    const struct {
        int Accepted;
        const char* Message;
    } cases[] = {
        {0, "Could not add Vestrio group to Program Manager."},
        {1, "Could not show Vestrio group in Program Manager."},
        {2, "Could not delete Vestrio item from Program Manager."},
        {3, "Could not add Vestrio item to Program Manager."},
        {4, "Vestrio has been sucessfully installed!"},
    };
    const QStringList commands = {
        QStringLiteral("[CreateGroup(\"Vestrio\")]"),
        QStringLiteral("[ShowGroup(\"Vestrio\",1)]"),
        QStringLiteral("[ReplaceItem(\"Vestrio\")]"),
        QStringLiteral("[AddItem(Vestrio.exe,\"Vestrio\",,,,,c:\\vestrio)]"),
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Message);
        // Without this, rounds after the first would meet the overwrite question, which is not
        // scripted here.
        QDir(Target()).removeRecursively();
        os::dde::ResetDdeWorld();
        auto server = std::make_shared<RefusingServer>(c.Accepted);
        os::dde::RegisterService(QStringLiteral("PROGMAN"), server);
        // The window is kept between rounds, so its conversation is closed to make the next click
        // connect to the newly registered server rather than the previous one.
        if (FInstall)
            FInstall->DdeClientConv1.CloseConversation();
        Dialogs.ExpectPlainMessage(QString::fromLatin1(c.Message));
        PressYes();
        // Nothing after the refused command is sent; the first refused one was.
        EXPECT_EQ(server->Received, commands.mid(0, std::min<qsizetype>(c.Accepted + 1, 4)));
        EXPECT_FALSE(QFileInfo::exists(MenuFile()));
    }
}

TEST(ProgramManagerCommands, AProgramUnderAHomeWithAnEqualsSignIsNamedFromItsWorkingDirectory)
{
    QTemporaryDir parent;
    // The env command takes leading arguments that contain "=" as variable settings. A full
    // program path under /a=b would be read as one, so the entry has to name the program as
    // ./VESTRIO.EXE and rely on its working directory.
    installertest::ScopedVariable vestrioHome("VESTRIO_HOME",
                                              parent.path() + QStringLiteral("/a=b"));
    os::ResetDosWorld();
    installertest::ScopedVariable data("XDG_DATA_HOME", parent.path() + QStringLiteral("/data"));
    installertest::ScopedVariable config("XDG_CONFIG_HOME",
                                         parent.path() + QStringLiteral("/config"));
    const QString dir = os::VestrioHome() + QStringLiteral("/drives/c/vestrio");
    QDir().mkpath(dir);
    QFile program(dir + QStringLiteral("/VESTRIO.EXE"));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();
    os::ProgramManager progman;
    // Commands in one string are carried out in order: the group made by the first is the active
    // one that the second adds to. Names without quotes are accepted here.
    EXPECT_TRUE(progman.CarryOut(
        QStringLiteral("[CreateGroup(Vestrio)][AddItem(Vestrio.exe,Vestrio,,,,,c:\\vestrio)]")));
    const QString entry = ReadText(
        os::ProgramManager::ItemFileOf(QStringLiteral("Vestrio"), QStringLiteral("Vestrio")));
    const QString exec = os::desktop::ExecValue(
        {"env", QStringLiteral("VESTRIO_HOME=") + os::VestrioHome(), "./VESTRIO.EXE"});
    EXPECT_TRUE(entry.contains(QStringLiteral("\nExec=") + exec + u'\n')) << entry.toStdString();
    os::ResetDosWorld();
}

TEST(ProgramManagerCommands, CarriesOutTheGroupAndItemCommands)
{
    testsupport::TempHome home;
    installertest::ScopedVariable data("XDG_DATA_HOME", home.Path() + QStringLiteral("/data"));
    installertest::ScopedVariable config("XDG_CONFIG_HOME",
                                         home.Path() + QStringLiteral("/config"));
    QFile program(home.DriveC() + QStringLiteral("/TOOL.EXE"));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();

    os::ProgramManager progman;
    // No active group yet: an item has nowhere to go.
    EXPECT_FALSE(progman.CarryOut(QStringLiteral("[AddItem(tool.exe,Tool,,,,,c:\\)]")));
    // The group has not been created, so it cannot be shown.
    EXPECT_FALSE(progman.CarryOut(QStringLiteral("[ShowGroup(\"Tools\",1)]")));
    EXPECT_FALSE(progman.CarryOut(QStringLiteral("[NoSuchCommand()]")));
    // A command without its square brackets is refused.
    EXPECT_FALSE(progman.CarryOut(QStringLiteral("CreateGroup(Tools)")));

    // Spaces before, between and inside the commands are allowed, and the comma within the quotes
    // belongs to the name instead of splitting it into two arguments.
    EXPECT_TRUE(progman.CarryOut(QStringLiteral(
        " [CreateGroup(\"Tools, Old\")] [AddItem(tool.exe, \"My Tool\",,,,,c:\\)]")));
    EXPECT_EQ(progman.ActiveGroup(), QStringLiteral("Tools, Old"));
    const QString item =
        os::ProgramManager::ItemFileOf(QStringLiteral("Tools, Old"), QStringLiteral("My Tool"));
    // Looking the group up in lower case finds the same menu file, while the file keeps the name
    // as it was first given.
    EXPECT_TRUE(ReadText(item).contains(QStringLiteral("\nName=My Tool\n"))) << item.toStdString();
    EXPECT_TRUE(ReadText(os::ProgramManager::MenuFileOf(QStringLiteral("tools, old")))
                    .contains(QStringLiteral("<Name>Tools, Old</Name>")));

    EXPECT_TRUE(progman.CarryOut(QStringLiteral("[DeleteItem(\"My Tool\")]")));
    EXPECT_FALSE(QFileInfo::exists(item));
    // The item is given without a title, and deleting its group must remove the item's file as
    // well; the empty folder checked below proves that.
    EXPECT_TRUE(
        progman.CarryOut(QStringLiteral("[AddItem(tool.exe)][DeleteGroup(\"Tools, Old\")]")));
    EXPECT_FALSE(QFileInfo::exists(os::ProgramManager::MenuFileOf(QStringLiteral("Tools, Old"))));
    EXPECT_TRUE(
        QDir(home.Path() + QStringLiteral("/data/applications")).entryList(QDir::Files).isEmpty());
}

TEST(DesktopEntryRules, ExecArgumentsAreQuotedAndEscapedSoAnyHomeStartsTheProgram)
{
    // Two layers of escaping apply. Inside quotes a backslash goes before a quote, backtick,
    // dollar sign or backslash, and then the desktop file's own string rule doubles each
    // backslash. So $HOME becomes \$HOME and then \\$HOME, and a single backslash becomes two and
    // then four. A percent sign is doubled because a single one starts a field code, and it needs
    // no quotes.
    const struct {
        QStringList Arguments;
        const char* Exec;
    } cases[] = {
        {{"/home/ann/VESTRIO.EXE"}, "/home/ann/VESTRIO.EXE"},
        {{"/home/ann smith/VESTRIO.EXE"}, "\"/home/ann smith/VESTRIO.EXE\""},
        {{"/h/100%/V"}, "/h/100%%/V"},
        {{"/h/say \"hi\"/V"}, "\"/h/say \\\\\"hi\\\\\"/V\""},
        {{"/h/$HOME/`x`"}, "\"/h/\\\\$HOME/\\\\`x\\\\`\""},
        {{"/h/back\\slash"}, "\"/h/back\\\\\\\\slash\""},
        {{"env", "VESTRIO_HOME=/a b", "/p"}, "env \"VESTRIO_HOME=/a b\" /p"},
        {{"/h/it's"}, "\"/h/it's\""},
        {{"/h/new\nline"}, "\"/h/new\\nline\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Exec);
        EXPECT_EQ(os::desktop::ExecValue(c.Arguments), QString::fromUtf8(c.Exec));
    }
    // A leading space is written as \s, since a desktop file reader ignores blanks after the
    // equals sign.
    EXPECT_EQ(os::desktop::EscapeValue(QStringLiteral(" a\\b\tc")),
              QStringLiteral("\\sa\\\\b\\tc"));
    // These ids become part of file names, so two titles sharing one would overwrite each other's
    // entry.
    EXPECT_NE(os::desktop::FileIdOf(QStringLiteral("A B")),
              os::desktop::FileIdOf(QStringLiteral("A_B")));
    EXPECT_EQ(os::desktop::FileIdOf(QStringLiteral("Vestrio")), QStringLiteral("vestrio"));
}

} // namespace
