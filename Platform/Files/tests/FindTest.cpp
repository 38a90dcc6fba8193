/*
 * Checks wildcard matching by itself on a table of patterns, then the find calls on real folders.
 * The folder tests go mainly through Names, which runs a whole search from FindFirstFile to
 * FindClose and returns the names in the order they came, so that order is tested along with
 * content. Sizes, attributes and times are read from the find data directly.
 */
#include <vector>

#include "Platform/Files/Find.h"
#include "Platform/Files/tests/FilesTestSupport.h"

namespace lk::testing {
namespace {

TEST(WildcardTest, MatchesAsWindowsDoes) {
    struct Case {
        const char16_t *pattern, *name;
        bool match;
    };
    for (const Case& c : {
             Case{u"*", u"a.txt", true},
             Case{u"*.*", u"README", true},
             Case{u"*.*", u"a.b.c", true},
             Case{u"*.", u"README", true},
             Case{u"*.", u"a.txt", false},
             Case{u"*.ini", u"Default.INI", true},
             Case{u"*.ini", u"a.ini.bak", false},
             Case{u"*.ini", u"x.y.ini", true},
             Case{u"a?.txt", u"ab.txt", true},
             Case{u"a?.txt", u"a.txt", true},
             Case{u"a?.txt", u"abc.txt", false},
             Case{u"a??", u"a", true},
             Case{u"????_??_?? ??_??_??*.log", u"2024_01_31 23_59_59.999.log", true},
             Case{u"????_??_?? ??_??_??*.log", u"24_01_31 23_59_59.999.log", false},
             Case{u"????_??_?? ??_??_??*.log", u"2024_01_31 23_59_59.999.txt", false},
             Case{u"*_Dir", u"page_dir", true},
             Case{u"a*b*c", u"aXbYbZc", true},
             Case{u"a*b*c", u"aXbYbZ", false},
         })
        EXPECT_EQ(MatchesWildcard(c.pattern, c.name), c.match)
            << std::string(c.pattern, c.pattern + std::char_traits<char16_t>::length(c.pattern)) << " / "
            << std::string(c.name, c.name + std::char_traits<char16_t>::length(c.name));
}

using FindTest = FilesTest;

std::vector<std::string> Names(const char* pattern, DWORD* error = nullptr) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA data;
    HANDLE search = FindFirstFileA(pattern, &data);
    if (search == INVALID_HANDLE_VALUE) {
        // Set only when the search cannot start; otherwise the caller's value is left alone.
        if (error)
            *error = GetLastError();
        return names;
    }
    do
        names.push_back(data.cFileName);
    while (FindNextFileA(search, &data));
    // Read before FindClose, which may change the last error. Any other code would mean that the
    // listing broke off early.
    EXPECT_EQ(GetLastError(), ERROR_NO_MORE_FILES);
    EXPECT_TRUE(FindClose(search));
    return names;
}

TEST_F(FindTest, ListsMatchesInNameOrderWithDotsBelowTheRoot) {
    // Written with the later date first, so that the sorted result cannot come from the order of
    // creation.
    Write("C:\\Logs\\Email\\2024_01_02 10_00_00.000.log", "12345");
    Write("C:\\Logs\\Email\\2024_01_01 09_00_00.000.log", "1");
    Write("C:\\Logs\\Email\\.sig", "s");
    Write("C:\\Logs\\Email\\notes.txt", "n");
    std::filesystem::create_directories(Native("C:\\Logs\\Email\\sub"));
    EXPECT_EQ(Names("C:\\logs\\email\\????_??_?? ??_??_??*.log"),
              (std::vector<std::string>{"2024_01_01 09_00_00.000.log", "2024_01_02 10_00_00.000.log"}));
    // "." and ".." lead the list, a dot file is not hidden, and "sub" matches though it has no
    // dot.
    EXPECT_EQ(Names("C:\\Logs\\Email\\*.*"),
              (std::vector<std::string>{".", "..", ".sig", "2024_01_01 09_00_00.000.log",
                                        "2024_01_02 10_00_00.000.log", "notes.txt", "sub"}));
    // The name comes back as it is stored, not as the pattern spells it.
    EXPECT_EQ(Names("C:\\Logs\\Email\\NOTES.TXT"), (std::vector<std::string>{"notes.txt"}));
    std::vector<std::string> atRoot = Names("C:\\*");
    EXPECT_EQ(atRoot, (std::vector<std::string>{"Logs"}));

    WIN32_FIND_DATAW data;
    HANDLE search = FindFirstFileW(u"C:\\Logs\\Email\\2024_01_02*", &data);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    EXPECT_EQ(data.nFileSizeLow, 5u);
    EXPECT_EQ(data.dwFileAttributes, 0x20u);
    EXPECT_GT(data.ftLastWriteTime.dwHighDateTime, 0x01D00000u);  // after 2014
    FindClose(search);
    // Only "sub" matches: ".sig" begins with its dot. 0x10 is the directory attribute, 0x20 above
    // the archive one.
    search = FindFirstFileW(u"C:\\Logs\\Email\\s*", &data);
    EXPECT_EQ(data.dwFileAttributes, 0x10u);
    FindClose(search);
}

TEST_F(FindTest, MissingFolderAndNoMatchAreTold) {
    Write("C:\\f\\a.txt", "a");
    DWORD error = 0;
    // The folder exists but nothing in it matches, so the file is what is missing; a missing
    // folder or an unmapped drive below gives ERROR_PATH_NOT_FOUND instead.
    EXPECT_TRUE(Names("C:\\f\\*.ini", &error).empty());
    EXPECT_EQ(error, ERROR_FILE_NOT_FOUND);
    EXPECT_TRUE(Names("C:\\none\\*.ini", &error).empty());
    EXPECT_EQ(error, ERROR_PATH_NOT_FOUND);
    EXPECT_TRUE(Names("Q:\\*", &error).empty());
    EXPECT_EQ(error, ERROR_PATH_NOT_FOUND);
    EXPECT_FALSE(FindClose(INVALID_HANDLE_VALUE));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

}  // namespace
}  // namespace lk::testing
