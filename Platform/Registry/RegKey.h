// An open registry key that closes itself: the RegOpenKeyEx / RegCreateKeyEx handle with
// the reads, writes and enumerations most callers need, in UTF-16.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "Platform/Registry/Registry.h"

namespace lk {

struct RegValue {
    WString name;
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
};

// REG_SZ, REG_EXPAND_SZ and REG_MULTI_SZ: UTF-16 text, which the A forms convert.
inline bool IsStringType(DWORD type) {
    return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ;
}

// UTF-16 text as the bytes of a string value, and back (an odd last byte is dropped).
std::vector<BYTE> WideBytes(WStringView text);
WString BytesWide(std::span<const BYTE> bytes);

class RegKey {
  public:
    RegKey() = default;
    ~RegKey() { Close(); }
    RegKey(RegKey&& other) noexcept : key_(other.Release()) {}
    RegKey& operator=(RegKey&& other) noexcept;
    RegKey(const RegKey&) = delete;
    RegKey& operator=(const RegKey&) = delete;

    LONG Open(HKEY parent, WStringView subKey, REGSAM access = KEY_READ);
    // Creates the key and every missing parent.
    LONG Create(HKEY parent, WStringView subKey, REGSAM access = KEY_ALL_ACCESS,
                DWORD* disposition = nullptr);
    void Close();
    HKEY Release();

    bool Valid() const { return key_ != nullptr; }
    HKEY Handle() const { return key_; }

    LONG ReadValue(WStringView name, RegValue& value) const;
    LONG WriteValue(WStringView name, DWORD type, std::span<const BYTE> data);
    // A REG_SZ or REG_EXPAND_SZ value up to its first NUL.
    LONG ReadString(WStringView name, WString& text) const;
    // A REG_SZ with its terminating NUL.
    LONG WriteString(WStringView name, WStringView text);
    LONG ReadDword(WStringView name, DWORD& value) const;
    LONG WriteDword(WStringView name, DWORD value);
    LONG DeleteValue(WStringView name);

    // Subkey names in enumeration order and values in creation order.
    LONG SubkeyNames(std::vector<WString>& names) const;
    LONG Values(std::vector<RegValue>& values) const;

  private:
    HKEY key_ = nullptr;
};

// Visits the key subKey of root and every key below it, each before its subkeys and those in
// enumeration order. Every key is opened from its parent, and the walk keeps its place in a
// list of its own rather than on the call stack, so that a tree costs the same however deep it
// is. visit gets the key's path below root and the open key; the walk ends at the first error,
// the visitor's or the registry's, which it returns with `at` naming the key it was at.
using KeyVisitor = std::function<LONG(const WString& subKey, const RegKey& key)>;
LONG WalkKeyTree(HKEY root, WStringView subKey, const KeyVisitor& visit, WString* at = nullptr);

}  // namespace lk
