/*
 * Checks where temporary files and the known folders of the user and the system lie on drive C:,
 * and that the folders are really there. Expected paths are built from UserName(), so the tests
 * hold for whichever account runs them. Temporary names are made in the folder that GetTempPathA
 * returns.
 */
#include <regex>
#include <set>

#include "Platform/Base/Account.h"
#include "Platform/Files/KnownFolders.h"
#include "Platform/Files/Temp.h"
#include "Platform/Files/tests/FilesTestSupport.h"

namespace lk::testing {
namespace {

using TempTest = FilesTest;

TEST_F(TempTest, TempPathIsTheUsersFolderUnderDriveC) {
    char buffer[246];
    DWORD n = GetTempPathA(sizeof buffer, buffer);
    std::string expected = "C:\\Users\\" + UserName() + "\\AppData\\Local\\Temp\\";
    EXPECT_EQ(n, expected.size());
    EXPECT_EQ(std::string(buffer), expected);
    EXPECT_TRUE(std::filesystem::is_directory(Native(expected)));
    // Three bytes cannot hold the path, so the result is the size needed, terminator included; the
    // successful call above left it out.
    EXPECT_EQ(GetTempPathA(3, buffer), expected.size() + 1);
}

TEST_F(TempTest, TempFileNamesTakeThreeCharactersOfThePrefixAndAreNew) {
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    std::set<std::string> names;
    for (int k = 0; k < 20; ++k) {
        char name[MAX_PATH];
        // With number 0 the call picks a number itself and creates the empty file, which reserves
        // the name. The number returned is the hexadecimal part of the name, after "lkS" from
        // "lkSP_".
        UINT number = GetTempFileNameA(folder, "lkSP_", 0, name);
        ASSERT_NE(number, 0u);
        char hex[8];
        std::snprintf(hex, sizeof hex, "%X", number);
        EXPECT_EQ(std::string(name), std::string(folder) + "lkS" + hex + ".tmp");
        EXPECT_TRUE(Exists(name));
        EXPECT_EQ(Read(name), "");
        names.insert(name);
    }
    // The set drops duplicates, so 20 entries mean that no name was given twice.
    EXPECT_EQ(names.size(), 20u);
    char name[MAX_PATH];
    // A number from the caller is used as it is and nothing is created, so the folder need not
    // exist: "QFi" and 0xBEEF simply give QFiBEEF.tmp.
    EXPECT_EQ(GetTempFileNameA("C:\\data", "QFilemind", 0xBEEF, name), 0xBEEFu);
    EXPECT_STREQ(name, "C:\\data\\QFiBEEF.tmp");
    EXPECT_FALSE(Exists("C:\\data"));
    // Here a file would have to be created, so the missing folder makes the call fail.
    EXPECT_EQ(GetTempFileNameA("C:\\missing", "lk_", 0, name), 0u);
    EXPECT_EQ(GetLastError(), ERROR_DIRECTORY);
    WCHAR wide[MAX_PATH];
    EXPECT_NE(GetTempFileNameW(u"C:\\", u"x", 0, wide), 0u);
}

using KnownFoldersTest = FilesTest;

TEST_F(KnownFoldersTest, FixedFoldersUnderDriveCExist) {
    const std::string profile = "C:\\Users\\" + UserName();
    struct Case {
        int csidl;
        std::string path;
    };
    // CSIDL_FLAG_CREATE is a flag added to the folder's number and must not disturb the lookup.
    for (const Case& c :
         {Case{CSIDL_APPDATA, profile + "\\AppData\\Roaming"},
          Case{CSIDL_LOCAL_APPDATA | CSIDL_FLAG_CREATE, profile + "\\AppData\\Local"},
          Case{CSIDL_PERSONAL, profile + "\\Documents"}, Case{CSIDL_MYPICTURES, profile + "\\Pictures"},
          Case{CSIDL_CDBURN_AREA, profile + "\\AppData\\Local\\Microsoft\\Windows\\Burn\\Burn"},
          Case{CSIDL_PROGRAM_FILES, "C:\\Program Files"},
          Case{CSIDL_PROGRAM_FILESX86, "C:\\Program Files (x86)"}, Case{CSIDL_WINDOWS, "C:\\Windows"},
          Case{CSIDL_SYSTEM, "C:\\Windows\\System32"}, Case{CSIDL_COMMON_APPDATA, "C:\\ProgramData"}}) {
        char path[MAX_PATH];
        ASSERT_EQ(SHGetFolderPathA(nullptr, c.csidl, nullptr, SHGFP_TYPE_CURRENT, path), S_OK) << c.csidl;
        EXPECT_EQ(std::string(path), c.path);
        EXPECT_TRUE(std::filesystem::is_directory(Native(c.path))) << c.path;
    }
    WCHAR wide[MAX_PATH];
    EXPECT_TRUE(SHGetSpecialFolderPathW(nullptr, wide, CSIDL_PROGRAM_FILES, FALSE));
    EXPECT_EQ(std::u16string(wide), u"C:\\Program Files");
    char path[MAX_PATH];
    // A number that stands for no known folder is refused instead of giving some default path.
    EXPECT_EQ(SHGetFolderPathA(nullptr, 0x7E, nullptr, 0, path), E_INVALIDARG);
    // "C:\Windows" has 10 characters; the terminator is not counted.
    EXPECT_EQ(GetWindowsDirectoryA(path, MAX_PATH), 10u);
    EXPECT_STREQ(path, "C:\\Windows");
}

}  // namespace
}  // namespace lk::testing
