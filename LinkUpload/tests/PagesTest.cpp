// The upload pages as a person uses them, driven in a property frame: the configuration page's
// defaults, the protocol choice with its port, the refused host and port texts, what Apply
// writes (and that a failed Apply says so), and the link's properties page.
#include <gtest/gtest.h>

#include <cstring>

#include "ConfigStore/ILarkspanConfig.h"
#include "LinkSupport/PasswordScrambling.h"
#include "LinkSupport/tests/FakeHost.h"
#include "LinkUpload/UploadIds.h"
#include "Platform/Base/Guid.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/ClassTable.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Registry/RegKey.h"
#include "Platform/Testing/FreshRoot.h"
#include "Platform/Ui/Driver.h"
#include "Platform/Ui/PropertyPage.h"
#include "Platform/Ui/Responder.h"
#include "Platform/Ui/Window.h"

namespace {

namespace drive = lk::ui::driver;
constexpr int kPassive = 201, kHost = 202, kUser = 204, kPassword = 205, kFolder = 206, kPort = 210,
              kFtp = 211, kFtps = 212, kSftp = 213, kViewLog = 210;

constexpr CLSID kEngine = MakeGuid("{6F1C2A3B-8D4E-4F50-9A6B-7C8D9E0F1A2B}");

// The link engine that a new destination's signature names.
class TestEngine : public lk::com::ComObject<TestEngine, ILinkSettingsHost> {
  public:
    HRESULT RebuildLinkCache() override { return S_OK; }
    HRESULT GetSettingsPath(BSTR* path) override {
        *path = SysAllocString(u"Software\\Test\\LinkManager");
        return S_OK;
    }
};

class UploadPages : public lk::testing::FreshRoot {
  protected:
    void SetUp() override {
        FreshRoot::SetUp();
        for (const char* server : {"libUploadLink.so", "libRegistry.so", "libScannerDriver.so"}) {
            const Run reg = RunProgram("lkhost", {"register", (BinFolder() / server).string()});
            ASSERT_EQ(reg.exitCode, 0) << reg.err;
        }
        CoInitialize(nullptr);
        lk::com::AddBuiltInClass(kEngine, [](REFIID riid, void** object) {
            static const lk::com::ClassEntry engine[] = {lk::com::Class<TestEngine>(kEngine)};
            return lk::com::module_local::GetClassObject(engine, kEngine, riid, object);
        });
        frame_ = CreateWindowExW(0, WC_STATIC, u"frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 400,
                                 HWND(), HMENU(), nullptr, nullptr);
        tabs_ = CreateWindowExW(0, WC_STATIC, u"", WS_CHILD | WS_VISIBLE, 0, 0, 400, 400, frame_, HMENU(),
                                nullptr, nullptr);
        ASSERT_EQ(CoCreateInstance(CLSID_LarkspanConfig, nullptr, CLSCTX_INPROC_SERVER, ILarkspanConfig::iid,
                                   store_.AsOut()),
                  S_OK);
        CHAR scanner[] = "Flatbed";
        ASSERT_EQ(store_->SetActiveHardware(MakeGuid("{5C0A3B2E-7D41-4E8A-9B6F-2A1C3D4E5F60}"), scanner),
                  S_OK);
        ASSERT_TRUE(SUCCEEDED(store_->SetActiveConfig(-1)));
        ASSERT_EQ(store_->GetActiveConfig(&active_), S_OK);
        active_->HasLinkConfig = 0;
        const std::string signature = GuidToString(kEngine) + "FTP";
        std::memcpy(active_->LinkSignature, signature.c_str(), signature.size() + 1);
    }
    void TearDown() override {
        if (page_)
            page_->Deactivate();
        page_.Reset();
        store_.Reset();
        DestroyWindow(frame_);
        CoUninitialize();
        FreshRoot::TearDown();
    }
    HWND Open(REFCLSID clsid, IUnknown* object, HRESULT expected = S_OK) {
        EXPECT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IPropertyPage::iid, page_.AsOut()),
                  S_OK);
        EXPECT_EQ(page_->SetObjects(object ? 1 : 0, &object), S_OK);
        RECT rect{0, 0, 300, 300};
        EXPECT_EQ(page_->Activate(tabs_, &rect, FALSE), expected);
        page_->Show(SW_SHOW);
        return GetWindow(tabs_, GW_CHILD);
    }
    // A destination key the page reads, named "*STORED*".
    lk::RegKey StoredDestination() {
        const std::string name = "*STORED*";
        std::memcpy(active_->LinkConfig, name.c_str(), name.size() + 1);
        active_->HasLinkConfig = 1;
        return Destination(true);
    }
    lk::RegKey Destination(bool create = false) {
        BSTR profile = nullptr;
        EXPECT_EQ(store_->GetLinkCustomProfile(&profile), S_OK);
        const WString path = WString(profile) + u"\\" + AnsiToWide(active_->LinkConfig);
        SysFreeString(profile);
        lk::RegKey key;
        EXPECT_EQ(create ? key.Create(HKEY_CURRENT_USER, path) : key.Open(HKEY_CURRENT_USER, path),
                  ERROR_SUCCESS);
        return key;
    }
    static std::string Text(const lk::RegKey& key, const char16_t* name) {
        WString text;
        key.ReadString(name, text);
        return WideToAnsi(text);
    }
    static DWORD Number(const lk::RegKey& key, const char16_t* name) {
        DWORD number = 7;
        EXPECT_EQ(key.ReadDword(name, number), ERROR_SUCCESS) << WideToAnsi(name);
        return number;
    }

    HWND frame_, tabs_;
    ComPtr<ILarkspanConfig> store_;
    _LKCONFIG* active_ = nullptr;
    ComPtr<IPropertyPage> page_;
};

