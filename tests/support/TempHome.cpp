#include "support/TempHome.h"

#include <cstdlib>

namespace testsupport {

TempHome::TempHome()
    : m_previous(qgetenv("VESTRIO_HOME")), m_hadPrevious(qEnvironmentVariableIsSet("VESTRIO_HOME"))
{
    qputenv("VESTRIO_HOME", m_dir.path().toLocal8Bit());
}

TempHome::~TempHome()
{
    if (m_hadPrevious)
        qputenv("VESTRIO_HOME", m_previous);
    else
        qunsetenv("VESTRIO_HOME");
}

} // namespace testsupport
