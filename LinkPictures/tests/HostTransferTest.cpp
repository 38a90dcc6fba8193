// The picture links driven by the installed link manager, as a person runs them: lkhost setup
// --picture-apps, links and transfer in a fresh root, the applications the stand-ins.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <future>
#include <sstream>
#include <thread>

#include "LinkContract/IPicdockLink.h"
#include "LinkPictures/tests/PicturesFixture.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Files/KnownFolders.h"
#include "Platform/Files/Paths.h"
#include "Platform/Process/CommandLine.h"
#include "Platform/Process/Process.h"
#include "Platform/Process/Sync.h"
#include "Platform/Testing/InstalledRoot.h"
#include "Platform/Testing/ReadAll.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A process that has ended but was not reaped yet.
bool IsZombie(pid_t pid) {
    // The file begins with the number, the name in parentheses and the state: "812 (app) Z ..."
    // puts 812 and then (app) into field and Z into state. This counts on a name without blanks.
    std::istringstream stat(lk::testing::ReadAll("/proc/" + std::to_string(pid) + "/stat"));
    std::string field, state;
    stat >> field >> field >> state;
    return state == "Z";
}

// The place where the link looks for its entries and its two conversion options; it has to end in
// the same name as PictureEntriesSuffix.
const std::string kEntriesKey = "HKCU\\Software\\Qelvane\\Larkspan 4.0\\LinkManager 4.0\\Plain Pictures";

