/*
 * Checks the private profile calls on one ini file: what they read from given text, and the exact
 * bytes they leave after a write. Tests put the file in place with Write or let the first write
 * create it, change it through the API and compare the whole text, so that comments, blank lines,
 * order and line ends count too. The last tests cover UTF-16 files, a full disk and file
 * permissions.
 */
#include <cstring>
#include <string>

#include "Platform/Files/Ini.h"
#include "Platform/Files/tests/FilesTestSupport.h"
#include "Platform/Testing/SmallDisk.h"

namespace lk::testing {
namespace {

using IniTest = FilesTest;

// A full path, because Windows looks for a bare file name in its own folder.
// UnicodeFilesStayUnicode spells the same path in UTF-16, so the two must change together.
constexpr const char* kFile = "C:\\Presets\\Mine.ini";

// Reads one value as a string of just the returned length; size may be made smaller to test
// cutting, but must not exceed the 260 of the buffer.
std::string Get(const char* section, const char* key, const char* fallback, DWORD size = 260,
                DWORD* result = nullptr) {
    char buffer[260];
    DWORD n = GetPrivateProfileStringA(section, key, fallback, buffer, size, kFile);
    if (result)
        *result = n;
    return std::string(buffer, n);
}

TEST_F(IniTest, MissingFileGivesTheDefaultAndWritingCreatesIt) {
    // The blanks at the end of the default are dropped, as on Windows.
    EXPECT_EQ(Get("UserData", "Version", "FALSE  "), "FALSE");
    EXPECT_EQ(GetPrivateProfileIntA("UserData", "Version", -1, kFile), static_cast<UINT>(-1));
    // A write creates the file but not its folder, as the NoFolder case below shows.
    std::filesystem::create_directories(Native("C:\\Presets"));
    ASSERT_TRUE(WritePrivateProfileStringA("UserData", "Version", "3", kFile));
    ASSERT_TRUE(WritePrivateProfileStringA("Export", "DetectPictures", "FALSE", kFile));
    // The section is found whatever its case, so Author joins [UserData] ahead of [Export] and no
    // second section appears.
    ASSERT_TRUE(WritePrivateProfileStringA("userdata", "Author", "me", kFile));
    EXPECT_EQ(Read(kFile), "[UserData]\r\nVersion=3\r\nAuthor=me\r\n[Export]\r\nDetectPictures=FALSE\r\n");
    EXPECT_EQ(GetPrivateProfileIntA("USERDATA", "version", -1, kFile), 3u);
    EXPECT_EQ(Get("export", "DETECTPICTURES", ""), "FALSE");
    EXPECT_FALSE(WritePrivateProfileStringA("S", "K", "V", "C:\\NoFolder\\x.ini"));
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

TEST_F(IniTest, ReadsAsWindowsDoes) {
    Write(kFile,
          "; a comment stays\r\n[Main]\r\n  Name = \"Quoted value\"  "
          "\r\nCount=0x1F\r\nNeg=-5\r\nEmpty=\r\nWord=abc\r\n"
          "\r\n[Second]\r\nA=1\r\n[main]\r\nName=shadowed\r\n");
    // The first [Main] wins over the later [main], and the blanks around the value and its quotes
    // are taken off.
    EXPECT_EQ(Get("Main", "name", ""), "Quoted value");
    EXPECT_EQ(GetPrivateProfileIntA("Main", "Count", 7, kFile), 31u);
    EXPECT_EQ(GetPrivateProfileIntA("Main", "Neg", 7, kFile), static_cast<UINT>(-5));
    // An empty value gives the default 7, but a text without a number gives 0. A negative number
    // comes back wrapped to UINT.
    EXPECT_EQ(GetPrivateProfileIntA("Main", "Empty", 7, kFile), 7u);
    EXPECT_EQ(GetPrivateProfileIntA("Main", "Word", 7, kFile), 0u);

    DWORD n = 0;
    EXPECT_EQ(Get("Main", "Name", "", 6, &n), "Quote");  // cut to size - 1
    EXPECT_EQ(n, 5u);

    char list[64];
    n = GetPrivateProfileSectionNamesA(list, sizeof list, kFile);
    // n counts the NUL after each name but not the one that ends the list: 5 + 7 + 5 = 17, and n +
    // 1 takes in the last. Sections with equal names are listed each time.
    EXPECT_EQ(std::string(list, n + 1), std::string("Main\0Second\0main\0", 18));
    // A null key asks for the names of the keys in the section.
    n = GetPrivateProfileStringA("Second", nullptr, "", list, sizeof list, kFile);
    EXPECT_EQ(std::string(list, n + 1), std::string("A\0\0", 3));
    // Of 8 characters two are kept for the closing NULs, so 6 are copied: "Main", its NUL and "S".
    n = GetPrivateProfileSectionNamesA(list, 8, kFile);  // a list cut short ends in two NULs
    EXPECT_EQ(n, 6u);
    EXPECT_EQ(std::string(list, 8), std::string("Main\0S\0\0", 8));
    // A whole section gives its lines nearly raw: the blanks before the name are gone, but the
    // quotes stay.
    n = GetPrivateProfileSectionA("Main", list, sizeof list, kFile);
    EXPECT_EQ(std::string(list, 20), std::string("Name = \"Quoted value\"", 20));
}

TEST_F(IniTest, NullValueDeletesTheKeyAndNullKeyTheSection) {
    Write(kFile, "; keep me\r\n[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\nz=3\r\n");
    ASSERT_TRUE(WritePrivateProfileStringA("a", "X", nullptr, kFile));
    // A new key goes after the last key of its section, ahead of the blank line that parts it from
    // the next one.
    ASSERT_TRUE(WritePrivateProfileStringA("A", "w", "4", kFile));
    // A changed key keeps its place and the spelling in the file: "Y" sets "y".
    ASSERT_TRUE(WritePrivateProfileStringA("A", "Y", "two", kFile));
    ASSERT_TRUE(WritePrivateProfileStringA("b", nullptr, nullptr, kFile));
    EXPECT_EQ(Read(kFile), "; keep me\r\n[A]\r\ny=two\r\nw=4\r\n\r\n");
    // Deleting what is not there counts as success.
    EXPECT_TRUE(WritePrivateProfileStringA("Missing", "k", nullptr, kFile));
}

TEST_F(IniTest, UnicodeFilesStayUnicode) {
    // The byte order mark of UTF-16 little endian; each ASCII character then takes a zero byte
    // after it.
    std::string utf16 = "\xFF\xFE";
    for (char c : std::string("[S]\r\nK=v\r\n")) {
        utf16 += c;
        utf16 += '\0';
    }
    Write(kFile, utf16);
    WCHAR value[16];
    WCHAR file[] = u"C:\\Presets\\Mine.ini";
    EXPECT_EQ(GetPrivateProfileStringW(u"s", u"k", u"", value, 16, file), 1u);
    EXPECT_EQ(std::u16string(value), u"v");
    ASSERT_TRUE(WritePrivateProfileStringW(u"S", u"Name", u"\u00e9t\u00e9", file));
    std::string bytes = Read(kFile);
    EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
    EXPECT_EQ(GetPrivateProfileStringW(u"S", u"Name", u"", value, 16, file), 3u);
    EXPECT_EQ(std::u16string(value), u"\u00e9t\u00e9");
}

// A write that runs out of space leaves the file as it was.
TEST_F(IniTest, AWriteThatRunsOutOfSpaceLeavesTheFile) {
    SmallDisk disk(Native("C:\\Presets"), 64 * 1024);
    LK_REQUIRE_SMALL_DISK(disk);
    ASSERT_TRUE(WritePrivateProfileStringA("UserData", "Version", "1", kFile));
    const std::string before = Read(kFile);
    // The 100 KB value cannot fit on the 64 KB disk.
    EXPECT_FALSE(
        WritePrivateProfileStringA("UserData", "Notes", std::string(100 * 1024, 'n').c_str(), kFile));
    EXPECT_EQ(GetLastError(), ERROR_DISK_FULL);
    EXPECT_EQ(Read(kFile), before);
    // One entry means that no half-written helper file stays beside the ini file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Native("C:\\Presets")), {}), 1);
}

// The file written in place of the old one keeps its permissions; a read-only one is refused.
TEST_F(IniTest, AWriteKeepsThePermissionsAndRefusesAReadOnlyFile) {
    namespace fs = std::filesystem;
    fs::create_directories(Native("C:\\Presets"));
    ASSERT_TRUE(WritePrivateProfileStringA("UserData", "Version", "1", kFile));
    // A file put in place of the old one starts with modes of its own, so these have to be carried
    // over to be seen again after the write.
    fs::permissions(Native(kFile), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(WritePrivateProfileStringA("UserData", "Version", "2", kFile));
    EXPECT_EQ(fs::status(Native(kFile)).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::permissions(Native(kFile), fs::perms::owner_read);
    EXPECT_FALSE(WritePrivateProfileStringA("UserData", "Version", "3", kFile));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    EXPECT_EQ(Get("UserData", "Version", ""), "2");
}

}  // namespace
}  // namespace lk::testing
