/*
 * Tests writing registry trees as .reg text and reading them back, in the UTF-16 version 5 format
 * and the 8-bit REGEDIT4 format. Round trips take a snapshot of a tree, export it, switch to
 * another root folder, import the text there and compare snapshots. Other tests pin down the exact
 * text written, or feed in text written by hand and look at the stored bytes. The last ones check
 * that a bad file or a failed write is reported with its line and leaves nothing behind.
 */
#include <fstream>
#include <map>
#include <sstream>

#include "Platform/Base/Root.h"
#include "Platform/Base/Text.h"
#include "Platform/Registry/RegFile.h"
#include "Platform/Registry/tests/RegTestSupport.h"
#include "Platform/Testing/Iconv.h"

namespace lk::testing {
namespace {

// A whole tree, each key by its path with its values (name -> type and bytes).
using Snapshot = std::map<WString, std::map<WString, std::pair<DWORD, std::vector<BYTE>>>>;

// Calls itself once for each subkey, always opening by the full path from the root. The result
// goes through a parameter because ASSERT can only be used in a function that returns void.
void Take(HKEY root, const WString& path, Snapshot& out) {
    RegKey key;
    ASSERT_EQ(key.Open(root, path), ERROR_SUCCESS) << WideToUtf8(path);
    std::vector<RegValue> values;
    ASSERT_EQ(key.Values(values), ERROR_SUCCESS);
    // Makes the entry even when the key has no values, so that a lost empty key makes two
    // snapshots differ. Being a map, it does not record the order of values.
    auto& entry = out[path];
    for (const RegValue& v : values)
        entry[v.name] = {v.type, v.data};
    for (const WString& name : SubkeyNames(key))
        Take(root, path + u"\\" + name, out);
}

Snapshot TakeSnapshot(HKEY root, const WString& path) {
    Snapshot s;
    Take(root, path, s);
    return s;
}

// FF FE is the byte order mark of little-endian UTF-16. The text follows as it lies in memory,
// which matches the mark on a little-endian machine.
std::string Utf16File(std::u16string_view text) {
    std::string bytes = "\xFF\xFE";
    bytes.append(reinterpret_cast<const char*>(text.data()), text.size() * 2);
    return bytes;
}

class RegFiles : public FreshRoot {
  protected:
    void TearDown() override {
        // One test sets the thread's code page to 1252, and without this the setting would carry
        // over to tests that run later in the same process.
        SetThreadAnsiCodePage(CP_UTF8);
        FreshRoot::TearDown();
    }

