// The service starter's parts, in this process: device lists, languages, the product key, the
// monitor's events and the service wait, with a clock that does not wait.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "LK4Actions/MonitorSignals.h"
#include "LK4Actions/ScannerPresence.h"
#include "LK4Actions/ServiceControl.h"
#include "LK4Actions/ServiceStarter.h"
#include "LK4Actions/StarterMessages.h"
#include "LK4Actions/tests/StarterFixture.h"
#include "Platform/Base/Errors.h"
#include "Platform/Base/Text.h"
#include "Platform/Files/Paths.h"
#include "Platform/Process/Clock.h"
#include "Platform/Process/Sync.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Responder.h"

namespace {

// Each list is read by calling NextDeviceEntry until it answers -1. An entry with no hash, or with
// no digit right after its first hash, counts as device 0. "X#12ab" gives 12 because reading stops
// at the first character that is not a digit, and "Y#a#5" gives 0 because the second hash is not
// tried. A number too large for an int is held at 2147483647, and the colon that ends "Duo#2:"
// opens one more, empty entry.
TEST(NextDeviceEntry, TakesTheNumberAfterEachEntrysFirstHash) {
    const struct {
        const char* list;
        std::vector<int> devices;
    } cases[] = {
        {"Duo#1:Duo#3", {1, 3}}, {"Flatbed", {0}},          {"A:B#", {0, 0}},
        {"Scanner #3", {3}},     {"X#12ab:Y#a#5", {12, 0}}, {"Z#99999999999", {2147483647}},
        {"Duo#2:", {2, 0}},
    };
    for (const auto& c : cases) {
        // The cursor into the list, which each call moves past the entry it read. It has to start
        // at 0 for every list.
        size_t index = 0;
        std::vector<int> got;
        // The loop tests for -1 and not for 0, since 0 is a valid device number.
        for (int device; (device = NextDeviceEntry(c.list, index)) != -1;)
            got.push_back(device);
        EXPECT_EQ(got, c.devices) << c.list;
        // One more call after the end must answer -1 again and not start over at the first entry.
        EXPECT_EQ(NextDeviceEntry(c.list, index), -1) << "stays past the end: " << c.list;
    }
}

class Language : public ::testing::Test {
  protected:
    // The variable belongs to the whole process, so it is removed here even when an assertion left
    // the test early. Otherwise the last language set would reach later tests.
    void TearDown() override { ::unsetenv("LARKSPAN_UI_LANGUAGE"); }
};

// Windows language identifiers keep the primary language in the low ten bits. 0x0804, 0x1004,
// 0x0404 and 0x0C04 all have primary language 4, so simplified and traditional Chinese can be told
// apart only by the sublanguage above those bits: 2 and 4 give CHS, 1 and 3 give CHT. Japanese
// (0x0411) has no texts of its own here and falls back to ENU.
TEST_F(Language, PicksTheBoxTexts) {
    const struct {
        const char* ui;
        const char16_t* code;
        const char16_t* caption;
    } cases[] = {
        {"0x0804", u"CHS", u"启动 Larkspan"},    {"0x1004", u"CHS", u"启动 Larkspan"},
        {"0x0404", u"CHT", u"開始 Larkspan"},    {"0x0C04", u"CHT", u"開始 Larkspan"},
        {"0x0411", u"ENU", u"Start Larkspan"},   {"0x0407", u"DEU", u"Larkspan starten"},
        {"0x0C0A", u"ESP", u"Iniciar Larkspan"}, {"0x041F", u"TRK", u"Larkspan'ü Başlat"},
        {"0x0809", u"ENU", u"Start Larkspan"},
    };
    for (const auto& c : cases) {
        ::setenv("LARKSPAN_UI_LANGUAGE", c.ui, 1);
        EXPECT_EQ(WideToUtf8(GetMessageLanguage()), WideToUtf8(c.code)) << c.ui;
        // A new responder for each language, so the count of recorded boxes starts at zero each
        // time. It must exist before the message is shown.
        lk::ui::ScriptedResponder responder;
        ShowNoScannerMessage();
        ASSERT_EQ(responder.messageBoxes().size(), 1u);
        EXPECT_EQ(WideToUtf8(responder.messageBoxes()[0].caption), WideToUtf8(c.caption)) << c.ui;
        EXPECT_EQ(responder.messageBoxes()[0].style, MB_OK);
    }
}

// A clock that moves at once, and a root with the events a started monitor service owns.
class MonitorEvents : public StarterRoot {
  protected:
    void SetUp() override {
        StarterRoot::SetUp();
        lk::SetClock(&clock_);
        // An auto-reset event, not yet signalled. StartMonitor finds it by name, and the name
        // lasts only while a handle is open, so the fixture holds it for the whole test.
        startUp_ = lk::UniqueHandle(CreateEventW(nullptr, FALSE, FALSE, u"Global\\StartLKMonEx"));
        ASSERT_TRUE(startUp_);
    }
    void TearDown() override {
        // clock_ is a member and ends with the fixture, so the pointer given to SetClock is
        // withdrawn first.
        lk::SetClock(nullptr);
        StarterRoot::TearDown();
    }
    // A timeout of zero makes this a question and not a wait. A successful wait resets an
    // auto-reset event, so asking also consumes the signal: a second call answers false until the
    // event is set again.
    static bool Signaled(HANDLE event) { return WaitForSingleObject(event, 0) == WAIT_OBJECT_0; }
    // The events of a monitor that has started up.
    struct Active {
        // Created unsignalled, like the two below. What marks the monitor as running is that the
        // names exist, not the state of the events.
        lk::UniqueHandle active{CreateEventW(nullptr, TRUE, FALSE, u"Global\\LK4Active")};
        lk::UniqueHandle notification{
            CreateEventW(nullptr, FALSE, FALSE, u"Global\\LKMONEX_SHOW_NOTIFICATION")};
        lk::UniqueHandle configuration{
            CreateEventW(nullptr, FALSE, FALSE, u"Global\\LKMONEX_SHOW_CONFIGURATION")};
    };
    lk::ManualClock clock_;
    lk::UniqueHandle startUp_;
};

// The first call finds no monitor events, signals the start event and writes the two values. The
// second finds them and asks for the notification instead; it returns false because it started
// nothing.
TEST_F(MonitorEvents, StartMonitorStartsItOrShowsTheNotification) {
    EXPECT_TRUE(StartMonitor());
    EXPECT_TRUE(Signaled(startUp_.get()));
    EXPECT_EQ(ProductValue(u"MustExit"), 0);
    EXPECT_EQ(ProductValue(u"ShowSplash"), 1);

    Active active;
    EXPECT_FALSE(StartMonitor());
    EXPECT_TRUE(Signaled(active.notification.get()));
    // Holds because the check after the first call already consumed that call's signal.
    EXPECT_FALSE(Signaled(startUp_.get()));
}

TEST_F(MonitorEvents, WithoutAConnectedScannerNothingIsSignalledOrWritten) {
    const struct {
        const char16_t* capabilities;
        const char16_t* devices;
        DWORD connected;
    } cases[] = {
        {u"", u"Flatbed", 0},
        {u"", u"", 1},
        // A multi-scanner driver that cannot list its devices.
        {u"MULTISCANNER", u"Duo#1", 1},
    };
    for (const auto& c : cases) {
        SetScanner(u"Capabilities", c.capabilities);
        SetScanner(u"FriendlyName", c.devices);
        SetScanner(u"Connected", c.connected);
        SetScanner(u"Fail", c.capabilities[0] ? u"DeviceParameter" : u"");
        lk::ui::ScriptedResponder responder;
        EXPECT_FALSE(StartMonitor());
        ASSERT_EQ(responder.messageBoxes().size(), 1u);
        EXPECT_EQ(WideToUtf8(responder.messageBoxes()[0].text),
                  "No scanner connected. Connect scanner and try again.");
        EXPECT_FALSE(Signaled(startUp_.get()));
        // A successful start writes 0 here, so a remaining 1 shows that StartMonitor gave up
        // before touching the product key.
        EXPECT_EQ(ProductValue(u"MustExit"), 1);
    }
}

TEST_F(MonitorEvents, AMultiScannerDriverListsThenSelectsEachDevice) {
    SetScanner(u"Capabilities", u"MULTISCANNER CHANNELID");
    SetScanner(u"FriendlyName", u"Duo#4:Duo#7");
    EXPECT_TRUE(StartMonitor());
    lk::RegKey key;
    ASSERT_EQ(key.Open(HKEY_LOCAL_MACHINE, AnsiToWide("Software\\Larkspan Stand-ins\\ScannerDriver")),
              ERROR_SUCCESS);
    DWORD listed = 0, selected = 0;
    // Only the presence of this value is checked; what was read into listed is not compared.
    EXPECT_EQ(key.ReadDword(u"Parameter 0230103E", listed), ERROR_SUCCESS);
    EXPECT_EQ(key.ReadDword(u"SelectedDevice", selected), ERROR_SUCCESS);
    // The list holds 4 and then 7. The selection rests on 4, so the later entry was not selected
    // after it.
    EXPECT_EQ(selected, 4u);
}

TEST_F(MonitorEvents, AMissingProductKeyIsCreated) {
    // The assertion also proves that the fixture had made the key, since deleting a missing one
    // returns an error.
    ASSERT_EQ(RegDeleteTreeW(HKEY_CURRENT_USER, u"Software\\Qelvane\\Larkspan 4.0"), ERROR_SUCCESS);
    EXPECT_TRUE(StartMonitor());
    EXPECT_TRUE(Signaled(startUp_.get()));
    EXPECT_EQ(ProductValue(u"MustExit"), 0);
    EXPECT_EQ(ProductValue(u"ShowSplash"), 1);
}

// Answering no neither starts nor waits. After a yes, one second is slept even though the active
// event is already signalled, and a monitor that does not become active is given up after 15
// seconds.
TEST_F(MonitorEvents, ConfigureMonitorOffersTheStartThenWaitsForIt) {
    const struct {
        int answer;
        bool becomesActive;
        ULONGLONG slept;
        bool started;
    } cases[] = {
        {IDNO, true, 0, false},
        {IDYES, true, 1000, true},
        {IDYES, false, 15000, true},
    };
    for (const auto& c : cases) {
        // The three cases share one clock that keeps adding up, so each is measured as a
        // difference: the last runs from 1000 to 16000, which is 15000.
        const ULONGLONG before = clock_.Slept();
        // Manual-reset and signalled from the start, so it reads as active however often it is
        // tested. The handle closes at the end of each pass, so the last case really finds no such
        // event.
        lk::UniqueHandle isActive(
            c.becomesActive ? CreateEventW(nullptr, TRUE, TRUE, u"Global\\LKMONEX_IS_ACTIVE") : nullptr);
        // This event alone does not pass for a running monitor; if it did, no question would be
        // asked.
        lk::UniqueHandle configuration(
            CreateEventW(nullptr, FALSE, FALSE, u"Global\\LKMONEX_SHOW_CONFIGURATION"));
        lk::ui::ScriptedResponder responder;
        responder.AnswerNextMessageBox(c.answer);
        ConfigureMonitor();
        ASSERT_EQ(responder.messageBoxes().size(), 1u);
        EXPECT_EQ(WideToUtf8(responder.messageBoxes()[0].caption), "Configure Larkspan");
        EXPECT_EQ(responder.messageBoxes()[0].style, MB_YESNO);
        EXPECT_EQ(clock_.Slept() - before, c.slept);
        EXPECT_EQ(Signaled(startUp_.get()), c.started);
        // The configuration is requested only after a yes and once the monitor is active, not
        // after the wait has run out.
        EXPECT_EQ(Signaled(configuration.get()), c.becomesActive && c.started);
    }
}

TEST_F(MonitorEvents, ConfigureMonitorTellsARunningMonitor) {
    Active active;
    lk::ui::ScriptedResponder responder;
    ConfigureMonitor();
    EXPECT_TRUE(responder.messageBoxes().empty());
    EXPECT_TRUE(Signaled(active.configuration.get()));
    EXPECT_FALSE(Signaled(startUp_.get()));
}

// A clock whose third sleep ends the installation that holds the installer's mutex.
class InstallationClock : public lk::ManualClock {
  public:
    void Sleep(DWORD milliseconds) override {
        // The base class adds this sleep to the total first, so the test below sees it included.
        // The total has to land on exactly 3000, as three sleeps of 1000 do, or the mutex would
        // stay.
        ManualClock::Sleep(milliseconds);
        if (Slept() == 3000)
            installer.reset();
    }
    // Created without an owner: the existence of the name stands for the running installation, and
    // closing this last handle removes it.
    lk::UniqueHandle installer{CreateMutexW(nullptr, FALSE, u"Global\\_MSIExecute")};
};

TEST_F(MonitorEvents, TheServiceStartsOnlyOnceNoInstallationRuns) {
    InstallationClock clock;
    lk::SetClock(&clock);
    RunServiceStarter(u"");
    // The whole time was spent waiting for the mutex. The service is not registered in this root,
    // so opening it fails and no wait for its start adds to the total.
    EXPECT_EQ(clock.Slept(), 3000u);
    EXPECT_EQ(LogMessages(), (std::vector<std::string>{
                                 "ServiceStarter::_tmain() START", "ServiceStarter::StartLK4Service() START",
                                 "ServiceStarter::ControlService()", "OpenService FAILED",
                                 "ServiceStarter::StartLK4Service() END", "ServiceStarter::_tmain() END"}));
}

// Blanks inside the quotes do not end the program's name. Exactly one blank after it is dropped:
// of two, the second stays in the text, as does a blank at the end.
TEST(WinMainText, KeepsWhatFollowsTheProgramAndItsBlank) {
    EXPECT_EQ(WinMainText(u"\"C:\\A B\\ServiceStarter.exe\" StartLKMonEx"), u"StartLKMonEx");
    EXPECT_EQ(WinMainText(u"ServiceStarter.exe  StartLKMonEx "), u" StartLKMonEx ");
    EXPECT_EQ(WinMainText(u"ServiceStarter.exe"), u"");
    EXPECT_EQ(WinMainText(u"\"C:\\ServiceStarter.exe\""), u"");
}

// A service whose program never reports: the wait sleeps a second at a time (at least 1000 ms,
// a tenth of the hint) and gives up once more than its 2000 ms hint has passed.
TEST_F(StarterRoot, TheWaitGivesUpOnAServiceThatNeverReports) {
    SC_HANDLE manager = OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ALL_ACCESS);
    // The image is a plain sleep command that knows nothing of services, so its process runs but
    // does not report a state.
    SC_HANDLE service = CreateServiceW(manager, u"Silent", nullptr, SERVICE_ALL_ACCESS,
                                       SERVICE_WIN32_OWN_PROCESS, SERVICE_DEMAND_START, SERVICE_ERROR_NORMAL,
                                       u"Z:\\bin\\sleep 30", nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(service);
    ASSERT_TRUE(StartServiceW(service, 0, nullptr));
    lk::ManualClock clock;
    lk::SetClock(&clock);
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(WaitForServiceRunning(service), ERROR_SERVICE_REQUEST_TIMEOUT);
    lk::SetClock(nullptr);
    // A tenth of the hint is 200 ms, raised to 1000. After two sleeps the total of 2000 equals the
    // hint but does not exceed it, so a third sleep follows.
    EXPECT_EQ(clock.Slept(), 3000u);
    SERVICE_STATUS status{};
    ControlService(service, SERVICE_CONTROL_STOP, &status);
    CloseServiceHandle(service);
    CloseServiceHandle(manager);
}

// A service whose program ends at once, without a word: the wait must not call it started.
TEST_F(StarterRoot, AServiceThatEndedIsNotReportedAsRunning) {
    SC_HANDLE manager = OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ALL_ACCESS);
    // Quoted so that a blank in the root's path cannot split the command line.
    const WString image = AnsiToWide("\"" + lk::WindowsPath(BinFolder() / "Browser.exe") + "\"");
    SC_HANDLE service = CreateServiceW(manager, u"Short", nullptr, SERVICE_ALL_ACCESS,
                                       SERVICE_WIN32_OWN_PROCESS, SERVICE_DEMAND_START, SERVICE_ERROR_NORMAL,
                                       image.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(service);
    ASSERT_TRUE(StartServiceW(service, 0, nullptr));
    SERVICE_STATUS status{};
    // Uses the real Sleep, because a real process has to end: at most 200 rounds of 20 ms, about
    // four seconds. A failed query also leaves the loop, and the assertion below catches both
    // outcomes.
    for (int k = 0;
         k < 200 && QueryServiceStatus(service, &status) && status.dwCurrentState != SERVICE_STOPPED; ++k)
        ::Sleep(20);
    ASSERT_EQ(status.dwCurrentState, SERVICE_STOPPED);
    EXPECT_EQ(WaitForServiceRunning(service), ERROR_PROCESS_ABORTED);
    CloseServiceHandle(service);
    CloseServiceHandle(manager);
}

}  // namespace
