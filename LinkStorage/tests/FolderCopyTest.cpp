// The Storage link through COM as the link manager drives it: its destinations, the ids it
// hands out, and transfers to the folder and the CD destination, judged by the files, the
// link log and the records of the stand-ins.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "LinkContract/IPicdockLink.h"
#include "LinkContract/LinkValues.h"
#include "LinkStorage/StorageIds.h"
#include "LinkStorage/StorageSettings.h"
#include "LinkStorage/tests/TestHost.h"
#include "Outside/CDRecorder/CDRecorder.h"
#include "Outside/ShellWindows/ShellWindows.h"
#include "Outside/TextFiles/Utf16File.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Com/Picture.h"
#include "Platform/Files/KnownFolders.h"
#include "Platform/Files/Paths.h"
#include "Platform/Process/Clock.h"
#include "Platform/Registry/RegKey.h"
#include "Platform/Testing/FreshRoot.h"
#include "Platform/Testing/ReadAll.h"
#include "Platform/Ui/Messages.h"
#include "Platform/Ui/Responder.h"
#include "Platform/Ui/Window.h"

namespace {

namespace fs = std::filesystem;
using lk::testing::ReadAll;
constexpr ULONG kBase = LinkIdBaseStorage;
constexpr ULONG kFolder = kBase;
// Ids are the base plus the position in the list, and the folder destination is added before the
// CD destination.
constexpr ULONG kCd = kBase + 1;
constexpr ULONGLONG kKb = 1024;

// Gives each test a fresh root, a finished setup, a host and a link whose list is already built.
// Tests that change settings afterwards call GetFirstLink again, since the list is built from the
// registry at that call.
class StorageLink : public lk::testing::FreshRoot {
  protected:
    void SetUp() override {
        FreshRoot::SetUp();
        Run setup = RunProgram("lkhost", {"setup"});
        ASSERT_EQ(setup.exitCode, 0) << setup.err;
        setenv("LARKSPAN_OPENER", (BinFolder() / "lkexplorer").c_str(), 1);
        CoInitialize(nullptr);
        host_.Attach(lk::com::MakeObject<TestHost>());
        ASSERT_TRUE(SUCCEEDED(CoCreateInstance(CLSID_FolderCopy, nullptr, CLSCTX_INPROC_SERVER,
                                               IPicdockLink::iid, link_.AsOut())));
        ULONG first = 0;
        ASSERT_EQ(link_->GetFirstLink(Host(), &first), S_OK);
        ASSERT_EQ(first, kBase);
    }
    void TearDown() override {
        // The interface pointers are let go before CoUninitialize; left to the fixture's
        // destructor, they would be released after COM had been shut down.
        link_.Reset();
        host_.Reset();
        CoUninitialize();
        FreshRoot::TearDown();
    }

