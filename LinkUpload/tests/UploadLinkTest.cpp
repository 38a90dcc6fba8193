// The upload link through COM as the link manager drives it, with this test as the host program
// (no agent beside it): its one destination, the ids it hands out, the link key, the job file
// that a transfer leaves behind when the agent is missing, and its registration.
#include <gtest/gtest.h>

#include "LinkContract/IPicdockLink.h"
#include "LinkContract/LinkValues.h"
#include "LinkSupport/tests/ClassesTexts.h"
#include "LinkSupport/tests/FakeHost.h"
#include "LinkSupport/tests/JobFiles.h"
#include "LinkUpload/UploadIds.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Com/Picture.h"
#include "Platform/Registry/RegKey.h"
#include "Platform/Testing/FreshRoot.h"
#include "Platform/Ui/Responder.h"

namespace {

constexpr ULONG kId = LinkIdBaseUpload;

class UploadLink : public lk::testing::FreshRoot {
  protected:
    void SetUp() override {
        FreshRoot::SetUp();
        for (const char* server : {"libUploadLink.so", "libRegistry.so"}) {
            const Run reg = RunProgram("lkhost", {"register", (BinFolder() / server).string()});
            ASSERT_EQ(reg.exitCode, 0) << reg.err;
        }
        CoInitialize(nullptr);
        host_.Attach(lk::com::MakeObject<FakeHost>());
        ASSERT_EQ(CoCreateInstance(CLSID_UploadLinkBase, nullptr, CLSCTX_INPROC_SERVER, IPicdockLink::iid,
                                   link_.AsOut()),
                  S_OK);
    }
    void TearDown() override {
        link_.Reset();
        host_.Reset();
        CoUninitialize();
        FreshRoot::TearDown();
    }
    IUnknown* Host() { return static_cast<ILinkTransferSource*>(host_.Get()); }
    void OfferDestinations() {
        ULONG first = 0;
        ASSERT_EQ(link_->GetFirstLink(Host(), &first), S_OK);
    }

