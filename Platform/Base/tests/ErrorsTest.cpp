#include <gtest/gtest.h>

#include <cerrno>
#include <thread>

#include "Platform/Base/Errors.h"

TEST(Errors, HresultFromWin32KeepsWindowsNumbers) {
    EXPECT_EQ(HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND), static_cast<HRESULT>(0x80070002));
    EXPECT_EQ(HRESULT_FROM_WIN32(ERROR_SUCCESS), S_OK);
    EXPECT_EQ(HRESULT_CODE(HRESULT_FROM_WIN32(ERROR_MORE_DATA)), ERROR_MORE_DATA);
    EXPECT_EQ(E_INVALIDARG, HRESULT_FROM_WIN32(ERROR_INVALID_PARAMETER));
}

TEST(Errors, LastErrorIsPerThread) {
    SetLastError(ERROR_ACCESS_DENIED);
    std::thread([] { EXPECT_EQ(GetLastError(), ERROR_SUCCESS); }).join();
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
}

TEST(Errors, MessagesForWin32CodesAndTheirHresults) {
    EXPECT_EQ(ErrorMessage(ERROR_FILE_NOT_FOUND), "The system cannot find the file specified.");
    EXPECT_EQ(ErrorMessage(static_cast<DWORD>(HRESULT_FROM_WIN32(ERROR_DISK_FULL))),
              "There is not enough space on the disk.");
    EXPECT_EQ(ErrorMessage(0x12345), "");
    EXPECT_EQ(Win32ErrorFromErrno(ENOSPC), ERROR_DISK_FULL);
    EXPECT_EQ(Win32ErrorFromErrno(EEXIST), ERROR_ALREADY_EXISTS);
}
