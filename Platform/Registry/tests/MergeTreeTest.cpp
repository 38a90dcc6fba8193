/*
 * Checks RegMergeTreeW by comparing it with the plain way to the same result, a RegCopyTreeW of
 * the source over a copy of the destination. Keys and values found only in the destination stay,
 * and a merge with nothing to change must not write. The fixture's source_ and dest_ live through
 * a whole test, so each change starts from the trees the last merge left. The last test compares
 * RegReadTreeA with a walk through the same tree by key and value.
 */
#include <functional>

#include "Platform/Base/Root.h"
#include "Platform/Base/Text.h"
#include "Platform/Registry/tests/RegTestSupport.h"

namespace lk::testing {
namespace {

// The source is Software\Product and the destination Software\Backup, both under
// HKEY_CURRENT_USER. Merge names the source by its path, while the tests change it through
// source_.
class RegistryMerge : public ProductAndBackup {
  protected:
    void SetUp() override {
        ProductAndBackup::SetUp();
        // This key has no counterpart in the source, so a merge that removed what the source lacks
        // would show up in the comparison.
        ASSERT_EQ(MakeKey(dest_.Handle(), u"Retired scanner").WriteDword(u"Only in the copy", 1),
                  ERROR_SUCCESS);
    }
    LONG Merge() { return RegMergeTreeW(HKEY_CURRENT_USER, u"Software\\Product", dest_.Handle()); }
    // The merge gives what a whole copy with RegCopyTree gives over the same destination.
    void ExpectSameAsWholeCopy() {
        // Expected starts empty each time; on the first call there is nothing to delete, so the
        // result is not checked. It takes the destination first and the source over it, and both
        // copies must come before Merge, which changes dest_. A value deleted from the source thus
        // stays in Expected through the first copy.
        RegDeleteTreeW(HKEY_CURRENT_USER, u"Software\\Expected");
        RegKey expected = MakeKey(HKEY_CURRENT_USER, u"Software\\Expected");
        ASSERT_EQ(RegCopyTreeW(dest_.Handle(), nullptr, expected.Handle()), ERROR_SUCCESS);
        ASSERT_EQ(RegCopyTreeW(source_.Handle(), nullptr, expected.Handle()), ERROR_SUCCESS);
        ASSERT_EQ(Merge(), ERROR_SUCCESS);
        EXPECT_EQ(Dump(dest_), Dump(expected));
    }
};

TEST_F(RegistryMerge, EveryChangeOnEitherSideGivesWhatAWholeCopyGives) {
    ExpectSameAsWholeCopy();
    EXPECT_EQ(SubkeyNames(dest_).size(), 6u);  // the five scanners and the retired one
    // The order is part of the test, for the changes add up. The check that Scanner3 is still in
    // the copy needs the deletion before it, and deleting Scanner9\Events\Scan from the copy needs
    // the step that made that tree.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"nothing", [] {}},
        {"a changed source value",
         [&] { EXPECT_EQ(source_.WriteString(u"Version", u"4.1"), ERROR_SUCCESS); }},
        {"a value of another type", [&] { WriteDwordAt(source_, u"Scanner1\\Profiles\\P1", u"Name", 7); }},
        {"a new source value", [&] { WriteDwordAt(source_, u"Scanner2\\Profiles\\P2", u"New", 1); }},
        {"a deleted source value (stays in the copy)",
         [&] { EXPECT_EQ(source_.DeleteValue(u"Version"), ERROR_SUCCESS); }},
        {"a deleted source key (stays in the copy)",
         [&] { EXPECT_EQ(RegDeleteTreeW(source_.Handle(), u"Scanner3"), ERROR_SUCCESS); }},
        {"nothing, the deleted key still in the copy",
         [&] { EXPECT_EQ(RegKey().Open(dest_.Handle(), u"Scanner3\\Profiles\\P3"), ERROR_SUCCESS); }},
        {"a new source tree",
         [&] {
             WriteDwordAt(source_, u"Scanner9\\Profiles\\P9", u"Index", 9);
             WriteDwordAt(source_, u"Scanner9\\Events\\Scan", u"Flags", 1);
         }},
        {"a changed copy value", [&] { WriteDwordAt(dest_, u"Scanner0\\Profiles\\P0", u"Index", 7); }},
        {"a deleted copy value",
         [&] {
             EXPECT_EQ(MakeKey(dest_.Handle(), u"Scanner1\\Profiles\\P1").DeleteValue(u"Index"),
                       ERROR_SUCCESS);
         }},
        {"a deleted copy tree",
         [&] { EXPECT_EQ(RegDeleteTreeW(dest_.Handle(), u"Scanner4"), ERROR_SUCCESS); }},
        {"a deleted copy key deep down",
         [&] { EXPECT_EQ(RegDeleteTreeW(dest_.Handle(), u"Scanner9\\Events\\Scan"), ERROR_SUCCESS); }},
        {"a source key in other letter case",
         [&] { WriteDwordAt(source_, u"SCANNER0\\profiles\\p0", u"INDEX", 3); }},
        {"an emptied copy", [&] { EXPECT_EQ(RegDeleteTreeW(dest_.Handle(), nullptr), ERROR_SUCCESS); }},
    };
    // The trace puts the change's description into a failure message, since every step fails at
    // the same lines.
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        change();
        ExpectSameAsWholeCopy();
    }
}

