#include "Platform/Com/ClassesKey.h"

#include "Platform/Registry/Registry.h"

#include <cstdio>

namespace lk::com {

WString LcidText(LCID lcid) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%x", lcid);
    return WString(buffer, buffer + std::char_traits<char>::length(buffer));
}

std::optional<WString> ReadClassesText(const WString& subKey, LPCWSTR valueName) {
    constexpr DWORD kText = RRF_RT_REG_SZ;
    DWORD bytes = 0;
    if (RegGetValueW(HKEY_CLASSES_ROOT, subKey.c_str(), valueName, kText, nullptr, nullptr, &bytes) !=
        ERROR_SUCCESS)
        return std::nullopt;
    WString text(bytes / sizeof(WCHAR) + 1, u'\0');
    bytes = static_cast<DWORD>(text.size() * sizeof(WCHAR));
    if (RegGetValueW(HKEY_CLASSES_ROOT, subKey.c_str(), valueName, kText, nullptr, text.data(), &bytes) !=
        ERROR_SUCCESS)
        return std::nullopt;
    text.resize(bytes / sizeof(WCHAR));
    while (!text.empty() && text.back() == u'\0')
        text.pop_back();
    return text;
}

LONG WriteClassesText(const WString& subKey, LPCWSTR valueName, WStringView text) {
    HKEY key = nullptr;
    LONG error = RegCreateKeyExW(HKEY_CLASSES_ROOT, subKey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                 KEY_ALL_ACCESS, nullptr, &key, nullptr);
    if (error != ERROR_SUCCESS)
        return error;
    WString value(text);
    error = RegSetValueExW(key, valueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                           static_cast<DWORD>((value.size() + 1) * sizeof(WCHAR)));
    RegCloseKey(key);
    return error;
}

LONG DeleteClassesTree(const WString& subKey) {
    LONG error = RegDeleteTreeW(HKEY_CLASSES_ROOT, subKey.c_str());
    if (error == ERROR_SUCCESS)
        error = RegDeleteKeyW(HKEY_CLASSES_ROOT, subKey.c_str());
    return error == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : error;
}

}  // namespace lk::com
