// What import and export of .reg files share: the first lines of both versions, the text
// value types and the failure report.
#pragma once

#include "Platform/Base/Text.h"
#include "Platform/Registry/RegFile.h"

namespace lk::regfile {

inline constexpr WStringView kVersion5Header = u"Windows Registry Editor Version 5.00";
inline constexpr WStringView kRegedit4Header = u"REGEDIT4";

// The types whose hex(N) bytes a REGEDIT4 file holds in the ANSI code page.
inline bool IsText(DWORD type) {
    return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ;
}

inline LONG Fail(RegFileError* error, LONG code, unsigned line, const std::string& message) {
    if (error)
        *error = {code, line, line ? "line " + std::to_string(line) + ": " + message : message};
    return code;
}

}  // namespace lk::regfile
