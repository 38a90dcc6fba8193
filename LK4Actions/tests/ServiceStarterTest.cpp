// ServiceStarter.exe end to end: the monitor stand-in registered as the service, started and
// told what to do through its events.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>

#include "LK4Actions/tests/StarterFixture.h"
#include "Platform/Base/Text.h"
#include "Platform/Files/Paths.h"
#include "Platform/Process/Clock.h"
#include "Platform/Process/Services.h"
#include "Platform/Process/Sync.h"

namespace fs = std::filesystem;

namespace {

constexpr char16_t kMonitor[] = u"Larkspan 4.0 Monitor";

// Whether the monitor service has left its start: running (or stopped), no longer pending.
bool ServiceSettled() {
    SC_HANDLE manager = OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ALL_ACCESS);
    SC_HANDLE service = OpenServiceW(manager, kMonitor, SERVICE_QUERY_STATUS);
    SERVICE_STATUS status{};
    const bool settled =
        QueryServiceStatus(service, &status) && status.dwCurrentState != SERVICE_START_PENDING;
    CloseServiceHandle(service);
    CloseServiceHandle(manager);
    return settled;
}

// Whether the started monitor says it is active.
bool MonitorActive() {
    HANDLE active = OpenEventW(EVENT_MODIFY_STATE, FALSE, u"Global\\LKMONEX_IS_ACTIVE");
    CloseHandle(active);
    return active != nullptr;
}

// The service starter runs on a clock of the test's (its clock file): its waits last only until
// what it waits for has happened, and the test then moves its clock on.
class ServiceStarter : public StarterRoot {
  protected:
    void SetUp() override {
        StarterRoot::SetUp();
        clock_ = root() / "clock";
        ASSERT_TRUE(lk::WriteClockFile(clock_, now_));
        setenv(lk::kClockFileVariable, clock_.c_str(), 1);
        const Run registered = RunProgram("LKMonEx.exe", {"/register"});
        ASSERT_EQ(registered.exitCode, 0) << registered.err;
    }
    void TearDown() override {
        unsetenv(lk::kClockFileVariable);
        // The monitor runs until its service is stopped.
        SC_HANDLE manager = OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ALL_ACCESS);
        SC_HANDLE service = OpenServiceW(manager, kMonitor, SERVICE_ALL_ACCESS);
        SERVICE_STATUS status{};
        ControlService(service, SERVICE_CONTROL_STOP, &status);
        CloseServiceHandle(service);
        CloseServiceHandle(manager);
        StarterRoot::TearDown();
    }
    // Runs the starter; whenever `ready` holds, its clock moves on by a second.
    Run Starter(const std::string& verb, bool (*ready)() = ServiceSettled) {
        std::future<Run> run =
            std::async(std::launch::async, [&] { return RunCommandLine("ServiceStarter.exe", verb); });
        while (run.wait_for(std::chrono::milliseconds(2)) != std::future_status::ready)
            if (ready())
                lk::WriteClockFile(clock_, now_ += 1000);
        const Run done = run.get();
        EXPECT_EQ(done.exitCode, 0) << verb;
        return done;
    }
    // The monitor's record, sorted, once it holds count lines.
    std::vector<std::string> Monitor(size_t count) const { return AwaitRecord("LKMonEx", count); }

    fs::path clock_;
    ULONGLONG now_ = 100000;
};

TEST_F(ServiceStarter, StartsTheServiceUnlessAVerbMatchesExactly) {
    Starter("");
    EXPECT_EQ(Monitor(1), std::vector<std::string>{"service running"});
    // Each of these takes the default path and finds the service running.
    for (const char* text : {"startlkmonex", " StartLKMonEx", "StartLKMonEx ", "ShowLK4Log /x"})
        Starter(text);
    const std::vector<std::string> started{
        "ServiceStarter::_tmain() START", "ServiceStarter::StartLK4Service() START",
        "ServiceStarter::ControlService()", "ServiceStarter::DoStartService()"};
    std::vector<std::string> expected;
    for (const char* code : {"00000000", "00000420", "00000420", "00000420", "00000420"}) {
        expected.insert(expected.end(), started.begin(), started.end());
        expected.push_back(std::string("DoStartService returns ") + code);
        expected.push_back("ServiceStarter::StartLK4Service() END");
        expected.push_back("ServiceStarter::_tmain() END");
    }
    EXPECT_EQ(LogMessages(), expected);
    // Told nothing so far, the monitor records this start as its first.
    Starter("StartLKMonEx");
    EXPECT_EQ(Monitor(3),
              (std::vector<std::string>{"active", "service running", "start: MustExit=0 ShowSplash=1"}));
}

TEST_F(ServiceStarter, TheVerbsTellTheRunningMonitor) {
    Starter("");
    Starter("StartLKMonEx");
    EXPECT_EQ(Monitor(3),
              (std::vector<std::string>{"active", "service running", "start: MustExit=0 ShowSplash=1"}));
    Starter("StartLKMonEx");
    Starter("ConfigureLKMonEx");
    EXPECT_EQ(Monitor(5), (std::vector<std::string>{"active", "service running", "show configuration",
                                                    "show notification", "start: MustExit=0 ShowSplash=1"}));
    // Only the service start writes to the log.
    EXPECT_EQ(LogMessages().size(), 7u);
}

TEST_F(ServiceStarter, ConfigureStartsAMonitorThatIsNotActiveOnYes) {
    Starter("");
    const Run run = Starter("ConfigureLKMonEx", MonitorActive);
    // Without a person to answer, the default button (Yes) is taken.
    EXPECT_NE(
        run.err.find("message box \"Configure Larkspan\": Larkspan is not started.\nDo you want to start "
                     "Larkspan? -> Yes (default)"),
        std::string::npos)
        << run.err;
    EXPECT_EQ(Monitor(4), (std::vector<std::string>{"active", "service running", "show configuration",
                                                    "start: MustExit=0 ShowSplash=1"}));
}

