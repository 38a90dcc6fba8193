/*
 * Checks how values are stored, read, listed and deleted, mostly through the Win32-style calls,
 * with the RegKey wrapper used to set up data and look at results. Each test starts with an empty
 * key in a fresh root. Several tests depend on values being listed in the order they were first
 * written, so the order of the writes fixes the indexes used later. Sizes are in bytes for data
 * and in characters for names, and the expected numbers follow from that.
 */
#include <cstdlib>

#include "Platform/Base/Text.h"
#include "Platform/Registry/tests/RegTestSupport.h"

namespace lk::testing {
namespace {

class RegistryValues : public FreshRoot {
  protected:
    // The base must run first: it sets the root folder in which the key is then created.
    void SetUp() override {
        FreshRoot::SetUp();
        key_ = MakeKey(HKEY_CURRENT_USER, u"Software\\Values");
    }
    HKEY key() const { return key_.Handle(); }

    RegKey key_;
};

TEST_F(RegistryValues, EveryTypeKeepsItsExactBytes) {
    struct Case {
        const char16_t* name;
        DWORD type;
        std::vector<BYTE> data;
    };
    // Strings with a NUL inside or at the end carry an explicit length, since a plain literal
    // would stop at the first NUL: "one", NUL, "two", NUL, NUL is 9 units, 18 bytes. The two-byte
    // REG_DWORD and the unknown type 0x1234 show that neither length nor type is checked on
    // writing.
    const Case cases[] = {
        {u"", REG_SZ, WideBytes({u"default\0", 8})},
        {u"Text", REG_SZ, WideBytes({u"ab\0", 3})},  // 6 bytes: the NUL is stored
        {u"Unterminated", REG_SZ, WideBytes(u"ab")},
        {u"Inner NUL", REG_SZ, WideBytes({u"a\0b\0", 4})},
        {u"Empty", REG_SZ, {}},
        {u"Expand", REG_EXPAND_SZ, WideBytes({u"%HOME%\\x\0", 9})},
        {u"Binary", REG_BINARY, {0, 1, 2, 255}},
        {u"Dword", REG_DWORD, DwordBytes(0xDEADBEEF)},
        {u"Short dword", REG_DWORD, {1, 2}},
        {u"Multi", REG_MULTI_SZ, WideBytes({u"one\0two\0\0", 9})},
        {u"None", REG_NONE, {}},
        {u"Odd type", 0x1234, {7}},
    };
    // Everything is written before anything is read, so a value that overwrote another would show
    // up.
    for (const Case& c : cases)
        ASSERT_EQ(RegSetValueExW(key(), c.name, 0, c.type, c.data.data(), static_cast<DWORD>(c.data.size())),
                  ERROR_SUCCESS);
    for (const Case& c : cases) {
        SCOPED_TRACE(WideToUtf8(c.name));
        // 99 is the type of none of the cases, so a query that left the type unset would be
        // caught.
        DWORD type = 99, size = 0;
        // With no data buffer the call only reports type and size; the second call then reads into
        // a buffer of just that size.
        ASSERT_EQ(RegQueryValueExW(key(), c.name, nullptr, &type, nullptr, &size), ERROR_SUCCESS);
        EXPECT_EQ(type, c.type);
        std::vector<BYTE> data(size);
        ASSERT_EQ(RegQueryValueExW(key(), c.name, nullptr, &type, data.data(), &size), ERROR_SUCCESS);
        EXPECT_EQ(data, c.data);
    }
}

TEST_F(RegistryValues, AnsiFormsConvertInTheThreadCodePage) {
    // Four UTF-16 units with the NUL, hence the 8 bytes passed below.
    const std::vector<BYTE> wide = WideBytes({u"h\u00e9!\0", 4});
    ASSERT_EQ(RegSetValueExW(key(), u"S", 0, REG_SZ, wide.data(), 8), ERROR_SUCCESS);
    struct Case {
        UINT codePage;
        std::string bytes;  // with the NUL
    };
    // The accented letter takes two bytes in UTF-8 and one in 1252, so the same value is 5 bytes
    // in one and 4 in the other. 1252 has to come last: the ANSI calls after the loop rely on the
    // thread still using it.
    for (const Case& c :
         {Case{CP_UTF8, std::string("h\xC3\xA9!\0", 5)}, Case{CP_1252, std::string("h\xE9!\0", 4)}}) {
        ASSERT_TRUE(SetThreadAnsiCodePage(c.codePage));
        DWORD size = 0, type = 0;
        // Asks for "s" although the value was written as "S": the lookup ignores case in the ANSI
        // form too.
        ASSERT_EQ(RegQueryValueExA(key(), "s", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
        EXPECT_EQ(size, c.bytes.size());
        std::string data(size, '\0');
        ASSERT_EQ(RegQueryValueExA(key(), "S", nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size),
                  ERROR_SUCCESS);
        EXPECT_EQ(data, c.bytes);
    }
    // An ANSI write in 1252 is stored as UTF-16; binary data is not touched.
    ASSERT_EQ(RegSetValueExA(key(), "A", 0, REG_SZ, reinterpret_cast<const BYTE*>("\xE9\0"), 2),
              ERROR_SUCCESS);
    // The same two bytes as the string above, so only the type decides whether they are converted.
    const BYTE raw[] = {0xE9, 0};
    ASSERT_EQ(RegSetValueExA(key(), "B", 0, REG_BINARY, raw, 2), ERROR_SUCCESS);
    // Names come out in the code page too, with their lengths in its bytes.
    ASSERT_EQ(key_.WriteDword(u"\u00e9t\u00e9", 1), ERROR_SUCCESS);
    char name[8];
    DWORD cch = sizeof name, longest = 0;
    // Index 3 is the fourth value written, after S, A and B. The length that comes back leaves out
    // the NUL.
    ASSERT_EQ(RegEnumValueA(key(), 3, name, &cch, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_EQ(std::string(name, cch), "\xE9t\xE9");
    SetThreadAnsiCodePage(CP_UTF8);
    ASSERT_EQ(RegQueryInfoKeyA(key(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &longest,
                               nullptr, nullptr, nullptr),
              ERROR_SUCCESS);
    // In UTF-8 the three-letter name takes 2 + 1 + 2 bytes; in 1252 it took 3. The other names
    // have one byte each.
    EXPECT_EQ(longest, 5u);
    RegValue a, b;
    ASSERT_EQ(key_.ReadValue(u"A", a), ERROR_SUCCESS);
    EXPECT_EQ(a.data, WideBytes({u"\u00e9\0", 2}));
    ASSERT_EQ(key_.ReadValue(u"B", b), ERROR_SUCCESS);
    EXPECT_EQ(b.data, std::vector<BYTE>(raw, raw + 2));
}

TEST_F(RegistryValues, SizesShortBuffersAndMissingValues) {
    ASSERT_EQ(key_.WriteString(u"Name", u"hello"), ERROR_SUCCESS);
    // "hello" with its NUL is 6 units, so 12 bytes are needed and 4 are offered.
    DWORD size = 4, type = 0;
    BYTE small[4];
    EXPECT_EQ(RegQueryValueExW(key(), u"Name", nullptr, &type, small, &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 12u);
    // One byte short is short; the exact size is enough.
    BYTE exact[12];
    size = 11;
    EXPECT_EQ(RegQueryValueExW(key(), u"Name", nullptr, &type, exact, &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 12u);
    // The size passed in is the 12 that the failed call has just put there.
    EXPECT_EQ(RegQueryValueExW(key(), u"Name", nullptr, &type, exact, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 12u);
    EXPECT_EQ(std::memcmp(exact, u"hello", 12), 0);
    // A size of 0 is no error when there is no buffer: the call is then a question about the size.
    size = 0;
    EXPECT_EQ(RegQueryValueExW(key(), u"Name", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 12u);
    EXPECT_EQ(RegQueryValueExW(key(), u"Missing", nullptr, &type, nullptr, &size), ERROR_FILE_NOT_FOUND);
    // A buffer without a size is refused, as the call could not know how much fits.
    EXPECT_EQ(RegQueryValueExW(key(), u"Name", nullptr, &type, small, nullptr), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegDeleteValueW(key(), u"Missing"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegDeleteValueW(key(), u"NAME"), ERROR_SUCCESS);
    EXPECT_EQ(RegQueryValueExW(key(), u"Name", nullptr, &type, nullptr, &size), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryValues, GetValueChecksTypesExpandsAndTerminates) {
    // One variable is set and the other is not, so a single value shows both outcomes: a known
    // name is replaced and an unknown one stays as written, percent signs included.
    setenv("LK_REG_TEST", "expanded", 1);
    ASSERT_EQ(key_.WriteString(u"Text", u"t"), ERROR_SUCCESS);
    // 13 units for the first name with its percent signs, 1 for the dash, 18 for the second and 1
    // for the NUL make 33.
    const auto expand = WideBytes({u"%LK_REG_TEST%-%NOT_SET_ANYWHERE%\0", 33});
    ASSERT_EQ(key_.WriteValue(u"Expand", REG_EXPAND_SZ, expand), ERROR_SUCCESS);
    ASSERT_EQ(key_.WriteValue(u"Bare", REG_SZ, WideBytes(u"ab")), ERROR_SUCCESS);
    ASSERT_EQ(key_.WriteDword(u"Number", 5), ERROR_SUCCESS);

    DWORD type = 0, size = 0;
    // The type filter applies even when only the size is asked for.
    EXPECT_EQ(RegGetValueW(key(), nullptr, u"Text", RRF_RT_REG_DWORD, &type, nullptr, &size),
              ERROR_UNSUPPORTED_TYPE);
    EXPECT_EQ(ERROR_UNSUPPORTED_TYPE, 1630u);
    ASSERT_EQ(key_.WriteValue(u"Own type", 0x1234, std::vector<BYTE>{1}), ERROR_SUCCESS);
    // A type with no filter flag of its own passes only under RRF_RT_ANY, not under a mix of other
    // flags.
    EXPECT_EQ(
        RegGetValueW(key(), nullptr, u"Own type", RRF_RT_REG_SZ | RRF_RT_REG_BINARY, &type, nullptr, &size),
        ERROR_UNSUPPORTED_TYPE);
    EXPECT_EQ(RegGetValueW(key(), nullptr, u"Own type", RRF_RT_ANY, &type, nullptr, &size), ERROR_SUCCESS);
    DWORD number = 0;
    size = sizeof number;
    EXPECT_EQ(RegGetValueW(HKEY_CURRENT_USER, u"Software\\Values", u"Number", RRF_RT_REG_DWORD, &type,
                           &number, &size),
              ERROR_SUCCESS);
    EXPECT_EQ(number, 5u);

    char16_t text[64];
    size = sizeof text;
    // Once expanded, the value counts as REG_SZ, both for the filter and in the type reported.
    // With RRF_NOEXPAND it keeps its stored type and no longer fits the filter.
    ASSERT_EQ(RegGetValueW(key(), nullptr, u"Expand", RRF_RT_REG_SZ, &type, text, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(WString(text), u"expanded-%NOT_SET_ANYWHERE%");
    EXPECT_EQ(RegGetValueW(key(), nullptr, u"Expand", RRF_RT_REG_SZ | RRF_NOEXPAND, &type, nullptr, &size),
              ERROR_UNSUPPORTED_TYPE);
    // Each call overwrites the size, so it must be set to the buffer's size again before the next
    // read.
    size = sizeof text;
    ASSERT_EQ(RegGetValueW(key(), nullptr, u"Bare", RRF_RT_REG_SZ, &type, text, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 6u);  // the missing NUL added
    EXPECT_EQ(WString(text), u"ab");
    // "Text" exists in the key itself, but the subkey named here does not, and there is no falling
    // back.
    EXPECT_EQ(RegGetValueW(key(), u"Missing", u"Text", RRF_RT_ANY, &type, nullptr, &size),
              ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryValues, NamesIgnoreCaseAndKeepTheirCaseAndPlace) {
    for (const char16_t* name : {u"First", u"second", u"THIRD"})
        ASSERT_EQ(key_.WriteDword(name, 1), ERROR_SUCCESS);
    ASSERT_EQ(key_.WriteDword(u"FIRST", 2), ERROR_SUCCESS);  // overwrites in place, keeps the name
    DWORD v = 0;
    ASSERT_EQ(key_.ReadDword(u"first", v), ERROR_SUCCESS);
    EXPECT_EQ(v, 2u);
    // The write to "FIRST" added no fourth entry and moved nothing.
    EXPECT_EQ(ValueNames(key_), (std::vector<WString>{u"First", u"second", u"THIRD"}));
}

TEST_F(RegistryValues, DeletingByDescendingIndexWhileEnumeratingRemovesAll) {
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(key_.WriteDword(u"v" + Utf8ToWide(std::to_string(i)), i), ERROR_SUCCESS);
    DWORD count = 0;
    ASSERT_EQ(RegQueryInfoKeyW(key(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, nullptr,
                               nullptr, nullptr, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(count, 20u);
    // Tests i before lowering it, so the body sees 19 down to 0; a check for i >= 0 would never
    // fail on an unsigned DWORD. Deleting from the end leaves the lower indexes as they were.
    for (DWORD i = count; i-- > 0;) {
        char16_t name[16];
        // Set anew on each pass, since the call replaces the capacity with the length of the name.
        DWORD cch = 16;
        ASSERT_EQ(RegEnumValueW(key(), i, name, &cch, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
        ASSERT_EQ(RegDeleteValueW(key(), name), ERROR_SUCCESS);
    }
    EXPECT_TRUE(ValueNames(key_).empty());

    // Ascending, as on Windows, skips every other value: the list closes up behind each delete.
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(key_.WriteDword(u"w" + Utf8ToWide(std::to_string(i)), i), ERROR_SUCCESS);
    char16_t name[16];
    // Index 0 deletes w0 and leaves w1, w2, w3; index 1 is then w2; index 2 is past the end of w1,
    // w3 and stops the loop.
    for (DWORD i = 0, cch = 16; RegEnumValueW(key(), i, name, &cch, nullptr, nullptr, nullptr, nullptr) == 0;
         ++i, cch = 16)
        ASSERT_EQ(RegDeleteValueW(key(), name), ERROR_SUCCESS);
    EXPECT_EQ(ValueNames(key_), (std::vector<WString>{u"w1", u"w3"}));
}

// Enumeration goes on from where the last call stopped only while nobody wrote: after another
// process's delete, an index counts from the start again.
TEST_F(RegistryValues, AnotherProcessesWriteRestartsTheCount) {
    for (int i = 0; i < 5; ++i) {
        const WString n = Utf8ToWide(std::to_string(i));
        ASSERT_EQ(key_.WriteDword(u"v" + n, i), ERROR_SUCCESS);
        MakeKey(key(), u"k" + n);
    }
    auto valueAt = [&](DWORD i) {
        char16_t name[16];
        DWORD cch = 16;
        EXPECT_EQ(RegEnumValueW(key(), i, name, &cch, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
        return WString(name, cch);
    };
    auto subkeyAt = [&](DWORD i) {
        char16_t name[16];
        DWORD cch = 16;
        EXPECT_EQ(RegEnumKeyExW(key(), i, name, &cch, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
        return WString(name, cch);
    };
    // These reads move both enumerations forward, so that the calls after the delete would have a
    // position to go on from.
    EXPECT_EQ(valueAt(0), u"v0");
    EXPECT_EQ(valueAt(1), u"v1");
    EXPECT_EQ(subkeyAt(0), u"k0");
    EXPECT_EQ(subkeyAt(1), u"k1");
    {
        // Writes to the database directly, past the registry calls, so the registry can learn of
        // it only from the database.
        Spy other;
        other.Exec("DELETE FROM vals WHERE name = 'v0'");
        other.Exec("DELETE FROM keys WHERE name = 'k0'");
    }
    // The values left are v1, v2, v3, v4, so index 2 is v3. Going on from the old position behind
    // v1 would give v2. The subkeys work the same way.
    EXPECT_EQ(valueAt(2), u"v3");
    EXPECT_EQ(subkeyAt(2), u"k3");
    EXPECT_EQ(valueAt(3), u"v4");
}

TEST_F(RegistryValues, EnumerationReportsShortNameAndDataBuffers) {
    ASSERT_EQ(key_.WriteString(u"LongerName", u"data"), ERROR_SUCCESS);
    // Room for 4 characters, while "LongerName" needs 11 with its NUL.
    char16_t name[4];
    DWORD cch = 4, size = 0, type = 0;
    EXPECT_EQ(RegEnumValueW(key(), 0, name, &cch, nullptr, &type, nullptr, &size), ERROR_MORE_DATA);
    char16_t big[32];
    BYTE data[2];
    cch = 32;
    size = sizeof data;
    EXPECT_EQ(RegEnumValueW(key(), 0, big, &cch, nullptr, &type, data, &size), ERROR_MORE_DATA);
    // The two tens differ in meaning: the data is 4 letters and a NUL in UTF-16, 10 bytes, while
    // the name is 10 characters without its NUL. The name length is reported although the data did
    // not fit.
    EXPECT_EQ(size, 10u);
    EXPECT_EQ(cch, 10u);
    EXPECT_EQ(RegEnumValueW(key(), 1, big, &cch, nullptr, &type, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
}

}  // namespace
}  // namespace lk::testing
