// Environment strings: ExpandEnvironmentStringsA/W.
//
// "%NAME%" is replaced by the variable's value, its name compared without regard to case as on
// Windows; an unknown name (or a lone "%") stays as it is. The variables every Windows process
// has (SystemRoot, windir, SystemDrive, ProgramFiles, ProgramFiles(x86), CommonProgramFiles,
// ProgramData, APPDATA, LOCALAPPDATA, USERPROFILE) name the root's folders when the
// environment does not set them.
#pragma once

#include <string>

#include "Platform/Base/Types.h"

// The length of the expanded text in characters with its NUL; the text is written only when it
// fits in `size` characters. 0 with ERROR_INVALID_PARAMETER for a null source.
DWORD ExpandEnvironmentStringsA(LPCSTR source, LPSTR destination, DWORD size);
DWORD ExpandEnvironmentStringsW(LPCWSTR source, LPWSTR destination, DWORD size);

namespace lk {
std::string ExpandEnvironmentText(std::string_view text);
}  // namespace lk