    // Fills HKCU\Software\Sample with every kind of value a file must carry.
    static void MakeSample(bool awkward) {
        RegKey top = MakeKey(HKEY_CURRENT_USER, u"Software\\Sample");
        ASSERT_EQ(top.WriteString(u"", u"default"), ERROR_SUCCESS);
        // Name and text both hold a quote and a backslash, the two characters that have to be
        // escaped inside quotes.
        ASSERT_EQ(top.WriteString(u"Quote\"and\\slash", u"C:\\Program Files\\\"x\""), ERROR_SUCCESS);
        // Code page 1252 has the accented letters but not the Chinese one, so a REGEDIT4 export of
        // this sample needs another code page.
        ASSERT_EQ(top.WriteString(u"Unicode \u00e9\u4e2d", u"\u00fcber \u4e2d"), ERROR_SUCCESS);
        ASSERT_EQ(top.WriteDword(u"Dword", 0x77), ERROR_SUCCESS);
        // The length is given so that the NULs count: "%TEMP%\x" has 8 characters and its end
        // makes 9. The multi-string below is a, NUL, b, c, NUL, NUL, which makes 6.
        ASSERT_EQ(top.WriteValue(u"Expand", REG_EXPAND_SZ, WideBytes({u"%TEMP%\\x\0", 9})), ERROR_SUCCESS);
        ASSERT_EQ(top.WriteValue(u"Multi", REG_MULTI_SZ, WideBytes({u"a\0bc\0\0", 6})), ERROR_SUCCESS);
        ASSERT_EQ(top.WriteValue(u"None", REG_NONE, {}), ERROR_SUCCESS);
        ASSERT_EQ(top.WriteValue(u"Qword", REG_QWORD, std::vector<BYTE>{1, 2, 3, 4, 5, 6, 7, 8}),
                  ERROR_SUCCESS);
        // 300 bytes run through all values from 0 to 255 and begin again at 0. As hex text they
        // are also far too long for one line of 80 columns, so the export has to continue lines.
        std::vector<BYTE> big(300);
        for (size_t i = 0; i < big.size(); ++i)
            big[i] = static_cast<BYTE>(i);
        ASSERT_EQ(top.WriteValue(u"Big", REG_BINARY, big), ERROR_SUCCESS);
        // Creates "Sub Key" on the way to "Deeper". With the top key and "Empty" the sample has
        // four keys, the number the import test expects.
        RegKey sub = MakeKey(top.Handle(), u"Sub Key\\Deeper");
        ASSERT_EQ(sub.WriteDword(u"n", 0), ERROR_SUCCESS);
        MakeKey(top.Handle(), u"Empty");
        if (!awkward)
            return;
        // Stored without an end. The quoted form would gain a NUL on import, so this value
        // survives only if its bytes are written out.
        ASSERT_EQ(top.WriteValue(u"Unterminated", REG_SZ, WideBytes(u"ab")), ERROR_SUCCESS);
        ASSERT_EQ(top.WriteValue(u"Inner NUL", REG_SZ, WideBytes({u"a\0b\0", 4})), ERROR_SUCCESS);
        ASSERT_EQ(top.WriteValue(u"Line break", REG_SZ, WideBytes({u"a\r\nb\0", 5})), ERROR_SUCCESS);
        // Three bytes are no whole number of UTF-16 units, so they cannot be written as text.
        ASSERT_EQ(top.WriteValue(u"Odd bytes", REG_SZ, std::vector<BYTE>{'a', 0, 'b'}), ERROR_SUCCESS);
        // One byte, where the dword: form would bring back four.
        ASSERT_EQ(top.WriteValue(u"Short dword", REG_DWORD, std::vector<BYTE>{9}), ERROR_SUCCESS);
        ASSERT_EQ(top.WriteValue(u"Own type", 0x20001, std::vector<BYTE>{1, 2}), ERROR_SUCCESS);
    }

    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a
    // failure the test therefore goes on with whatever is in bytes.
    static std::string Export(RegFileVersion version, UINT codePage = CP_1252) {
        std::string bytes;
        RegFileError error;
        EXPECT_EQ(ExportRegText({HKEY_CURRENT_USER, u"Software\\Sample"}, version, bytes, &error, codePage),
                  ERROR_SUCCESS)
            << error.message;
        return bytes;
    }

    // A failed ASSERT returns from here but not from the calling test, which goes on to its own
    // checks.
    static void Import(const std::string& bytes, RegImportCounts* counts = nullptr, UINT codePage = CP_1252) {
        RegFileError error;
        ASSERT_EQ(ImportRegText(bytes, counts, &error, codePage), ERROR_SUCCESS) << error.message;
    }