class PicturesHostTransfer : public lk::testing::InstalledRoot {
  protected:
    void SetUp() override {
        // The base comes first, as root() and the programs used below depend on what it prepares.
        InstalledRoot::SetUp();
        const Run setup = RunProgram("lkhost", {"setup", "--picture-apps"});
        ASSERT_EQ(setup.exitCode, 0) << setup.err;
        folder_ = lk::KnownFolderPath(CSIDL_PROGRAM_FILESX86) + "\\Qelvane\\Larkspan 4";
        const Run pages = RunProgram("lksamplepages", {(root() / "scans").string()});
        ASSERT_EQ(pages.exitCode, 0) << pages.err;
        for (const char* page : {"page-1.tif", "page-2.tif", "page-3.jpg"})
            pages_.push_back((root() / "scans" / page).string());
    }
    void TearDown() override {
        // Before the base's part, because the record with the process numbers lies below the root.
        EndDdeApps();
        InstalledRoot::TearDown();
    }
    // The DDE application keeps running after a transfer, as the real one would: the test ends
    // every one it started, and forgets their record.
    void EndDdeApps() const {
        const fs::path record = root() / "run" / "records" / "FineReader.txt";
        std::istringstream lines(lk::testing::ReadAll(record));
        for (std::string line; std::getline(lines, line);) {
            // The prefix is 17 characters long, so substr(17) begins at the process number, and
            // stoi stops at the first character that is no digit.
            if (line.rfind("started (process ", 0) != 0)
                continue;
            // Gone only once it no longer serves: the next application may take the name.
            const pid_t pid = std::stoi(line.substr(17));
            kill(pid, SIGKILL);
            // Waits at most 400 times 5 ms, two seconds. Signal 0 only asks whether the process
            // exists, and that is still so for one that has ended but was not reaped; without the
            // zombie test the loop would run its full time.
            for (int k = 0; k < 400 && kill(pid, 0) == 0 && !IsZombie(pid); ++k)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::error_code ignored;
        // Not every test starts the DDE application, so a missing record is no error.
        fs::remove(record, ignored);
    }
    // Runs the lkhost inside the installed folder, as a user would, not the one from the build.
    Run Host(std::vector<std::string> args) const { return RunInstalled(folder_ + "\\lkhost", args); }
    Run Transfer(const std::string& destination, const std::vector<std::string>& documents) const {
        std::vector<std::string> args{"transfer", "PicdockXP.Images", destination};
        args.insert(args.end(), documents.begin(), documents.end());
        return Host(args);
    }
    void Reg(const std::vector<std::string>& args) const {
        const Run reg = RunProgram("lkreg", args);
        ASSERT_EQ(reg.exitCode, 0) << reg.err;
    }
    // Starts the DDE application by itself, in a mode of failure.
    void StartDdeApp(const std::string& mode) const {
        // The program path holds blanks and is therefore quoted, with the mode following as an
        // argument. The call returns once the application is idle, so its DDE name can be asked
        // for right after.
        ASSERT_NE(StartUntilIdle("\"" + lk::KnownFolderPath(CSIDL_PROGRAM_FILES) +
                                 "\\ABBYY FineReader 11\\FineReader.exe\" " + mode),
                  0);
    }
    static std::string Windows(const std::string& native) { return lk::WindowsPath(native); }

    std::string folder_;
    std::vector<std::string> pages_;
};

TEST_F(PicturesHostTransfer, ListsEachApplicationDetectedOrAdded) {
    // An application the user added, as the add dialog writes it.
    const std::string added = kEntriesKey + "\\My Viewer";
    Reg({"add", added, "/v", "ExecutablePath", "/d", "C:\\Viewer\\viewer.exe", "/f"});
    Reg({"add", added, "/v", "SimpleInvoke", "/t", "REG_DWORD", "/d", "1", "/f"});
    Reg({"add", added, "/v", "CustomLink", "/t", "REG_DWORD", "/d", "1", "/f"});
    Reg({"add", added, "/v", "SupportedFormats", "/d", "TIF,PNG", "/f"});
    const Run links = Host({"links", "PicdockXP.Images"});
    ASSERT_EQ(links.exitCode, 0) << links.err;
    // The links are numbered in the order of their names, so the added viewer comes between
    // Microsoft Paint and TextBridge and moves the latter to 5. The last text must be missing,
    // which shows that there are exactly six links. The formats line shows that TIF,PNG allows
    // TIFF but not JPEG.
    for (const char* line : {"0xAAAA0000 \"ABBYY FineReader\"", "0xAAAA0001 \"Adobe PhotoShop\"",
                             "0xAAAA0002 \"Corel Paint Shop Pro X\"", "0xAAAA0003 \"Microsoft Paint\"",
                             "0xAAAA0004 \"My Viewer\"", "0xAAAA0005 \"TextBridge Pro\"",
                             "  extensions: TIF,PNG\n  formats: TIFF_G4=1 JPEG=0", "0xAAAA0006"})
        EXPECT_EQ(links.out.find(line) != std::string::npos, std::string(line) != "0xAAAA0006")
            << line << links.out;
}

// Three pages reach each kind of application as that kind is handed them.
TEST_F(PicturesHostTransfer, ThreePagesReachEachKindOfApplication) {
    std::vector<std::string> windows;
    for (const std::string& page : pages_)
        windows.push_back(Windows(page));
    const std::string programs = lk::KnownFolderPath(CSIDL_PROGRAM_FILES);
    // One destination for each way of starting: a process per page, one process for all pages, and
    // DDE.
    for (const char* destination : {"Microsoft Paint", "Corel Paint Shop Pro X", "ABBYY FineReader"}) {
        const Run transfer = Transfer(destination, pages_);
        EXPECT_EQ(transfer.exitCode, 0) << transfer.out << transfer.err;
        // The 3 is the count that ExecuteTransfer hands to the log, here all the pages.
        EXPECT_NE(transfer.out.find("True,3,0,The transfer has completed successfully."), std::string::npos)
            << transfer.out;
    }
    // One start per page.
    std::vector<std::string> paint = AwaitRecord("mspaint", 6);
    // Two lines for each of three starts. The lines are compared in alphabetical order, not in
    // order of time, so the three documents stand before the three starts.
    ASSERT_EQ(paint.size(), 6u);
    for (size_t k = 0; k < 3; ++k) {
        // Only the beginning is compared, as details in parentheses follow the path.
        EXPECT_EQ(paint[k].rfind("document: " + windows[k] + " (", 0), 0u) << paint[k];
        EXPECT_EQ(paint[3 + k],
                  "started: " + lk::KnownFolderPath(CSIDL_SYSTEM) + "\\mspaint.exe " + windows[k]);
    }
    // One start with all pages.
    std::vector<std::string> stack = AwaitRecord("Corel Paint Shop Pro", 4);
    // Three document lines and a single start, so index 3 is the start.
    ASSERT_EQ(stack.size(), 4u);
    // The program is quoted because of the blanks in its path; the pages follow in the order in
    // which they were given.
    EXPECT_EQ(stack[3], "started: \"" + programs +
                            "\\Corel\\Corel Paint Shop Pro X\\Corel Paint Shop Pro.exe\" " + windows[0] +
                            " " + windows[1] + " " + windows[2]);
    // Started by itself, then one execute command per page.
    std::vector<std::string> dde = AwaitRecord("FineReader", 6);
    // One connect, one disconnect, three commands and one start: a single conversation carried all
    // pages. That "disconnect" stands before the commands comes from the sorting.
    ASSERT_EQ(dde.size(), 6u);
    EXPECT_EQ(dde[0], "connect");
    EXPECT_EQ(dde[1], "disconnect");
    for (size_t k = 0; k < 3; ++k)
        EXPECT_EQ(dde[2 + k], "execute: [Open(\"" + windows[k] + "\")]");
    // Compares the end only, since the process number in the line changes from run to run.
    EXPECT_TRUE(dde[5].ends_with("): \"" + programs + "\\ABBYY FineReader 11\\FineReader.exe\"")) << dde[5];
}

TEST_F(PicturesHostTransfer, BitmapsReachTheApplicationAsJpegsAtTheScreenResolution) {
    pictures::testing::WriteBitmap(root() / "scans" / "page-4.bmp");
    // 0x77 is the value that means on, so with both options the converter is called with the flags
    // 4 | 2 = 6.
    Reg({"add", kEntriesKey, "/v", "ConvertToJpeg", "/t", "REG_DWORD", "/d", "0x77", "/f"});
    Reg({"add", kEntriesKey, "/v", "UseScreenDpi", "/t", "REG_DWORD", "/d", "0x77", "/f"});
    // A bitmap and a TIFF in the same job, to show that the options touch only the bitmap.
    const Run transfer = Transfer("Microsoft Paint", {(root() / "scans" / "page-4.bmp").string(), pages_[0]});
    ASSERT_EQ(transfer.exitCode, 0) << transfer.out << transfer.err;
    const std::vector<std::string> paint = AwaitRecord("mspaint", 4);
    ASSERT_EQ(paint.size(), 4u);
    const std::string prefix = "document: ";
    // Cuts the path out from behind "document: " up to the last " (". Searching from the end
    // matters, as the path itself may hold one, for example in "Program Files (x86)".
    const std::string jpeg = paint[0].substr(prefix.size(), paint[0].rfind(" (") - prefix.size());
    ASSERT_TRUE(jpeg.ends_with(".jpg")) << paint[0];
    fs::path native = Native(jpeg);
    // The picture is 2 by 2 pixels and must come out as a JPEG that claims 96 pixels per inch, the
    // screen resolution here.
    const Run identify = RunProgram("/usr/bin/identify", {"-format", "%m %wx%h %x %U", native.string()});
    EXPECT_EQ(identify.out, "JPEG 2x2 96 PixelsPerInch") << identify.err;
    // The TIFF goes as it is.
    EXPECT_EQ(paint[1].rfind(prefix + Windows(pages_[0]), 0), 0u) << paint[1];
}

// A DDE application that fails in each way: the transfer fails within its timeouts, and the log
// says what happened.
TEST_F(PicturesHostTransfer, DdeFaultsEndTheTransferWithinTheTimeouts) {
    // The time limits leave room for starting the host besides the waits in SendByDde: up to one
    // second for the one command that hangs, and up to five for the idle wait when the application
    // has to be started.
    const struct {
        const char* mode;
        const char* logged;
        std::chrono::milliseconds atMost;
    } cases[] = {
        {"--die", "the server went away", std::chrono::milliseconds(3000)},
        {"--hang", "the server did not answer in time", std::chrono::milliseconds(6000)},
        // Nobody answers: the application is started, finds its name served and ends, and the
        // second connect gets no answer either.
        {"--silent", "No DDE conversation with FineReader,System: no server answered",
         std::chrono::milliseconds(7000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // Running before the transfer, so that the first connect meets the faulty application and
        // not a healthy one started by the link.
        StartDdeApp(c.mode);
        const auto start = Clock::now();
        const Run transfer = Transfer("ABBYY FineReader", {pages_[0]});
        EXPECT_LT(Clock::now() - start, c.atMost);
        EXPECT_EQ(transfer.exitCode, 1) << transfer.out;
        EXPECT_NE(transfer.out.find(c.logged), std::string::npos) << transfer.out;
        EXPECT_NE(transfer.out.find("False,"), std::string::npos) << transfer.out;
        // Otherwise the application of this case would still hold the DDE name when the next mode
        // starts.
        EndDdeApps();
    }
}

TEST_F(PicturesHostTransfer, TwoTransfersTalkToOneDdeApplicationAtOnce) {
    // Started beforehand, so both transfers find a server and neither starts one of its own.
    StartDdeApp("");
    auto second = std::async(std::launch::async, [&] { return Transfer("ABBYY FineReader", pages_); });
    const Run first = Transfer("ABBYY FineReader", pages_);
    EXPECT_EQ(first.exitCode, 0) << first.out;
    // Waits for the second transfer, so the record is read only when both are done.
    EXPECT_EQ(second.get().exitCode, 0);
    // One start, two connects, two disconnects and two times three commands make 11 lines.
    const std::vector<std::string> dde = AwaitRecord("FineReader", 11);
    // Counts the commands without regard to which transfer sent them, as the two may be
    // interleaved in any way.
    EXPECT_EQ(std::count_if(dde.begin(), dde.end(),
                            [](const std::string& l) { return l.rfind("execute: ", 0) == 0; }),
              6);
}

// Every registered link answers IDispatch through the library the picture links registered.
TEST_F(PicturesHostTransfer, EveryLinkResolvesItsMembersThroughTheRegisteredLibrary) {
    CoInitialize(nullptr);
    std::vector<std::string> links = {"Storage.FolderCopy", "QelLK4.SMTPWizard", "QelLK4.UploadLinkWizard",
                                      "PicdockXP.Images"};
    // This link is included only where it is registered, so the test also runs on an installation
    // without it.
    lk::RegKey appLaunch;
    if (appLaunch.Open(HKEY_CLASSES_ROOT, u"QelLK4.AppLaunchLinkWizard") == ERROR_SUCCESS)
        links.push_back("QelLK4.AppLaunchLinkWizard");
    // Gives the number of GetFirstLink, the failed result of the lookup as a number, or -2 if the
    // link could not even be created. A wrong value in a failed test thus tells how far it got.
    auto dispatchId = [](const std::string& progId) {
        CLSID clsid{};
        const WString name = AnsiToWide(progId);
        ComPtr<IDispatch> link;
        DISPID id = DISPID_UNKNOWN;
        // The cast is needed because GetIDsOfNames takes pointers to writable text.
        LPOLESTR names[] = {const_cast<LPOLESTR>(u"GetFirstLink")};
        if (FAILED(CLSIDFromProgID(name.c_str(), &clsid)) ||
            FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, link.AsOut())))
            return DISPID(-2);
        const HRESULT hr = link->GetIDsOfNames(IID_NULL, names, 1, 0, &id);
        return SUCCEEDED(hr) ? id : DISPID(hr);
    };
    for (const std::string& link : links)
        EXPECT_EQ(dispatchId(link), 11) << link;
    CoUninitialize();

    // Takes away the type library together with the picture links.
    const Run unregister =
        RunProgram("lkhost", {"unregister", (BinFolder() / "libPlainPictures.so").string()});
    ASSERT_EQ(unregister.exitCode, 0) << unregister.err;
    CoInitialize(nullptr);
    // Another module's link can still be created, but can no longer resolve a name; so it does use
    // the library registered by the picture links.
    EXPECT_EQ(dispatchId("Storage.FolderCopy"), DISPID(TYPE_E_LIBNOTREGISTERED));
    lk::RegKey clsid;
    // The shared CLSID key must survive, as NoRemove in the script demands, while the component's
    // own name is gone.
    EXPECT_EQ(clsid.Open(HKEY_CLASSES_ROOT, u"CLSID"), ERROR_SUCCESS);
    EXPECT_NE(clsid.Open(HKEY_CLASSES_ROOT, u"PicdockXP.Images"), ERROR_SUCCESS);
    CoUninitialize();
}

// A separate fixture without the setup of the other, because here no picture applications may be
// installed.
class PicturesPlainSetup : public lk::testing::InstalledRoot {};

TEST_F(PicturesPlainSetup, DetectsNothingThatIsNotThere) {
    const Run setup = RunProgram("lkhost", {"setup"});
    ASSERT_EQ(setup.exitCode, 0) << setup.err;
    const Run links =
        RunInstalled(lk::KnownFolderPath(CSIDL_PROGRAM_FILESX86) + "\\Qelvane\\Larkspan 4\\lkhost",
                     {"links", "PicdockXP.Images"});
    ASSERT_EQ(links.exitCode, 0) << links.err;
    // The link numbers begin with 0xAAAA, so none may appear when no application was found.
    EXPECT_EQ(links.out.find("0xAAAA"), std::string::npos) << links.out;
    // The page is still named, which shows that the component answered and that the list is not
    // empty merely because the command did nothing.
    EXPECT_NE(links.out.find("properties page: {3D4C0CB6-DB9D-4E30-B4A3-0703466B31B8}"), std::string::npos);
}

}  // namespace