    // The cast names the base through which the host is turned into IUnknown, so the conversion
    // stays unambiguous whatever other interfaces the host has.
    IUnknown* Host() { return static_cast<ILinkTransferSource*>(host_.Get()); }
    static fs::path Native(const std::string& path) {
        fs::path native;
        EXPECT_EQ(lk::NativePath(path, native), ERROR_SUCCESS);
        return native;
    }
    // Creates missing folders, replaces the file's content and returns the Windows path, so a call
    // can stand inside a document list. A size other than 0 then stretches or cuts the file to
    // that many bytes, which makes files of hundreds of megabytes without writing their content.
    static std::string Write(const std::string& path, const std::string& text, std::uintmax_t size = 0) {
        fs::create_directories(Native(path).parent_path());
        std::ofstream(Native(path), std::ios::binary) << text;
        if (size)
            fs::resize_file(Native(path), size);
        return path;
    }
    // The sub path is appended as it is, so it has to start with a backslash. Create also opens a
    // key that exists, which lets tests read and change what the link stored.
    static lk::RegKey Settings(const std::string& sub = "") {
        lk::RegKey key;
        EXPECT_EQ(key.Create(HKEY_CURRENT_USER, AnsiToWide("Software\\Test\\LinkManager\\Storage" + sub)),
                  ERROR_SUCCESS);
        return key;
    }
    static std::string Staging() { return lk::KnownFolderPath(CSIDL_CDBURN_AREA); }
    // Walks the ids upward until one is refused, so it relies on ids without gaps. Asking for
    // names also moves the link's current destination, which GetLinkType reports on.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (ULONG id = kBase;; ++id) {
            BSTR name = nullptr;
            if (link_->GetLinkName(id, &name) != S_OK)
                return names;
            names.push_back(WideToAnsi(name));
            SysFreeString(name);
        }
    }
    // Replaces the host's documents for this one transfer. Callers that do not care about the
    // special handling value get a local variable in its place, so the link still receives a valid
    // pointer.
    HRESULT Transfer(ULONG id, std::vector<std::string> documents, ULONG* special = nullptr) {
        host_->documents = std::move(documents);
        ULONG ignored = 0;
        return link_->ExecuteTransfer(id, Host(), 0, special ? special : &ignored);
    }
    // The newest log of the link, as UTF-8 lines.
    std::string Log() {
        fs::path folder =
            Native(lk::KnownFolderPath(CSIDL_APPDATA) + "\\Qelvane\\Larkspan 4\\Logs\\Transfer to Storage");
        fs::path newest;
        // Newest means last in path order, not by file time, so this holds as long as the log
        // names sort by time. The empty starting path sorts before any other, so the first log
        // found is taken.
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".log" && entry.path() > newest)
                newest = entry.path();
        return WideToUtf8(lk::outside::ReadUtf16File(lk::WindowsPath(newest)).value_or(WString()));
    }
    std::string Record(const std::string& standIn) {
        return ReadAll(root() / "run" / "records" / (standIn + ".txt"));
    }
    // A stand-in started by the link writes its record soon after.
    bool Awaits(const std::string& standIn, const std::string& text) {
        // Up to 100 looks with 50 ms between them, about five seconds in all. The pause sits in
        // the loop's step, so a text that is already there is found without waiting.
        for (int k = 0; k < 100; ++k, Sleep(50))
            if (Record(standIn).find(text) != std::string::npos)
                return true;
        return false;
    }

    ComPtr<TestHost> host_;
    ComPtr<IPicdockLink> link_;
};

TEST_F(StorageLink, ACleanProfileGetsBothDestinationsAndItsDefaults) {
    EXPECT_EQ(Names(), (std::vector<std::string>{"Transfer to Storage", "Burn to CD-ROM  E:"}));
    lk::RegKey storage = Settings("\\Storage");
    std::vector<lk::RegValue> values;
    storage.Values(values);
    // The location, the name and the three switches, which loading the folder destination writes
    // back.
    EXPECT_EQ(values.size(), 5u);
    DWORD open = 0;
    EXPECT_EQ(storage.ReadDword(u"lkStorage_OpenFolder", open), ERROR_SUCCESS);
    EXPECT_EQ(open, 1u);
    WString location;
    storage.ReadString(u"lkStorage_Location", location);
    EXPECT_EQ(WideToAnsi(location), lk::KnownFolderPath(CSIDL_PERSONAL) + "\\My Larkspan Archive");
    EXPECT_TRUE(fs::is_directory(Native(WideToAnsi(location))));
    WString cdName;
    Settings("\\CDROM").ReadString(u"lkStorage_name", cdName);
    EXPECT_EQ(cdName, u"Burn to CD-ROM  E:");

    // A second GetFirstLink rebuilds the same list.
    ULONG first = 0;
    // The list is cleared before it is filled, so there are still two names and not four.
    ASSERT_EQ(link_->GetFirstLink(Host(), &first), S_OK);
    EXPECT_EQ(Names().size(), 2u);
}

TEST_F(StorageLink, UnregisteringRemovesTheModulesAppIdButNotTheAppIdKey) {
    // The link is released first, because CoFreeUnusedLibraries can unload only a module with no
    // objects left. The unregistering then runs in a process of its own.
    link_.Reset();
    CoFreeUnusedLibraries();
    // Uses Open and not Create, as Create would make the very key whose absence is checked.
    auto exists = [](const std::u16string& key) {
        lk::RegKey open;
        return open.Open(HKEY_CLASSES_ROOT, key) == ERROR_SUCCESS;
    };
    // The keys have to be there beforehand, or their absence after unregistering would prove
    // nothing.
    EXPECT_TRUE(exists(u"AppID\\{0C5818E4-440B-4120-9AF3-9D24EBA45FF3}"));
    EXPECT_TRUE(exists(u"AppID\\Storage.DLL"));
    EXPECT_TRUE(exists(u"QelLK4.ScanToFolderProps"));
    Run unregister = RunProgram("lkhost", {"unregister", (BinFolder() / "libStorage.so").string()});
    ASSERT_EQ(unregister.exitCode, 0) << unregister.err;
    EXPECT_FALSE(exists(u"AppID\\{0C5818E4-440B-4120-9AF3-9D24EBA45FF3}"));
    EXPECT_FALSE(exists(u"AppID\\Storage.DLL"));
    EXPECT_FALSE(exists(u"CLSID\\{9EF5673A-1BA9-434D-9D2D-0245F979F705}"));
    EXPECT_FALSE(exists(u"Storage.FolderCopy"));
    // The AppID key itself is shared by all registered components, so only the entries below it
    // may go.
    EXPECT_TRUE(exists(u"AppID"));
}