TEST_F(RegistryMerge, ANewCopyKeyIsCopiedWhole) {
    ExpectSameAsWholeCopy();
    // The source does not change between the two merges, yet the new key at the same path has to
    // receive all of it. dest_ still refers to the deleted key and must be made anew before it is
    // used. The retired scanner went with the old key, hence five subkeys and not six.
    ASSERT_EQ(RegDeleteTreeW(HKEY_CURRENT_USER, u"Software\\Backup"), ERROR_SUCCESS);
    dest_ = MakeKey(HKEY_CURRENT_USER, u"Software\\Backup");
    ExpectSameAsWholeCopy();
    EXPECT_EQ(SubkeyNames(dest_).size(), 5u);
}

TEST_F(RegistryMerge, NothingChangedWritesNothing) {
    ASSERT_EQ(Merge(), ERROR_SUCCESS);
    // The first merge fills the copy and has to be over before the counter is read. After that,
    // two merges and a rewrite of the same text must leave it as it was.
    Spy spy;
    const auto before = spy.DataVersion();
    ASSERT_EQ(Merge(), ERROR_SUCCESS);
    ASSERT_EQ(source_.WriteString(u"Version", u"4.0"), ERROR_SUCCESS);  // as it stands
    ASSERT_EQ(Merge(), ERROR_SUCCESS);
    EXPECT_EQ(spy.DataVersion(), before);
    // A real change has to move the counter, or the equal numbers above would prove nothing.
    ASSERT_EQ(source_.WriteString(u"Version", u"4.1"), ERROR_SUCCESS);
    ASSERT_EQ(Merge(), ERROR_SUCCESS);
    EXPECT_NE(spy.DataVersion(), before);
}

TEST_F(RegistryMerge, RefusesATreeInsideTheOtherAndAMissingSource) {
    RegKey inner = MakeKey(source_.Handle(), u"Scanner0\\Inner");
    // Refused whichever of the two trees lies inside the other.
    EXPECT_EQ(RegMergeTreeW(source_.Handle(), nullptr, inner.Handle()), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegMergeTreeW(inner.Handle(), nullptr, source_.Handle()), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegMergeTreeA(HKEY_CURRENT_USER, "Software\\Missing", dest_.Handle()), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryMerge, ARegistryOfTheSecondLayoutIsBroughtUpToDate) {
    ExpectSameAsWholeCopy();
    ReopenAsLayout(2);
    // The first comparison has no change to carry over, the second has one, so both kinds of merge
    // run after the reopening as layout 2.
    ExpectSameAsWholeCopy();
    ASSERT_EQ(source_.WriteString(u"Version", u"4.1"), ERROR_SUCCESS);
    ExpectSameAsWholeCopy();
}

// The whole tree in one call: what a walk with RegEnumKeyEx and RegEnumValue would give.
TEST_F(RegistryMerge, ReadTreeGivesTheTreeAsTheEnumerationsDo) {
    // The small "a" tells the sort orders apart: by character code "a scanner" would come after
    // "Scanner0", without regard to case it comes first. The letters outside ASCII test the
    // conversion of names and text.
    ASSERT_EQ(MakeKey(source_.Handle(), u"a scanner").WriteString(u"Größe", u"A4 – 210 mm"), ERROR_SUCCESS);
    RegTreeKey tree;
    ASSERT_EQ(RegReadTreeA(HKEY_CURRENT_USER, "Software\\Product", tree), ERROR_SUCCESS);
    // A lambda cannot call itself by name, so it is passed to itself. The return type is written
    // out because the recursive call needs it before the body ends. A failed ASSERT leaves just
    // the current level.
    auto same = [&](auto& self, const RegTreeKey& read, const RegKey& key) -> void {
        std::vector<WString> names = SubkeyNames(key);
        ASSERT_EQ(read.subkeys.size(), names.size());
        for (size_t i = 0; i < names.size(); ++i) {
            EXPECT_EQ(read.subkeys[i].name, WideToAnsi(names[i]));
            RegKey child;
            ASSERT_EQ(child.Open(key.Handle(), names[i]), ERROR_SUCCESS);
            self(self, read.subkeys[i], child);
        }
        std::vector<RegValue> values;
        ASSERT_EQ(key.Values(values), ERROR_SUCCESS);
        ASSERT_EQ(read.values.size(), values.size());
        for (size_t i = 0; i < values.size(); ++i) {
            EXPECT_EQ(read.values[i].name, WideToAnsi(values[i].name));
            EXPECT_EQ(read.values[i].type, values[i].type);
            // The bytes are compared with what RegQueryValueExA gives, since the A functions
            // convert text while Values gives UTF-16. The converted length can differ from the
            // stored one, so the buffer is cut to the size returned.
            std::vector<BYTE> data(values[i].data.size());
            DWORD size = static_cast<DWORD>(data.size()), type = 0;
            ASSERT_EQ(RegQueryValueExA(key.Handle(), read.values[i].name.c_str(), nullptr, &type, data.data(),
                                       &size),
                      ERROR_SUCCESS);
            data.resize(size);
            EXPECT_EQ(read.values[i].data, data);
        }
    };
    same(same, tree, source_);
    EXPECT_EQ(tree.subkeys.front().name, "a scanner");  // sorted without regard to case
    EXPECT_EQ(RegReadTreeA(HKEY_CURRENT_USER, "Software\\Missing", tree), ERROR_FILE_NOT_FOUND);
}

}  // namespace
}  // namespace lk::testing
