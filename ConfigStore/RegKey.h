// A small owner of one open registry key, with the typed reads and writes the store needs.
// Every call returns the registry's Win32 code; reads check the value's type.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Registry/Registry.h"

namespace lk::config {

class RegKey {
  public:
    RegKey() = default;
    ~RegKey() { Close(); }
    RegKey(RegKey&& other) noexcept : key_(other.key_) { other.key_ = nullptr; }
    RegKey& operator=(RegKey&& other) noexcept;
    RegKey(const RegKey&) = delete;
    RegKey& operator=(const RegKey&) = delete;

    LONG Open(HKEY parent, const std::string& subKey, REGSAM sam = KEY_READ);
    LONG Create(HKEY parent, const std::string& subKey, REGSAM sam = KEY_ALL_ACCESS);
    void Close();

    HKEY get() const { return key_; }
    explicit operator bool() const { return key_ != nullptr; }

    LONG SetString(const std::string& name, std::string_view text) const;
    LONG SetDword(const std::string& name, DWORD value) const;
    LONG SetBinary(const std::string& name, std::span<const BYTE> data) const;
    LONG DeleteValue(const std::string& name) const;

    // The value's type and bytes, whatever the type.
    LONG Query(const std::string& name, DWORD& type, std::vector<BYTE>& data) const;
    // A REG_SZ or REG_EXPAND_SZ value without its terminating NUL.
    std::optional<std::string> String(const std::string& name) const;
    // A REG_DWORD value of four bytes.
    std::optional<DWORD> Dword(const std::string& name) const;
    std::optional<std::vector<BYTE>> Binary(const std::string& name) const;

    using Value = lk::RegTreeValue;
    // Every value of the key, in the registry's order (one pass, for reading whole records).
    std::vector<Value> Values() const;

    // The name of subkey `index` (ERROR_NO_MORE_ITEMS past the end).
    LONG SubkeyName(DWORD index, std::string& name) const;
    std::vector<std::string> SubkeyNames() const;

  private:
    HKEY key_ = nullptr;
};

}  // namespace lk::config
