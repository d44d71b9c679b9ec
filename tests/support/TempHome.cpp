/*
 * Points VESTRIO_HOME at a temporary folder while the object lives, then puts the earlier state
 * back.
 */
#include "support/TempHome.h"

#include "os/DosPath.h"

#include <QFileInfo>

namespace testsupport {

TempHome::TempHome()
    : m_previous(qgetenv("VESTRIO_HOME")), m_hadPrevious(qEnvironmentVariableIsSet("VESTRIO_HOME"))
{
    qputenv("VESTRIO_HOME", m_dir.path().toLocal8Bit());
    os::ResetDosWorld();
}

TempHome::~TempHome()
{
    // An empty value and an unset variable read the same, hence the flag.
    if (m_hadPrevious)
        qputenv("VESTRIO_HOME", m_previous);
    else
        qunsetenv("VESTRIO_HOME");
}

QString TempHome::DriveC() const
{
    return QFileInfo(m_dir.path() + QStringLiteral("/drives/c")).canonicalFilePath();
}

} // namespace testsupport
