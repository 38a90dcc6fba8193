/*
 * Tests the registrar, which runs registry scripts forwards to register and backwards to
 * unregister. A shared script uses most of the syntax, and the tests read the results back value
 * by value or compare whole-tree snapshots taken before and after. They cover replacements,
 * removal, clearing of old trees, error messages and the per-user mode.
 */
#include <gtest/gtest.h>

#include "Platform/Com/Registrar.h"
#include "Platform/Com/tests/RegistrySnapshot.h"
#include "Platform/Testing/FreshRoot.h"

namespace {

using lk::com::Registrar;
using lk::testing::KeyExists;
using lk::testing::Snapshot;
using lk::testing::TextValue;

// Each test gets a new fixture, so replacements and the per-user setting do not carry over from
// one test to the next.
class RegistrarTest : public lk::testing::FreshRoot {
  protected:
    std::string Machine() const { return Snapshot(HKEY_LOCAL_MACHINE, u""); }
    Registrar registrar_;
};

// In quoted text a doubled quote stands for one quote, and a name with a space must be quoted. The
// text after a key's equals sign is its default value, while val makes a named one. Line positions
// do not matter here, but the names are repeated in the tests below.
const char16_t kScript[] =
    uR"(HKCR
{
  NoRemove CLSID
  {
    ForceRemove {00000000-1111-2222-3333-444444444444} = s 'It''s %NAME%'
    {
      InprocServer32 = s '%MODULE%'
      {
        val ThreadingModel = s 'Apartment'
      }
      val Size = d '0x10'
      val Blob = b '0aFF'
      'Two words'
    }
  }
  Delete OldKey
}
HKCU
{
  Software
  {
    'Lk Test' { val Count = d '7' }
  }
})";

TEST_F(RegistrarTest, RegistersValuesWithReplacementsAndEscapes) {
    // The name is given in lower case although the script says %NAME%, so matching ignores case.
    // The percent sign in the value must come through as plain text and not start another
    // replacement.
    registrar_.AddReplacement(u"name", u"50%");
    // The quote inside this path must not end the quoted text it is inserted into, and needs no
    // doubling.
    registrar_.AddReplacement(u"MODULE", u"Z:\\lib\\it's.so");
    ASSERT_EQ(registrar_.Register(kScript), S_OK) << registrar_.ErrorText();
    const WString key = u"Software\\Classes\\CLSID\\{00000000-1111-2222-3333-444444444444}";
    EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, key), "It's 50%");
    EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, key + u"\\InprocServer32"), "Z:\\lib\\it's.so");
    EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, key + u"\\InprocServer32", u"ThreadingModel"), "Apartment");
    EXPECT_TRUE(KeyExists(HKEY_LOCAL_MACHINE, key + u"\\Two words"));
    // bytes goes in as the buffer size and comes out as the size of the data, so it is set again
    // before each later read.
    DWORD size = 0, bytes = sizeof size;
    EXPECT_EQ(
        RegGetValueW(HKEY_LOCAL_MACHINE, key.c_str(), u"Size", RRF_RT_REG_DWORD, nullptr, &size, &bytes), 0);
    // The script's '0x10' is read as hexadecimal, giving 16; the plain '7' further down is
    // decimal.
    EXPECT_EQ(size, 16u);
    BYTE blob[4] = {};
    bytes = sizeof blob;
    EXPECT_EQ(
        RegGetValueW(HKEY_LOCAL_MACHINE, key.c_str(), u"Blob", RRF_RT_REG_BINARY, nullptr, blob, &bytes), 0);
    // '0aFF' holds two hex digits per byte, so it makes the two bytes 0x0A and 0xFF.
    EXPECT_EQ(bytes, 2u);
    EXPECT_EQ(blob[1], 0xFF);
    DWORD count = 0;
    bytes = sizeof count;
    EXPECT_EQ(RegGetValueW(HKEY_CURRENT_USER, u"Software\\Lk Test", u"Count", RRF_RT_REG_DWORD, nullptr,
                           &count, &bytes),
              0);
    EXPECT_EQ(count, 7u);
}

TEST_F(RegistrarTest, UnregisterRemovesWhatTheScriptMadeButNoRemoveKeysAndForeignSubkeys) {
    registrar_.AddReplacement(u"NAME", u"x");
    registrar_.AddReplacement(u"MODULE", u"m");
    HKEY other = nullptr;
    // This key must exist before the snapshot is taken, since it is the foreign subkey that keeps
    // "Software" from being removed.
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\Other", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              &other, nullptr),
              0);
    RegCloseKey(other);
    std::string before = Machine();
    std::string userBefore = Snapshot(HKEY_CURRENT_USER, u"");
    ASSERT_EQ(registrar_.Register(kScript), S_OK);
    ASSERT_EQ(registrar_.Unregister(kScript), S_OK) << registrar_.ErrorText();
    EXPECT_TRUE(KeyExists(HKEY_LOCAL_MACHINE, u"Software\\Classes\\CLSID"));  // NoRemove
    EXPECT_FALSE(
        KeyExists(HKEY_LOCAL_MACHINE, u"Software\\Classes\\CLSID\\{00000000-1111-2222-3333-444444444444}"));
    // "Software" under HKCU keeps its other subkey, so it stays.
    EXPECT_EQ(Snapshot(HKEY_CURRENT_USER, u""), userBefore);
    EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, u"Software\\Other"));
}

