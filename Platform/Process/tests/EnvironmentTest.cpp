#include <gtest/gtest.h>

#include <cstdlib>

#include "Platform/Base/SystemVersion.h"
#include "Platform/Files/KnownFolders.h"
#include "Platform/Process/Environment.h"
#include "Platform/Testing/FreshRoot.h"

namespace {

class EnvironmentTest : public lk::testing::FreshRoot {};

TEST_F(EnvironmentTest, ExpandsVariablesWithoutRegardToCaseAndKeepsUnknownOnes) {
    setenv("LK_TEST_PICTURES", "D:\\Pictures", 1);
    const std::string windows = lk::KnownFolderPath(CSIDL_WINDOWS);
    const struct {
        const char* text;
        std::string expanded;
    } cases[] = {
        {"%lk_test_pictures%\\a.tif", "D:\\Pictures\\a.tif"},
        {"%SystemRoot%\\system32\\mspaint.exe \"%1\"", windows + "\\system32\\mspaint.exe \"%1\""},
        {"%NO_SUCH_VARIABLE%x", "%NO_SUCH_VARIABLE%x"},
        {"100% sure %windir%", "100% sure " + windows},
        {"%", "%"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        char buffer[512];
        const DWORD needed = ExpandEnvironmentStringsA(c.text, buffer, sizeof buffer);
        EXPECT_EQ(needed, c.expanded.size() + 1);
        EXPECT_EQ(std::string(buffer), c.expanded);
        // A short buffer is left alone and the size needed is returned.
        char tiny[2] = {'?', '?'};
        EXPECT_EQ(ExpandEnvironmentStringsA(c.text, tiny, c.expanded.empty() ? 0 : 1), needed);
        EXPECT_EQ(tiny[0], '?');
    }
    WCHAR wide[64];
    EXPECT_EQ(ExpandEnvironmentStringsW(u"%LK_TEST_PICTURES%", wide, 64), 12u);
    EXPECT_EQ(WString(wide), u"D:\\Pictures");
    unsetenv("LK_TEST_PICTURES");
}

TEST_F(EnvironmentTest, VersionIsAnNtSystemAfterXp) {
    OSVERSIONINFOEXA ex{};
    ex.dwOSVersionInfoSize = sizeof ex;
    ASSERT_TRUE(GetVersionExA(&ex));
    EXPECT_EQ(ex.dwPlatformId, VER_PLATFORM_WIN32_NT);
    EXPECT_GE(ex.dwMajorVersion, 6u);
    EXPECT_STREQ(ex.szCSDVersion, "Service Pack 1");
    OSVERSIONINFOW plain{};
    plain.dwOSVersionInfoSize = sizeof plain;
    EXPECT_TRUE(GetVersionExW(&plain));
    plain.dwOSVersionInfoSize = sizeof plain - 1;
    EXPECT_FALSE(GetVersionExW(&plain));
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
}

}  // namespace