TEST_F(StorageLink, TheTypeFollowsTheLastNameAskedFor) {
    ULONG type = 0;
    // No name has been asked for yet, so the type lacks the configurable flag. Asking for the
    // folder's name adds it, and asking for the CD's name takes it away again.
    ASSERT_EQ(link_->GetLinkType(&type), S_OK);
    EXPECT_EQ(type, LinkTypeStorage);
    BSTR name = nullptr;
    link_->GetLinkName(kFolder, &name);
    SysFreeString(name);
    link_->GetLinkType(&type);
    EXPECT_EQ(type, LinkTypeStorage | LinkTypeConfigurable);
    link_->GetLinkName(kCd, &name);
    SysFreeString(name);
    link_->GetLinkType(&type);
    EXPECT_EQ(type, LinkTypeStorage);

    // Without the recorder the list shrinks, and the old current destination goes with it.
    lk::RegKey recorder;
    recorder.Create(HKEY_LOCAL_MACHINE, AnsiToWide(CDRecorderKey));
    // With no recordable drive reported, RecorderDrive returns an empty text and the next
    // GetFirstLink leaves the CD entry out. The current destination was that entry, at a position
    // the shorter list no longer has.
    recorder.WriteDword(u"Present", 0);
    ULONG first = 0;
    ASSERT_EQ(link_->GetFirstLink(Host(), &first), S_OK);
    link_->GetLinkType(&type);
    EXPECT_EQ(type, LinkTypeStorage);
    EXPECT_EQ(Names(), std::vector<std::string>{"Transfer to Storage"});
}

TEST_F(StorageLink, IdsOutsideTheListAndNullPointersAreRefused) {
    // The first id past the list, which holds the folder at the base and the CD one above it.
    const ULONG end = kBase + 2;
    LONG flag = 0;
    BSTR text = nullptr;
    ULONG next = 0;
    using Getter = HRESULT (IPicdockLink::*)(ULONG, LONG*);
    // The eight getters share one signature, so a single loop over member pointers puts each
    // through the same three cases: an id past the end, a null pointer with a good id, and a
    // proper call.
    for (Getter getter :
         {&IPicdockLink::get_Image_TIFF_G4, &IPicdockLink::get_Image_JPEG, &IPicdockLink::get_Image_GIF,
          &IPicdockLink::get_Text_HTML, &IPicdockLink::get_Text_ASCII, &IPicdockLink::get_Text_RTL,
          &IPicdockLink::get_AcceptAll, &IPicdockLink::get_AcceptStack}) {
        EXPECT_EQ((link_.Get()->*getter)(end, &flag), E_INVALIDARG);
        EXPECT_EQ((link_.Get()->*getter)(kCd, nullptr), E_POINTER);
        EXPECT_EQ((link_.Get()->*getter)(kCd, &flag), S_OK);
        EXPECT_EQ(flag, 1);
    }
    EXPECT_EQ(link_->get_NativeExtensions(end, &text), E_INVALIDARG);
    EXPECT_EQ(link_->GetLinkName(end, &text), E_INVALIDARG);
    // The CD is the last entry, so its successor is refused as an invalid argument, while an id
    // below the base is a plain failure.
    EXPECT_EQ(link_->GetNextLink(kCd, &next), E_INVALIDARG);
    EXPECT_EQ(link_->GetNextLink(kBase - 1, &next), E_FAIL);
    // Adding one to the largest ULONG wraps to 0, so this id shows that the range check holds at
    // the edge as well.
    EXPECT_EQ(link_->GetNextLink(0xFFFFFFFF, &next), E_INVALIDARG);
    EXPECT_EQ(link_->GetNextLink(kFolder, &next), S_OK);
    EXPECT_EQ(next, kCd);
    ULONG special = 0;
    EXPECT_EQ(link_->ExecuteTransfer(end, Host(), 0, &special), E_INVALIDARG);

    ComPtr<IPicture> picture;
    ASSERT_EQ(link_->GetLinkPresentation(kCd, picture.ReleaseAndGetAddressOf()), S_OK);
    SHORT kind = 0;
    picture->get_Type(&kind);
    EXPECT_EQ(kind, PICTYPE_ICON);
    // The earlier picture is released before its pointer is reused, so the refused call neither
    // leaks it nor leaves it behind.
    EXPECT_EQ(link_->GetLinkPresentation(end, picture.ReleaseAndGetAddressOf()), E_INVALIDARG);
    EXPECT_EQ(link_->StartTransfer(Host()), E_NOTIMPL);
    EXPECT_EQ(link_->GetLinkPreferences(nullptr, nullptr), E_NOTIMPL);
}

