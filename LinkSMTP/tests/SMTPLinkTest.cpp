// The SMTP link through COM as the link manager drives it, with this test as the host program
// (no agent beside it): its one destination, the ids it hands out, the link key, and the job
// file that a transfer leaves behind when the agent is missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "LinkContract/IPicdockLink.h"
#include "LinkContract/LinkValues.h"
#include "LinkSMTP/HostVersion.h"
#include "LinkSMTP/SMTPIds.h"
#include "LinkSupport/tests/ClassesTexts.h"
#include "LinkSupport/tests/FakeHost.h"
#include "LinkSupport/tests/JobFiles.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Com/Picture.h"
#include "Platform/Files/Module.h"
#include "Platform/Files/Paths.h"
#include "Platform/Files/Temp.h"
#include "Platform/Registry/RegKey.h"
#include "Platform/Testing/FreshRoot.h"
#include "Platform/Testing/SmallDisk.h"
#include "Platform/Ui/Responder.h"

namespace {

namespace fs = std::filesystem;
// The only id the SMTP link accepts; the tests use its neighbours, kId - 1 and kId + 1, as foreign
// ids.
constexpr ULONG kId = LinkIdBaseSMTP;

// Gives each test a root of its own with the servers registered, a FakeHost to play the link
// manager, and a link that has already been asked for its first destination.
class SMTPLink : public lk::testing::FreshRoot {
  protected:
    void SetUp() override {
        FreshRoot::SetUp();
        // Registration runs in a separate program and must come before CoCreateInstance, which
        // finds the library through the registered class.
        for (const char* server : {"libSMTP.so", "libRegistry.so"}) {
            const Run reg = RunProgram("lkhost", {"register", (BinFolder() / server).string()});
            ASSERT_EQ(reg.exitCode, 0) << reg.err;
        }
        CoInitialize(nullptr);
        host_.Attach(lk::com::MakeObject<FakeHost>());
        ASSERT_EQ(
            CoCreateInstance(CLSID_SMTPBase, nullptr, CLSCTX_INPROC_SERVER, IPicdockLink::iid, link_.AsOut()),
            S_OK);
        // The host asks for the destinations before it transfers; that makes the link key.
        ULONG first = 0;
        ASSERT_EQ(link_->GetFirstLink(Host(), &first), S_OK);
    }
    // Link and host are released while COM is still initialised, since interface pointers must not
    // outlive CoUninitialize. The root goes last, after everything that used it.
    void TearDown() override {
        link_.Reset();
        host_.Reset();
        CoUninitialize();
        FreshRoot::TearDown();
    }
    // Returns a borrowed pointer without adding a reference; it is good for as long as host_ holds
    // the object.
    IUnknown* Host() { return static_cast<ILinkTransferSource*>(host_.Get()); }

