/*
 * Checks how version information is read from a file and queried. The tests take a program that
 * carries a version record, copy its information into a block and ask for values by path. The
 * values point into that block, so it has to outlive them. Buffers that are too small and files
 * without a record are covered as well.
 */
#include <cstring>
#include <string>
#include <vector>

#include "Platform/Base/Text.h"
#include "Platform/Files/Module.h"
#include "Platform/Files/Version.h"
#include "Platform/Files/tests/FilesTestSupport.h"

namespace lk::testing {
namespace {

class VersionTest : public FilesTest {
  protected:
    static std::string Versioned() { return WindowsPath(BinFolder() / "lkfiles_versioned"); }
};

// Asks for the size first and then fills a block of that size. The handle starts at 7 so the check
// can show that the call sets it to 0. If the size is 0, the expectation fails without a read and
// the block comes back empty.
std::vector<BYTE> Block(const std::string& file) {
    DWORD handle = 7;
    DWORD size = GetFileVersionInfoSizeA(file.c_str(), &handle);
    EXPECT_EQ(handle, 0u);
    std::vector<BYTE> block(size);
    EXPECT_TRUE(size && GetFileVersionInfoA(file.c_str(), 0, size, block.data())) << file;
    return block;
}

TEST_F(VersionTest, FixedInformationTranslationAndStringsOfOurProgram) {
    std::vector<BYTE> block = Block(Versioned());
    LPVOID value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(block.data(), "\\", &value, &length));
    ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    EXPECT_EQ(fixed->dwSignature, VS_FFI_SIGNATURE);
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010002u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0x00030004u);
    EXPECT_EQ(fixed->dwFileType, VFT_APP);

    ASSERT_TRUE(VerQueryValueW(block.data(), u"\\VarFileInfo\\Translation", &value, &length));
    ASSERT_EQ(length, 4u);
    // The value is a pair of words, language and then code page. Together they form the name of
    // the string table, 040904e4, which the next query builds from them.
    const auto* pair = static_cast<const WORD*>(value);
    EXPECT_EQ(pair[0], 0x0409);
    EXPECT_EQ(pair[1], 0x04E4);

    char query[64];
    std::snprintf(query, sizeof query, "\\StringFileInfo\\%04x%04x\\FileDescription", pair[0], pair[1]);
    ASSERT_TRUE(VerQueryValueA(block.data(), query, &value, &length));
    EXPECT_STREQ(static_cast<const char*>(value), "Versioned \"test\" program");
    EXPECT_EQ(length, std::strlen("Versioned \"test\" program") + 1);
    // The table's name is matched without regard to case: this query writes 040904E4, the others
    // 040904e4.
    ASSERT_TRUE(
        VerQueryValueW(block.data(), u"\\StringFileInfo\\040904E4\\OriginalFilename", &value, &length));
    EXPECT_EQ(WString(static_cast<const WCHAR*>(value)), u"lkfiles_versioned");
    ASSERT_TRUE(VerQueryValueA(block.data(), "\\StringFileInfo\\040904e4\\FileVersion", &value, &length));
    EXPECT_STREQ(static_cast<const char*>(value), "1.2.3.4");

    // The last successful query left a length of 8, so the check for 0 shows that a failed query
    // resets it. "\VarFileInfo" exists only as a parent of the translation and gives no value
    // itself.
    for (const char* missing : {"\\StringFileInfo\\040904e4\\Comments",
                                "\\StringFileInfo\\04070000\\FileVersion", "\\VarFileInfo", "\\Other"}) {
        EXPECT_FALSE(VerQueryValueA(block.data(), missing, &value, &length)) << missing;
        EXPECT_EQ(length, 0u);
    }
}

TEST_F(VersionTest, ASmallBufferHoldsTheFixedPartAndNeverReadsPastIt) {
    // The block is read through a structure made of DWORDs, and a plain byte array would not
    // promise their alignment.
    alignas(DWORD) BYTE block[256];
    // A buffer shorter than the information still succeeds and gets its beginning, where the fixed
    // part lies.
    ASSERT_TRUE(GetFileVersionInfoA(Versioned().c_str(), 0, sizeof block, block));
    LPVOID value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(block, "\\", &value, &length));
    EXPECT_EQ(static_cast<const VS_FIXEDFILEINFO*>(value)->dwFileVersionLS, 0x00030004u);
    // This string lies beyond the part that was copied, so the query must fail instead of
    // following the record past the buffer.
    EXPECT_FALSE(VerQueryValueA(block, "\\StringFileInfo\\040904e4\\OriginalFilename", &value, &length));
    // Eight bytes cannot hold even the fixed part, so here the call itself fails.
    EXPECT_FALSE(GetFileVersionInfoA(Versioned().c_str(), 0, 8, block));
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
}

TEST_F(VersionTest, FilesWithoutARecordHaveNoVersionInformation) {
    // Text that merely looks like a version entry must not count as a record. Writing the file
    // also creates C:\docs for the cases below.
    Write("C:\\docs\\notes.txt", "FileVersion=1.2.3.4\n");
    char self[MAX_PATH];
    ASSERT_GT(GetModuleFileNameA(nullptr, self, MAX_PATH), 0u);
    struct Case {
        std::string file;
        DWORD error;
    };
    // The errors tell three situations apart: a file without a record, a missing file in a folder
    // that exists, and a missing folder.
    for (const Case& c : {Case{self, ERROR_RESOURCE_TYPE_NOT_FOUND},  // a test program carries none
                          Case{"C:\\docs\\notes.txt", ERROR_RESOURCE_TYPE_NOT_FOUND},
                          Case{"C:\\docs\\missing.exe", ERROR_FILE_NOT_FOUND},
                          Case{"C:\\nowhere\\missing.exe", ERROR_PATH_NOT_FOUND}}) {
        EXPECT_EQ(GetFileVersionInfoSizeA(c.file.c_str(), nullptr), 0u) << c.file;
        EXPECT_EQ(GetLastError(), c.error) << c.file;
        BYTE block[256];
        EXPECT_FALSE(GetFileVersionInfoA(c.file.c_str(), 0, sizeof block, block));
    }
    EXPECT_FALSE(ReadVersionRecord(Native("C:\\docs\\notes.txt")));
    EXPECT_TRUE(ReadVersionRecord(BinFolder() / "lkfiles_versioned"));
}

}  // namespace
}  // namespace lk::testing