TEST_F(StorageLink, TheFolderDestinationChecksTheDocumentsAndOpensTheirFolder) {
    std::vector<std::string> documents{Write("C:\\Scans\\a.tif", "a"), Write("C:\\Scans\\b.pdf", "b")};
    EXPECT_EQ(Transfer(kFolder, documents), S_OK);
    std::string log = Log();
    EXPECT_NE(log.find("User wishes to open the folder containing the destination file."), std::string::npos);
    EXPECT_NE(log.find("\nTrue,2,"), std::string::npos) << log;
    // The blank after the path marks its end, so a record naming a file or folder below C:\Scans
    // would not match. The wait is needed because the opener runs as a process of its own.
    EXPECT_TRUE(Awaits("ShellWindows", "explore: C:\\Scans "));
    EXPECT_NE(log.find("The folder has been opened."), std::string::npos) << log;

    // A missing document fails the transfer.
    documents.push_back("C:\\Scans\\missing.tif");
    EXPECT_EQ(Transfer(kFolder, documents), E_FAIL);
    log = Log();
    // The colon before and the line break after tie the check to the complete message, with the
    // path in place of the insert.
    EXPECT_NE(log.find(":Could not create C:\\Scans\\missing.tif\n"), std::string::npos) << log;
    EXPECT_NE(log.find("\nFalse,1,"), std::string::npos) << log;
}

TEST_F(StorageLink, AFolderShownAlreadyIsRaisedNotOpenedAgain) {
    lk::RegKey window;
    window.Create(HKEY_CURRENT_USER, AnsiToWide(std::string(ShellWindowsKey) + "\\0001"));
    // The address differs from C:\Scans\My Pages in letter case, in the direction of its slashes
    // and in the escaped blank, so the window is found only if the comparison allows for all
    // three.
    window.WriteString(u"LocationURL", u"file:///c:/SCANS/My%20Pages");
    // The window starts minimized so that the restoring step before SetForegroundWindow is
    // exercised too; the IsIconic check below depends on it.
    window.WriteDword(u"Minimized", 1);
    EXPECT_EQ(Transfer(kFolder, {Write("C:\\Scans\\My Pages\\a.tif", "a")}), S_OK);
    EXPECT_NE(Log().find("The folder was already open; setting it to foreground."), std::string::npos);
    HWND front = GetForegroundWindow();
    ASSERT_TRUE(front);
    WCHAR title[128]{};
    GetWindowTextW(front, title, 128);
    EXPECT_EQ(WStringView(title), u"file:///c:/SCANS/My%20Pages");
    EXPECT_FALSE(IsIconic(front));
    EXPECT_EQ(Record("ShellWindows"), "");
}

TEST_F(StorageLink, AFailingDocumentCursorFailsTheTransfer) {
    host_->cursorFails = true;
    EXPECT_EQ(Transfer(kFolder, {}), E_UNEXPECTED);
    EXPECT_EQ(Transfer(kCd, {}), E_UNEXPECTED);
    EXPECT_NE(Log().find("\nFalse,0,"), std::string::npos);
    host_->cursorFails = false;
    // The same empty list succeeds once the cursor works, so the failures above came from the
    // cursor and not from having no documents.
    EXPECT_EQ(Transfer(kFolder, {}), S_OK);
}

