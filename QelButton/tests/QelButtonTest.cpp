#include <gtest/gtest.h>

#include <dlfcn.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "Outside/ScannerDriver/StandInScanner.h"
#include "Outside/ScannerSide/StandInScannerSide.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/Activation.h"
#include "Platform/Registry/RegKey.h"
#include "Platform/Testing/FreshRoot.h"
#include "Platform/Testing/VtableSlot.h"
#include "Platform/Ui/Responder.h"
#include "QelButton/FriendlyNames.h"
#include "QelButton/KnownModels.h"
#include "QelButton/QelButton.h"
#include "QelButton/ScannerSide.h"

namespace {

using lk::qelbutton::FindKnownModel;
using lk::qelbutton::KnownModelTable;
using lk::qelbutton::QelButtonMain;

struct Box {
    std::string caption, text;
};

struct Outcome {
    int exitCode = 0;
    std::vector<Box> boxes;
};

// A root with the driver stand-in ("Stand-in Scanner", buttons Scan and Copy) and the scanner
// side's stand-in registered, where the tool runs in this process and its boxes are read.
class QelButtonTest : public lk::testing::FreshRoot {
  protected:
    void SetUp() override {
        FreshRoot::SetUp();
        CoInitialize(nullptr);
        Server("libScannerDriver.so", "DllRegisterServer");
        Server("libScannerSide.so", "DllRegisterServer");
        ASSERT_EQ(driver_.Create(HKEY_LOCAL_MACHINE, AnsiToWide(kStandInScannerKey)), ERROR_SUCCESS);
        ASSERT_EQ(side_.Create(HKEY_LOCAL_MACHINE, kStandInScannerSideKey), ERROR_SUCCESS);
        driver_.WriteString(u"FriendlyName", u"Stand-in Scanner");
        driver_.WriteString(u"Buttons", u"SI:Scan,Copy");
    }
    void TearDown() override {
        driver_.Close();
        side_.Close();
        CoUninitialize();
        FreshRoot::TearDown();
    }

    void Server(const char* library, const char* entry) {
        void* module = dlopen((BinFolder() / library).c_str(), RTLD_NOW | RTLD_LOCAL);
        auto call = module ? reinterpret_cast<HRESULT (*)()>(dlsym(module, entry)) : nullptr;
        ASSERT_TRUE(call);
        ASSERT_EQ(call(), S_OK);
    }

    static Outcome Tool(const std::u16string& commandLine) {
        lk::ui::ScriptedResponder responder;
        Outcome outcome{QelButtonMain(commandLine.c_str()), {}};
        for (const auto& box : responder.messageBoxes())
            outcome.boxes.push_back({WideToUtf8(box.caption), WideToUtf8(box.text)});
        return outcome;
    }

