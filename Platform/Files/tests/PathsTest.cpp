/*
 * Checks the mapping between Windows paths and native ones in both directions, and the calls that
 * rest on it: drive queries, the current folder, full path names, searches and file reads. The
 * tests work in a tree below root(), where drive_c stands for C: and entries of drives map further
 * letters, while Z: reaches the native root. Native resolves a Windows path and WindowsPath leads
 * back, so many cases set a file up through one view and look at it through the other.
 */
#include <unistd.h>

#include "Platform/Files/FileOps.h"
#include "Platform/Files/Find.h"
#include "Platform/Files/FolderIndex.h"
#include "Platform/Files/NameMap.h"
#include "Platform/Files/Paths.h"
#include "Platform/Files/tests/FilesTestSupport.h"

namespace fs = std::filesystem;

namespace lk::testing {
namespace {

using PathsTest = FilesTest;

TEST_F(PathsTest, AFileNameRefusesOnlyWhatNoWindowsNameHolds) {
    for (const char* name : {"New configuration1", "Scans!", "fi-7160", "a..b", "Week 01 2026", "page_Dir"})
        EXPECT_TRUE(IsFileName(name)) << name;
    // Refused are the empty name, the two dot names, both separators, the reserved characters and
    // control characters. Dots and blanks inside a name are fine, as the list above shows.
    for (const char* name : {"", ".", "..", "fi-7160/7260", "R&D: 2026", "a\\b", "a*", "a?", "a\"b", "a<b",
                             "a>b", "a|b", "tab\tname", "line\nbreak"})
        EXPECT_FALSE(IsFileName(name)) << name;
}

TEST_F(PathsTest, DefaultDrivesAreDriveCAndTheNativeRoot) {
    EXPECT_EQ(Native("C:\\Windows\\win.ini"), root() / "drive_c" / "Windows" / "win.ini");
    EXPECT_EQ(Native("z:\\home\\a\\scan.tif"), fs::path("/home/a/scan.tif"));
    // Slashes of either kind count, and doubled ones, "." and ".." are folded away:
    // /tmp//x/./y/../z ends as /tmp/x/z.
    EXPECT_EQ(Native("Z:/tmp//x/./y/../z"), fs::path("/tmp/x/z"));
    EXPECT_EQ(WindowsPath("/home/a/scan.tif"), "Z:\\home\\a\\scan.tif");
    // Z: could name this file too, but a path below a drive's own folder is given by that drive's
    // letter.
    EXPECT_EQ(WindowsPath(root() / "drive_c" / "Users" / "x.txt"), "C:\\Users\\x.txt");
    EXPECT_EQ(WindowsPath(root() / "drive_c"), "C:\\");
}

TEST_F(PathsTest, DriveFolderOrLinkUnderDrivesMapsALetter) {
    fs::path target = root() / "elsewhere";
    fs::create_directories(target / "docs");
    fs::create_directories(root() / "drives");
    fs::create_symlink(target, root() / "drives" / "d");
    // The result keeps the link's path instead of its target. The way back starts from the target
    // and must still arrive at D:.
    EXPECT_EQ(Native("D:\\docs\\a.pdf"), root() / "drives" / "d" / "docs" / "a.pdf");
    EXPECT_EQ(WindowsPath(target / "docs" / "a.pdf"), "D:\\docs\\a.pdf");
    EXPECT_EQ(GetDriveTypeA("D:\\"), DRIVE_FIXED);
    // Bit 0 is drive A, so D is bit 3.
    EXPECT_TRUE(GetLogicalDrives() & (1u << 3));
}

TEST_F(PathsTest, UnmappedDriveAndBadNamesGiveClearErrors) {
    struct Case {
        const char* path;
        DWORD error;
    };
    // NativePath returns its error code, and the code tells the cases apart: an unmapped letter or
    // an empty path, a character no name may hold, and a network path.
    for (const Case& c : {Case{"Q:\\a.txt", ERROR_PATH_NOT_FOUND}, Case{"C:\\a|b.txt", ERROR_INVALID_NAME},
                          Case{"C:\\a*.txt", ERROR_INVALID_NAME},
                          Case{"\\\\server\\share\\x", ERROR_BAD_NETPATH}, Case{"", ERROR_PATH_NOT_FOUND}}) {
        fs::path native;
        EXPECT_EQ(NativePath(c.path, native), c.error) << c.path;
    }
    EXPECT_EQ(GetDriveTypeA("Q:\\"), DRIVE_NO_ROOT_DIR);
    EXPECT_FALSE(GetLogicalDrives() & (1u << ('q' - 'a')));
}

TEST_F(PathsTest, MissingComponentIsFoundWithoutRegardToCase) {
    Write("C:\\Program Files\\Qelvane\\App.EXE", "x");
    // Components are matched without regard to case, and the result carries the spelling on disk.
    EXPECT_EQ(Native("c:\\PROGRAM FILES\\qelvane\\app.exe"),
              root() / "drive_c" / "Program Files" / "Qelvane" / "App.EXE");
    // A name that does not exist keeps its spelling, below the folders that do.
    EXPECT_EQ(Native("C:\\program files\\New Folder\\b.txt"),
              root() / "drive_c" / "Program Files" / "New Folder" / "b.txt");
}

TEST_F(PathsTest, QualifyAgainstTheCurrentFolder) {
    fs::create_directories(root() / "drive_c" / "work");
    // The folder was made as "work" and is asked for as "Work"; the current folder is then
    // reported with the spelling on disk.
    ASSERT_TRUE(SetCurrentDirectoryA("C:\\Work"));
    char buffer[MAX_PATH];
    ASSERT_GT(GetCurrentDirectoryA(MAX_PATH, buffer), 0u);
    EXPECT_STREQ(buffer, "C:\\work");
    struct Case {
        const char* path;
        const char* qualified;
    };
    // "\scans" takes just the drive from the current folder, and "..\a" climbs from C:\work to the
    // root. "C:x.txt" is relative to the current folder of C:, whereas D: has none set and starts
    // at its root. Dots and blanks at the end of a name are dropped.
    for (const Case& c : {Case{"scans", "C:\\work\\scans"}, Case{"\\scans", "C:\\scans"},
                          Case{"..\\a\\.\\b.txt", "C:\\a\\b.txt"}, Case{"C:x.txt", "C:\\work\\x.txt"},
                          Case{"D:x.txt", "D:\\x.txt"}, Case{"C:\\a\\b. . ", "C:\\a\\b"}}) {
        std::string qualified;
        EXPECT_EQ(QualifyPath(c.path, qualified), ERROR_SUCCESS) << c.path;
        EXPECT_EQ(qualified, c.qualified) << c.path;
    }
    LPSTR name = nullptr;
    // On success the length leaves out the terminator, 20 here; with too small a buffer the result
    // counts it, giving 21 below.
    EXPECT_EQ(GetFullPathNameA("sub\\file.txt", MAX_PATH, buffer, &name), 20u);
    EXPECT_STREQ(buffer, "C:\\work\\sub\\file.txt");
    EXPECT_STREQ(name, "file.txt");
    EXPECT_EQ(GetFullPathNameA("sub\\file.txt", 5, buffer, nullptr), 21u);  // the size needed
    EXPECT_FALSE(SetCurrentDirectoryA("C:\\missing"));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    // The working folder belongs to the whole process, so it is moved out of this test's tree
    // before another test runs.
    chdir("/");
}

// Native names Windows cannot hold: each has one Windows name, through its private-use twins, and
// that name opens this file and no other.
TEST_F(PathsTest, NativeNamesWindowsCannotHoldMapToTheirTwins) {
    struct Case {
        const char* native;
        const char* windows;
    };
    // A twin is U+F000 plus the character's code: a backslash (0x5C) becomes U+F05C and a line
    // break (0x0A) U+F00A. A blank or dot gets one just at the end of a name, so "plain.tif "
    // changes but "fi-7160 7260. Scans!" does not.
    const Case cases[] = {
        {"..\\private\\keep.tif", "..\uF05Cprivate\uF05Ckeep.tif"},
        {"plain.tif ", "plain.tif\uF020"},
        {"dots...", "dots\uF02E\uF02E\uF02E"},
        {"line\nbreak.tif", "line\uF00Abreak.tif"},
        {"a:b*c?d\"e<f>g|h", "a\uF03Ab\uF02Ac\uF03Fd\uF022e\uF03Cf\uF03Eg\uF07Ch"},
        {"fi-7160 7260. Scans!", "fi-7160 7260. Scans!"},
        {"R&D: 2026", "R&D\uF03A 2026"},
        {"New configuration1", "New configuration1"},
    };
    const fs::path inbox = root() / "drive_c" / "Inbox";
    fs::create_directories(inbox);
    // This is the file that "plain.tif " would collide with if its last blank were simply dropped.
    // The last check reads it again to show that it was neither opened in place of the other nor
    // overwritten.
    std::ofstream(inbox / "plain.tif") << "the other file";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.native);
        EXPECT_EQ(WindowsNameOf(c.native), c.windows);
        EXPECT_EQ(NativeNameOf(c.windows), c.native);
        // Each file holds its own native name, so reading it by its Windows name proves which file
        // was opened.
        std::ofstream(inbox / c.native) << c.native;
        const std::string windows = WindowsPath(inbox / c.native);
        EXPECT_EQ(windows, std::string("C:\\Inbox\\") + c.windows);
        EXPECT_EQ(Native(windows), inbox / c.native);
        EXPECT_EQ(Read(windows), c.native);
        WIN32_FIND_DATAA found;
        // The native "*" and "?" arrive here as twins, so the search takes them as parts of a name
        // and not as wildcards.
        HANDLE search = FindFirstFileA(windows.c_str(), &found);
        ASSERT_NE(search, INVALID_HANDLE_VALUE);
        EXPECT_STREQ(found.cFileName, c.windows);
        FindClose(search);
    }
    // A twin of a blank or a dot stands for one only where a native name could end in it, so it
    // never names a second spelling of a plain file.
    EXPECT_EQ(NativeNameOf("a\uF02Eb"), "a\uF02Eb");
    EXPECT_EQ(Read("C:\\Inbox\\plain.tif"), "the other file");
}

