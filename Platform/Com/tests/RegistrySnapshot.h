// A registry tree as text (keys sorted as the registry lists them, values with their bytes),
// for tests that compare the registry before and after.
#pragma once

#include <cstdio>
#include <string>

#include "Platform/Base/Text.h"
#include "Platform/Registry/Registry.h"

namespace lk::testing {

inline void SnapshotInto(HKEY key, const std::string& path, std::string& out) {
    out += "[" + path + "]\n";
    for (DWORD k = 0;; ++k) {
        WCHAR name[512];
        DWORD nameLength = 512, type = 0, bytes = 4096;
        BYTE data[4096];
        if (RegEnumValueW(key, k, name, &nameLength, nullptr, &type, data, &bytes) != ERROR_SUCCESS)
            break;
        out += WideToUtf8(WStringView(name, nameLength)) + "=" + std::to_string(type) + ":";
        for (DWORD b = 0; b < bytes; ++b) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%02x", data[b]);
            out += hex;
        }
        out += "\n";
    }
    for (DWORD k = 0;; ++k) {
        WCHAR name[512];
        DWORD nameLength = 512;
        if (RegEnumKeyExW(key, k, name, &nameLength, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        HKEY sub = nullptr;
        if (RegOpenKeyExW(key, name, 0, KEY_READ, &sub) == ERROR_SUCCESS) {
            SnapshotInto(sub, path + "\\" + WideToUtf8(WStringView(name, nameLength)), out);
            RegCloseKey(sub);
        }
    }
}

inline std::string Snapshot(HKEY root, LPCWSTR subKey, const std::string& name) {
    std::string out;
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, subKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return "(none)";
    SnapshotInto(key, name, out);
    RegCloseKey(key);
    return out;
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
