// Small helpers shared by the registry tests.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <functional>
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

// A second connection to the registry's database, as another process has it.
class Spy {
  public:
    Spy() { EXPECT_EQ(sqlite3_open(RegistryPath().c_str(), &db_), SQLITE_OK); }
    ~Spy() { sqlite3_close(db_); }
    // Changes each time another connection commits a transaction that wrote something.
    std::int64_t DataVersion() {
        std::int64_t v = -1;
        Exec("PRAGMA data_version", [&](sqlite3_stmt* s) { v = sqlite3_column_int64(s, 0); });
        return v;
    }
    void Exec(const char* sql, const std::function<void(sqlite3_stmt*)>& row = {}) {
        sqlite3_stmt* stmt = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
            if (row)
                row(stmt);
        EXPECT_EQ(rc, SQLITE_DONE) << sqlite3_errmsg(db_);
        sqlite3_finalize(stmt);
    }

  private:
    sqlite3* db_ = nullptr;
};

}  // namespace lk::testing
