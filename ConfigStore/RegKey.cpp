#include "ConfigStore/RegKey.h"

#include <cstring>

namespace lk::config {

RegKey& RegKey::operator=(RegKey&& other) noexcept {
    if (this != &other) {
        Close();
        key_ = other.key_;
        other.key_ = nullptr;
    }
    return *this;
}

LONG RegKey::Open(HKEY parent, const std::string& subKey, REGSAM sam) {
    Close();
    return RegOpenKeyExA(parent, subKey.c_str(), 0, sam, &key_);
}

LONG RegKey::Create(HKEY parent, const std::string& subKey, REGSAM sam) {
    Close();
    return RegCreateKeyExA(parent, subKey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, sam, nullptr, &key_,
                           nullptr);
}

void RegKey::Close() {
    if (key_)
        RegCloseKey(key_);
    key_ = nullptr;
}

LONG RegKey::SetString(const std::string& name, std::string_view text) const {
    std::string withNul(text);
    return RegSetValueExA(key_, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(withNul.c_str()),
                          static_cast<DWORD>(withNul.size() + 1));
}

LONG RegKey::SetDword(const std::string& name, DWORD value) const {
    return RegSetValueExA(key_, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                          sizeof value);
}

LONG RegKey::SetBinary(const std::string& name, std::span<const BYTE> data) const {
    return RegSetValueExA(key_, name.c_str(), 0, REG_BINARY, data.data(), static_cast<DWORD>(data.size()));
}

LONG RegKey::DeleteValue(const std::string& name) const {
    return RegDeleteValueA(key_, name.c_str());
}

LONG RegKey::Query(const std::string& name, DWORD& type, std::vector<BYTE>& data) const {
    DWORD size = 0;
    LONG rc = RegQueryValueExA(key_, name.c_str(), nullptr, &type, nullptr, &size);
    while (rc == ERROR_SUCCESS || rc == ERROR_MORE_DATA) {
        data.resize(size);
        rc = RegQueryValueExA(key_, name.c_str(), nullptr, &type, data.data(), &size);
        if (rc == ERROR_SUCCESS)
            data.resize(size);
        if (rc != ERROR_MORE_DATA)
            break;
    }
    return rc;
}

std::optional<std::string> RegKey::String(const std::string& name) const {
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
    if (Query(name, type, data) != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ))
        return std::nullopt;
    std::string text(data.begin(), data.end());
    text.resize(strnlen(text.c_str(), text.size()));
    return text;
}

std::optional<DWORD> RegKey::Dword(const std::string& name) const {
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
    if (Query(name, type, data) != ERROR_SUCCESS || type != REG_DWORD || data.size() != sizeof(DWORD))
        return std::nullopt;
    DWORD value;
    std::memcpy(&value, data.data(), sizeof value);
    return value;
}

std::optional<std::vector<BYTE>> RegKey::Binary(const std::string& name) const {
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
    if (Query(name, type, data) != ERROR_SUCCESS || type != REG_BINARY)
        return std::nullopt;
    return data;
}

std::vector<RegKey::Value> RegKey::Values() const {
    std::vector<Value> values;
    DWORD count = 0, maxName = 0, maxData = 0;
    if (RegQueryInfoKeyA(key_, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, &maxName,
                         &maxData, nullptr, nullptr) != ERROR_SUCCESS)
        return values;
    // The longest name is counted in characters; a UTF-8 character takes up to three bytes.
    std::string name(maxName * 3 + 1, '\0');
    std::vector<BYTE> data(maxData);
    for (DWORD i = 0; i < count; ++i) {
        DWORD nameSize = static_cast<DWORD>(name.size()), dataSize = maxData, type = REG_NONE;
        if (RegEnumValueA(key_, i, name.data(), &nameSize, nullptr, &type, data.data(), &dataSize) !=
            ERROR_SUCCESS)
            break;
        values.push_back({name.substr(0, nameSize), type, {data.begin(), data.begin() + dataSize}});
    }
    return values;
}

LONG RegKey::SubkeyName(DWORD index, std::string& name) const {
    // Key names are at most 255 characters; in UTF-8 a character takes up to three bytes.
    char buffer[1024];
    DWORD size = sizeof buffer;
    LONG rc = RegEnumKeyExA(key_, index, buffer, &size, nullptr, nullptr, nullptr, nullptr);
    if (rc == ERROR_SUCCESS)
        name.assign(buffer, size);
    return rc;
}

std::vector<std::string> RegKey::SubkeyNames() const {
    std::vector<std::string> names;
    std::string name;
    for (DWORD i = 0; SubkeyName(i, name) == ERROR_SUCCESS; ++i)
        names.push_back(name);
    return names;
}

}  // namespace lk::config
