/*
 * Checks how modules are named and found, then how file handles and streams behave when they are
 * opened by Windows path. The module test compares handles got in different ways (by null, by
 * address, by file name) and expects the same one for the same module. The file test is one long
 * sequence on C:\job: later steps rely on files that earlier ones made, and on their handles being
 * closed.
 */
#include <string>

#include "Platform/Files/FileIo.h"
#include "Platform/Files/FileOps.h"
#include "Platform/Files/Module.h"
#include "Platform/Files/tests/FilesTestSupport.h"

namespace lk::testing {
namespace {

// Its address lies in the test program, not in the platform library, which lets ModuleFromAddress
// find the program's own module.
int InTheProgram = 0;

using ModuleTest = FilesTest;

TEST_F(ModuleTest, ProgramAndLibraryFilesThroughTheDriveMap) {
    char buffer[4096];
    DWORD n = GetModuleFileNameA(nullptr, buffer, sizeof buffer);
    ASSERT_GT(n, 0u);
    std::string self(buffer, n);
    // The kernel's link to the running program gives the expected path independently of the module
    // calls.
    EXPECT_EQ(self, WindowsPath(std::filesystem::read_symlink("/proc/self/exe")));
    EXPECT_EQ(self.substr(0, 3), "Z:\\");
    EXPECT_EQ(GetModuleHandleA(nullptr), ModuleFromAddress(&InTheProgram));

    HMODULE library = ModuleFromAddress(reinterpret_cast<const void*>(&CopyFileA));
    ASSERT_NE(library, nullptr);
    WCHAR wide[4096];
    n = GetModuleFileNameW(library, wide, 4096);
    std::u16string path(wide, n);
    // The backslash and "liblkplatform.so" make 17 characters.
    EXPECT_EQ(path.substr(path.size() - 17), u"\\liblkplatform.so");
    EXPECT_EQ(GetModuleHandleA("LIBLKPLATFORM.SO"), library);
    // The platform layer's modules are one library: Base's code is in it too.
    EXPECT_EQ(ModuleFromAddress(reinterpret_cast<const void*>(&ModuleFromAddress)), library);
    // With the FROM_ADDRESS flag the second argument is an address and not a name, hence the cast.
    HMODULE fromAddress = nullptr;
    EXPECT_TRUE(GetModuleHandleExA(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        reinterpret_cast<LPCSTR>(&CopyFileA), &fromAddress));
    EXPECT_EQ(fromAddress, library);

    // A path cut short returns the full buffer size, 4, though only 3 characters and the NUL are
    // stored.
    EXPECT_EQ(GetModuleFileNameA(nullptr, buffer, 4), 4u);  // cut to fit
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_STREQ(buffer, "Z:\\");
}

using FileIoTest = FilesTest;

TEST_F(FileIoTest, CreateReadWriteWithWindowsDispositionsAndSharing) {
    std::filesystem::create_directories(Native("C:\\job"));
    HANDLE file = CreateFileA("C:\\job\\list.txt", GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    // CREATE_ALWAYS sets the last error on success too: 0 for a new file, ERROR_ALREADY_EXISTS
    // when it replaced one, as further down.
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(file, "C:\\a.jpg\n", 9, &written, nullptr));
    EXPECT_EQ(written, 9u);
    // Not shared: a second open is refused, as on Windows.
    EXPECT_EQ(
        CreateFileA("C:\\job\\list.txt", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr),
        INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
    EXPECT_EQ(GetFileSize(file, nullptr), 9u);
    // Moves past "C:\", so the read gives the remaining 6 of the 9 bytes.
    EXPECT_EQ(SetFilePointer(file, 3, nullptr, FILE_BEGIN), 3u);
    char buffer[16] = {};
    DWORD read = 0;
    ASSERT_TRUE(ReadFile(file, buffer, sizeof buffer, &read, nullptr));
    EXPECT_EQ(std::string(buffer, read), "a.jpg\n");
    // Reading at the end succeeds with 0 bytes; it is not an error.
    ASSERT_TRUE(ReadFile(file, buffer, sizeof buffer, &read, nullptr));
    EXPECT_EQ(read, 0u);  // the end
    EXPECT_TRUE(CloseHandle(file));
    EXPECT_FALSE(CloseHandle(file));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);

    // Opens now that the unshared handle is closed, finds the file in spite of the case, and
    // empties it.
    file = CreateFileW(u"C:\\JOB\\LIST.TXT", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    EXPECT_EQ(GetFileSize(file, nullptr), 0u);
    CloseHandle(file);
    EXPECT_EQ(CreateFileA("C:\\job\\list.txt", GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr),
              INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_FILE_EXISTS);
    EXPECT_EQ(CreateFileA("C:\\job\\none.txt", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr),
              INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(CreateFileA("C:\\nojob\\x.txt", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr),
              INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
    // The read-only attribute does not hinder the handle that creates the file, only later opens
    // for writing.
    file = CreateFileA("C:\\job\\ro.txt", GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_READONLY,
                       nullptr);
    CloseHandle(file);
    EXPECT_EQ(GetFileAttributesA("C:\\job\\ro.txt") & FILE_ATTRIBUTE_READONLY, FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(CreateFileA("C:\\job\\ro.txt", GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr),
              INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);

    // The "t" of Windows text mode is accepted but changes nothing: "\r\n" is stored as written,
    // where Windows would turn its "\n" into another "\r\n".
    FILE* stream = lk::OpenStream("c:\\job\\log.txt", "a+t");
    ASSERT_NE(stream, nullptr);
    std::fputs("line\r\n", stream);
    // Closing flushes the stream's buffer, so it has to come before the file is read back.
    std::fclose(stream);
    EXPECT_EQ(Read("C:\\job\\log.txt"), "line\r\n");
    stream = _wfopen(u"C:\\job\\LOG.txt", u"rb");
    ASSERT_NE(stream, nullptr);
    std::fclose(stream);
}

}  // namespace
}  // namespace lk::testing
