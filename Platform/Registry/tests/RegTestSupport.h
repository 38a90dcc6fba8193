// Small helpers shared by the registry tests.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "Platform/Base/Root.h"
#include "Platform/Base/Text.h"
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

// A DWORD written into the key at `path` below `top` (made when missing).
inline void WriteDwordAt(const RegKey& top, WStringView path, WStringView name, DWORD value) {
    EXPECT_EQ(MakeKey(top.Handle(), path).WriteDword(name, value), ERROR_SUCCESS);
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

using Tree = std::map<WString, std::vector<std::tuple<WString, DWORD, std::vector<BYTE>>>>;

// Every key below `key` (by its path from there, "" for the key itself) with its values,
// sorted by name, names as stored.
inline void Dump(const RegKey& key, const WString& path, Tree& tree) {
    std::vector<RegValue> values;
    EXPECT_EQ(key.Values(values), ERROR_SUCCESS);
    auto& out = tree[path];
    for (RegValue& v : values)
        out.emplace_back(v.name, v.type, v.data);
    std::sort(out.begin(), out.end());
    for (const WString& name : SubkeyNames(key)) {
        RegKey child;
        ASSERT_EQ(child.Open(key.Handle(), name), ERROR_SUCCESS);
        Dump(child, path + u"\\" + name, tree);
    }
}

inline Tree Dump(const RegKey& key) {
    Tree tree;
    Dump(key, u"", tree);
    return tree;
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

    // Takes the database back to an older layout of the registry, as an older build left it.
    void Downgrade(int version) {
        if (version < 3)
            for (const char* sql :
                 {"DROP TRIGGER changed_on_insert", "DROP TRIGGER changed_on_update",
                  "DROP TRIGGER changed_on_delete", "DROP TRIGGER changed_on_key_insert",
                  "DROP TRIGGER changed_on_key_delete", "DROP TABLE merges", "DROP TABLE clock",
                  "DROP INDEX keys_by_change", "ALTER TABLE keys DROP COLUMN changed",
                  "DROP INDEX vals_in_order", "CREATE INDEX vals_in_order ON vals(key, seq)"})
                Exec(sql);
        if (version < 2)
            for (const char* sql :
                 {"DROP TRIGGER copies_on_insert", "DROP TRIGGER copies_on_update",
                  "DROP TRIGGER copies_on_delete", "DROP TRIGGER copies_on_key_delete", "DROP TABLE copies"})
                Exec(sql);
        Exec(("PRAGMA user_version = " + std::to_string(version)).c_str());
    }

  private:
    sqlite3* db_ = nullptr;
};

// A product tree (five scanners with a profile each, and a version) and an empty backup key
// beside it, for the tree copies.
class ProductAndBackup : public FreshRoot {
  protected:
    void SetUp() override {
        FreshRoot::SetUp();
        OpenKeys();
        for (int i = 0; i < 5; ++i) {
            const WString n = Utf8ToWide(std::to_string(i));
            RegKey k = MakeKey(source_.Handle(), u"Scanner" + n + u"\\Profiles\\P" + n);
            ASSERT_EQ(k.WriteDword(u"Index", i), ERROR_SUCCESS);
            ASSERT_EQ(k.WriteString(u"Name", u"Profile " + n), ERROR_SUCCESS);
        }
        ASSERT_EQ(source_.WriteString(u"Version", u"4.0"), ERROR_SUCCESS);
    }
    void OpenKeys() {
        source_ = MakeKey(HKEY_CURRENT_USER, u"Software\\Product");
        dest_ = MakeKey(HKEY_CURRENT_USER, u"Software\\Backup");
    }
    // Takes the registry back to an older layout and opens it again, as a new build finds it.
    void ReopenAsLayout(int version) {
        {
            Spy spy;
            spy.Downgrade(version);
        }
        SetRootFolder(root());  // the registry opens the file again, and the keys with it
        OpenKeys();
    }

    RegKey source_, dest_;
};

}  // namespace lk::testing
