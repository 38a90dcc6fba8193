// The Storage pages as the host shows them and a person uses them: in a property frame's window,
// driven through their controls, judged by the registry and the configuration record.
#include "ConfigStore/ILarkspanConfig.h"
#include "LinkStorage/StorageIds.h"
#include "LinkStorage/tests/TestHost.h"
#include "Outside/CDRecorder/CDRecorder.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/ClassTable.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Files/FileOps.h"
#include "Platform/Registry/RegKey.h"
#include "Platform/Testing/FreshRoot.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Driver.h"
#include "Platform/Ui/PropertyPage.h"
#include "Platform/Ui/Responder.h"
#include "Platform/Ui/Window.h"

namespace {

namespace drive = lk::ui::driver;
// Control ids in the pages' dialogs. The tests use kLocation and kOpenFolder on both page classes,
// so the two dialogs must keep these numbers in common.
constexpr int kTree = 203, kLocation = 204, kOpenFolder = 208, kBurn = 202;
// These texts serve twice: as captions in the tree and as the value stored under
// lkStorage_SelectedLayout. Changing one here means changing both what is clicked and what is
// expected in the registry.
constexpr char kByType[] = "Documents are put in folders by type";
constexpr char kByWeek[] = "Documents are put in folders by week";
// SetUp registers TestEngine under this class id, and the configuration test puts the id into the
// link signature, which is how the page there is led to the test's settings path.
constexpr CLSID kEngine = MakeGuid("{2B1D7E3C-5A4F-4C60-8E2B-9D7A1C3F5E80}");

// The link engine object of the tests: its settings path is the test host's base.
class TestEngine : public lk::com::ComObject<TestEngine, ILinkSettingsHost> {
  public:
    HRESULT RebuildLinkCache() override { return S_OK; }
    // Each call allocates a new string, which the caller must free, as COM requires for returned
    // BSTRs. The pages' own settings lie one level below this path, in Storage, and the
    // destination's settings one level further, in Storage\Storage.
    HRESULT GetSettingsPath(BSTR* path) override {
        *path = SysAllocString(u"Software\\Test\\LinkManager");
        return S_OK;
    }
};

// Here the pages run inside the test process, not through lkhost page. The windows are nested as
// frame_, tabs_, then the page's dialog, and page_ is the live page object that Open creates and
// TearDown takes down.
class StoragePages : public lk::testing::FreshRoot {
  protected:
    void SetUp() override {
        FreshRoot::SetUp();
        Run setup = RunProgram("lkhost", {"setup"});
        ASSERT_EQ(setup.exitCode, 0) << setup.err;
        CoInitialize(nullptr);
        // Makes kEngine a class that can be created like any other: the callback hands out the
        // class object from a table with one entry. The table is static so that it outlives the
        // call.
        lk::com::AddBuiltInClass(kEngine, [](REFIID riid, void** object) {
            static const lk::com::ClassEntry engine[] = {lk::com::Class<TestEngine>(kEngine)};
            return lk::com::module_local::GetClassObject(engine, kEngine, riid, object);
        });
        frame_ = CreateWindowExW(0, WC_STATIC, u"frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 400,
                                 HWND(), HMENU(), nullptr, nullptr);
        // A child of frame_, so destroying the frame in TearDown destroys this window as well.
        tabs_ = CreateWindowExW(0, WC_STATIC, u"", WS_CHILD | WS_VISIBLE, 0, 0, 400, 400, frame_, HMENU(),
                                nullptr, nullptr);
        host_.Attach(lk::com::MakeObject<TestHost>());
        // The link-wide destination key as the link leaves it after its first use.
        lk::RegKey storage;
        storage.Create(HKEY_CURRENT_USER, u"Software\\Test\\LinkManager\\Storage\\Storage");
        storage.WriteString(u"lkStorage_Location", u"C:\\Archive");
        // Starts as 1 so that a single click on the check box has a visible effect, a stored 0.
        storage.WriteDword(u"lkStorage_OpenFolder", 1);
        // The stored location should name a folder that exists, as it would after a real first
        // use.
        CreateDirectoryA("C:\\Archive", nullptr);
    }
    // The order matters: the page closes its dialog while the parent windows still exist, then the
    // page and the configuration store are released while COM is still initialised. page_ is null
    // if a test stopped before Open.
    void TearDown() override {
        if (page_)
            page_->Deactivate();
        page_.Reset();
        store_.Reset();
        DestroyWindow(frame_);
        CoUninitialize();
        FreshRoot::TearDown();
    }
    // The page of that class over the object, activated in the frame; its dialog window.
    HWND Open(REFCLSID clsid, IUnknown* object) {
        // EXPECT is used throughout because ASSERT only works in functions that return void. The
        // page gets its object before it is activated, since activation fills the controls from
        // it.
        EXPECT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IPropertyPage::iid, page_.AsOut()),
                  S_OK);
        EXPECT_EQ(page_->SetObjects(1, &object), S_OK);
        RECT rect{0, 0, 300, 300};
        EXPECT_EQ(page_->Activate(tabs_, &rect, FALSE), S_OK);
        page_->Show(SW_SHOW);
        // The dialog is the only child of tabs_, so the first child is the page.
        return GetWindow(tabs_, GW_CHILD);
    }
    // Opens the key anew on each call, so it shows what has been stored and not what the page
    // still holds in its controls.
    static std::string Value(const std::string& key, const char16_t* name) {
        lk::RegKey open;
        WString text;
        open.Open(HKEY_CURRENT_USER, AnsiToWide(key));
        open.ReadString(name, text);
        return WideToAnsi(text);
    }
    // Gives the picture number of a layout choice: 2 for the chosen one and 3 for the others.
    static int ChoiceImage(HWND page, const char* text) {
        return drive::TreeItemImage(page, kTree, drive::FindTreeItem(page, kTree, text));
    }

    HWND frame_, tabs_;
    ComPtr<TestHost> host_;
    ComPtr<IPropertyPage> page_;
    ComPtr<ILarkspanConfig> store_;
};