TEST_F(StorageLink, TheCdDestinationStagesWholeDocumentsForTheQueue) {
    // The switch is written to the folder destination's key, yet it governs the CD too: loading
    // copies the folder's switches into the CD entry. The list has to be rebuilt before the change
    // counts.
    Settings("\\Storage").WriteDword(u"lkStorage_UseMove", 1);
    ULONG first = 0;
    ASSERT_EQ(link_->GetFirstLink(Host(), &first), S_OK);
    const std::string pdf(200000, 'p');
    const std::string staged = Staging() + "\\PDF Documents";
    // Occupies the name scan.pdf in the type folder, so the document of the same name must be
    // staged as "scan (1).pdf".
    Write(staged + "\\scan.pdf", "staged before");
    // The picture lies in the page's companion folder and is not listed as a document; it has to
    // reach the staging area because the HTML page refers to it.
    Write("C:\\In\\page_Dir\\1.png", "png");
    EXPECT_EQ(Transfer(kCd, {Write("C:\\In\\scan.pdf", pdf),
                             Write("C:\\In\\page.HTML", "<img src=\"page_Dir/1.png\">")}),
              S_OK);
    // A document of the same name staged before keeps its place.
    EXPECT_EQ(ReadAll(Native(staged + "\\scan.pdf")), "staged before");
    EXPECT_EQ(ReadAll(Native(staged + "\\scan (1).pdf")), pdf);
    EXPECT_EQ(ReadAll(Native(staged + "\\page_Dir\\1.png")), "png");
    EXPECT_FALSE(fs::exists(Native("C:\\In\\scan.pdf")));
    // The move goes by way of a ".tmp" twin, which must have been renamed by the time the transfer
    // returns.
    EXPECT_FALSE(fs::exists(Native(staged + "\\scan (1).pdf.tmp")));
    std::string log = Log();
    EXPECT_NE(log.find("Transferring to type subfolder (PDF Documents)."), std::string::npos) << log;
    EXPECT_NE(log.find("- Moved files referenced by HTML doc from \"C:\\In\\page_Dir\""), std::string::npos)
        << log;
    EXPECT_NE(log.find("\nTrue,2,"), std::string::npos) << log;

    // Waits for the page, the second document, before the record is read once for the remaining
    // checks.
    EXPECT_TRUE(Awaits("LK4queue", "file: " + staged + "\\page.HTML"));
    std::string queue = Record("LK4queue");
    EXPECT_NE(
        queue.find("started: \"C:\\Program Files (x86)\\Qelvane\\QelvaneFilemind\\LK4queue.exe\" \"C:\\"),
        std::string::npos)
        << queue;
    EXPECT_NE(queue.find("file: " + staged + "\\scan (1).pdf\n"), std::string::npos) << queue;
    EXPECT_EQ(queue.find("error"), std::string::npos) << queue;
}

