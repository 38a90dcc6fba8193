// Small helpers shared by the registry tests.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Platform/Registry/RegKey.h"
#include "Platform/Testing/FreshRoot.h"

namespace lk::testing {

inline std::vector<BYTE> DwordBytes(DWORD v) {
    std::vector<BYTE> bytes(4);
    std::memcpy(bytes.data(), &v, 4);
    return bytes;
}

// A key created (with its parents) for the test, closed when the test ends.
inline RegKey MakeKey(HKEY root, WStringView path) {
    RegKey key;
    EXPECT_EQ(key.Create(root, path), ERROR_SUCCESS);
    return key;
}

inline std::vector<WString> SubkeyNames(const RegKey& key) {
    std::vector<WString> names;
    EXPECT_EQ(key.SubkeyNames(names), ERROR_SUCCESS);
    return names;
}

inline std::vector<WString> ValueNames(const RegKey& key) {
    std::vector<RegValue> values;
    EXPECT_EQ(key.Values(values), ERROR_SUCCESS);
    std::vector<WString> names;
    for (const RegValue& v : values)
        names.push_back(v.name);
    return names;
}

}  // namespace lk::testing