TEST_F(StoragePages, AFreshProfileShowsTheLayoutByTypeAndTheCdOptions) {
    // The cast picks the interface through which the host is passed on as IUnknown.
    HWND page = Open(CLSID_StorageProperties, static_cast<ILinkTransferSource*>(host_.Get()));
    ASSERT_TRUE(page);
    EXPECT_EQ(ChoiceImage(page, kByType), 2);
    EXPECT_EQ(ChoiceImage(page, kByWeek), 3);
    // No Apply has run yet: opening the page is enough to leave the default layout's text in the
    // registry.
    EXPECT_EQ(Value("Software\\Test\\LinkManager\\Storage", u"lkStorage_SelectedLayout"), kByType);
    EXPECT_TRUE(drive::FindTreeItem(page, kTree, "CD burner options"));
    EXPECT_FALSE(drive::IsVisible(page, kBurn));
    EXPECT_EQ(drive::ReadText(frame_), "Larkspan 4.6 Link Properties");
    // A second activation fills the tree again.
    page_->Deactivate();
    RECT rect{0, 0, 300, 300};
    ASSERT_EQ(page_->Activate(tabs_, &rect, FALSE), S_OK);
    // Deactivating ended the first dialog, so its handle in `page` is no longer used and the new
    // dialog is fetched from tabs_.
    EXPECT_EQ(ChoiceImage(GetWindow(tabs_, GW_CHILD), kByType), 2);
}

TEST_F(StoragePages, AnEmptyStoredLayoutChoosesNone) {
    lk::RegKey key;
    key.Create(HKEY_CURRENT_USER, u"Software\\Test\\LinkManager\\Storage");
    // An empty text is not the same as a missing value. Missing, as in the test before, gives the
    // layout by type; empty leaves all four choices with the picture 3. It must be written before
    // Open, which reads it.
    key.WriteString(u"lkStorage_SelectedLayout", u"");
    HWND page = Open(CLSID_StorageProperties, static_cast<ILinkTransferSource*>(host_.Get()));
    for (const char* choice :
         {"All documents are in the root", "Documents are put in folders by month", kByWeek, kByType})
        EXPECT_EQ(ChoiceImage(page, choice), 3) << choice;
}

TEST_F(StoragePages, WithoutARecorderTheCdOptionsAreAbsent) {
    lk::RegKey recorder;
    // The recorder's presence is a machine-wide setting, and it has to be changed before the page
    // builds its tree.
    recorder.Create(HKEY_LOCAL_MACHINE, AnsiToWide(CDRecorderKey));
    recorder.WriteDword(u"Present", 0);
    HWND page = Open(CLSID_StorageProperties, static_cast<ILinkTransferSource*>(host_.Get()));
    EXPECT_FALSE(drive::FindTreeItem(page, kTree, "CD burner options"));
}

TEST_F(StoragePages, ChoosingALayoutAndApplyingStoresItsText) {
    HWND page = Open(CLSID_StorageProperties, static_cast<ILinkTransferSource*>(host_.Get()));
    // Clicking the layout that is already chosen changes nothing, so the page must stay clean
    // (S_FALSE). Only the click on another layout makes it dirty and moves picture 2 to that
    // choice.
    ASSERT_TRUE(drive::ClickTreeItem(page, kTree, drive::FindTreeItem(page, kTree, kByType)));
    EXPECT_EQ(page_->IsPageDirty(), S_FALSE);
    ASSERT_TRUE(drive::ClickTreeItem(page, kTree, drive::FindTreeItem(page, kTree, kByWeek)));
    EXPECT_EQ(page_->IsPageDirty(), S_OK);
    EXPECT_EQ(ChoiceImage(page, kByType), 3);
    EXPECT_EQ(ChoiceImage(page, kByWeek), 2);
    lk::ui::ScriptedResponder responder;
    ASSERT_TRUE(drive::Click(page, kOpenFolder));
    EXPECT_EQ(page_->Apply(), S_OK);
    // The location was not touched, so Apply has nothing to ask.
    EXPECT_TRUE(responder.messageBoxes().empty());
    EXPECT_EQ(Value("Software\\Test\\LinkManager\\Storage", u"lkStorage_SelectedLayout"), kByWeek);
    // Starts as 1, the opposite of the expected value, so a read that changes nothing cannot pass.
    DWORD open = 1;
    lk::RegKey storage;
    storage.Open(HKEY_CURRENT_USER, u"Software\\Test\\LinkManager\\Storage\\Storage");
    EXPECT_EQ(storage.ReadDword(u"lkStorage_OpenFolder", open), ERROR_SUCCESS);
    EXPECT_EQ(open, 0u);
}

