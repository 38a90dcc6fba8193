/*
 * Runs the copy, move, delete, folder and attribute calls on Windows paths and checks both their
 * results and the last error a refused call leaves. The tests work below a fresh root, where C: is
 * the folder drive_c and another letter is a link below drives; a test that needs a special target
 * puts a symlink there before it uses the drive. Files are made and read back through the
 * fixture's helpers, so that a result is seen on the disk and not only in a return value. The last
 * error is read right after the call that failed, since a later call may set it anew.
 */
#include <sys/stat.h>

#include <cstdlib>

#include "Platform/Files/FileIo.h"
#include "Platform/Files/FileOps.h"
#include "Platform/Files/tests/FilesTestSupport.h"

namespace fs = std::filesystem;

namespace lk::testing {
namespace {

using FileOpsTest = FilesTest;

TEST_F(FileOpsTest, CopyFileKeepsContentAndRefusesAnExistingTargetWhenAsked) {
    Write("C:\\in\\a.txt", "alpha");
    Write("C:\\in\\b.txt", "beta");
    EXPECT_TRUE(CopyFileA("C:\\in\\a.txt", "C:\\in\\copy.txt", TRUE));
    EXPECT_EQ(Read("C:\\in\\copy.txt"), "alpha");
    // COPY.txt differs from the existing copy.txt only in case, so it counts as the same target
    // and TRUE refuses it.
    EXPECT_FALSE(CopyFileA("C:\\in\\b.txt", "C:\\in\\COPY.txt", TRUE));
    EXPECT_EQ(GetLastError(), ERROR_FILE_EXISTS);
    // With FALSE the copy must land in copy.txt itself. Were a second file COPY.txt made beside it
    // on a case-sensitive disk, the read below would still give "alpha".
    EXPECT_TRUE(CopyFileW(u"C:\\in\\b.txt", u"C:\\in\\COPY.txt", FALSE));
    EXPECT_EQ(Read("C:\\in\\copy.txt"), "beta");

    struct Case {
        const char *from, *to;
        DWORD error;
    };
    // A missing name in a folder that exists is ERROR_FILE_NOT_FOUND, a missing folder on either
    // side is ERROR_PATH_NOT_FOUND. A native open reports ENOENT for both, so the rows hold the
    // two apart; a folder as the source and a drive without a mapping have rows too.
    for (const Case& c : {Case{"C:\\in\\none.txt", "C:\\in\\x.txt", ERROR_FILE_NOT_FOUND},
                          Case{"C:\\nowhere\\a.txt", "C:\\in\\x.txt", ERROR_PATH_NOT_FOUND},
                          Case{"C:\\in\\a.txt", "C:\\nowhere\\x.txt", ERROR_PATH_NOT_FOUND},
                          Case{"C:\\in", "C:\\in2", ERROR_ACCESS_DENIED},
                          Case{"C:\\in\\a.txt\\x", "C:\\in\\x.txt", ERROR_PATH_NOT_FOUND},  // ENOTDIR
                          Case{"Q:\\a.txt", "C:\\in\\x.txt", ERROR_PATH_NOT_FOUND}}) {
        EXPECT_FALSE(CopyFileA(c.from, c.to, FALSE)) << c.from;
        EXPECT_EQ(GetLastError(), c.error) << c.from << " -> " << c.to;
    }
}

// Drive D: maps onto /dev, so that D:\full is a device that is always full (ENOSPC).
TEST_F(FileOpsTest, AFullDiskIsErrorDiskFull) {
    fs::create_directories(root() / "drives");
    fs::create_symlink("/dev", root() / "drives" / "d");
    Write("C:\\in\\a.txt", "alpha");
    EXPECT_FALSE(CopyFileA("C:\\in\\a.txt", "D:\\full", FALSE));
    EXPECT_EQ(GetLastError(), ERROR_DISK_FULL);
    EXPECT_TRUE(fs::exists("/dev/full"));  // a failed copy removes only a file it wrote
    // The device opens without trouble; it is the write below that meets ENOSPC, so WriteFile's
    // own error mapping is tested apart from CopyFile's.
    HANDLE full =
        CreateFileA("D:\\full", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(full, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    EXPECT_FALSE(WriteFile(full, "x", 1, &written, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_DISK_FULL);
    CloseHandle(full);
}

TEST_F(FileOpsTest, MoveFileExReplacesOnlyWhenAsked) {
    Write("C:\\m\\a.txt", "a");
    Write("C:\\m\\b.txt", "b");
    EXPECT_FALSE(MoveFileExA("C:\\m\\a.txt", "C:\\m\\b.txt", 0));
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    EXPECT_TRUE(
        MoveFileExA("C:\\m\\a.txt", "C:\\m\\b.txt", MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
    EXPECT_EQ(Read("C:\\m\\b.txt"), "a");
    EXPECT_FALSE(Exists("C:\\m\\a.txt"));
    // A change of case renames the file itself.
    EXPECT_TRUE(MoveFileA("C:\\m\\b.txt", "C:\\m\\B.TXT"));
    // Looked up natively, by exact case: Exists goes through the Windows path mapping, which would
    // find the file under either spelling.
    EXPECT_TRUE(fs::exists(root() / "drive_c" / "m" / "B.TXT"));
    EXPECT_FALSE(fs::exists(root() / "drive_c" / "m" / "b.txt"));
    // A folder moves with what it holds.
    Write("C:\\m\\pics_Dir\\1.jpg", "jpg");
    EXPECT_TRUE(MoveFileExA("C:\\m\\pics_Dir", "C:\\m\\moved_Dir", MOVEFILE_COPY_ALLOWED));
    EXPECT_EQ(Read("C:\\m\\moved_Dir\\1.jpg"), "jpg");
}

// Drive D: on another file system (/dev/shm), so that a rename fails with EXDEV.
TEST_F(FileOpsTest, MoveAcrossFileSystemsCopiesAndDeletesWhenAllowed) {
    // mkdtemp replaces the X's in place, so the name must be a writable string; afterwards shm
    // holds the real folder.
    std::string shm = "/dev/shm/lkfiles-XXXXXX";
    struct stat a, b;
    // Equal st_dev values mean one file system, on which a rename just succeeds and EXDEV never
    // arises, so there would be nothing to test.
    if (!mkdtemp(shm.data()) || stat(shm.c_str(), &a) != 0 || stat(root().c_str(), &b) != 0 ||
        a.st_dev == b.st_dev)
        GTEST_SKIP() << "no second file system";
    fs::create_directories(root() / "drives");
    fs::create_symlink(shm, root() / "drives" / "d");
    Write("C:\\src\\doc.pdf", "pdf");
    Write("C:\\src\\doc_Dir\\p.png", "png");
    // Without MOVEFILE_COPY_ALLOWED the move is refused and the source has to stay.
    EXPECT_FALSE(MoveFileExA("C:\\src\\doc.pdf", "D:\\doc.pdf", 0));
    EXPECT_EQ(GetLastError(), ERROR_NOT_SAME_DEVICE);
    EXPECT_TRUE(Exists("C:\\src\\doc.pdf"));
    EXPECT_TRUE(
        MoveFileExA("C:\\src\\doc.pdf", "D:\\doc.pdf", MOVEFILE_COPY_ALLOWED | MOVEFILE_WRITE_THROUGH));
    EXPECT_EQ(Read("D:\\doc.pdf"), "pdf");
    EXPECT_FALSE(Exists("C:\\src\\doc.pdf"));
    // Windows refuses to move a folder to another volume even with this flag; here the folder is
    // copied with what it holds and then removed at the source.
    EXPECT_TRUE(MoveFileExA("C:\\src\\doc_Dir", "D:\\doc_Dir", MOVEFILE_COPY_ALLOWED));
    EXPECT_EQ(Read("D:\\doc_Dir\\p.png"), "png");
    EXPECT_FALSE(Exists("C:\\src\\doc_Dir"));
    // The folder lies outside the fixture's root, so the test removes it itself.
    fs::remove_all(shm);
}

// The steps build on one another: C:\a is made, filled, refused for removal while it holds files,
// then emptied and removed at the end.
TEST_F(FileOpsTest, FoldersAndDeletion) {
    EXPECT_TRUE(CreateDirectoryA("C:\\a", nullptr));
    EXPECT_FALSE(CreateDirectoryA("C:\\A", nullptr));
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    // Only the last part of a path is created; the missing parent C:\x is an error.
    EXPECT_FALSE(CreateDirectoryA("C:\\x\\y", nullptr));
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
    EXPECT_FALSE(CreateDirectoryA("Q:\\x", nullptr));
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
    Write("C:\\a\\f.txt", "f");
    EXPECT_FALSE(RemoveDirectoryA("C:\\a"));
    EXPECT_EQ(GetLastError(), ERROR_DIR_NOT_EMPTY);
    // The wrong kind of target has a different error each way: RemoveDirectory on a file gives
    // ERROR_DIRECTORY, DeleteFile on a folder ERROR_ACCESS_DENIED.
    EXPECT_FALSE(RemoveDirectoryA("C:\\a\\f.txt"));
    EXPECT_EQ(GetLastError(), ERROR_DIRECTORY);
    EXPECT_FALSE(DeleteFileA("C:\\a"));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    // A read-only file is neither deleted nor replaced, as on Windows.
    fs::permissions(Native("C:\\a\\f.txt"), fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(GetFileAttributesA("C:\\a\\f.txt"), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
    EXPECT_FALSE(DeleteFileA("C:\\a\\f.txt"));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    Write("C:\\a\\g.txt", "g");
    // FALSE allows an existing target to be replaced, but not a read-only one.
    EXPECT_FALSE(CopyFileA("C:\\a\\g.txt", "C:\\a\\f.txt", FALSE));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    fs::permissions(Native("C:\\a\\f.txt"), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_TRUE(DeleteFileW(u"C:\\a\\F.TXT"));
    EXPECT_FALSE(DeleteFileA("C:\\a\\f.txt"));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_TRUE(DeleteFileA("C:\\a\\g.txt"));
    EXPECT_TRUE(RemoveDirectoryA("C:\\a"));
}

TEST_F(FileOpsTest, AttributesShortNamesAndSpace) {
    Write("C:\\My Scans\\A.JPG", "jpg");
    EXPECT_EQ(GetFileAttributesA("C:\\my scans"), FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ(GetFileAttributesA("C:\\"), FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ(GetFileAttributesA("C:\\none\\x"), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
    EXPECT_TRUE(PathFileExistsA("C:\\My Scans\\a.jpg"));
    WIN32_FILE_ATTRIBUTE_DATA data{};
    ASSERT_TRUE(GetFileAttributesExA("C:\\my scans\\a.jpg", GetFileExInfoStandard, &data));
    EXPECT_EQ(data.dwFileAttributes, FILE_ATTRIBUTE_ARCHIVE);
    EXPECT_EQ(data.nFileSizeLow, 3u);
    EXPECT_EQ(data.nFileSizeHigh, 0u);
    ASSERT_TRUE(GetFileAttributesExW(u"C:\\My Scans", GetFileExInfoStandard, &data));
    EXPECT_EQ(data.dwFileAttributes, FILE_ATTRIBUTE_DIRECTORY);
    // A folder's size is given as 0, whatever size the native file system has for it.
    EXPECT_EQ(data.nFileSizeLow, 0u);
    EXPECT_FALSE(GetFileAttributesExA("C:\\My Scans\\b.jpg", GetFileExInfoStandard, &data));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    // The file exists, so the info level alone is what gets refused.
    EXPECT_FALSE(GetFileAttributesExA("C:\\My Scans\\A.JPG", GetFileExMaxInfoLevel, &data));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    // The result is the attribute bit (16), not TRUE (1), so callers may test it for nonzero but
    // not compare it with TRUE.
    EXPECT_EQ(PathIsDirectoryA("C:\\My Scans"), static_cast<BOOL>(FILE_ATTRIBUTE_DIRECTORY));
    EXPECT_FALSE(PathIsDirectoryA("C:\\My Scans\\a.jpg"));

    char buffer[MAX_PATH];
    // On success the length leaves out the NUL: 3 for "C:\", 8 for "My Scans", 1 for the backslash
    // and 5 for "A.JPG" make 17. A buffer too small, as the one of 10 below, gives the size needed
    // with the NUL, 18.
    EXPECT_EQ(GetShortPathNameA("C:\\My Scans\\A.JPG", buffer, MAX_PATH), 17u);
    EXPECT_STREQ(buffer, "C:\\My Scans\\A.JPG");  // no short names: the blank stays
    EXPECT_EQ(GetShortPathNameA("C:\\My Scans\\A.JPG", buffer, 10), 18u);
    EXPECT_EQ(GetShortPathNameA("C:\\My Scans\\none.jpg", buffer, MAX_PATH), 0u);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);

    ULARGE_INTEGER available, total, free;
    ASSERT_TRUE(GetDiskFreeSpaceExA("C:\\My Scans", &available, &total, &free));
    // The figures depend on the machine, so only their relation to the total is checked.
    EXPECT_GT(total.QuadPart, 0u);
    EXPECT_LE(available.QuadPart, total.QuadPart);
    EXPECT_LE(free.QuadPart, total.QuadPart);
    // The parent of C:\none exists, hence ERROR_FILE_NOT_FOUND, where C:\none\x above gave
    // ERROR_PATH_NOT_FOUND.
    EXPECT_FALSE(GetDiskFreeSpaceExA("C:\\none", &available, nullptr, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

}  // namespace
}  // namespace lk::testing
