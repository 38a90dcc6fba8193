/*
 * Checks that replacing a registry tree turns the destination into an exact copy of the source,
 * whatever the destination held before, and that a replace with nothing to change commits nothing.
 * The fixture starts from a filled product key and an empty backup key; most tests alter one side,
 * replace, and compare dumps of both trees. Some open a second database connection to watch for
 * commits or to plant a failing trigger. The final test covers grouping plain writes in a
 * transaction, without any replace.
 */
#include <functional>

#include "Platform/Base/Root.h"
#include "Platform/Base/Text.h"
#include "Platform/Registry/Transaction.h"
#include "Platform/Registry/tests/RegTestSupport.h"

namespace lk::testing {
namespace {

class RegistryReplace : public ProductAndBackup {
  protected:
    LONG Replace() { return RegReplaceTreeW(HKEY_CURRENT_USER, u"Software\\Product", dest_.Handle()); }
    // An ASSERT here returns from this helper only: after a failed replace the dumps are not
    // compared, but the calling test goes on.
    void ExpectExactCopy() {
        ASSERT_EQ(Replace(), ERROR_SUCCESS);
        EXPECT_EQ(Dump(dest_), Dump(source_));
    }
};

TEST_F(RegistryReplace, TheDestinationBecomesAnExactCopy) {
    // What the destination holds that the source lacks, or holds otherwise.
    ASSERT_EQ(dest_.WriteDword(u"Retired", 1), ERROR_SUCCESS);
    ASSERT_EQ(dest_.WriteDword(u"VERSION", 3), ERROR_SUCCESS);  // other case, type and data
    MakeKey(dest_.Handle(), u"Old scanner\\Profiles\\Gone");
    // Matches the source's Scanner1\Profiles\P1 except for case, so this key is one to update, not
    // to remove: only "Stale" has to go from it.
    ASSERT_EQ(MakeKey(dest_.Handle(), u"SCANNER1\\Profiles\\P1").WriteDword(u"Stale", 9), ERROR_SUCCESS);
    ExpectExactCopy();
    EXPECT_EQ(SubkeyNames(dest_)[1], u"Scanner1");  // the key's name takes the source's case
    ExpectExactCopy();                              // again, over its own copy
}

TEST_F(RegistryReplace, EveryLaterChangeReachesTheCopy) {
    ExpectExactCopy();
    // The changes run in this order on the same two trees and add up: "Version" must be changed
    // before it is deleted, and each step starts from the exact copy the step before it ended
    // with.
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
    // Only one side changes per step. The merge at the end puts a "Profiles" key directly under
    // the copy, where the source has none, so the replace must take it away again.
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        change();
        ExpectExactCopy();
    }
}

TEST_F(RegistryReplace, AChangedValueKeepsItsPlaceAndNewOnesFollow) {
    // The copy holds Version, Retired and the source Version, Added. Version is rewritten from a
    // DWORD to a string but stays first, Retired goes, and Added lands behind it.
    ASSERT_EQ(dest_.WriteDword(u"Version", 1), ERROR_SUCCESS);
    ASSERT_EQ(dest_.WriteDword(u"Retired", 1), ERROR_SUCCESS);
    ASSERT_EQ(source_.WriteDword(u"Added", 1), ERROR_SUCCESS);
    ASSERT_EQ(Replace(), ERROR_SUCCESS);
    EXPECT_EQ(ValueNames(dest_), (std::vector<WString>{u"Version", u"Added"}));
}

TEST_F(RegistryReplace, NothingChangedWritesNothing) {
    ExpectExactCopy();
    Spy spy;
    // The number can only be compared with others read on the same connection, so one spy has to
    // live through both replaces.
    const auto before = spy.DataVersion();
    ASSERT_EQ(Replace(), ERROR_SUCCESS);
    EXPECT_EQ(spy.DataVersion(), before);
    ASSERT_EQ(source_.WriteString(u"Version", u"4.1"), ERROR_SUCCESS);
    ASSERT_EQ(Replace(), ERROR_SUCCESS);
    // Shows that the number does move on a real change; without this the equality above would
    // prove little.
    EXPECT_NE(spy.DataVersion(), before);
}

TEST_F(RegistryReplace, AFailureMidwayLeavesTheOldCopy) {
    ASSERT_EQ(dest_.WriteDword(u"Retired", 1), ERROR_SUCCESS);
    MakeKey(dest_.Handle(), u"Old scanner");
    // Must be written before the trigger exists, or this write would fail too.
    ASSERT_EQ(MakeKey(source_.Handle(), u"Scanner4\\Profiles\\P4").WriteDword(u"Poison", 1), ERROR_SUCCESS);
    const Tree before = Dump(dest_);
    {
        // The write of that one value fails, after the replace has deleted and written others.
        Spy spy;
        // The trigger is stored in the database itself, so it still acts after the spy has closed
        // its connection.
        spy.Exec(
            "CREATE TRIGGER poison BEFORE INSERT ON vals WHEN NEW.name = 'Poison' "
            "BEGIN SELECT RAISE(ABORT, 'poison'); END");
    }
    EXPECT_EQ(Replace(), ERROR_REGISTRY_IO_FAILED);
    // "Retired" and "Old scanner" must both be back, so the deletions are undone along with the
    // writes.
    EXPECT_EQ(Dump(dest_), before);
}

TEST_F(RegistryReplace, RefusesATreeInsideTheOtherAndAMissingSource) {
    RegKey inner = MakeKey(source_.Handle(), u"Scanner0\\Inner");
    // Three overlaps are refused: the destination below the source, the source below the
    // destination, and both the same key.
    EXPECT_EQ(RegReplaceTreeW(source_.Handle(), nullptr, inner.Handle()), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegReplaceTreeW(inner.Handle(), nullptr, source_.Handle()), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegReplaceTreeW(source_.Handle(), nullptr, source_.Handle()), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegReplaceTreeA(HKEY_CURRENT_USER, "Software\\Missing", dest_.Handle()), ERROR_FILE_NOT_FOUND);
    EXPECT_TRUE(SubkeyNames(dest_).empty());
}

TEST_F(RegistryReplace, ARegistryOfTheFirstLayoutIsBroughtUpToDate) {
    // Layout 1 lacks both the copies table and the change tracking, while the product's keys and
    // values stay. The second copy, after a write, shows that changes are noticed again after the
    // upgrade.
    ReopenAsLayout(1);
    ExpectExactCopy();
    ASSERT_EQ(source_.WriteString(u"Version", u"4.1"), ERROR_SUCCESS);
    ExpectExactCopy();
}

TEST_F(RegistryReplace, ATransactionCommitsItsCallsTogetherOrNone) {
    // The callback's result decides: an error code undoes both writes and is handed back to the
    // caller, ERROR_SUCCESS keeps them. EXPECT is used inside because ASSERT cannot return from a
    // lambda that yields a value.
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
