// The frame a link's property page runs in for tests: the link, the store and the scanner
// driver registered in a fresh root, an active configuration whose signature names a test link
// engine, a headless frame, and readers of the destination key the page writes.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "ConfigStore/ILarkspanConfig.h"
#include "LinkContract/HostInterfaces.h"
#include "Platform/Base/Guid.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/ClassTable.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Com/Object.h"
#include "Platform/Registry/RegKey.h"
#include "Platform/Testing/FreshRoot.h"
#include "Platform/Ui/PropertyPage.h"
#include "Platform/Ui/Window.h"

namespace lk::link::testing {

// Joins the two halves of the set-up: SetUp offers TestEngine under this CLSID and writes the same
// CLSID as text into the signature.
constexpr CLSID kEngine = MakeGuid("{6F1C2A3B-8D4E-4F50-9A6B-7C8D9E0F1A2B}");

// The link engine that a new destination's signature names.
class TestEngine : public lk::com::ComObject<TestEngine, ILinkSettingsHost> {
  public:
    HRESULT RebuildLinkCache() override { return S_OK; }
    // The string is allocated anew for each call and belongs to the caller, who frees it with
    // SysFreeString.
    HRESULT GetSettingsPath(BSTR* path) override {
        *path = SysAllocString(u"Software\\Test\\LinkManager");
        return S_OK;
    }
};

class LinkPageTest : public lk::testing::FreshRoot {
  protected:
    // server: the link's library; suffix: what follows the engine's CLSID in the signature.
    LinkPageTest(const char* server, const char* suffix) : server_(server), suffix_(suffix) {}

    void SetUp() override {
        FreshRoot::SetUp();
        // lkhost registers each library from a process of its own, and the result reaches the test
        // through the root's registry. This has to come before the CoCreateInstance below, which
        // looks its class up there.
        for (const char* server : {server_, "libRegistry.so", "libScannerDriver.so"}) {
            const Run reg = RunProgram("lkhost", {"register", (BinFolder() / server).string()});
            ASSERT_EQ(reg.exitCode, 0) << reg.err;
        }
        CoInitialize(nullptr);
        // The engine needs no library and no registry entry: the callback serves it from a table
        // with one entry. The table is static so that it outlives the call.
        lk::com::AddBuiltInClass(kEngine, [](REFIID riid, void** object) {
            static const lk::com::ClassEntry engine[] = {lk::com::Class<TestEngine>(kEngine)};
            return lk::com::module_local::GetClassObject(engine, kEngine, riid, object);
        });
        frame_ = CreateWindowExW(0, WC_STATIC, u"frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 400,
                                 HWND(), HMENU(), nullptr, nullptr);
        // The page's parent. It is a child of frame_, so destroying the frame takes it along, and
        // the page's window is found later as its first child.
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
        // Tests begin without a stored destination; StoredDestination() turns the flag on. The
        // record is changed through the pointer the store gave, and this fixture does not free it.
        active_->HasLinkConfig = 0;
        // The signature is the CLSID's text followed directly by the suffix. The copy takes the
        // terminating zero too and checks no length, so the suffix must be short enough for
        // LinkSignature.
        const std::string signature = GuidToString(kEngine) + suffix_;
        std::memcpy(active_->LinkSignature, signature.c_str(), signature.size() + 1);
    }
    // The order matters: the page is deactivated while its parent window still exists, the
    // interfaces are released before CoUninitialize, and the root goes last. page_ is null in a
    // test that never called Open.
    void TearDown() override {
        if (page_)
            page_->Deactivate();
        page_.Reset();
        store_.Reset();
        DestroyWindow(frame_);
        CoUninitialize();
        FreshRoot::TearDown();
    }
    // Creates the page, hands it the object and activates it inside tabs_. A null object is passed
    // as a count of 0. A test of a failing activation names the result in expected; the returned
    // window is null if the page made none.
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
        // The name goes in first, because Destination() builds the key's path from LinkConfig.
        std::memcpy(active_->LinkConfig, name.c_str(), name.size() + 1);
        active_->HasLinkConfig = 1;
        return Destination(true);
    }
    // The key is <custom profile>\<LinkConfig> under the current user. Without create it must
    // exist already, so a test calls this after the page has written its settings.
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
    // The result of the read is not checked: a value that is missing reads as empty text.
    static std::string Text(const lk::RegKey& key, const char16_t* name) {
        WString text;
        key.ReadString(name, text);
        return WideToAnsi(text);
    }
    // A missing value fails the test here. The start value 7 keeps such a failure from looking
    // like a stored 0.
    static DWORD Number(const lk::RegKey& key, const char16_t* name) {
        DWORD number = 7;
        EXPECT_EQ(key.ReadDword(name, number), ERROR_SUCCESS) << WideToAnsi(name);
        return number;
    }

    // Bare pointers that are not copied: a derived fixture must pass strings that outlive it, such
    // as literals.
    const char* server_;
    const char* suffix_;
    HWND frame_, tabs_;
    ComPtr<ILarkspanConfig> store_;
    _LKCONFIG* active_ = nullptr;
    ComPtr<IPropertyPage> page_;
};

}  // namespace lk::link::testing
