#pragma once
// The Windows version library's VerInstallFile: installs one file into a directory. The copy is
// written to a temporary file beside the target and renamed into place, so a failed copy never
// leaves part of a file under the real name; a program keeps its run bit.
#include <QString>

#include <cstdint>

namespace os {

// Flags.
inline constexpr std::uint32_t VIFF_FORCEINSTALL = 0x0001;
inline constexpr std::uint32_t VIFF_DONTDELETEOLD = 0x0002;

// Result bits, with the values Windows gives them.
inline constexpr std::uint32_t VIF_TEMPFILE = 0x00000001;
inline constexpr std::uint32_t VIF_MISMATCH = 0x00000002;
inline constexpr std::uint32_t VIF_SRCOLD = 0x00000004;
inline constexpr std::uint32_t VIF_DIFFLANG = 0x00000008;
inline constexpr std::uint32_t VIF_DIFFCODEPG = 0x00000010;
inline constexpr std::uint32_t VIF_DIFFTYPE = 0x00000020;
inline constexpr std::uint32_t VIF_WRITEPROT = 0x00000040;
inline constexpr std::uint32_t VIF_FILEINUSE = 0x00000080;
inline constexpr std::uint32_t VIF_OUTOFSPACE = 0x00000100;
inline constexpr std::uint32_t VIF_ACCESSVIOLATION = 0x00000200;
inline constexpr std::uint32_t VIF_SHARINGVIOLATION = 0x00000400;
inline constexpr std::uint32_t VIF_CANNOTCREATE = 0x00000800;
inline constexpr std::uint32_t VIF_CANNOTDELETE = 0x00001000;
inline constexpr std::uint32_t VIF_CANNOTRENAME = 0x00002000;
inline constexpr std::uint32_t VIF_CANNOTDELETECUR = 0x00004000;
inline constexpr std::uint32_t VIF_OUTOFMEMORY = 0x00008000;
inline constexpr std::uint32_t VIF_CANNOTREADSRC = 0x00010000;
inline constexpr std::uint32_t VIF_CANNOTREADDST = 0x00020000;
inline constexpr std::uint32_t VIF_BUFFTOOSMALL = 0x00040000;

// Installs srcDir\srcFileName as destDir\destFileName (DOS paths; "." is the current directory
// of the current drive). curDir names the directory of an older copy to remove afterwards
// (unless VIFF_DONTDELETEOLD), "" for none. The files carry no version information here, so
// nothing is refused on version grounds. tmpFile receives the name of a temporary copy left in
// destDir (none is ever left: a failed copy is removed, so it stays empty); tmpFileLength is
// that buffer's size. 0 means installed; an unreadable source gives exactly VIF_CANNOTREADSRC.
//
// A file name is a name, never a path: one holding "\", "/", ":" or ".." is refused with
// VIF_CANNOTCREATE, so a list line such as "..\win.ini" cannot reach outside destDir.
std::uint32_t VerInstallFile(std::uint32_t flags, const QString& srcFileName,
                             const QString& destFileName, const QString& srcDir,
                             const QString& destDir, const QString& curDir, QString& tmpFile,
                             unsigned& tmpFileLength);

} // namespace os
