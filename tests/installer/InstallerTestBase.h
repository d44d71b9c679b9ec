#pragma once
// The installer on a temporary home: drive A: is a folder of the test's own (the distribution
// disk), the freedesktop folders are temporary, Program Manager is not running, and every box
// goes through the scripted dialogs.
#include "installer/Install1.h"
#include "os/DdeConversation.h"
#include "os/DosPath.h"
#include "os/TIniFile.h"
#include "rtl/TStrings.h"
#include "support/TempHome.h"
#include "support/UiTest.h"
#include "ui/TBitBtn.h"
#include "ui/TDriveComboBox.h"
#include "ui/TImage.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace installertest {

// Keeps an environment variable set for one test.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QString& value)
        : m_name(name), m_previous(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value.toLocal8Bit());
    }
    ~ScopedVariable()
    {
        if (m_had)
            qputenv(m_name, m_previous);
        else
            qunsetenv(m_name);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* m_name;
    QByteArray m_previous;
    bool m_had;
};

class InstallerTest : public testsupport::UiTest {
protected:
    InstallerTest()
    {
        QDir().mkpath(Disk);
        QFile::link(Disk, Home.Path() + QStringLiteral("/drives/a"));
        os::ResetDosWorld();
        os::dde::ResetDdeWorld();
        App.SetAppTitle(QStringLiteral("Install Vestrio"));
    }
    ~InstallerTest() override { os::dde::ResetDdeWorld(); }

    // The window, made after the disk is in place (the drive box reads the drives when made).
    TFInstall& Window()
    {
        if (!FInstall) {
            App.InstantiateForm(FInstall);
            FInstall->ShowForm();
            ProcessEvents();
        }
        return *FInstall;
    }

    // A file on the disk, and the file list with these lines and ending.
    void DiskFile(const QString& name, const QByteArray& bytes = QByteArrayLiteral("content"))
    {
        QFile file(Disk + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    void FileList(const QByteArray& text) { DiskFile(QStringLiteral("vestrio.fls"), text); }

    void ChooseDrive(QChar letter) { Window().DriveComboBox1->SetDriveLetter(letter); }
    void PressYes() { Window().BitBtnYes->Click(); }

    QString Target(const QString& name = QString()) const
    {
        return Home.DriveC() + QStringLiteral("/vestrio")
               + (name.isEmpty() ? QString() : u'/' + name);
    }
    QByteArray TargetBytes(const QString& name) const
    {
        QFile file(Target(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString WinIni(const QString& key) const
    {
        return os::TIniFile(QStringLiteral("WIN.INI"))
            .ReadString(QStringLiteral("Vestrio"), key, QStringLiteral("(none)"));
    }
    bool WinIniExists() const
    {
        return QFileInfo::exists(Home.DriveC() + QStringLiteral("/windows/win.ini"));
    }

    QString MenuFile() const
    {
        return ConfigHome + QStringLiteral("/menus/applications-merged/progman-vestrio.menu");
    }
    QString ItemFile() const
    {
        return DataHome + QStringLiteral("/applications/progman-vestrio-vestrio.desktop");
    }

    testsupport::TempHome Home;
    const QString Disk = Home.Path() + QStringLiteral("/disk");
    const QString DataHome = Home.Path() + QStringLiteral("/xdg-data");
    const QString ConfigHome = Home.Path() + QStringLiteral("/xdg-config");
    ScopedVariable XdgData{"XDG_DATA_HOME", DataHome};
    ScopedVariable XdgConfig{"XDG_CONFIG_HOME", ConfigHome};
};

} // namespace installertest
