#include "fuzz/FuzzRegistry.h"

#include <vector>

#include "Platform/Base/Text.h"
#include "Platform/Registry/Registry.h"

namespace lk::fuzz {
namespace {

// Deletes the subkeys of root but the one named keep.
void EmptyKey(HKEY root, const WString& keep = {}) {
    std::vector<WString> names;
    WCHAR name[256];
    for (DWORD i = 0;; ++i) {
        DWORD length = 256;
        if (RegEnumKeyExW(root, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        names.emplace_back(name, length);
    }
    for (const WString& n : names)
        if (CompareNoCase(n, keep) != 0)
            RegDeleteTreeW(root, n.c_str());
}

}  // namespace

void EmptyHives() {
    EmptyKey(HKEY_CURRENT_USER);
    EmptyKey(HKEY_LOCAL_MACHINE);
    // The current user's hive stays: HKEY_CURRENT_USER is a view of it.
    static const WString user = Utf8ToWide(RegistryUserName());
    EmptyKey(HKEY_USERS, user);
}

}  // namespace lk::fuzz
