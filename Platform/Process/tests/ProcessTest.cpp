#include <fstream>
#include <sstream>

#include "Platform/Files/Paths.h"
#include "Platform/Process/Clock.h"
#include "Platform/Process/CommandLine.h"
#include "Platform/Process/Process.h"
#include "Platform/Process/Sync.h"
#include "Platform/Testing/FreshRoot.h"

namespace fs = std::filesystem;

namespace lk::testing {
namespace {

class ProcessTest : public FreshRoot {
  protected:
    static std::string Helper() { return WindowsPath(BinFolder() / "lkprocess_helper"); }

    // Runs a command line to its end; the exit code, or -1 when it did not start.
    static int Run(const char* application, std::string commandLine, const char* folder = nullptr) {
        PROCESS_INFORMATION info{};
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        if (!CreateProcessA(application, commandLine.empty() ? nullptr : commandLine.data(), nullptr, nullptr,
                            FALSE, CREATE_NO_WINDOW | CREATE_DEFAULT_ERROR_MODE, nullptr, folder, &startup,
                            &info))
            return -1;
        EXPECT_EQ(WaitForSingleObject(info.hProcess, 10000), WAIT_OBJECT_0);
        DWORD code = 0;
        EXPECT_TRUE(GetExitCodeProcess(info.hProcess, &code));
        CloseHandle(info.hThread);
        CloseHandle(info.hProcess);
        return static_cast<int>(code);
    }

    std::vector<std::string> Lines(const std::string& windowsPath) {
        fs::path native;
        NativePath(windowsPath, native);
        std::ifstream in(native);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
};

TEST_F(ProcessTest, TheChildSeesTheExactCommandLineAndRuntimeArguments) {
    fs::create_directories(root() / "drive_c" / "out");
    std::string line = "\"" + Helper() + "\"  echo C:\\out\\args.txt \"a b\" c\\\\\"d e\" \"x\"\"y z\"";
    ASSERT_EQ(Run(nullptr, line), 0);
    auto lines = Lines("C:\\out\\args.txt");
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], line);
    EXPECT_EQ(lines[1], Helper());
    EXPECT_EQ(lines[2], "echo");
    EXPECT_EQ(lines[4], "a b");
    EXPECT_EQ(lines[5], "c\\d e");
    EXPECT_EQ(lines[6], "x\"y z");  // the C runtime's rule for two quotes
}

TEST_F(ProcessTest, ExitCodesWaitsAndApplicationNames) {
    EXPECT_EQ(Run(nullptr, "\"" + Helper() + "\" exit 7"), 7);
    EXPECT_EQ(Run(Helper().c_str(), "helper exit 9"), 9);
    // Only an application name: it is the command line too.
    EXPECT_EQ(Run(Helper().c_str(), ""), 100);

    HANDLE wait = CreateEventA(nullptr, FALSE, FALSE, "Global\\Wait");
    HANDLE never = CreateEventA(nullptr, FALSE, FALSE, "Global\\Never");
    std::string line = "\"" + Helper() + "\" wait-set Global\\Wait Global\\Never";
    PROCESS_INFORMATION info{};
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    ASSERT_TRUE(
        CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info));
    EXPECT_NE(info.dwProcessId, 0u);
    EXPECT_EQ(WaitForInputIdle(info.hProcess, 1000), 0u);
    EXPECT_EQ(WaitForSingleObject(info.hProcess, 50), WAIT_TIMEOUT);
    DWORD code = 0;
    GetExitCodeProcess(info.hProcess, &code);
    EXPECT_EQ(code, STILL_ACTIVE);
    SetEvent(wait);
    EXPECT_EQ(WaitForSingleObject(info.hThread, 10000), WAIT_OBJECT_0);
    GetExitCodeProcess(info.hProcess, &code);
    EXPECT_EQ(code, 0u);
    for (HANDLE h : {info.hProcess, info.hThread, wait, never})
        CloseHandle(h);
}

// A program whose environment names a clock file sleeps until the test moves that clock.
TEST_F(ProcessTest, AProgramOnAClockFileSleepsUntilTheClockIsMoved) {
    const fs::path clock = root() / "clock";
    ASSERT_TRUE(WriteClockFile(clock, 5000));
    setenv(kClockFileVariable, clock.c_str(), 1);
    std::string line = "\"" + Helper() + "\" sleep 1000 C:\\slept.txt";
    PROCESS_INFORMATION info{};
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    const BOOL started =
        CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info);
    unsetenv(kClockFileVariable);
    ASSERT_TRUE(started);
    EXPECT_EQ(WaitForSingleObject(info.hProcess, 200), WAIT_TIMEOUT);
    ASSERT_TRUE(WriteClockFile(clock, 5999));
    EXPECT_EQ(WaitForSingleObject(info.hProcess, 200), WAIT_TIMEOUT);
    ASSERT_TRUE(WriteClockFile(clock, 6000));
    EXPECT_EQ(WaitForSingleObject(info.hProcess, 10000), WAIT_OBJECT_0);
    std::ifstream slept(root() / "drive_c" / "slept.txt");
    std::string text((std::istreambuf_iterator<char>(slept)), {});
    EXPECT_EQ(text, "5000 6000\n");
    CloseHandle(info.hProcess);
    CloseHandle(info.hThread);
}

