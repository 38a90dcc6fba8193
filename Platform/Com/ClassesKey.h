// Text values under HKEY_CLASSES_ROOT, as the COM layer reads and writes them.
#pragma once

#include <optional>

#include "Platform/Base/Types.h"

namespace lk::com {

// The REG_SZ value (default: the key's default value) of HKCR\subKey, if there is one.
std::optional<WString> ReadClassesText(const WString& subKey, LPCWSTR valueName = nullptr);
// Creates HKCR\subKey and sets the value; a Win32 error code.
LONG WriteClassesText(const WString& subKey, LPCWSTR valueName, WStringView text);
// A locale as registry key names write it: lower-case hex without leading zeros ("409").
WString LcidText(LCID lcid);
// Deletes HKCR\subKey with its tree; a key that is not there is no error.
LONG DeleteClassesTree(const WString& subKey);

}  // namespace lk::com
