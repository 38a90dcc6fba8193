// Registry helpers for tests: a tree as its .reg export, to compare the registry before and after,
// and the presence and text of single keys.
#pragma once

#include <string>

#include "Platform/Base/Text.h"
#include "Platform/Registry/RegFile.h"
#include "Platform/Registry/Registry.h"

namespace lk::testing {

// The key's tree as a .reg export (REGEDIT4 text).
inline std::string Snapshot(HKEY root, LPCWSTR subKey) {
    std::string text;
    if (lk::ExportRegText({root, subKey}, lk::RegFileVersion::Regedit4, text) != ERROR_SUCCESS)
        return "(none)";
    return text;
}

inline bool KeyExists(HKEY root, const WString& subKey) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, subKey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

inline std::string TextValue(HKEY root, const WString& subKey, LPCWSTR value = nullptr) {
    WCHAR buffer[1024];
    DWORD bytes = sizeof buffer;
    if (RegGetValueW(root, subKey.c_str(), value, RRF_RT_REG_SZ, nullptr, buffer, &bytes) != ERROR_SUCCESS)
        return "(none)";
    return WideToUtf8(WStringView(buffer, bytes / 2 ? bytes / 2 - 1 : 0));
}

}  // namespace lk::testing
