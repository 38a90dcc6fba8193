#include "LinkSupport/LogViewer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "LinkSupport/LinkLog.h"
#include "Platform/Testing/InstalledRoot.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kHost = "C:\\Program Files\\Larkspan 4\\lkhost";
constexpr const char* kViewer = "C:\\Program Files\\Larkspan 4\\Links\\LinkLogViewer.exe";

class LogViewerTest : public lk::testing::InstalledRoot {
  protected:
    void SetUp() override {
        InstalledRoot::SetUp();
        CopyProgram("lklinksupport_host", kHost);
    }
};

// A viewer that starts once its root is gone (the test that started it has ended) makes none.
TEST_F(LogViewerTest, AViewerWhoseRootIsGoneLeavesNothingBehind) {
    const fs::path gone = root() / "gone";
    const fs::path viewer = fs::canonical(BinFolder() / "LinkLogViewer.exe");
    // Started as a link starts it: its command line handed over, its root named.
    const std::string command = "LARKSPAN_ROOT='" + gone.string() + "' LARKSPAN_COMMAND_LINE='\"" + kViewer +
                                "\"' LARKSPAN_COMMAND_LINE_PROGRAM='" + viewer.string() + "' '" +
                                viewer.string() + "'";
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_FALSE(fs::exists(gone));
}

TEST_F(LogViewerTest, AFailedTransferStartsTheViewerBesideTheHost) {
    LinkProgram("LinkLogViewer.exe", kViewer);
    const Run run = RunInstalled(kHost, {"failed-transfer", "Storage"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::istringstream out(run.out);
    std::string id, status, started;
    std::getline(out, id);
    std::getline(out, status);
    std::getline(out, started);
    EXPECT_EQ(status, "OK");
    EXPECT_EQ(started, "started");
    // The program is one argument on the command line, blanks and all.
    EXPECT_EQ(AwaitRecord("LinkLogViewer", 1),
              std::vector<std::string>{std::string("started: \"") + kViewer + "\""});

    // The viewer shows the log that the failure left; the header names the host's folder.
    std::string logs;
    ASSERT_TRUE(CLinkLog::GetLogFolder(logs, false));
    const Run shown = RunProgram("LinkLogViewer.exe", {"/show", logs + "\\" + id + ".log"});
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_EQ(shown.out, "Storage,Storage,," + id.substr(8) +
                             ",C:\\Program Files\\Larkspan 4\n"
                             "False,1,0,The transfer has failed. See the log for more details.\n");
}

TEST_F(LogViewerTest, WithoutTheViewerNothingStarts) {
    const Run run = RunInstalled(kHost, {"failed-transfer", "Storage"});
    EXPECT_NE(run.out.find("\nnot started\n"), std::string::npos) << run.out;
    EXPECT_FALSE(LaunchLogViewer("Links\\LinkLogViewer.exe"));
}

TEST_F(LogViewerTest, TheViewerRefusesWhatIsNoLog) {
    const fs::path text = Native("C:\\plain.txt");
    std::ofstream(text) << "plain";
    EXPECT_EQ(RunProgram("LinkLogViewer.exe", {"/show", "C:\\plain.txt"}).exitCode, 3);
    EXPECT_EQ(RunProgram("LinkLogViewer.exe", {"/show", "C:\\missing.log"}).exitCode, 3);
    EXPECT_EQ(RunProgram("LinkLogViewer.exe", {"/list"}).exitCode, 2);
}

}  // namespace