    ComPtr<FakeHost> host_;
    ComPtr<IPicdockLink> link_;
};

// Walks the whole enumeration, which ends after one id, and then puts the questions a host asks
// about a destination, with the valid id and with a foreign one.
TEST_F(SMTPLink, OffersOneDestinationAndCreatesItsKey) {
    ULONG first = 0;
    ASSERT_EQ(link_->GetFirstLink(Host(), &first), S_OK);
    EXPECT_EQ(first, kId);
    lk::RegKey key;
    // The link creates this key itself when it is asked for the first destination; the test only
    // looks for it.
    EXPECT_EQ(key.Open(HKEY_CURRENT_USER, u"Software\\Test\\LinkManager\\SMTP Link"), ERROR_SUCCESS);

    ULONG next = 0;
    // The only destination is also the last, so asking for the next one gives E_INVALIDARG, while
    // an id below the range gives E_FAIL. The highest id must not wrap round to 0 when one is
    // added and then pass as a valid successor.
    EXPECT_EQ(link_->GetNextLink(kId, &next), E_INVALIDARG);
    EXPECT_EQ(link_->GetNextLink(kId - 1, &next), E_FAIL);
    EXPECT_EQ(link_->GetNextLink(0xFFFFFFFF, &next), E_INVALIDARG);

    BSTR name = nullptr;
    ASSERT_EQ(link_->GetLinkName(kId, &name), S_OK);
    EXPECT_EQ(WString(name), u"SMTP");
    SysFreeString(name);
    BSTR extensions = nullptr;
    ASSERT_EQ(link_->get_NativeExtensions(kId, &extensions), S_OK);
    EXPECT_EQ(WString(extensions), u"BMP,TIF,JPG,PDF,SPDF,IPDF,TXT,RTF,DOC,DOCX,CSV,XLS,PNG,GIF");
    SysFreeString(extensions);

    using Getter = HRESULT (IPicdockLink::*)(ULONG, LONG*);
    // Pointers to member functions let one loop put all eight getters through the same three
    // calls: the valid id, a foreign id and a null result pointer.
    const std::pair<Getter, LONG> flags[] = {
        {&IPicdockLink::get_Image_TIFF_G4, 1}, {&IPicdockLink::get_Image_JPEG, 1},
        {&IPicdockLink::get_Image_GIF, 1},     {&IPicdockLink::get_Text_HTML, 0},
        {&IPicdockLink::get_Text_ASCII, 1},    {&IPicdockLink::get_Text_RTL, 0},
        {&IPicdockLink::get_AcceptAll, 0},     {&IPicdockLink::get_AcceptStack, 1}};
    for (const auto& [getter, expected] : flags) {
        // Minus one is neither of the possible answers, so a getter that returns S_OK without
        // writing its result is noticed.
        LONG value = -1;
        EXPECT_EQ((link_.Get()->*getter)(kId, &value), S_OK);
        EXPECT_EQ(value, expected);
        EXPECT_EQ((link_.Get()->*getter)(kId + 1, &value), E_INVALIDARG);
        EXPECT_EQ((link_.Get()->*getter)(kId, nullptr), E_POINTER);
    }
    EXPECT_EQ(link_->GetLinkName(kId + 1, &name), E_INVALIDARG);

    ComPtr<IPicture> picture;
    // ReleaseAndGetAddressOf drops the picture already held before the pointer is filled again, so
    // the second call below does not leak the first picture.
    EXPECT_EQ(link_->GetLinkPresentation(kId, picture.ReleaseAndGetAddressOf()), S_OK);
    EXPECT_TRUE(picture);
    EXPECT_EQ(link_->GetLinkPresentation(kId + 1, picture.ReleaseAndGetAddressOf()), E_INVALIDARG);
}

// These answers do not depend on a destination, except that StartTransfer needs a host.
TEST_F(SMTPLink, AnswersItsConstants) {
    ULONG value = 0;
    EXPECT_EQ(link_->GetLinkType(&value), S_OK);
    EXPECT_EQ(value, 0x1000F004u);
    EXPECT_EQ(link_->GetVersion(&value), S_OK);
    EXPECT_EQ(value, 0x10000u);
    GUID guid{};
    EXPECT_EQ(link_->GetPropertiesGUID(&guid), S_OK);
    EXPECT_EQ(guid, CLSID_SMTPProperty);
    EXPECT_EQ(link_->GetConfigurationGUID(&guid), S_OK);
    EXPECT_EQ(guid, CLSID_SMTPConfiguration);
    EXPECT_EQ(link_->ShowContextMenu(1, Host(), 0, &value), E_NOTIMPL);
    // Neither the link's own name, another name nor an empty one changes the answer: preferences
    // are not supported at all.
    for (const char16_t* text : {u"SMTP", u"my smtp server", u""}) {
        BSTR link = SysAllocString(text);
        _LKPREFCONFIG prefs{};
        EXPECT_EQ(link_->GetLinkPreferences(link, &prefs), E_NOTIMPL);
        SysFreeString(link);
    }
    // The link passes the start on to the host, whose counter goes from 0 to 1; with no host there
    // is nobody to tell and the call fails.
    EXPECT_EQ(link_->StartTransfer(Host()), S_OK);
    EXPECT_EQ(host_->transfersStarted, 1);
    EXPECT_EQ(link_->StartTransfer(nullptr), E_FAIL);
}

TEST_F(SMTPLink, WithoutAHostNoDestinationIsOffered) {
    ULONG first = 0;
    EXPECT_EQ(link_->GetFirstLink(nullptr, &first), E_FAIL);
    // An object that is no link manager.
    ComPtr<IUnknown> other;
    // Another SMTP link serves as the wrong host: it is a working COM object, so the failure comes
    // from the interface it lacks and not from a null pointer.
    ASSERT_EQ(CoCreateInstance(CLSID_SMTPBase, nullptr, CLSCTX_INPROC_SERVER, IUnknown::iid, other.AsOut()),
              S_OK);
    EXPECT_EQ(link_->GetFirstLink(other.Get(), &first), E_FAIL);
    // A missing result pointer is reported as E_POINTER even though the host is a good one.
    EXPECT_EQ(link_->GetFirstLink(Host(), nullptr), E_POINTER);
}

// Pins the format of the job file: the settings key on the first line, then one document path on
// each line, with a line feed after every line including the last.
TEST_F(SMTPLink, AJobFileNamesTheSettingsKeyAndTheDocumentsEachOnALine) {
    struct Case {
        LONG kind;
        std::optional<std::string> destination;  // none: the host names no job
        std::string firstLine;
    };
    const std::string profile = "Software\\Qelvane\\Larkspan 4.0\\LinkProfiles\\";
    // Only kind 1 yields a settings key: kind 0 leaves the first line empty although the host
    // names "Office". No name at all leaves it empty too, but an empty name gives the bare profile
    // path with its closing backslash. Slashes, spaces, colons and dots are copied as they are.
    for (const Case& c :
         {Case{1, "Office", profile + "Office"}, Case{0, "Office", ""}, Case{1, {}, ""}, Case{1, "", profile},
          Case{1, "fi-7160/7260", profile + "fi-7160/7260"}, Case{1, "R&D: 2026", profile + "R&D: 2026"},
          Case{1, "..\\Scans!", profile + "..\\Scans!"}}) {
        // A new responder in each round starts with no boxes recorded, so the count of one below
        // belongs to this transfer.
        lk::ui::ScriptedResponder responder;
        host_->kind = c.kind;
        host_->destination = c.destination;
        host_->documents = {"C:\\Scans\\page 1.pdf", "C:\\Scans\\page2.tif"};
        ULONG special = 7;
        // No agent beside this test's program: the job file stays, and the box says so.
        EXPECT_EQ(link_->ExecuteTransfer(kId, Host(), 0, &special), E_FAIL);
        // The transfer leaves the caller's value alone on this path, so the 7 set above is still
        // there.
        EXPECT_EQ(special, 7u);
        ASSERT_EQ(responder.messageBoxes().size(), 1u);
        EXPECT_EQ(responder.messageBoxes()[0].text, u"Helper Agent for SMTP Not Found on system");
        EXPECT_EQ(responder.messageBoxes()[0].caption, u"Larkspan 4.0 Link Failure");
        // The files must also be taken away here, or the next round would find two where it
        // expects one.
        const std::vector<std::string> jobs = lk::testing::TakeJobFiles();
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(jobs[0], c.firstLine + "\nC:\\Scans\\page 1.pdf\nC:\\Scans\\page2.tif\n");
    }
}

// A job file that cannot be written whole is not left behind, and the transfer fails.
TEST_F(SMTPLink, AJobFileThatRunsOutOfSpaceIsNotLeft) {
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    std::filesystem::path temp;
    // The temp folder arrives as a Windows path; std::filesystem and the small disk need the
    // native one.
    ASSERT_EQ(lk::NativePath(folder, temp), ERROR_SUCCESS);
    lk::testing::SmallDisk disk(temp, 64 * 1024);
    LK_REQUIRE_SMALL_DISK(disk);
    host_->destination = "Office";
    host_->documents.assign(1000, "C:\\Scans\\" + std::string(200, 'p') + ".tif");
    lk::ui::ScriptedResponder responder;
    EXPECT_EQ(link_->ExecuteTransfer(kId, Host(), 0, nullptr), E_FAIL);
    ASSERT_EQ(responder.messageBoxes().size(), 1u);
    // The box speaks of the job file and not of the missing agent: the transfer stops before it
    // looks for the agent.
    EXPECT_EQ(responder.messageBoxes()[0].text, u"Can't create job file");
    EXPECT_TRUE(std::filesystem::is_empty(temp));
}

// Covers the transfers that must leave no job file, and the order in which the link checks the id,
// the host's answer and the destination's name.
TEST_F(SMTPLink, ATransferWritesNothingWithoutDocumentsOrForAForeignDestination) {
    host_->destination = "Office";
    // No documents: the host's answer, nothing written, nothing asked.
    {
        lk::ui::ScriptedResponder responder;
        EXPECT_EQ(link_->ExecuteTransfer(kId, Host(), 0, nullptr), S_OK);
        host_->documents = {"C:\\a.pdf"};
        // From here the host reports an error for its documents; the link returns that very code
        // and shows no box of its own.
        host_->cursorResult = E_UNEXPECTED;
        EXPECT_EQ(link_->ExecuteTransfer(kId, Host(), 0, nullptr), E_UNEXPECTED);
        EXPECT_TRUE(responder.messageBoxes().empty());
    }
    // The host's own result comes first, whatever the job names.
    host_->destination = "two\nlines";
    {
        lk::ui::ScriptedResponder responder;
        EXPECT_EQ(link_->ExecuteTransfer(kId, Host(), 0, nullptr), E_UNEXPECTED);
        EXPECT_TRUE(responder.messageBoxes().empty());
    }
    host_->cursorResult = S_OK;
    // The job file is read by lines, and a line break in the name would push the documents down by
    // one. The tab and the delete character show that other control characters are refused as
    // well, each with one box.
    for (const char* name : {"two\nlines", "carriage\rreturn", "tab\there", "\x7f"}) {
        lk::ui::ScriptedResponder responder;
        host_->destination = name;
        EXPECT_EQ(link_->ExecuteTransfer(kId, Host(), 0, nullptr), E_FAIL) << name;
        EXPECT_EQ(responder.messageBoxes().size(), 1u);
    }
    // Looks back over all the transfers above, both the silent ones and those that showed a box.
    EXPECT_TRUE(lk::testing::TakeJobFiles().empty());
    EXPECT_EQ(link_->ExecuteTransfer(kId + 1, Host(), 0, nullptr), E_INVALIDARG);
    EXPECT_EQ(link_->ExecuteTransfer(kId, nullptr, 0, nullptr), E_FAIL);
}

TEST_F(SMTPLink, RegistrationWritesTheClassesAndUnregistrationKeepsTheAppIdRoot) {
    // Each row holds a key, a value name and the expected text. The same table serves twice: the
    // texts after registration, and the absence of the keys after unregistration.
    const lk::testing::ClassesText values[] = {
        {u"QelLK4.SMTPWizard\\CurVer", u"", u"QelLK4.SMTPWizard.1"},
        {u"QelLK4.SMTPProperties\\CLSID", u"", u"{DA77304A-DC87-472C-AAC9-D8D09A070FCB}"},
        {u"QelLK4.SMTPConfiguration\\CurVer", u"", u"QelLK4.SMTPConfiguration.1"},
        {u"CLSID\\{DFE8BA6C-574D-492D-A780-12CEFAD96505}", u"AppID",
         u"{4C555D39-958F-4D33-BB99-013FC31B997B}"},
        {u"CLSID\\{89C59084-5B3B-4CDF-84EE-448D1FE3C492}", u"", u"SMTPConfiguration Class"},
        {u"AppID\\SMTP.DLL", u"AppID", u"{4C555D39-958F-4D33-BB99-013FC31B997B}"},
        {u"AppID\\{4C555D39-958F-4D33-BB99-013FC31B997B}", u"", u"SMTP"},
    };
    lk::testing::ExpectClassesTexts(values);
    lk::RegKey programmable;
    // Only the existence of this key matters, so it is opened here and not listed in the table.
    EXPECT_EQ(
        programmable.Open(HKEY_CLASSES_ROOT, u"CLSID\\{DFE8BA6C-574D-492D-A780-12CEFAD96505}\\Programmable"),
        ERROR_SUCCESS);
    // COM can unload the library only when no object of it is left, so the link is released before
    // the libraries are freed and the other program unregisters the classes.
    link_.Reset();
    CoFreeUnusedLibraries();
    const Run unreg = RunProgram("lkhost", {"unregister", (BinFolder() / "libSMTP.so").string()});
    ASSERT_EQ(unreg.exitCode, 0) << unreg.err;
    for (const auto& v : values) {
        lk::RegKey key;
        EXPECT_NE(key.Open(HKEY_CLASSES_ROOT, v.key), ERROR_SUCCESS) << WideToUtf8(v.key);
    }
    lk::RegKey appIds;
    // The AppID key is shared by all registered programs, so unregistering removes the link's
    // entries below it but not the key itself.
    EXPECT_EQ(appIds.Open(HKEY_CLASSES_ROOT, u"AppID"), ERROR_SUCCESS);
}

TEST(LinkManagerVersion, TheWholeVersionIsCompared) {
    struct Case {
        WORD a, b, c, d;
        bool tooOld;
    };
    for (const Case& v : {Case{4, 6, 7, 0, true}, Case{4, 6, 7, 1, false}, Case{4, 6, 3823, 7044, false},
                          Case{5, 0, 0, 0, false}, Case{4, 5, 9, 0, true}, Case{0, 0, 0, 0, true},
                          Case{4, 6, 6, 65535, true}}) {
        VS_FIXEDFILEINFO info{};
        // Two parts share one DWORD with the first in the high word, so 4.6 becomes 0x00040006.
        // The cast comes before the shift so that the shift is done on an unsigned 32-bit value.
        info.dwFileVersionMS = static_cast<DWORD>(v.a) << 16 | v.b;
        info.dwFileVersionLS = static_cast<DWORD>(v.c) << 16 | v.d;
        EXPECT_EQ(IsLinkManagerTooOld(info), v.tooOld) << FileVersionText(info);
    }
}

// Program paths are Windows paths through the drive map: the test has a root of its own for it.
using LinkManagerVersionFile = lk::testing::FreshRoot;

TEST_F(LinkManagerVersionFile, ReadsTheRecordOfAProgramFile) {
    char self[MAX_PATH];
    // The path comes back with backslashes, which is why the folder is cut off at the last one.
    ASSERT_GT(GetModuleFileNameA(nullptr, self, MAX_PATH), 0u);
    EXPECT_FALSE(ReadFixedFileInfo(self));  // this test carries none
    const std::string folder = std::string(self).substr(0, std::string(self).rfind('\\'));
    const auto old = ReadFixedFileInfo(folder + "\\smtp_old_host");
    ASSERT_TRUE(old);
    EXPECT_EQ(FileVersionText(*old), "4.6.7.0");
    // A missing file gives the same empty result as a file without a record, so a caller cannot
    // tell the two apart.
    EXPECT_FALSE(ReadFixedFileInfo(folder + "\\no such file"));
}

}  // namespace
