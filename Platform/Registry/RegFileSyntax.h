// What import and export of .reg files share: the first lines of both versions and the
// failure report. A REGEDIT4 file holds the hex(N) bytes of string types in the ANSI code page.
#pragma once

#include "Platform/Base/Text.h"
#include "Platform/Registry/RegFile.h"
#include "Platform/Registry/RegKey.h"

namespace lk::regfile {

inline constexpr WStringView kVersion5Header = u"Windows Registry Editor Version 5.00";
inline constexpr WStringView kRegedit4Header = u"REGEDIT4";

inline LONG Fail(RegFileError* error, LONG code, unsigned line, const std::string& message) {
    if (error)
        *error = {code, line, line ? "line " + std::to_string(line) + ": " + message : message};
    return code;
}

}  // namespace lk::regfile