TEST_F(ProcessTest, ProgramsThatCannotStart) {
    struct Case {
        std::string line;
        DWORD error;
    };
    fs::create_directories(root() / "drive_c" / "data");
    std::ofstream(root() / "drive_c" / "data" / "notes.txt") << "text";
    for (const Case& c :
         {Case{"C:\\nowhere.exe x", ERROR_FILE_NOT_FOUND}, Case{"C:\\none\\x.exe", ERROR_PATH_NOT_FOUND},
          Case{"Q:\\x.exe", ERROR_PATH_NOT_FOUND}, Case{"C:\\data\\notes.txt", ERROR_ACCESS_DENIED}}) {
        EXPECT_EQ(Run(nullptr, c.line), -1) << c.line;
        EXPECT_EQ(GetLastError(), c.error) << c.line;
    }
    EXPECT_EQ(Run(nullptr, "\"" + Helper() + "\" exit 1", "C:\\missing"), -1);
    EXPECT_EQ(GetLastError(), ERROR_DIRECTORY);
}

// A program path with blanks, unquoted: taken whole when it names the file, not tried piece by
// piece as Windows would ("C:\Program.exe" first).
TEST_F(ProcessTest, UnquotedProgramPathWithBlanks) {
    fs::path folder = root() / "drive_c" / "Program Files" / "Tool";
    fs::create_directories(folder);
    {
        std::ofstream script(folder / "tool.exe");
        script << "#!/bin/sh\necho ran > \"$(dirname \"$0\")/ran.txt\"\nexit 5\n";
    }
    fs::permissions(folder / "tool.exe", fs::perms::owner_all);
    EXPECT_EQ(Run(nullptr, "C:\\Program Files\\Tool\\tool.exe"), 5);
    EXPECT_TRUE(fs::exists(folder / "ran.txt"));
    EXPECT_EQ(Run(nullptr, "\"C:\\Program Files\\Tool\\tool\" -x"), 5);  // ".exe" added
    EXPECT_EQ(Run(nullptr, "C:\\Program Files\\Tool\\tool.exe -x"), -1);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

// A native program (no version record) gets the native files of the paths it is handed; one of
// ours keeps the Windows paths.
TEST_F(ProcessTest, OutsideProgramsGetNativePathsOfExistingFiles) {
    fs::create_directories(root() / "drive_c" / "My Scans");
    std::ofstream(root() / "drive_c" / "My Scans" / "page 1.tif") << "page";
    fs::create_directories(root() / "drive_c" / "tools");
    {
        std::ofstream script(root() / "drive_c" / "tools" / "list.sh");
        script << "#!/bin/sh\nfor a in \"$0\" \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname "
                  "\"$0\")/args.txt\"\n";
    }
    fs::permissions(root() / "drive_c" / "tools" / "list.sh", fs::perms::owner_all);
    const std::string arguments =
        " -open \"C:\\MY SCANS\\PAGE 1.TIF\" C:\\MY~1 C:\\missing.tif /JobStatus J7_JobStart";
    ASSERT_EQ(Run(nullptr, "C:\\tools\\list.sh" + arguments), 0);
    const std::string scans = (root() / "drive_c" / "My Scans").string();
    EXPECT_EQ(Lines("C:\\tools\\args.txt"),
              (std::vector<std::string>{(root() / "drive_c" / "tools" / "list.sh").string(), "-open",
                                        scans + "/page 1.tif", "C:\\MY~1", "C:\\missing.tif", "/JobStatus",
                                        "J7_JobStart"}));
    ASSERT_EQ(Run(nullptr, "\"" + Helper() + "\" echo C:\\tools\\ours.txt \"C:\\MY SCANS\\PAGE 1.TIF\""), 0);
    const auto ours = Lines("C:\\tools\\ours.txt");
    ASSERT_EQ(ours.size(), 5u);
    EXPECT_EQ(ours[4], "C:\\MY SCANS\\PAGE 1.TIF");
}

// Started from a shell, a program sees a command line rebuilt from argv; a handed-over command
// line meant for another program is not taken.
TEST_F(ProcessTest, WithoutAHandedCommandLineItIsRebuiltFromArgv) {
    fs::create_directories(root() / "drive_c" / "out");
    setenv("LARKSPAN_COMMAND_LINE", "other.exe bogus", 1);
    setenv("LARKSPAN_COMMAND_LINE_PROGRAM", "/bin/sh", 1);
    FreshRoot::Run run = RunProgram("lkprocess_helper", {"echo", "C:\\out\\argv.txt", "a b", "q\"uote"});
    unsetenv("LARKSPAN_COMMAND_LINE");
    unsetenv("LARKSPAN_COMMAND_LINE_PROGRAM");
    EXPECT_EQ(run.exitCode, 0);
    auto lines = Lines("C:\\out\\argv.txt");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], BuildCommandLine(std::vector<std::string>{Helper(), "echo", "C:\\out\\argv.txt",
                                                                  "a b", "q\"uote"}));
    EXPECT_EQ(lines[0].substr(lines[0].size() - 24), "argv.txt \"a b\" \"q\\\"uote\"");
}

TEST_F(ProcessTest, RunCommandLineOfTheFixture) {
    fs::create_directories(root() / "drive_c" / "out");
    FreshRoot::Run run = RunCommandLine("lkprocess_helper", "echo C:\\out\\fixture.txt \"one two\"");
    EXPECT_EQ(run.exitCode, 0);
    auto lines = Lines("C:\\out\\fixture.txt");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "\"" + Helper() + "\" echo C:\\out\\fixture.txt \"one two\"");
    EXPECT_EQ(lines[4], "one two");
}

}  // namespace
}  // namespace lk::testing