    // The events the Tray Handler was handed, one line each.
    std::vector<std::string> Events() const {
        std::ifstream in(root() / "run" / "records" / "ScannerSide.txt");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    lk::RegKey driver_, side_;
};

TEST_F(QelButtonTest, UsageTextUnderItsCaption) {
    const Outcome outcome = Tool(u"QelButton");
    EXPECT_EQ(outcome.exitCode, 0);
    ASSERT_EQ(outcome.boxes.size(), 1u);
    EXPECT_EQ(outcome.boxes[0].caption, "QelButton - Usage");
    EXPECT_EQ(
        outcome.boxes[0].text,
        "QelButton\r\n\tprint out this usage message\r\n"
        "QelButton list\r\n\tprint a list of known scanner models\r\n"
        "QelButton installed\r\n\tprint a list of installed scanner models\r\n"
        "QelButton buttons <MODEL>\r\n\tprint a list of button commands for a given model\r\n"
        "QelButton do <MODEL> command \r\n\tissue the given button event for the given model\r\n"
        "QelButton do \"<FriendlyName>\" <ButtonName> Configure\r\n\tinvoke LK4 configuration for this "
        "button\r\n"
        "QelButton release \"<FriendlyName>\" <ButtonName> \"<FolderPath>\"\r\n\tinvoke LK4 to release the "
        "files from <FolderPath>");
}

// Commands are matched over their word's length; an argument that should name a model is
// checked before the command is.
TEST_F(QelButtonTest, CommandsAndModelsFromTheCommandLine) {
    const struct {
        const char16_t* commandLine;
        const char* caption;  // of the one box, or null for none
    } kCases[] = {
        {u"QelButton listing", "QelButton - known scanner models"},
        {u"QelButton LIST qs-110#2", "QelButton - known scanner models"},
        {u"QelButton d", "Unknown command"},
        {u"QelButton d QS-110", "Unknown command"},
        {u"QelButton d QS-11", "Unknown scanner model"},
        {u"QelButton list NOPE", "Unknown scanner model"},
        {u"QelButton installed QS-1100", "Unknown scanner model"},
        {u"QelButton buttons", nullptr},
        {u"QelButton do", "Unknown scanner model"},
        {u"QelButton do NOPE Scan", "Unknown scanner model"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(WideToUtf8(c.commandLine));
        const Outcome outcome = Tool(c.commandLine);
        EXPECT_EQ(outcome.exitCode, 0);
        ASSERT_EQ(outcome.boxes.size(), c.caption ? 1u : 0u);
        if (c.caption) {
            EXPECT_EQ(outcome.boxes[0].caption, c.caption);
        }
    }
    EXPECT_TRUE(Events().empty());
}

TEST_F(QelButtonTest, KnownModelsAreListedInTableOrder) {
    const Outcome outcome = Tool(u"QelButton list");
    ASSERT_EQ(outcome.boxes.size(), 1u);
    std::vector<std::string> codes;
    std::set<std::string> distinctCodes, distinctClasses;
    for (const auto& row : KnownModelTable) {
        codes.push_back(WideToUtf8(row.code));
        distinctCodes.insert(ToUpper(codes.back()));
        distinctClasses.insert(GuidToString(row.driverClass));
        EXPECT_EQ(FindKnownModel(row.code), &row);
    }
    EXPECT_EQ(distinctCodes.size(), 88u);
    EXPECT_EQ(distinctClasses.size(), 88u);
    std::string joined;
    for (const auto& code : codes)
        joined += (joined.empty() ? "" : ",") + code;
    EXPECT_EQ(outcome.boxes[0].text, joined);
    EXPECT_EQ(FindKnownModel(CLSID_StandInScanner)->code, std::u16string(u"LK-STANDIN"));
}

TEST_F(QelButtonTest, InstalledScannersByModelCode) {
    Outcome outcome = Tool(u"QelButton installed");
    ASSERT_EQ(outcome.boxes.size(), 1u);
    EXPECT_EQ(outcome.boxes[0].caption, "Installed Scanners");
    EXPECT_EQ(outcome.boxes[0].text, "LK-STANDIN");

    Server("libScannerDriver.so", "DllUnregisterServer");
    outcome = Tool(u"QelButton installed");
    ASSERT_EQ(outcome.boxes.size(), 1u);
    EXPECT_EQ(outcome.boxes[0].caption, "No Installed Scanners");
    EXPECT_EQ(outcome.boxes[0].text, "");
}

TEST_F(QelButtonTest, ButtonsOfAModel) {
    const struct {
        const char16_t* commandLine;
        const char16_t* fail;
        const char* caption;
        const char* text;
    } kCases[] = {
        {u"QelButton buttons lk-standin", u"", "QelButton - Button Events for LK-STANDIN", "SI:Scan,Copy"},
        {u"QelButton buttons LK-STANDIN", u"GetButtonList", "QelButton", "Exception getting events"},
        {u"QelButton buttons LK-STANDIN", u"Create", "QelButton",
         "Failed to Create Scanner Instance.\r\nLarkspan and the scanner driver for the chosen model\r\n"
         "must be installed to use QelButton"},
        {u"QelButton buttons QS-110", u"", "QelButton",
         "Failed to Create Scanner Instance.\r\nLarkspan and the scanner driver for the chosen model\r\n"
         "must be installed to use QelButton"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(WideToUtf8(c.commandLine) + " failing " + WideToUtf8(c.fail));
        driver_.WriteString(u"Fail", c.fail);
        const Outcome outcome = Tool(c.commandLine);
        EXPECT_EQ(outcome.exitCode, 0);
        ASSERT_EQ(outcome.boxes.size(), 1u);
        EXPECT_EQ(outcome.boxes[0].caption, c.caption);
        EXPECT_EQ(outcome.boxes[0].text, c.text);
    }
    driver_.WriteString(u"Fail", u"");
    driver_.WriteDword(u"ButtonCount", 0);
    EXPECT_TRUE(Tool(u"QelButton buttons LK-STANDIN").boxes.empty());
}

// The installed scanner's events carry the negated status and the Configure request; the
// known-model path passes the status as read and never asks for configuration.
TEST_F(QelButtonTest, ButtonEventsReachTheTrayHandler) {
    side_.WriteDword(u"HardwareStatus", 5);
    const struct {
        const char16_t* commandLine;
        const char16_t* friendlyName;
        const char16_t* capabilities;
        const char* event;  // null: refused
    } kCases[] = {
        {u"QelButton do \"Stand-in Scanner\" Scan", u"Stand-in Scanner", u"",
         "flags=0x0 status=-5 text={5C0A3B2E-7D41-4E8A-9B6F-2A1C3D4E5F60}!Scan!"},
        {u"QelButton do \"Stand-in Scanner\" Scan cONFIGURE", u"Stand-in Scanner", u"",
         "flags=0x7777 status=-5 text={5C0A3B2E-7D41-4E8A-9B6F-2A1C3D4E5F60}!Scan!"},
        {u"QelButton do \"Stand-in Scanner #3\" Scan", u"Stand-in Scanner", u"CHANNELID",
         "flags=0x0 status=-5 text={5C0A3B2E-7D41-4E8A-9B6F-2A1C3D4E5F60}!Scan!"},
        {u"QelButton do \"Duo #2\" Scan", u"Duo", u"MULTISCANNER",
         "flags=0x0 status=-5 text={5C0A3B2E-7D41-4E8A-9B6F-2A1C3D4E5F60}!Duo #2!Scan!"},
        {u"QelButton do qs-110 Co\\\"py Configure", u"Stand-in Scanner", u"",
         "flags=0x0 status=5 text={4F0E5697-48AE-46DA-BB39-E9C215249710}!Copy!"},
        {u"QelButton do \"Stand-in Scanner\" Sc!an", u"Stand-in Scanner", u"", nullptr},
        {u"QelButton do \"Duo##2\" Scan", u"Duo##2", u"MULTISCANNER", nullptr},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(WideToUtf8(c.commandLine));
        std::filesystem::remove(root() / "run" / "records" / "ScannerSide.txt");
        driver_.WriteString(u"FriendlyName", c.friendlyName);
        driver_.WriteString(u"Capabilities", c.capabilities);
        const Outcome outcome = Tool(c.commandLine);
        EXPECT_EQ(outcome.exitCode, 0);
        if (!c.event) {
            EXPECT_TRUE(Events().empty());
            ASSERT_EQ(outcome.boxes.size(), 1u);
            EXPECT_EQ(outcome.boxes[0].text,
                      "The scanner name and the button name may not hold \"!\" or \"##\".");
            continue;
        }
        EXPECT_TRUE(outcome.boxes.empty());
        EXPECT_EQ(Events(), std::vector<std::string>{c.event});
    }
}

// Below 50 the " #n" suffix only tells devices of a model apart; from 50 on the whole name is
// the device's, selected first on a driver that serves several.
TEST_F(QelButtonTest, DeviceNumbersFromFiftySelectTheDevice) {
    driver_.WriteDword(u"DeviceKind", 2);
    Tool(u"QelButton do \"Stand-in Scanner #49\" Scan");
    DWORD selected = 0;
    EXPECT_NE(driver_.ReadDword(u"SelectedDevice", selected), ERROR_SUCCESS);
    EXPECT_EQ(Events().size(), 1u);

    driver_.WriteString(u"FriendlyName", u"Stand-in Scanner #50");
    Tool(u"QelButton do \"Stand-in Scanner #50\" Scan");
    ASSERT_EQ(driver_.ReadDword(u"SelectedDevice", selected), ERROR_SUCCESS);
    EXPECT_EQ(selected, 50u);
    EXPECT_EQ(Events().size(), 2u);

    EXPECT_EQ(lk::qelbutton::ParseDeviceNumber(u"Duo # -7x"), -7);
    EXPECT_EQ(lk::qelbutton::ParseDeviceNumber(u"Duo#x"), 0);
    EXPECT_EQ(lk::qelbutton::ParseDeviceNumber(u"Duo"), 0);
    EXPECT_EQ(lk::qelbutton::StripDeviceSuffix(u"Duo#1 #2 #3"), u"Duo#1");
}

TEST_F(QelButtonTest, ButtonEventFailuresAreShown) {
    const struct {
        const char16_t* fail;
        const char* text;
    } kCases[] = {
        {u"HWStatus", "Can't create HWStatus object"},
        {u"TrayHandler", "Can't create Tray Handler object"},
        {u"HardwareStatus", "Can't raise the button event"},
        {u"RaiseButtonEvent", "Can't raise the button event"},
    };
    for (const char16_t* commandLine :
         {u"QelButton do \"Stand-in Scanner\" Scan", u"QelButton do QS-110 Scan"})
        for (const auto& c : kCases) {
            SCOPED_TRACE(WideToUtf8(commandLine) + " failing " + WideToUtf8(c.fail));
            side_.WriteString(u"Fail", c.fail);
            const Outcome outcome = Tool(commandLine);
            EXPECT_EQ(outcome.exitCode, 0);
            ASSERT_EQ(outcome.boxes.size(), 1u);
            EXPECT_EQ(outcome.boxes[0].caption, "QelButton");
            EXPECT_EQ(outcome.boxes[0].text, c.text);
        }
    EXPECT_TRUE(Events().empty());
}

TEST_F(QelButtonTest, ReleaseAnswersWithItsExitCode) {
    const struct {
        const char16_t* commandLine;
        const char16_t* fail;
        int exitCode;
        const char* event;  // the text raised, or null
    } kCases[] = {
        {u"QelButton release \"Stand-in Scanner\" Scan \"C:\\My Scans\"", u"", 0,
         "LK4RELEASE##sStand-in Scanner##eScan##dC:\\My Scans"},
        {u"QelButton release \"Stand-in Scanner\" Scan \"C:\\My Scans\"", u"HWStatus", -7, nullptr},
        {u"QelButton release \"Stand-in Scanner\" Scan \"C:\\My Scans\"", u"TrayHandler", -3, nullptr},
        {u"QelButton release \"Stand-in Scanner\" Scan \"C:\\My Scans\"", u"SetHardwareStatus", -6, nullptr},
        {u"QelButton release \"Stand-in Scanner\" Scan \"C:\\My Scans\"", u"RaiseButtonEvent", -4, nullptr},
        {u"QelButton release \"Stand-in Scanner\" Scan \"C:\\My Scans\"", u"HardwareStatus", -5, nullptr},
        // Missing arguments are empty fields; "!" is no separator of the release text.
        {u"QelButton release", u"", 0, "LK4RELEASE##s##e##d"},
        {u"QelButton release \"Stand-in Scanner\" Scan", u"", 0, "LK4RELEASE##sStand-in Scanner##eScan##d"},
        {u"QelButton release \"fi-7160/7260\" Scan C:\\Scans!", u"", 0,
         "LK4RELEASE##sfi-7160/7260##eScan##dC:\\Scans!"},
        // "##" would forge a field.
        {u"QelButton release \"Stand-in Scanner\" Scan##dC:\\Other C:\\Scans", u"", -2, nullptr},
    };
    std::vector<std::string> events;
    for (const auto& c : kCases) {
        SCOPED_TRACE(WideToUtf8(c.commandLine) + " failing " + WideToUtf8(c.fail));
        side_.WriteString(u"Fail", c.fail);
        const Outcome outcome = Tool(c.commandLine);
        EXPECT_EQ(outcome.exitCode, c.exitCode);
        EXPECT_TRUE(outcome.boxes.empty());
        if (c.event)
            events.push_back(std::string("flags=0x0 status=-1 text=") + c.event);
    }
    EXPECT_EQ(Events(), events);
}

TEST_F(QelButtonTest, TheProgramRunsAsAPersonStartsIt) {
    Run list = RunCommandLine("QelButton.exe", "list");
    EXPECT_EQ(list.exitCode, 0);
    EXPECT_NE(list.err.find("message box \"QelButton - known scanner models\": LK-STANDIN,QS-110,"),
              std::string::npos)
        << list.err;

    Run release = RunCommandLine("QelButton.exe", "release \"Stand-in Scanner\" Copy \"C:\\Scans\"");
    EXPECT_EQ(release.exitCode, 0);
    EXPECT_TRUE(release.err.empty()) << release.err;
    EXPECT_EQ(Events(), std::vector<std::string>{
                            "flags=0x0 status=-1 text=LK4RELEASE##sStand-in Scanner##eCopy##dC:\\Scans"});
}

TEST(TrayHandlerSlots, AreTheOnesTheScannerSideServes) {
    EXPECT_EQ(VtableSlot(&ITrayHandler::SetHardwareStatus), 9u);
    EXPECT_EQ(VtableSlot(&ITrayHandler::RaiseButtonEvent), 10u);
}

}  // namespace
