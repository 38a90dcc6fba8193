/*
 * Checks the path helpers on text alone, without creating a file: splitting and joining in the C
 * runtime's style, then the shell calls that append, strip, rename and quote. The shell calls edit
 * the caller's buffer in place, so the second test carries one buffer through a chain of calls and
 * each expectation there depends on the edits before it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Platform/Files/PathText.h"

namespace {

TEST(PathTextTest, SplitPathAndMakePath) {
    struct Case {
        const char *path, *drive, *dir, *name, *ext;
    };
    // The extension starts at the last dot after the last separator. So "a.b\c" has none,
    // "c.tar.gz" keeps "c.tar" as its name, and ".profile" is all extension with an empty name.
    for (const Case& c : {Case{"C:\\a\\b\\c.txt", "C:", "\\a\\b\\", "c", ".txt"},
                          Case{"a.b\\c", "", "a.b\\", "c", ""}, Case{"c.tar.gz", "", "", "c.tar", ".gz"},
                          Case{"C:", "C:", "", "", ""}, Case{"/x/y/.profile", "", "/x/y/", "", ".profile"}}) {
        char drive[_MAX_DRIVE], dir[_MAX_DIR], name[_MAX_FNAME], ext[_MAX_EXT];
        _splitpath(c.path, drive, dir, name, ext);
        EXPECT_STREQ(drive, c.drive) << c.path;
        EXPECT_STREQ(dir, c.dir) << c.path;
        EXPECT_STREQ(name, c.name) << c.path;
        EXPECT_STREQ(ext, c.ext) << c.path;
    }
    char path[MAX_PATH];
    // The colon, the separator after the folder and the dot before the extension are added where
    // they are missing. The wide call below passes them already and must not get them twice.
    _makepath(path, "C", "\\scans", "page", "tif");
    EXPECT_STREQ(path, "C:\\scans\\page.tif");
    WCHAR wide[MAX_PATH];
    _wmakepath(wide, u"D:", u"x\\", u"y", u".z");
    EXPECT_EQ(std::u16string(wide), u"D:x\\y.z");
}

TEST(PathTextTest, ShellPathHelpers) {
    struct Case {
        const char *dir, *more, *result;
    };
    // The joint gets exactly one backslash, dot components are resolved, and a second path with
    // its own drive replaces the first.
    for (const Case& c : {Case{"C:\\a", "b.txt", "C:\\a\\b.txt"}, Case{"C:\\a\\", "\\b", "C:\\a\\b"},
                          Case{"C:\\a\\b", "..\\c", "C:\\a\\c"}, Case{"C:\\a", "D:\\x", "D:\\x"},
                          Case{"C:\\", ".\\x", "C:\\x"}}) {
        char path[MAX_PATH];
        std::strcpy(path, c.dir);
        EXPECT_TRUE(PathAppendA(path, c.more));
        EXPECT_STREQ(path, c.result) << c.dir << " + " << c.more;
    }
    char path[MAX_PATH] = "C:\\a\\b.txt";
    EXPECT_STREQ(PathFindFileNameA(path), "b.txt");
    EXPECT_STREQ(PathFindExtensionA(path), ".txt");
    EXPECT_TRUE(PathRenameExtensionA(path, ".pdf"));
    EXPECT_STREQ(path, "C:\\a\\b.pdf");
    EXPECT_TRUE(PathRemoveFileSpecA(path));
    EXPECT_STREQ(path, "C:\\a");
    EXPECT_TRUE(PathRemoveFileSpecA(path));
    EXPECT_STREQ(path, "C:\\");
    // At the root there is nothing left to strip, so the call reports false and leaves "C:\"
    // alone.
    EXPECT_FALSE(PathRemoveFileSpecA(path));
    // The result points at the terminator, hence the empty string; a path that already ends in a
    // backslash gains no second one.
    EXPECT_STREQ(PathAddBackslashA(path), "");
    EXPECT_STREQ(path, "C:\\");
    char folder[MAX_PATH] = "C:\\a";
    PathAddBackslashA(folder);
    EXPECT_STREQ(folder, "C:\\a\\");
    PathRemoveBackslashA(folder);
    EXPECT_STREQ(folder, "C:\\a");
    char blanks[MAX_PATH] = "C:\\My Scans\\a.jpg";
    EXPECT_TRUE(PathQuoteSpacesA(blanks));
    EXPECT_STREQ(blanks, "\"C:\\My Scans\\a.jpg\"");
    PathUnquoteSpacesA(blanks);
    EXPECT_STREQ(blanks, "C:\\My Scans\\a.jpg");
    EXPECT_FALSE(PathIsRelativeA("C:\\x"));
    EXPECT_FALSE(PathIsRelativeA("\\x"));
    EXPECT_TRUE(PathIsRelativeA("x\\y"));
    char tooLong[MAX_PATH];
    // 258 characters fit in MAX_PATH (260), but "\more" would make 263, so the append has to fail.
    std::memset(tooLong, 'a', MAX_PATH - 2);
    tooLong[MAX_PATH - 2] = 0;
    EXPECT_FALSE(PathAppendA(tooLong, "more"));
    WCHAR wide[MAX_PATH] = u"C:\\a\\b.c.txt";
    EXPECT_EQ(std::u16string(PathFindExtensionW(wide)), u".txt");
}

}  // namespace
