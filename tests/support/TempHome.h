#pragma once
// A temporary VESTRIO_HOME for one test, so nothing touches the real home. The DOS world is
// reset onto it: a new drive C: (with C:\WINDOWS and C:\TEMP), Z: on /, C:\ current.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

class TempHome {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    QString Path() const { return m_dir.path(); }
    // The host folder of drive C: (canonical, as host paths of C: names begin).
    QString DriveC() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_hadPrevious = false;
};

} // namespace testsupport