TEST_F(UploadPages, ANewDestinationShowsTheDefaultsAndApplyWritesAllSevenValues) {
    HWND page = Open(CLSID_UploadLinkConfiguration, store_.Get());
    ASSERT_TRUE(page);
    EXPECT_TRUE(drive::IsChecked(page, kFtp));
    EXPECT_EQ(drive::ReadText(page, kPort), "21");
    EXPECT_FALSE(drive::IsChecked(page, kPassive));
    EXPECT_TRUE(drive::IsEnabled(page, kPassive));
    EXPECT_EQ(drive::ReadText(page, kPassword), "");
    EXPECT_EQ(page_->IsPageDirty(), S_FALSE);

    drive::Replace(page, kHost, "ftp.example.org");
    drive::Replace(page, kUser, "scanner");
    drive::Replace(page, kFolder, "/in/scans");
    drive::Replace(page, kPassword, "pass word");
    ASSERT_EQ(page_->Apply(), S_OK);
    EXPECT_EQ(page_->IsPageDirty(), S_FALSE);
    EXPECT_EQ(active_->HasLinkConfig, 1);
    EXPECT_TRUE(active_->flags & LKCNFGFLAG_SAVE);

    const lk::RegKey key = Destination();
    std::vector<lk::RegValue> values;
    key.Values(values);
    EXPECT_EQ(values.size(), 7u);
    EXPECT_EQ(Number(key, u"ftpProtocol"), 1u);
    EXPECT_EQ(Number(key, u"ftpPassive"), 0u);
    EXPECT_EQ(Text(key, u"ftpHost"), "ftp.example.org");
    EXPECT_EQ(Text(key, u"ftpPort"), "21");
    EXPECT_EQ(Text(key, u"ftpUser"), "scanner");
    EXPECT_EQ(Text(key, u"ftpFolder"), "/in/scans");
    EXPECT_EQ(Text(key, u"ftpPassword"), ScramblePassword("pass word"));
}

