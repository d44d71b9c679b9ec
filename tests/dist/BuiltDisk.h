#pragma once
// The distribution disk, written once for the whole test program (building the tables takes a
// moment), with a small stand-in program as its VESTRIO.EXE. Tests read it and never change it.
#include <QString>

namespace testdist {

inline const char* const StandInProgram = "#!/bin/sh\necho Vestrio\n";

QString BuiltDiskDir();

} // namespace testdist