// A document whose folder refuses to let it go (an immutable folder: even root cannot move out
// of it) is copied instead; the copy is whole and the original stays where it was.
TEST_F(StorageLink, AMoveThatFailsFallsBackToACopyAndLosesNothing) {
    Settings("\\Storage").WriteDword(u"lkStorage_UseMove", 1);
    ULONG first = 0;
    ASSERT_EQ(link_->GetFirstLink(Host(), &first), S_OK);
    const std::string page(150000, 'g');
    const std::string document = Write("C:\\Locked\\scan.tif", page);
    const fs::path folder = Native("C:\\Locked");
    // Setting the flag needs both the rights and a file system that supports it; where either is
    // missing the test is skipped and not failed.
    if (std::system(("chattr +i '" + folder.string() + "' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "this file system cannot make a folder immutable";
    HRESULT hr = Transfer(kCd, {document});
    // The flag is cleared before anything is checked, since an immutable folder would also keep
    // the test's files from being deleted.
    std::system(("chattr -i '" + folder.string() + "'").c_str());
    EXPECT_EQ(hr, S_OK);
    EXPECT_EQ(ReadAll(Native(Staging() + "\\TIF Documents\\scan.tif")), page);
    // The copy succeeds, but the original cannot be deleted from the locked folder. The transfer
    // still counts as a success.
    EXPECT_EQ(ReadAll(Native(document)), page);
    const std::string log = Log();
    EXPECT_NE(log.find("- Unable to move " + document), std::string::npos) << log;
    EXPECT_NE(log.find("- Copied " + document), std::string::npos) << log;
    EXPECT_NE(log.find("\nTrue,1,"), std::string::npos) << log;
}

// A name that fits a folder but whose ".tmp" twin does not (255 bytes at most): the move under
// the twin fails, the copy to the name itself works, and the original is removed once copied.
TEST_F(StorageLink, TheCopyInPlaceOfAFailedMoveRemovesTheOriginal) {
    Settings("\\Storage").WriteDword(u"lkStorage_UseMove", 1);
    ULONG first = 0;
    ASSERT_EQ(link_->GetFirstLink(Host(), &first), S_OK);
    const std::string page(1000, 'p');
    // 251 letters and ".tif" make exactly 255 bytes, the most a name may have; with ".tmp" added
    // it would be 259.
    const std::string name = std::string(251, 'n') + ".tif";
    const std::string document = Write("C:\\In\\" + name, page);
    EXPECT_EQ(Transfer(kCd, {document}), S_OK);
    EXPECT_EQ(ReadAll(Native(Staging() + "\\TIF Documents\\" + name)), page);
    // This folder is not locked, so the original can be removed once the copy is made, unlike in
    // the test above.
    EXPECT_FALSE(fs::exists(Native(document)));
    const std::string log = Log();
    EXPECT_NE(log.find("- Unable to move " + document), std::string::npos) << log;
    EXPECT_NE(log.find("- Copied " + document), std::string::npos) << log;
}

// One round of the capacity test: what is on the disc image, what is added, how the user answers
// and what must come of it. Sizes are in KB, and 700 MB is 716800 KB.
struct CapacityCase {
    ULONGLONG stagedKb;  // already in the staging area
    ULONGLONG documentKb;
    // SwitchOff turns the notice off; any other number, such as the 1 in the table, is stored as
    // SwitchOn.
    DWORD notice;
    std::vector<int> answers;  // of the boxes that should come, in order
    // Counted apart from the answers, so a box that nobody scripted, or one that never came, shows
    // up as a difference.
    size_t boxes;
    HRESULT result;
    ULONG special;
};

TEST_F(StorageLink, TheDiscCapacityQuestions) {
    // The limit for the offer is 95 % of 716800, which is 680960 KB: 680959 and 1 just reach it,
    // 680960 and 1 pass it. In the fourth row 716746 and 50 would fit, but 50 counts as 55 and
    // gives 716801, one too many; OK accepts that and Cancel then declines the wizard. In the
    // fifth, 717000 is too much and Cancel aborts.
    const CapacityCase cases[] = {
        {680959, 1, 1, {}, 0, S_OK, 0},                            // exactly 95 % staged afterwards: no offer
        {680960, 1, 1, {IDOK}, 1, S_OK, SpecialHandlingCdWizard},  // one KB more: the offer
        {680960, 1, 1, {IDCANCEL}, 1, S_OK, 0},
        {716800 - 54, 50, 1, {IDOK, IDCANCEL}, 2, S_OK, 0},  // a small document counts with its 10 %
        {716000, 1000, 1, {IDCANCEL}, 1, E_ABORT, 0},
        {716000, 1000, SwitchOff, {}, 0, S_OK, 0},  // the notice off: no question at all
    };
    for (const CapacityCase& c : cases) {
        // Emptied for each round, so that documents staged by earlier rounds do not add to the
        // measured size.
        fs::remove_all(Native(Staging()));
        fs::create_directories(Native(Staging()));
        Write(Staging() + "\\old.iso", "", c.stagedKb * kKb);
        Settings().WriteDword(u"lkStorage_NotifyReadyToBurn5inch",
                              c.notice == SwitchOff ? SwitchOff : SwitchOn);
        ULONG first = 0;
        // The notice is read when the list is built, so the value just written takes effect only
        // after this call.
        ASSERT_EQ(link_->GetFirstLink(Host(), &first), S_OK);
        // Lives for one round, so that answers and counted boxes do not carry over into the next.
        lk::ui::ScriptedResponder responder;
        for (int answer : c.answers)
            responder.AnswerNextMessageBox(answer);
        const std::string document = Write("C:\\In\\scan.tif", "", c.documentKb * kKb);
        ULONG special = 0;
        EXPECT_EQ(Transfer(kCd, {document}, &special), c.result) << c.stagedKb;
        EXPECT_EQ(responder.messageBoxes().size(), c.boxes) << c.stagedKb;
        EXPECT_EQ(special, c.special) << c.stagedKb;
        EXPECT_EQ(fs::exists(Native(document)), c.result == E_ABORT) << c.stagedKb;
        // Only the refusal to go on without enough space ends in E_ABORT; declining the wizard
        // leaves the transfer a success.
        if (c.result == E_ABORT) {
            EXPECT_NE(Log().find("User cancelled transfer operation.\nFalse,1,"), std::string::npos) << Log();
        }
        if (c.special) {
            EXPECT_NE(Log().find("User started CD writer wizard."), std::string::npos) << Log();
        }
    }
}

}  // namespace
