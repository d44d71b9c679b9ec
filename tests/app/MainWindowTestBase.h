#pragma once
// The fixture of the main window's tests: the program's six windows on a fresh application with
// scripted dialogs, a temporary drive map, a fixed today, and small churches built on demand.
#include "app/About1.h"
#include "app/Menu.h"
#include "app/NotebookPages.h"
#include "app/VestrioMain.h"
#include "os/DosPath.h"
#include "os/TIniFile.h"
#include "rtl/DateTime.h"
#include "support/FixtureChurch.h"
#include "support/TempHome.h"
#include "support/UiTest.h"

#include <QDate>
#include <QDir>
#include <QStringList>

#include <memory>

namespace apptest {

// Wednesday 29 January 1997.
inline const QDate Today{1997, 1, 29};
// Where the tests' church lives, and its church file.
inline const QString Dir = QStringLiteral("C:\\VESTRIO");
inline const QString File = QStringLiteral("C:\\VESTRIO\\FIRST.VTR");
using notebook::Page;
using enum notebook::Page;

// A person of household number 1 of that last name, with a member number, in the tests' church.
inline void AppendPerson(const char* lastName, const char* firstName, int memberNo)
{
    testsupport::AppendRecord(Dir, "church2",
                              {{"LAST NAME", lastName},
                               {"NAME INDEX", 1},
                               {"FIRST NAME", firstName},
                               {"Member No", memberNo}});
}

class MainWindowTest : public testsupport::UiTest {
protected:
    MainWindowTest()
    {
        App.SetAppTitle(QStringLiteral("Vestrio"));
        CreateVestrioWindows(App);
        Window = FVestrio;
    }

    // Tables church1 to church7 in dosDir (made when missing) and a church file of lineCount
    // lines naming them.
    void MakeChurch(const QString& dosDir, const QString& file, int lineCount,
                    const QString& name = QStringLiteral("First Church"),
                    const QString& picture = QString())
    {
        QDir().mkpath(os::HostPathOf(dosDir));
        testsupport::BuildChurchTables(dosDir, QStringLiteral("church"));
        testsupport::WriteChurchFile(
            file, testsupport::ChurchLines(QStringLiteral("church"), name, picture, lineCount));
    }

    // The tables an older church file's missing ones are built like, under their design names.
    void MakeDesignTables(const QString& dosDir, bool withSermons = true)
    {
        if (withSermons)
            testsupport::BuildChurchTable(dosDir, 5, QStringLiteral("sample5.DB"));
        testsupport::BuildChurchTable(dosDir, 6, QStringLiteral("SAMPLE6.DB"));
        testsupport::BuildChurchTable(dosDir, 7, QStringLiteral("SAMPLE7.DB"));
    }

    void WriteWinIni(const QString& workDir, const QString& lastFile)
    {
        os::TIniFile winIni(QStringLiteral("WIN.INI"));
        if (!workDir.isEmpty())
            winIni.WriteString(QStringLiteral("Vestrio"), QStringLiteral("WorkDir"), workDir);
        if (!lastFile.isEmpty())
            winIni.WriteString(QStringLiteral("Vestrio"), QStringLiteral("LastFile"), lastFile);
    }

    QString LastFile() const
    {
        return os::TIniFile(QStringLiteral("WIN.INI"))
            .ReadString(QStringLiteral("Vestrio"), QStringLiteral("LastFile"),
                        QStringLiteral("(none)"));
    }

    // Shows the main window, which opens the last church at its first activation.
    void Start()
    {
        Window->ShowForm();
        ProcessEvents();
    }

    QStringList OpenTables() const
    {
        QStringList open;
        for (int k = 1; k <= 9; ++k)
            if (Window->TableNumber(k).Active())
                open << QString::number(k);
        return open;
    }

    testsupport::TempHome Home;
    rtl::ClockOverride Clock{Today};
    TFVestrio* Window = nullptr;
};

} // namespace apptest
