#pragma once
// The distribution disk that the build wrote (build/dist): the tests read the real thing and
// never change it.
#include <QString>

namespace testdist {

inline QString BuiltDiskDir()
{
    return QStringLiteral(VESTRIO_BUILT_DISK);
}

} // namespace testdist
