// Registry paths as people and .reg files write them: a root key by its long or short name
// ("HKEY_CURRENT_USER" or "HKCU", without regard to case), then the path below it.
#pragma once

#include "Platform/Registry/Registry.h"

namespace lk {

struct RegPath {
    HKEY root = nullptr;
    WString subKey;  // below the root, without leading or trailing backslash
};

// Splits "HKCU\Software\Demo"; false when the text does not start with a root key's name.
bool ParseRegPath(WStringView text, RegPath& path);

// The long name of a root key ("HKEY_LOCAL_MACHINE"), empty for another key.
WStringView RootKeyName(HKEY root);

// The long form of a path: "HKEY_CURRENT_USER\Software\Demo".
WString FullRegPath(const RegPath& path);

}  // namespace lk