// Inside an operation's scope a folder is read once; the names the operation makes and removes
// meanwhile are still found, and found gone, without regard to case.
TEST_F(PathsTest, AFolderIndexFollowsTheOperationsOwnNames) {
    Write("C:\\Pages\\0001.tif", "1");
    FolderIndexScope scope;
    EXPECT_EQ(Native("C:\\Pages\\0001.TIF"), root() / "drive_c" / "Pages" / "0001.tif");  // read here
    // Asked for before it exists, so the index has already missed this name when Write creates the
    // file; the read below must find it all the same.
    EXPECT_EQ(Native("C:\\Pages\\0002.tif"), root() / "drive_c" / "Pages" / "0002.tif");
    Write("C:\\Pages\\0002.tif", "2");
    EXPECT_EQ(Read("C:\\Pages\\0002.TIF"), "2");
    ASSERT_TRUE(DeleteFileA("C:\\Pages\\0001.tif"));
    // The name returns in another spelling, and the lookup must give "0001.Tif", not the one
    // remembered from before the deletion.
    Write("C:\\Pages\\0001.Tif", "new");
    EXPECT_EQ(Native("C:\\PAGES\\0001.tif"), root() / "drive_c" / "Pages" / "0001.Tif");
}

}  // namespace
}  // namespace lk::testing