    // Points the registry at another folder, so that what is found after an import cannot be left
    // over from before the export.
    void FreshRegistry() { SetRootFolder(root() / "fresh"); }
};

TEST_F(RegFiles, ExportThenImportIntoAFreshRootGivesTheSameTree) {
    struct Case {
        RegFileVersion version;
        bool awkward;  // values only exact bytes in hex can carry, which REGEDIT4 cannot
    };
    for (const Case c : {Case{RegFileVersion::Version5, true}, Case{RegFileVersion::Regedit4, false}}) {
        SCOPED_TRACE(c.version == RegFileVersion::Version5 ? "version 5" : "REGEDIT4");
        SetRootFolder(root() / (c.awkward ? "v5" : "v4"));
        MakeSample(c.awkward);
        const Snapshot before = TakeSnapshot(HKEY_CURRENT_USER, u"Software\\Sample");
        // The sample's text goes beyond code page 1252: this REGEDIT4 file is told UTF-8.
        const std::string file = Export(c.version, CP_UTF8);
        // Each format has a pair of folders of its own, one to export from and one to import into,
        // so the second round meets nothing from the first.
        SetRootFolder(root() / (c.awkward ? "v5-fresh" : "v4-fresh"));
        RegImportCounts counts;
        Import(file, &counts, CP_UTF8);
        // Sample, Sub Key, Sub Key\Deeper and Empty: keys without values are counted too.
        EXPECT_EQ(counts.keys, 4u);
        EXPECT_EQ(TakeSnapshot(HKEY_CURRENT_USER, u"Software\\Sample"), before);
    }
}

// A tree far deeper than any call stack would hold is walked key by key, each from its parent.
TEST_F(RegFiles, ADeepTreeExportsEveryLevel) {
    constexpr int kLevels = 1000;
    RegKey key = MakeKey(HKEY_CURRENT_USER, u"Software\\Sample");
    for (int level = 1; level <= kLevels; ++level) {
        RegKey child = MakeKey(key.Handle(), u"k");
        // Each level stores its own depth, so the text shows which level a value belongs to: the
        // last is 1000, written as 000003e8.
        ASSERT_EQ(child.WriteDword(u"Level", static_cast<DWORD>(level)), ERROR_SUCCESS);
        // Only the handle of the current level is kept, and the next key is made relative to it,
        // so the path is never spelled out here.
        key = std::move(child);
    }
    const std::string file = Export(RegFileVersion::Version5);
    WString deepest = u"[HKEY_CURRENT_USER\\Software\\Sample";
    for (int level = 1; level <= kLevels; ++level)
        deepest += u"\\k";
    // Skips the two bytes of the byte order mark and takes the rest as UTF-16.
    const WString text =
        BytesWide(std::span(reinterpret_cast<const BYTE*>(file.data()) + 2, file.size() - 2));
    EXPECT_NE(text.find(deepest + u"]\r\n\"Level\"=dword:000003e8\r\n"), WString::npos);
    FreshRegistry();
    Import(file);
    RegKey imported;
    // The 19 characters cut off are the bracket, the 17 of HKEY_CURRENT_USER and one backslash,
    // which leaves the path below the root key. The closing bracket was never part of this string.
    EXPECT_EQ(imported.Open(HKEY_CURRENT_USER, WStringView(deepest).substr(19)), ERROR_SUCCESS);
}

TEST_F(RegFiles, Version5ExportIsUtf16WithTheEditorsLayout) {
    MakeSample(false);
    const auto file = root() / "sample.reg";
    RegFileError error;
    // The key is asked for in other letter case, and the file has to show the stored spelling.
    ASSERT_EQ(ExportRegFile({HKEY_CURRENT_USER, u"software\\SAMPLE"}, file, RegFileVersion::Version5, &error),
              ERROR_SUCCESS);
    // The file is decoded by iconv, so the check does not rest on the registry code's own
    // conversion.
    const std::string utf8 = IconvUtf16(file);
    // rfind with position 0 can match only at the start, so this says that the file begins with
    // the mark, the header, an empty line and the key with its default value first.
    EXPECT_EQ(utf8.rfind("\xEF\xBB\xBFWindows Registry Editor Version 5.00\r\n\r\n"
                         "[HKEY_CURRENT_USER\\Software\\Sample]\r\n@=\"default\"\r\n",
                         0),
              0u);
    // One literal is broken after \xBC because the "be" that follows would be read as more hex
    // digits of the same escape.
    for (const char* line :
         {"\"Quote\\\"and\\\\slash\"=\"C:\\\\Program Files\\\\\\\"x\\\"\"\r\n",
          "\"Unicode \xC3\xA9\xE4\xB8\xAD\"=\"\xC3\xBC"
          "ber \xE4\xB8\xAD\"\r\n",
          "\"Dword\"=dword:00000077\r\n",
          "\"Expand\"=hex(2):25,00,54,00,45,00,4d,00,50,00,25,00,5c,00,78,00,00,00\r\n",
          "\"Multi\"=hex(7):61,00,00,00,62,00,63,00,00,00,00,00\r\n", "\"None\"=hex(0):\r\n",
          "\"Qword\"=hex(b):01,02,03,04,05,06,07,08\r\n",
          "[HKEY_CURRENT_USER\\Software\\Sample\\Sub Key\\Deeper]\r\n\"n\"=dword:00000000\r\n"})
        EXPECT_NE(utf8.find(line), std::string::npos) << line;
    std::istringstream lines(utf8);
    // getline removes the LF but leaves the CR, hence 81. Sizes are in UTF-8 bytes, so a letter
    // outside ASCII counts more than once.
    for (std::string line; std::getline(lines, line);)
        EXPECT_LE(line.size(), 81u) << line;  // 80 columns and the CR
    EXPECT_TRUE(utf8.ends_with("\r\n\r\n"));
}

TEST_F(RegFiles, HandWrittenVersion5ImportsAsWindowsImportsIt) {
    // The subtree and the value are there beforehand, so that the two deletions in the file have
    // something to remove.
    MakeKey(HKEY_CURRENT_USER, u"Software\\Hand\\Old\\Inner");
    ASSERT_EQ(MakeKey(HKEY_CURRENT_USER, u"Software\\Hand").WriteDword(u"Gone", 1), ERROR_SUCCESS);
    // The text mixes forms that the export does not write: a comment, spaces around "=" and
    // between hex bytes, digits in both cases, the short root name HKCU, and lines that end in LF
    // alone.
    Import(
        Utf16File(u"Windows Registry Editor Version 5.00\r\n"
                  u"\r\n"
                  u"; a comment\r\n"
                  u"[HKEY_CURRENT_USER\\Software\\Hand]\r\n"
                  u"@=\"the default\"\r\n"
                  u"\"Path\"=\"C:\\\\Temp\\\\\\\"q\\\"\"\r\n"
                  u"\"Count\"=dword:0000001F\r\n"
                  u"\"Bin\"=hex:de,AD, be ,ef,\\\r\n"
                  u"      01,\\\n"
                  u"  02\r\n"
                  u"\"Empty\"=hex:\r\n"
                  u"\"None\"=hex(0):00\r\n"
                  u"\"Exp\"=hex(2):25,00,41,00,25,00,00,00\r\n"
                  u"\"Multi\"=hex(7):61,00,00,00,00,00\r\n"
                  u"\"Q\"=hex(b):01,00,00,00,00,00,00,00\r\n"
                  u"\"Gone\"=-\r\n"
                  u"  \"Indented\" = \"yes\"  \r\n"
                  u"\r\n"
                  u"[-HKEY_CURRENT_USER\\Software\\Hand\\Old]\r\n"
                  u"\"Ignored\"=\"below a deleted key\"\r\n"
                  u"[HKCU\\Software\\Hand\\New\\Deep]\n"
                  u"\"x\"=\"\"\n"));
    RegKey key;
    ASSERT_EQ(key.Open(HKEY_CURRENT_USER, u"Software\\Hand"), ERROR_SUCCESS);
    const Snapshot got = TakeSnapshot(HKEY_CURRENT_USER, u"Software\\Hand");
    const auto& v = got.at(u"Software\\Hand");
    // Quoted text is stored with its end: 11 characters and a NUL make 12. The path below also
    // comes to 12 once its escapes are undone.
    EXPECT_EQ(v.at(u""), std::pair(REG_SZ, WideBytes({u"the default\0", 12})));
    EXPECT_EQ(v.at(u"Path"), std::pair(REG_SZ, WideBytes({u"C:\\Temp\\\"q\"\0", 12})));
    EXPECT_EQ(v.at(u"Count"), std::pair(REG_DWORD, DwordBytes(31)));
    // The six bytes come from three lines joined by trailing backslashes, the second of which is
    // followed by a bare LF.
    EXPECT_EQ(v.at(u"Bin"), std::pair(REG_BINARY, std::vector<BYTE>{0xde, 0xad, 0xbe, 0xef, 1, 2}));
    EXPECT_EQ(v.at(u"Empty"), std::pair(REG_BINARY, std::vector<BYTE>{}));
    EXPECT_EQ(v.at(u"None"), std::pair(REG_NONE, std::vector<BYTE>{0}));
    EXPECT_EQ(v.at(u"Exp"), std::pair(REG_EXPAND_SZ, WideBytes({u"%A%\0", 4})));
    EXPECT_EQ(v.at(u"Multi"), std::pair(REG_MULTI_SZ, WideBytes({u"a\0\0", 3})));
    EXPECT_EQ(v.at(u"Q").first, REG_QWORD);
    EXPECT_EQ(v.at(u"Indented"), std::pair(REG_SZ, WideBytes({u"yes\0", 4})));
    EXPECT_FALSE(v.contains(u"Gone"));
    // The line below the deleted key must be passed over; had it been written, it would have made
    // the key again.
    EXPECT_FALSE(got.contains(u"Software\\Hand\\Old"));
    EXPECT_EQ(got.at(u"Software\\Hand\\New\\Deep").at(u"x"), std::pair(REG_SZ, WideBytes({u"\0", 1})));
}

TEST_F(RegFiles, HandWrittenRegedit4IsAnsi) {
    ASSERT_TRUE(SetThreadAnsiCodePage(CP_1252));
    Import(
        "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Old \xE9]\r\n"
        "\"Name\"=\"caf\xE9\"\r\n"
        "\"Exp\"=hex(2):25,41,25,e9,00\r\n"
        "\"Raw\"=hex:e9\r\n");
    RegKey key;
    ASSERT_EQ(key.Open(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Old \u00e9"), ERROR_SUCCESS);
    RegValue v;
    ASSERT_EQ(key.ReadValue(u"Name", v), ERROR_SUCCESS);
    EXPECT_EQ(v.data, WideBytes({u"caf\u00e9\0", 5}));
    // The five bytes 25 41 25 e9 00 are read as text of the code page and stored as five UTF-16
    // units, ten bytes in all.
    ASSERT_EQ(key.ReadValue(u"Exp", v), ERROR_SUCCESS);
    EXPECT_EQ(v.data, WideBytes({u"%A%\u00e9\0", 5}));  // hex(2) bytes are ANSI in REGEDIT4
    // Plain hex: is binary and is not converted, so the single byte stays as it is.
    ASSERT_EQ(key.ReadValue(u"Raw", v), ERROR_SUCCESS);
    EXPECT_EQ(v.data, std::vector<BYTE>{0xE9});
}

// REGEDIT4 is written and read in code page 1252 unless told otherwise, whatever the thread's.
TEST_F(RegFiles, Regedit4RoundTripsInItsCodePage) {
    RegKey key = MakeKey(HKEY_CURRENT_USER, u"Software\\Sample");
    // The euro sign is byte 80 in code page 1252, which the check on the exported text looks for.
    ASSERT_EQ(key.WriteString(u"Caf\u00e9", u"Caf\u00e9 \u20ac"), ERROR_SUCCESS);
    // A line break cannot stand inside quotes on one line, yet this text has to come back
    // unchanged from REGEDIT4 as well.
    ASSERT_EQ(key.WriteValue(u"Lines", REG_SZ, WideBytes({u"a\r\nb\0", 5})), ERROR_SUCCESS);
    // Names the system makes and names from outside are carried as they are.
    for (const char16_t* name : {u"*{5C0A3B2E-7D41-4E8A-9B6F-2A1C3D4E5F60}*", u"New configuration1",
                                 u"fi-7160/7260", u"Scans!", u"R&D: 2026"})
        ASSERT_EQ(MakeKey(key.Handle(), name).WriteString(name, u"x"), ERROR_SUCCESS);
    const std::string file = Export(RegFileVersion::Regedit4);
    EXPECT_NE(file.find("\"Caf\xE9\"=\"Caf\xE9 \x80\""), std::string::npos) << file;
    const Snapshot before = TakeSnapshot(HKEY_CURRENT_USER, u"Software\\Sample");
    FreshRegistry();
    Import(file);
    EXPECT_EQ(TakeSnapshot(HKEY_CURRENT_USER, u"Software\\Sample"), before);
}

// What a .reg file cannot carry fails the export, naming the key or value; nothing is cut.
TEST_F(RegFiles, NamesAndTextsTheFormatCannotCarryFailTheExport) {
    struct Case {
        RegFileVersion version;
        WString key, name, text;
        // A part of the message that tells the cases apart: whether the key, the value's name or
        // its text is at fault.
        const char* says;
    };
    const Case cases[] = {
        {RegFileVersion::Version5, u"Software\\Sample", u"two\nlines", u"x", "value \"two\nlines\" of"},
        {RegFileVersion::Version5, u"Software\\Sample\\a\rb", u"v", u"x", "key HKEY_CURRENT_USER"},
        {RegFileVersion::Regedit4, u"Software\\Sample", u"\u4e2d", u"x", "code page 1252"},
        {RegFileVersion::Regedit4, u"Software\\Sample", u"v", u"\u4e2d", "its text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        // Clears away the key of the case before, which would otherwise make this export fail for
        // the wrong reason.
        RegDeleteTreeW(HKEY_CURRENT_USER, u"Software\\Sample");
        RegKey key = MakeKey(HKEY_CURRENT_USER, c.key);
        ASSERT_EQ(key.WriteString(c.name, c.text), ERROR_SUCCESS);
        std::string bytes;
        RegFileError error;
        // No code page is passed here, so the message naming 1252 also shows the default.
        EXPECT_EQ(ExportRegText({HKEY_CURRENT_USER, u"Software\\Sample"}, c.version, bytes, &error),
                  ERROR_INVALID_DATA);
        EXPECT_NE(error.message.find(c.says), std::string::npos) << error.message;
        EXPECT_NE(error.message.find("cannot"), std::string::npos) << error.message;
    }
}

TEST_F(RegFiles, MalformedFilesNameTheLineAndWriteNothing) {
    struct Case {
        const char* body;  // after the header and a good key with a good value
        unsigned line;
        const char* says;
    };
    const Case cases[] = {
        {"\"x\"=hex:01,zz\r\n", 4, "bad hex byte"},
        {"[HKEY_NOWHERE\\Software]\r\n", 4, "unknown root key"},
        {"\"x\" \"y\"\r\n", 4, "\"=\" expected"},
        {"\"x\"=\"no end\r\n", 4, "no closing quote"},
        {"\"x\"=dword:123456789\r\n", 4, "dword:"},
        {"\"x\"=word:1\r\n", 4, "unrecognised value data"},
        {"\"x\"=hex:01,\\", 4, "ends inside a continued line"},
        {"[HKEY_CURRENT_USER\\Software\\Bad\r\n", 4, "must end with"},
        {"x=1\r\n", 4, "must start with"},
        {"[-HKEY_CURRENT_USER]\r\n", 4, "root key cannot be deleted"},
        {"\"x\"=hex(zz):00\r\n", 4, "hex("},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const std::string file =
            std::string("REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\Bad]\r\n\"ok\"=\"1\"\r\n") + c.body;
        RegFileError error;
        EXPECT_EQ(ImportRegText(file, nullptr, &error), ERROR_INVALID_DATA);
        EXPECT_EQ(error.line, c.line);
        EXPECT_NE(error.message.find("line " + std::to_string(c.line) + ": "), std::string::npos)
            << error.message;
        EXPECT_NE(error.message.find(c.says), std::string::npos) << error.message;
        RegKey key;
        EXPECT_EQ(key.Open(HKEY_CURRENT_USER, u"Software\\Bad"), ERROR_FILE_NOT_FOUND);
    }
    RegFileError error;
    EXPECT_EQ(ImportRegText("\"x\"=\"1\"\r\n", nullptr, &error), ERROR_INVALID_DATA);
    EXPECT_EQ(error.line, 1u);
    EXPECT_EQ(ImportRegText("REGEDIT4\r\n\"x\"=\"1\"\r\n", nullptr, &error), ERROR_INVALID_DATA);
    EXPECT_EQ(error.line, 2u);
}

TEST_F(RegFiles, AFailedWriteUndoesTheWholeImport) {
    const std::string tooLong(300, 'k');
    RegFileError error;
    EXPECT_EQ(ImportRegText("REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\Half]\r\n\"a\"=\"1\"\r\n"
                            "[HKEY_CURRENT_USER\\Software\\" +
                                tooLong + "]\r\n",
                            nullptr, &error),
              ERROR_INVALID_PARAMETER);
    EXPECT_EQ(error.line, 4u);
    RegKey key;
    EXPECT_EQ(key.Open(HKEY_CURRENT_USER, u"Software\\Half"), ERROR_FILE_NOT_FOUND);
}

}  // namespace
}  // namespace lk::testing