    ComPtr<FakeHost> host_;
    ComPtr<IPicdockLink> link_;
};

TEST_F(UploadLink, OffersOneDestinationAndCreatesItsEmptyKey) {
    for (int round = 0; round < 2; ++round) {
        ULONG first = 0;
        ASSERT_EQ(link_->GetFirstLink(Host(), &first), S_OK);
        EXPECT_EQ(first, kId);
        ULONG next = 0;
        EXPECT_EQ(link_->GetNextLink(kId, &next), E_INVALIDARG);
    }
    lk::RegKey key;
    ASSERT_EQ(key.Open(HKEY_CURRENT_USER, u"Software\\Test\\LinkManager\\LK4 Upload Link"), ERROR_SUCCESS);
    DWORD values = 7;
    EXPECT_EQ(RegQueryInfoKeyA(key.Handle(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values,
                               nullptr, nullptr, nullptr, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(values, 0u);

    BSTR name = nullptr;
    ASSERT_EQ(link_->GetLinkName(kId, &name), S_OK);
    EXPECT_EQ(WString(name), u"FTP Transfer");
    SysFreeString(name);
    EXPECT_EQ(link_->GetLinkName(kId + 1, &name), E_INVALIDARG);
    BSTR extensions = nullptr;
    ASSERT_EQ(link_->get_NativeExtensions(kId, &extensions), S_OK);
    EXPECT_EQ(WString(extensions), u"BMP,TIF,GIF,PNG,JPG,TXT,DOC,DOCX,CSV,PDF,SPDF,IPDF,XLS,RTF");
    SysFreeString(extensions);

    using Getter = HRESULT (IPicdockLink::*)(ULONG, LONG*);
    const std::pair<Getter, LONG> flags[] = {
        {&IPicdockLink::get_Image_TIFF_G4, 1}, {&IPicdockLink::get_Image_JPEG, 1},
        {&IPicdockLink::get_Image_GIF, 1},     {&IPicdockLink::get_Text_HTML, 0},
        {&IPicdockLink::get_Text_ASCII, 1},    {&IPicdockLink::get_Text_RTL, 0}};
    for (const auto& [getter, expected] : flags) {
        LONG value = -1;
        EXPECT_EQ((link_.Get()->*getter)(kId, &value), S_OK);
        EXPECT_EQ(value, expected);
        EXPECT_EQ((link_.Get()->*getter)(kId + 1, &value), E_INVALIDARG);
    }
    ComPtr<IPicture> picture;
    EXPECT_EQ(link_->GetLinkPresentation(kId, picture.ReleaseAndGetAddressOf()), S_OK);
    EXPECT_TRUE(picture);
}

TEST_F(UploadLink, AnswersItsConstantsAndRefusesNoHost) {
    ULONG value = 0;
    EXPECT_EQ(link_->GetLinkType(&value), S_OK);
    EXPECT_EQ(value, 0x1000F009u);
    GUID guid{};
    EXPECT_EQ(link_->GetPropertiesGUID(&guid), S_OK);
    EXPECT_EQ(guid, CLSID_UploadLinkProperty);
    EXPECT_EQ(link_->GetConfigurationGUID(&guid), S_OK);
    EXPECT_EQ(guid, CLSID_UploadLinkConfiguration);
    EXPECT_EQ(link_->GetFirstLink(Host(), nullptr), E_POINTER);
    EXPECT_EQ(link_->GetFirstLink(nullptr, &value), E_FAIL);
}

TEST_F(UploadLink, AJobFileNamesTheSettingsKeyTheCountAndTheDocuments) {
    OfferDestinations();
    struct Case {
        LONG kind;
        std::optional<std::string> destination;  // none: the host names no job
        std::string firstLine;
    };
    const std::string profile = "Software\\Qelvane\\Larkspan 4.0\\LinkProfiles\\";
    for (const Case& c :
         {Case{1, "Office", profile + "Office"}, Case{0, "Office", ""}, Case{1, {}, ""}, Case{1, "", profile},
          Case{1, "fi-7160/7260", profile + "fi-7160/7260"}, Case{1, "R&D: 2026", profile + "R&D: 2026"},
          Case{1, "..\\Scans!", profile + "..\\Scans!"}}) {
        lk::ui::ScriptedResponder responder;
        host_->kind = c.kind;
        host_->destination = c.destination;
        host_->documents = {"C:\\Scans\\page 1.pdf", "C:\\Scans\\page2.tif"};
        // No agent beside this test's program: the job file stays, and the box says so.
        EXPECT_EQ(link_->ExecuteTransfer(kId, Host(), 0, nullptr), E_FAIL);
        ASSERT_EQ(responder.messageBoxes().size(), 1u);
        EXPECT_EQ(responder.messageBoxes()[0].text, u"Helper Agent for Upload Link Not Found on System");
        EXPECT_EQ(responder.messageBoxes()[0].caption, u"Larkspan 4 Link Failure");
        const std::vector<std::string> jobs = lk::testing::TakeJobFiles();
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(jobs[0], c.firstLine + "\n2\nC:\\Scans\\page 1.pdf\nC:\\Scans\\page2.tif\n");
    }
}

TEST_F(UploadLink, ATransferWritesNothingWithoutDocumentsForAForeignDestinationOrABadId) {
    OfferDestinations();
    host_->destination = "Office";
    {
        lk::ui::ScriptedResponder responder;
        EXPECT_EQ(link_->ExecuteTransfer(kId, Host(), 0, nullptr), S_OK);
        host_->documents = {"C:\\a.pdf"};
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
    for (const char* name : {"two\nlines", "carriage\rreturn", "tab\there", "\x7f"}) {
        lk::ui::ScriptedResponder responder;
        host_->destination = name;
        EXPECT_EQ(link_->ExecuteTransfer(kId, Host(), 0, nullptr), E_FAIL) << name;
        EXPECT_EQ(responder.messageBoxes().size(), 1u);
    }
    host_->destination = "Office";
    EXPECT_EQ(link_->ExecuteTransfer(kId + 1, Host(), 0, nullptr), E_INVALIDARG);
    EXPECT_TRUE(lk::testing::TakeJobFiles().empty());
}

TEST_F(UploadLink, RegistrationWritesTheClassAndTheAppId) {
    const lk::testing::ClassesText values[] = {
        {u"QelLK4.UploadLinkWizard\\CurVer", u"", u"QelLK4.UploadLinkWizard.1"},
        {u"CLSID\\{57CC9CAC-13B8-4776-A1A2-F2FF75FCBDD6}", u"AppID",
         u"{E156AB8E-6DD5-42BA-812E-C014ABFD3CB0}"},
        {u"CLSID\\{57CC9CAC-13B8-4776-A1A2-F2FF75FCBDD6}\\InprocServer32", u"ThreadingModel", u"Apartment"},
        {u"AppID\\UploadLink.DLL", u"AppID", u"{E156AB8E-6DD5-42BA-812E-C014ABFD3CB0}"},
    };
    lk::testing::ExpectClassesTexts(values);
}

}  // namespace
