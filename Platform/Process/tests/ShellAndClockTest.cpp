/*
 * Checks ShellExecute with scripts that write down the arguments they get, and the tick functions
 * with a clock set by hand. The shell fixture points LARKSPAN_OPENER at its script, makes the
 * calls, then polls the script's output, which may arrive after a call has returned. The clock
 * test replaces the clock behind GetTickCount and Sleep and has to put the system clock back
 * before it ends.
 */
#include <fstream>
#include <sstream>

#include "Platform/Files/Paths.h"
#include "Platform/Process/Clock.h"
#include "Platform/Process/Process.h"
#include "Platform/Process/Shell.h"
#include "Platform/Process/Sync.h"
#include "Platform/Testing/FreshRoot.h"

namespace fs = std::filesystem;

namespace lk::testing {
namespace {

// The opener is a script that records each argument it gets.
class ShellTest : public FreshRoot {
  protected:
    void SetUp() override {
        FreshRoot::SetUp();
        record_ = root() / "opened.txt";
        fs::path opener = root() / "opener.sh";
        // The stream is a temporary, so the script is written and closed by the end of this
        // statement, before anything runs it. It appends, so several launches gather in one file.
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << record_.string() << "'\n";
        fs::permissions(opener, fs::perms::owner_all);
        setenv("LARKSPAN_OPENER", opener.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("LARKSPAN_OPENER");
        FreshRoot::TearDown();
    }
    // What the opener recorded, once it has written count lines.
    std::vector<std::string> Opened(size_t count) {
        // Rereads the whole file each round, up to 500 times with 10 ms between, or about five
        // seconds. On a timeout the short list is returned and the caller's comparison fails.
        std::vector<std::string> lines;
        for (int k = 0; k < 500 && lines.size() < count; ++k) {
            lines.clear();
            std::ifstream in(record_);
            for (std::string line; std::getline(in, line);)
                lines.push_back(line);
            if (lines.size() < count)
                ::Sleep(10);
        }
        return lines;
    }
    // ShellExecute returns a number dressed as an HINSTANCE: above 32 is success, anything else an
    // error code.
    static ULONG_PTR Code(HINSTANCE result) { return reinterpret_cast<ULONG_PTR>(result); }

    fs::path record_;
};

TEST_F(ShellTest, DocumentsFoldersAndUrlsGoToTheOpener) {
    fs::create_directories(root() / "drive_c" / "My Scans");
    std::ofstream(root() / "drive_c" / "My Scans" / "a.pdf") << "%PDF";
    // The path differs in case from the folder and file on disk; the opener must get the names as
    // they are stored.
    EXPECT_GT(Code(ShellExecuteA(nullptr, "open", "C:\\my scans\\A.PDF", nullptr, nullptr, SW_SHOWNORMAL)),
              32u);
    EXPECT_GT(Code(ShellExecuteW(nullptr, u"explore", u"C:\\My Scans", nullptr, nullptr, SW_SHOWNORMAL)),
              32u);
    EXPECT_GT(Code(ShellExecuteA(nullptr, nullptr, "https://example.com/help", nullptr, nullptr, 1)), 32u);
    // The %20 becomes a space, so this URL leads to the same file as the first call and a.pdf is
    // expected twice.
    EXPECT_GT(Code(ShellExecuteA(nullptr, "open", "file:///C:\\My%20Scans\\a.pdf", nullptr, nullptr, 1)),
              32u);
    auto opened = Opened(4);
    // The launches are separate processes and may record in any order, so both lists are sorted.
    std::sort(opened.begin(), opened.end());
    std::vector<std::string> expected{(root() / "drive_c" / "My Scans" / "a.pdf").string(),
                                      (root() / "drive_c" / "My Scans" / "a.pdf").string(),
                                      (root() / "drive_c" / "My Scans").string(), "https://example.com/help"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(opened, expected);
}

TEST_F(ShellTest, ProgramsRunWithTheirParametersAndFailuresGiveWindowsCodes) {
    fs::create_directories(root() / "drive_c");
    fs::path tool = root() / "drive_c" / "tool.exe";
    std::ofstream(tool) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << (root() / "params.txt").string()
                        << "'\n";
    fs::permissions(tool, fs::perms::owner_all);
    // The quoted parameter keeps its space and loses its quotes, giving two arguments.
    EXPECT_GT(
        Code(ShellExecuteA(nullptr, "open", "\"C:\\tool.exe\"", "\"file:///C:\\a b.htm\" x", nullptr, 1)),
        32u);
    std::vector<std::string> params;
    for (int k = 0; k < 500 && params.size() < 2; ++k) {
        params.clear();
        std::ifstream in(root() / "params.txt");
        for (std::string line; std::getline(in, line);)
            params.push_back(line);
        ::Sleep(10);
    }
    EXPECT_EQ(params, (std::vector<std::string>{"file:///C:\\a b.htm", "x"}));

    // A missing file in an existing folder and a missing folder give different codes.
    EXPECT_EQ(Code(ShellExecuteA(nullptr, "open", "C:\\none.pdf", nullptr, nullptr, 1)),
              static_cast<ULONG_PTR>(SE_ERR_FNF));
    EXPECT_EQ(Code(ShellExecuteA(nullptr, "open", "C:\\no\\none.pdf", nullptr, nullptr, 1)),
              static_cast<ULONG_PTR>(SE_ERR_PNF));
    EXPECT_EQ(Code(ShellExecuteA(nullptr, "print", "C:\\tool.exe", nullptr, nullptr, 1)),
              static_cast<ULONG_PTR>(SE_ERR_NOASSOC));
    // TearDown unsets the variable, so the bad path does not outlast this test.
    setenv("LARKSPAN_OPENER", (root() / "no-such-opener").c_str(), 1);
    EXPECT_EQ(Code(ShellExecuteA(nullptr, "explore", "C:\\", nullptr, nullptr, 1)),
              static_cast<ULONG_PTR>(SE_ERR_NOASSOC));
    EXPECT_EQ(GetLastError(), ERROR_NO_ASSOCIATION);
}

TEST(ClockTest, AManualClockMovesOnlyWhenTold) {
    ManualClock clock(1000);
    SetClock(&clock);
    EXPECT_EQ(GetTickCount(), 1000u);
    for (int k = 0; k < 15; ++k)
        ::Sleep(1000);  // returns at once
    EXPECT_EQ(GetTickCount64(), 16000u);
    EXPECT_EQ(clock.Slept(), 15000u);
    clock.Advance(5);
    EXPECT_EQ(GetTickCount(), 16005u);
    // This is 2^32 + 9, whose low 32 bits are 9.
    clock.Set(0xFFFFFFFFull + 10);
    EXPECT_EQ(GetTickCount(), 9u);  // the 32-bit count wraps
    // The installed clock is a local, so it must be taken out before it goes out of scope.
    SetClock(nullptr);
    EXPECT_NE(GetTickCount64(), clock.Milliseconds());  // the system clock again
}

}  // namespace
}  // namespace lk::testing