TEST_F(UploadPages, TheProtocolSetsThePortAndPassiveModeAndBadTextsAreRefused) {
    HWND page = Open(CLSID_UploadLinkConfiguration, store_.Get());
    struct Choice {
        int button;
        const char* port;
        bool passive;
    };
    for (const Choice& c :
         {Choice{kSftp, "22", false}, {kFtps, "21", true}, {kSftp, "22", false}, {kFtp, "21", true}}) {
        ASSERT_TRUE(drive::Click(page, c.button));
        EXPECT_EQ(drive::ReadText(page, kPort), c.port) << c.button;
        EXPECT_EQ(drive::IsEnabled(page, kPassive), c.passive) << c.button;
    }
    EXPECT_EQ(page_->IsPageDirty(), S_OK);

    struct Case {
        int id;
        const char* typed;
        const char* shown;
        const char* balloon;
    };
    for (const Case& c :
         {Case{kPort, "70000", "65535", "Port must be a value between 0-65535"},
          {kHost, "ftp_host", "ftphost",
           "Hostname cannot contain special characters.\r\nUse [a-z][A-Z][0-9] and [.-] only."}}) {
        const int before = drive::Balloon(page, c.id).count;
        drive::Replace(page, c.id, c.typed);
        EXPECT_EQ(drive::ReadText(page, c.id), c.shown) << c.typed;
        const lk::ui::BalloonTip tip = drive::Balloon(page, c.id);
        EXPECT_GT(tip.count, before) << c.typed;
        EXPECT_EQ(WideToAnsi(tip.text), c.balloon);
        EXPECT_EQ(WideToAnsi(tip.title), "Error");
    }
    drive::Replace(page, kHost, "ftp.example.org");
    ASSERT_TRUE(drive::Click(page, kPassive));
    ASSERT_EQ(page_->Apply(), S_OK);
    const lk::RegKey key = Destination();
    EXPECT_EQ(Number(key, u"ftpProtocol"), 1u);
    EXPECT_EQ(Number(key, u"ftpPassive"), 1u);
    EXPECT_EQ(Text(key, u"ftpHost"), "ftp.example.org");
}

TEST_F(UploadPages, StoredValuesComeBack) {
    {
        lk::RegKey key = StoredDestination();
        key.WriteDword(u"ftpProtocol", 3);
        key.WriteDword(u"ftpPassive", 1);
        key.WriteString(u"ftpHost", u"files.example.org");
        key.WriteString(u"ftpPort", u"990");
        key.WriteString(u"ftpPassword", AnsiToWide(ScramblePassword("secret")));
    }
    HWND page = Open(CLSID_UploadLinkConfiguration, store_.Get());
    EXPECT_TRUE(drive::IsChecked(page, kFtps));
    EXPECT_FALSE(drive::IsChecked(page, kFtp));
    EXPECT_TRUE(drive::IsChecked(page, kPassive));
    EXPECT_EQ(drive::ReadText(page, kHost), "files.example.org");
    EXPECT_EQ(drive::ReadText(page, kPort), "990");
    EXPECT_EQ(drive::ReadText(page, kPassword), "secret");
    EXPECT_EQ(page_->IsPageDirty(), S_FALSE);
}

TEST_F(UploadPages, WithoutAStoreNothingIsReadFromTheRootAndApplyFails) {
    lk::RegKey root;
    ASSERT_EQ(root.Open(HKEY_CURRENT_USER, u"", KEY_ALL_ACCESS), ERROR_SUCCESS);
    root.WriteString(u"ftpHost", u"root.example.org");
    ComPtr<FakeHost> host;
    host.Attach(lk::com::MakeObject<FakeHost>());
    // The page opens on its defaults; it names no link engine to say where it belongs.
    HWND page =
        Open(CLSID_UploadLinkConfiguration, static_cast<ILinkTransferSource*>(host.Get()), E_UNEXPECTED);
    EXPECT_EQ(drive::ReadText(page, kHost), "");
    EXPECT_EQ(drive::ReadText(page, kPort), "21");
    drive::Replace(page, kHost, "ftp.example.org");
    EXPECT_EQ(page_->Apply(), E_FAIL);
    EXPECT_EQ(page_->IsPageDirty(), S_OK);
}

TEST_F(UploadPages, ThePropertiesPageSaysWhenTheViewerIsMissing) {
    ComPtr<FakeHost> host;
    host.Attach(lk::com::MakeObject<FakeHost>());
    HWND page = Open(CLSID_UploadLinkProperty, static_cast<ILinkTransferSource*>(host.Get()));
    lk::ui::ScriptedResponder responder;
    ASSERT_TRUE(drive::Click(page, kViewLog));
    ASSERT_EQ(responder.messageBoxes().size(), 1u);
    EXPECT_EQ(responder.messageBoxes()[0].text,
              u"Larkspan 4 Log Viewer for the Upload Link Not Found on System");
    EXPECT_EQ(responder.messageBoxes()[0].caption, u"Larkspan 4 Link Failure");
    EXPECT_EQ(page_->Apply(), S_OK);
}

}  // namespace