TEST_F(ServiceStarter, WithoutAScannerTheMonitorIsNotTold) {
    SetScanner(u"Connected", DWORD{0});
    Starter("");
    const Run run = Starter("StartLKMonEx");
    EXPECT_NE(
        run.err.find(
            "message box \"Start Larkspan\": No scanner connected. Connect scanner and try again. -> OK"),
        std::string::npos)
        << run.err;
    EXPECT_EQ(ProductValue(u"MustExit"), 1);
    // Told nothing so far, the monitor records the next start as its first.
    SetScanner(u"Connected", DWORD{1});
    Starter("StartLKMonEx");
    EXPECT_EQ(Monitor(3),
              (std::vector<std::string>{"active", "service running", "start: MustExit=0 ShowSplash=1"}));
}

TEST_F(ServiceStarter, WithoutTheLogFolderNothingIsLogged) {
    fs::remove_all(root() / "drive_c" / "Log");
    Starter("");
    EXPECT_EQ(Monitor(1), std::vector<std::string>{"service running"});
    EXPECT_FALSE(fs::exists(root() / "drive_c" / "Log"));
}

// The road of a lost product key through the installed programs: the starter makes the key
// again with one value before any store restores it, and the backup still holds every
// configuration, but not the one the store deleted.
TEST_F(StarterRoot, APartlyRemadeProductKeyCostsNoConfiguration) {
    const Run registered = RunProgram("lkhost", {"register", (BinFolder() / "libRegistry.so").string()});
    ASSERT_EQ(registered.exitCode, 0) << registered.err;
    auto config = [&](std::vector<std::string> args, int exitCode = 0) {
        args.insert(args.begin(), "config");
        const Run run = RunProgram("lkhost", args);
        EXPECT_EQ(run.exitCode, exitCode) << run.err;
        return run.out;
    };
    // "name\tkey" of each configuration listed.
    auto configurations = [&] {
        std::vector<std::string> found;
        const std::string out = config({"list", "fi-7160/7260"});
        for (size_t start = 0, end; (end = out.find('\n', start)) != std::string::npos; start = end + 1) {
            const std::string line = out.substr(start, end - start);
            if (line.starts_with("config\t"))
                found.push_back(line.substr(line.rfind('\t') + 1) + "\t" +
                                line.substr(line.find('\t', 7) + 1, 38));
        }
        std::sort(found.begin(), found.end());
        return found;
    };
    auto removeProductKey = [&] {
        const Run run = RunProgram("lkreg", {"delete", "HKCU\\Software\\Qelvane\\Larkspan 4.0", "/f"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
    };
    for (const char* name : {"Colour", "Grey", "R&D: 2026"})
        config({"store", "fi-7160/7260", "-", std::string("name=") + name});
    const std::vector<std::string> stored = configurations();
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(config({"delete", "fi-7160/7260", stored[1].substr(stored[1].find('\t') + 1)}),
              "deleted " + stored[1].substr(stored[1].find('\t') + 1) + "\n");

    removeProductKey();
    EXPECT_EQ(RunCommandLine("ServiceStarter.exe", "StartLKMonEx").exitCode, 0);
    EXPECT_EQ(ProductValue(u"MustExit"), 0);
    // The key is there, so nothing is restored; the store's release merges it into the backup.
    config({"list", "fi-7160/7260"}, 1);

    removeProductKey();
    EXPECT_EQ(configurations(), (std::vector<std::string>{stored[0], stored[2]}));
    EXPECT_EQ(ProductValue(u"MustExit"), 0);
}

// The log viewer and the help page are found beside the program's own file.
TEST_F(StarterRoot, HelpAndLogViewerAreFoundBesideTheProgram) {
    constexpr const char* kStarter = "C:\\Larkspan\\ServiceStarter.exe";
    CopyProgram("ServiceStarter.exe", kStarter);
    LinkProgram("LinkLogViewer.exe", "C:\\Larkspan\\Links\\LinkLogViewer.exe");
    const fs::path page = Native("C:\\Larkspan\\Help\\enu\\LK4Help\\LK4Help.htm");
    fs::create_directories(page.parent_path());
    std::ofstream(page) << "help";
    lk::RegKey http;
    ASSERT_EQ(http.Create(HKEY_CLASSES_ROOT, u"http\\shell\\open\\command"), ERROR_SUCCESS);
    ASSERT_EQ(
        http.WriteString(u"", AnsiToWide("\"" + lk::WindowsPath(BinFolder() / "Browser.exe") + "\" \"%1\"")),
        ERROR_SUCCESS);
    ::setenv("LARKSPAN_UI_LANGUAGE", "en-US", 1);

    EXPECT_EQ(RunInstalled(kStarter, {"ShowLK4Log"}).exitCode, 0);
    EXPECT_EQ(RunInstalled(kStarter, {"LaunchLK4Help"}).exitCode, 0);
    ::unsetenv("LARKSPAN_UI_LANGUAGE");
    const std::vector<std::string> viewer = AwaitRecord("LinkLogViewer", 1);
    ASSERT_EQ(viewer.size(), 1u);
    EXPECT_NE(viewer[0].find("C:\\Larkspan\\Links\\LinkLogViewer.exe"), std::string::npos) << viewer[0];
    EXPECT_EQ(AwaitRecord("Browser", 1),
              std::vector<std::string>{"open: file:///C:\\Larkspan\\Help\\enu\\LK4Help\\LK4Help.htm"});
}

}  // namespace