TEST_F(StoragePages, AnInvalidCharacterIsRefusedWithABalloon) {
    HWND page = Open(CLSID_StorageProperties, static_cast<ILinkTransferSource*>(host_.Get()));
    const std::string before = drive::ReadText(page, kLocation);
    // Without this check, an empty field that stays empty would pass the comparison below.
    ASSERT_FALSE(before.empty());
    drive::Type(page, kLocation, "|");
    EXPECT_EQ(drive::ReadText(page, kLocation), before);
    EXPECT_FALSE(drive::Balloon(page, kLocation).text.empty());
}

TEST_F(StoragePages, ANewLocationIsConfirmedBeforeItIsStored) {
    HWND page = Open(CLSID_StorageProperties, static_cast<ILinkTransferSource*>(host_.Get()));
    const std::string before = drive::ReadText(page, kLocation);
    drive::Replace(page, kLocation, "C:\\New Scans");
    lk::ui::ScriptedResponder responder;
    // The answer is queued before Apply because the question is asked, and has to be answered,
    // inside that call. Answering No still lets Apply return S_OK; only the new location is left
    // out and the old one stays stored.
    responder.AnswerNextMessageBox(IDNO);
    EXPECT_EQ(page_->Apply(), S_OK);
    ASSERT_EQ(responder.messageBoxes().size(), 1u);
    EXPECT_EQ(WideToAnsi(responder.messageBoxes()[0].caption), "Storage location");
    EXPECT_EQ(Value("Software\\Test\\LinkManager\\Storage\\Storage", u"lkStorage_Location"), before);
}

TEST_F(StoragePages, AConfigurationGetsItsOwnKeyOnApply) {
    ASSERT_EQ(CoCreateInstance(CLSID_LarkspanConfig, nullptr, CLSCTX_INPROC_SERVER, ILarkspanConfig::iid,
                               store_.AsOut()),
              S_OK);
    CHAR scanner[] = "Flatbed";
    // The store needs a scanner before it can have an active configuration, and an active
    // configuration before it can hand out a record, so these three calls keep this order.
    ASSERT_EQ(store_->SetActiveHardware(MakeGuid("{5C0A3B2E-7D41-4E8A-9B6F-2A1C3D4E5F60}"), scanner), S_OK);
    _LKCONFIG* active = nullptr;
    ASSERT_TRUE(SUCCEEDED(store_->SetActiveConfig(-1)));
    ASSERT_EQ(store_->GetActiveConfig(&active), S_OK);
    active->HasLinkConfig = 0;
    // The signature is the engine's class id followed directly by the link's name. The + 1 copies
    // the terminating zero with it.
    std::string signature = GuidToString(kEngine) + "Storage";
    std::memcpy(active->LinkSignature, signature.c_str(), signature.size() + 1);
    lk::RegKey linkWide;
    // Create opens the key that SetUp already made, and the write replaces its C:\Archive. The new
    // text shows that a configuration without settings of its own starts from the link-wide ones.
    linkWide.Create(HKEY_CURRENT_USER, u"Software\\Test\\LinkManager\\Storage\\Storage");
    linkWide.WriteString(u"lkStorage_Location", u"C:\\Link Wide");

    HWND page = Open(CLSID_ScanToFolderProps, store_.Get());
    EXPECT_EQ(drive::ReadText(page, kLocation), "C:\\Link Wide");
    ASSERT_TRUE(drive::Click(page, kOpenFolder));
    EXPECT_EQ(page_->Apply(), S_OK);
    // `active` points into the store, so what the page changes on Apply can be read here without
    // fetching the record again.
    EXPECT_EQ(active->HasLinkConfig, 1);
    std::string name = active->LinkConfig;
    // 38 characters are the 36 of a GUID's digits and hyphens plus a star at each end.
    ASSERT_EQ(name.size(), 38u);
    EXPECT_EQ(name.front(), '*');
    EXPECT_EQ(name.back(), '*');
    EXPECT_TRUE(active->flags & LKCNFGFLAG_SAVE);
    BSTR profile = nullptr;
    ASSERT_EQ(store_->GetLinkCustomProfile(&profile), S_OK);
    lk::RegKey own;
    ASSERT_EQ(own.Open(HKEY_CURRENT_USER, WString(profile) + u"\\" + AnsiToWide(name)), ERROR_SUCCESS);
    // Freed only after the key path has been built from it.
    SysFreeString(profile);
    std::vector<lk::RegValue> values;
    own.Values(values);
    // Only one check box was changed, yet all five values are there: the page writes its complete
    // settings, so later changes to the link-wide key don't reach this configuration.
    EXPECT_EQ(values.size(), 5u);
}

}  // namespace
