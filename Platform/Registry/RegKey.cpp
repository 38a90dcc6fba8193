#include "Platform/Registry/RegKey.h"

#include <algorithm>
#include <cstring>

namespace lk {
namespace {

// The name buffer RegEnumKeyEx and RegEnumValue need, from RegQueryInfoKey's longest name.
LONG LongestNames(HKEY key, DWORD& subkey, DWORD& value, DWORD& data) {
    return RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, &subkey, nullptr, nullptr, &value, &data,
                            nullptr, nullptr);
}

// Calls step with index 0, 1, ... until it reports ERROR_NO_MORE_ITEMS (success) or fails.
template <class Step>
LONG EnumerateAll(Step step) {
    for (DWORD i = 0;; ++i) {
        const LONG rc = step(i);
        if (rc != ERROR_SUCCESS)
            return rc == ERROR_NO_MORE_ITEMS ? ERROR_SUCCESS : rc;
    }
}

}  // namespace

std::vector<BYTE> WideBytes(WStringView text) {
    const auto* first = reinterpret_cast<const BYTE*>(text.data());
    return {first, first + text.size() * sizeof(WCHAR)};
}

WString BytesWide(std::span<const BYTE> bytes) {
    WString text(bytes.size() / sizeof(WCHAR), u'\0');
    std::copy_n(bytes.data(), text.size() * sizeof(WCHAR), reinterpret_cast<BYTE*>(text.data()));
    return text;
}

RegKey& RegKey::operator=(RegKey&& other) noexcept {
    if (this != &other) {
        Close();
        key_ = other.Release();
    }
    return *this;
}

LONG RegKey::Open(HKEY parent, WStringView subKey, REGSAM access) {
    Close();
    const WString sub(subKey);
    return RegOpenKeyExW(parent, sub.c_str(), 0, access, &key_);
}

LONG RegKey::Create(HKEY parent, WStringView subKey, REGSAM access, DWORD* disposition) {
    Close();
    const WString sub(subKey);
    return RegCreateKeyExW(parent, sub.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr, &key_,
                           disposition);
}

void RegKey::Close() {
    if (key_)
        RegCloseKey(key_);
    key_ = nullptr;
}

HKEY RegKey::Release() {
    HKEY key = key_;
    key_ = nullptr;
    return key;
}

LONG RegKey::ReadValue(WStringView name, RegValue& value) const {
    const WString n(name);
    DWORD size = 0, type = 0;
    for (;;) {
        LONG rc = RegQueryValueExW(key_, n.c_str(), nullptr, &type, nullptr, &size);
        if (rc != ERROR_SUCCESS)
            return rc;
        value.data.resize(size);
        rc = RegQueryValueExW(key_, n.c_str(), nullptr, &type, value.data.data(), &size);
        if (rc == ERROR_MORE_DATA)
            continue;  // grew between the two reads
        if (rc == ERROR_SUCCESS) {
            value.data.resize(size);
            value.name = n;
            value.type = type;
        }
        return rc;
    }
}

LONG RegKey::WriteValue(WStringView name, DWORD type, std::span<const BYTE> data) {
    const WString n(name);
    return RegSetValueExW(key_, n.c_str(), 0, type, data.data(), static_cast<DWORD>(data.size()));
}

LONG RegKey::ReadString(WStringView name, WString& text) const {
    RegValue value;
    if (const LONG rc = ReadValue(name, value))
        return rc;
    if (value.type != REG_SZ && value.type != REG_EXPAND_SZ)
        return ERROR_UNSUPPORTED_TYPE;
    text = BytesWide(value.data);
    text.resize(std::min(text.size(), text.find(u'\0')));
    return ERROR_SUCCESS;
}

LONG RegKey::WriteString(WStringView name, WStringView text) {
    return WriteValue(name, REG_SZ, WideBytes(WString(text) + u'\0'));
}

LONG RegKey::ReadDword(WStringView name, DWORD& value) const {
    RegValue v;
    if (const LONG rc = ReadValue(name, v))
        return rc;
    if (v.type != REG_DWORD || v.data.size() != sizeof(DWORD))
        return ERROR_UNSUPPORTED_TYPE;
    std::memcpy(&value, v.data.data(), sizeof(DWORD));
    return ERROR_SUCCESS;
}

LONG RegKey::WriteDword(WStringView name, DWORD value) {
    return WriteValue(name, REG_DWORD, std::span(reinterpret_cast<const BYTE*>(&value), sizeof value));
}

LONG RegKey::DeleteValue(WStringView name) {
    const WString n(name);
    return RegDeleteValueW(key_, n.c_str());
}

LONG RegKey::SubkeyNames(std::vector<WString>& names) const {
    DWORD longest = 0, unusedName = 0, unusedData = 0;
    if (const LONG rc = LongestNames(key_, longest, unusedName, unusedData))
        return rc;
    names.clear();
    WString buffer(longest + 1, u'\0');
    return EnumerateAll([&](DWORD i) {
        DWORD cch = static_cast<DWORD>(buffer.size());
        const LONG rc = RegEnumKeyExW(key_, i, buffer.data(), &cch, nullptr, nullptr, nullptr, nullptr);
        if (rc == ERROR_SUCCESS)
            names.emplace_back(buffer.data(), cch);
        return rc;
    });
}

LONG RegKey::Values(std::vector<RegValue>& values) const {
    DWORD unusedKey = 0, longestName = 0, largest = 0;
    if (const LONG rc = LongestNames(key_, unusedKey, longestName, largest))
        return rc;
    values.clear();
    WString name(longestName + 1, u'\0');
    return EnumerateAll([&](DWORD i) {
        RegValue value;
        value.data.resize(largest);
        DWORD cch = static_cast<DWORD>(name.size()), size = largest;
        const LONG rc =
            RegEnumValueW(key_, i, name.data(), &cch, nullptr, &value.type, value.data.data(), &size);
        if (rc == ERROR_SUCCESS) {
            value.name.assign(name.data(), cch);
            value.data.resize(size);
            values.push_back(std::move(value));
        }
        return rc;
    });
}

LONG WalkKeyTree(HKEY root, WStringView subKey, const KeyVisitor& visit, WString* at) {
    struct Level {
        RegKey key;
        std::vector<WString> subkeys;
        size_t next = 0;
        size_t pathLength = 0;  // of this key's path
    };
    WString path(subKey);
    std::vector<Level> levels;
    auto enter = [&](RegKey key) {
        if (const LONG rc = visit(path, key))
            return rc;
        Level level{std::move(key), {}, 0, path.size()};
        if (const LONG rc = level.key.SubkeyNames(level.subkeys))
            return rc;
        levels.push_back(std::move(level));
        return static_cast<LONG>(ERROR_SUCCESS);
    };
    RegKey top;
    LONG rc = top.Open(root, subKey);
    if (rc == ERROR_SUCCESS)
        rc = enter(std::move(top));
    while (rc == ERROR_SUCCESS && !levels.empty()) {
        Level& level = levels.back();
        if (level.next == level.subkeys.size()) {
            levels.pop_back();
            continue;
        }
        const WString& name = level.subkeys[level.next++];
        path.resize(level.pathLength);
        path += (path.empty() ? WString() : WString(u"\\")) + name;
        RegKey child;
        rc = child.Open(level.key.Handle(), name);
        if (rc == ERROR_SUCCESS)
            rc = enter(std::move(child));
    }
    if (rc != ERROR_SUCCESS && at)
        *at = path;
    return rc;
}

}  // namespace lk
