#pragma once
// What the page and scale benchmarks share: a home of their own with the program's work folder,
// churches built once per size, and the program's main window open on one of them.
#include "app/Menu.h"
#include "os/DosPath.h"
#include "os/TIniFile.h"
#include "support/FixtureChurch.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace bench {

class ChurchWindows {
public:
    // build(households) makes a church of that size and returns its church file's DOS name.
    ChurchWindows(const std::vector<int>& sizes, const std::function<QString(int)>& build)
    {
        qputenv("VESTRIO_HOME", m_home.path().toLocal8Bit());
        os::ResetDosWorld();
        QDir().mkpath(os::HostPathOf(QStringLiteral("C:\\VESTRIO")));
        testsupport::BuildDateHolder(QStringLiteral("C:\\VESTRIO"));
        for (const int n : sizes) {
            QElapsedTimer timer;
            timer.start();
            m_files[n] = build(n);
            std::fprintf(stderr, "church of %d households built in %.1f s\n", n,
                         double(timer.elapsed()) / 1000);
        }
        os::TIniFile(QStringLiteral("WIN.INI"))
            .WriteString(QStringLiteral("Vestrio"), QStringLiteral("WorkDir"),
                         QStringLiteral("C:\\VESTRIO"));
    }

    // The church the program opens at its next start.
    void UseChurch(int households)
    {
        os::TIniFile(QStringLiteral("WIN.INI"))
            .WriteString(QStringLiteral("Vestrio"), QStringLiteral("LastFile"),
                         m_files[households]);
    }

    // The window open on that church, made and activated at its first use.
    TFVestrio& WindowOn(int households)
    {
        if (!m_window) {
            UseChurch(households);
            m_window = std::make_unique<TFVestrio>();
            m_window->FormActivate(nullptr);
            m_open = households;
        }
        if (m_open != households) {
            m_window->OpenChurchFile(m_files[households]);
            m_open = households;
        }
        return *m_window;
    }

    // Without the window, which holds the tables' files for its own use.
    void CloseWindow()
    {
        m_window.reset();
        m_open = 0;
    }

private:
    QTemporaryDir m_home;
    std::map<int, QString> m_files;
    std::unique_ptr<TFVestrio> m_window;
    int m_open = 0;
};

} // namespace bench
