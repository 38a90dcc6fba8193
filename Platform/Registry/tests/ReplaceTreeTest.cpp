#include <algorithm>
#include <functional>
#include <map>
#include <tuple>

#include "Platform/Base/Root.h"
#include "Platform/Base/Text.h"
#include "Platform/Registry/Transaction.h"
#include "Platform/Registry/tests/RegTestSupport.h"

namespace lk::testing {
namespace {

using Tree = std::map<WString, std::vector<std::tuple<WString, DWORD, std::vector<BYTE>>>>;

// Every key below `key` (by its path from there, "" for the key itself) with its values,
// sorted by name, names as stored.
void Dump(const RegKey& key, const WString& path, Tree& tree) {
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

Tree Dump(const RegKey& key) {
    Tree tree;
    Dump(key, u"", tree);
    return tree;
}

class RegistryReplace : public FreshRoot {
  protected:
    void SetUp() override {
        FreshRoot::SetUp();
        source_ = MakeKey(HKEY_CURRENT_USER, u"Software\\Product");
        dest_ = MakeKey(HKEY_CURRENT_USER, u"Software\\Backup");
        for (int i = 0; i < 5; ++i) {
            const WString n = Utf8ToWide(std::to_string(i));
            RegKey k = MakeKey(source_.Handle(), u"Scanner" + n + u"\\Profiles\\P" + n);
            ASSERT_EQ(k.WriteDword(u"Index", i), ERROR_SUCCESS);
            ASSERT_EQ(k.WriteString(u"Name", u"Profile " + n), ERROR_SUCCESS);
        }
        ASSERT_EQ(source_.WriteString(u"Version", u"4.0"), ERROR_SUCCESS);
    }
    LONG Replace() { return RegReplaceTreeW(HKEY_CURRENT_USER, u"Software\\Product", dest_.Handle()); }
    void ExpectExactCopy() {
        ASSERT_EQ(Replace(), ERROR_SUCCESS);
        EXPECT_EQ(Dump(dest_), Dump(source_));
    }

    RegKey source_, dest_;
};

TEST_F(RegistryReplace, TheDestinationBecomesAnExactCopy) {
    // What the destination holds that the source lacks, or holds otherwise.
    ASSERT_EQ(dest_.WriteDword(u"Retired", 1), ERROR_SUCCESS);
    ASSERT_EQ(dest_.WriteDword(u"VERSION", 3), ERROR_SUCCESS);  // other case, type and data
    MakeKey(dest_.Handle(), u"Old scanner\\Profiles\\Gone");
    ASSERT_EQ(MakeKey(dest_.Handle(), u"SCANNER1\\Profiles\\P1").WriteDword(u"Stale", 9), ERROR_SUCCESS);
    ExpectExactCopy();
    EXPECT_EQ(SubkeyNames(dest_)[1], u"Scanner1");  // the key's name takes the source's case
    ExpectExactCopy();                              // again, over its own copy
}

TEST_F(RegistryReplace, EveryLaterChangeReachesTheCopy) {
    ExpectExactCopy();
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a changed source value",
         [&] { EXPECT_EQ(source_.WriteString(u"Version", u"4.1"), ERROR_SUCCESS); }},
        {"a new source value",
         [&] {
             EXPECT_EQ(MakeKey(source_.Handle(), u"Scanner2\\Profiles\\P2").WriteDword(u"New", 1),
                       ERROR_SUCCESS);
         }},
        {"a deleted source value", [&] { EXPECT_EQ(source_.DeleteValue(u"Version"), ERROR_SUCCESS); }},
        {"a deleted source key",
         [&] { EXPECT_EQ(RegDeleteTreeW(source_.Handle(), u"Scanner3"), ERROR_SUCCESS); }},
        {"a new source key", [&] { MakeKey(source_.Handle(), u"Scanner9\\Empty"); }},
        {"a changed copy value",
         [&] {
             EXPECT_EQ(MakeKey(dest_.Handle(), u"Scanner0\\Profiles\\P0").WriteDword(u"Index", 7),
                       ERROR_SUCCESS);
         }},
        {"a deleted copy value",
         [&] {
             EXPECT_EQ(MakeKey(dest_.Handle(), u"Scanner1\\Profiles\\P1").DeleteValue(u"Name"),
                       ERROR_SUCCESS);
         }},
        {"a deleted copy key",
         [&] { EXPECT_EQ(RegDeleteTreeW(dest_.Handle(), u"Scanner4"), ERROR_SUCCESS); }},
        {"a merge into the copy",
         [&] { EXPECT_EQ(RegCopyTreeW(source_.Handle(), u"Scanner0", dest_.Handle()), ERROR_SUCCESS); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        change();
        ExpectExactCopy();
    }
}

TEST_F(RegistryReplace, AChangedValueKeepsItsPlaceAndNewOnesFollow) {
    ASSERT_EQ(dest_.WriteDword(u"Version", 1), ERROR_SUCCESS);
    ASSERT_EQ(dest_.WriteDword(u"Retired", 1), ERROR_SUCCESS);
    ASSERT_EQ(source_.WriteDword(u"Added", 1), ERROR_SUCCESS);
    ASSERT_EQ(Replace(), ERROR_SUCCESS);
    EXPECT_EQ(ValueNames(dest_), (std::vector<WString>{u"Version", u"Added"}));
}

TEST_F(RegistryReplace, NothingChangedWritesNothing) {
    ExpectExactCopy();
    Spy spy;
    const auto before = spy.DataVersion();
    ASSERT_EQ(Replace(), ERROR_SUCCESS);
    EXPECT_EQ(spy.DataVersion(), before);
    ASSERT_EQ(source_.WriteString(u"Version", u"4.1"), ERROR_SUCCESS);
    ASSERT_EQ(Replace(), ERROR_SUCCESS);
    EXPECT_NE(spy.DataVersion(), before);
}

TEST_F(RegistryReplace, AFailureMidwayLeavesTheOldCopy) {
    ASSERT_EQ(dest_.WriteDword(u"Retired", 1), ERROR_SUCCESS);
    MakeKey(dest_.Handle(), u"Old scanner");
    ASSERT_EQ(MakeKey(source_.Handle(), u"Scanner4\\Profiles\\P4").WriteDword(u"Poison", 1), ERROR_SUCCESS);
    const Tree before = Dump(dest_);
    {
        // The write of that one value fails, after the replace has deleted and written others.
        Spy spy;
        spy.Exec(
            "CREATE TRIGGER poison BEFORE INSERT ON vals WHEN NEW.name = 'Poison' "
            "BEGIN SELECT RAISE(ABORT, 'poison'); END");
    }
    EXPECT_EQ(Replace(), ERROR_REGISTRY_IO_FAILED);
    EXPECT_EQ(Dump(dest_), before);
}

TEST_F(RegistryReplace, RefusesATreeInsideTheOtherAndAMissingSource) {
    RegKey inner = MakeKey(source_.Handle(), u"Scanner0\\Inner");
    EXPECT_EQ(RegReplaceTreeW(source_.Handle(), nullptr, inner.Handle()), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegReplaceTreeW(inner.Handle(), nullptr, source_.Handle()), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegReplaceTreeW(source_.Handle(), nullptr, source_.Handle()), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegReplaceTreeA(HKEY_CURRENT_USER, "Software\\Missing", dest_.Handle()), ERROR_FILE_NOT_FOUND);
    EXPECT_TRUE(SubkeyNames(dest_).empty());
}

TEST_F(RegistryReplace, ARegistryOfTheFirstLayoutIsBroughtUpToDate) {
    {
        Spy spy;
        for (const char* sql : {"DROP TRIGGER copies_on_insert", "DROP TRIGGER copies_on_update",
                                "DROP TRIGGER copies_on_delete", "DROP TRIGGER copies_on_key_delete",
                                "DROP TABLE copies", "PRAGMA user_version = 1"})
            spy.Exec(sql);
    }
    SetRootFolder(root());  // the registry opens the file again, and the keys with it
    source_ = MakeKey(HKEY_CURRENT_USER, u"Software\\Product");
    dest_ = MakeKey(HKEY_CURRENT_USER, u"Software\\Backup");
    ExpectExactCopy();
    ASSERT_EQ(source_.WriteString(u"Version", u"4.1"), ERROR_SUCCESS);
    ExpectExactCopy();
}

TEST_F(RegistryReplace, ATransactionCommitsItsCallsTogetherOrNone) {
    auto write = [&](LONG result) {
        return RegRunInTransaction([&] {
            EXPECT_EQ(dest_.WriteDword(u"First", 1), ERROR_SUCCESS);
            EXPECT_EQ(dest_.WriteDword(u"Second", 2), ERROR_SUCCESS);
            return result;
        });
    };
    EXPECT_EQ(write(ERROR_CANCELLED), ERROR_CANCELLED);
    EXPECT_TRUE(ValueNames(dest_).empty());
    EXPECT_EQ(write(ERROR_SUCCESS), ERROR_SUCCESS);
    EXPECT_EQ(ValueNames(dest_), (std::vector<WString>{u"First", u"Second"}));
}

}  // namespace
}  // namespace lk::testing