TEST_F(RegistrarTest, ForceRemoveAndDeleteReplaceOldTrees) {
    // Both trees hold a subkey that the script does not mention, so finding it afterwards would
    // mean that the old tree was merged and not replaced.
    for (const char16_t* key : {u"Software\\Classes\\OldKey\\Sub",
                                u"Software\\Classes\\CLSID\\{00000000-1111-2222-3333-444444444444}\\Stale"}) {
        HKEY k = nullptr;
        ASSERT_EQ(
            RegCreateKeyExW(HKEY_LOCAL_MACHINE, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr), 0);
        RegCloseKey(k);
    }
    registrar_.AddReplacement(u"NAME", u"x");
    registrar_.AddReplacement(u"MODULE", u"m");
    ASSERT_EQ(registrar_.Register(kScript), S_OK);
    // Delete takes the key together with its subkey. ForceRemove empties the class key in the same
    // way, but then creates it again with the script's contents.
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, u"Software\\Classes\\OldKey"));
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE,
                           u"Software\\Classes\\CLSID\\{00000000-1111-2222-3333-444444444444}\\Stale"));
}

TEST_F(RegistrarTest, AScriptWithAnErrorNamesItsLineAndWritesNothing) {
    struct Case {
        const char16_t* script;
        const char* error;
    } cases[] = {
        {u"HKCR\n{\n  Good = s 'x'\n  Bad = q 'x'\n}", "line 4: a value type (s, d or b) expected"},
        {u"HKCR\n{\n  Good = s 'x'\n  Open = s 'no end\n}\n", "line 4: the quoted text has no closing quote"},
        {u"HKCR\n{\n  Good = s 'x'\n  {\n", "line 5: '}' expected"},
        {u"HKXX\n{\n}", "line 1: a root key (HKCR, HKCU, HKLM, HKU) expected"},
        {u"HKCR\n{\n  Good = s 'x'\n  N = d '12z'\n}", "line 4: a 32-bit number expected, not '12z'"},
        {u"HKCR\n{\n  Good = s 'x'\n  M = s '%MISSING%'\n}", "line 4: no replacement for %MISSING%"},
        {u"HKCR\n{\n  Good = s 'x'\n  B = b 'abc'\n}", "line 4: binary data needs two hex digits per byte"},
        {u"HKCR\n{\n  Good = s 'x'\n  'a\\b'\n}", "line 4: a key name may be neither empty nor hold a backslash: 'a\\b'"},
    };
    std::string before = Machine();
    for (const Case& c : cases) {
        // One registrar runs all the cases, so its error text must be that of the latest run and
        // not the first.
        EXPECT_EQ(registrar_.Register(c.script), DISP_E_EXCEPTION) << c.error;
        EXPECT_EQ(registrar_.ErrorText(), c.error);
        EXPECT_EQ(lk::com::LastRegistrarError(), c.error);
        EXPECT_EQ(Machine(), before);
    }
}

TEST_F(RegistrarTest, PerUserModeWritesTheClassesOfTheUser) {
    registrar_.SetPerUser(true);
    std::string before = Machine();
    ASSERT_EQ(registrar_.Register(u"HKCR { LkPerUser = s 'mine' }"), S_OK);
    EXPECT_EQ(TextValue(HKEY_CURRENT_USER, u"Software\\Classes\\LkPerUser"), "mine");
    // Reading through the classes root finds the key too, as that view includes the user's
    // classes.
    EXPECT_EQ(TextValue(HKEY_CLASSES_ROOT, u"LkPerUser"), "mine");
    EXPECT_EQ(Machine(), before);
    // The per-user mode must still be on here, so that the removal looks where the registration
    // wrote.
    ASSERT_EQ(registrar_.Unregister(u"HKCR { LkPerUser = s 'mine' }"), S_OK);
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, u"Software\\Classes\\LkPerUser"));
    // After the run the classes root is the machine's view again.
    registrar_.SetPerUser(false);
    ASSERT_EQ(registrar_.Register(u"HKCR { LkMachine = s 'all' }"), S_OK) << registrar_.ErrorText();
    EXPECT_EQ(TextValue(HKEY_CLASSES_ROOT, u"LkMachine"), "all");
    EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, u"Software\\Classes\\LkMachine"), "all");
    // "(none)" is what the helper gives when there is no such value, so nothing has reached the
    // user's classes.
    EXPECT_EQ(TextValue(HKEY_CURRENT_USER, u"Software\\Classes\\LkMachine"), "(none)");
}

}  // namespace
