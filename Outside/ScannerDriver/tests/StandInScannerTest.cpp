#include <gtest/gtest.h>

#include <dlfcn.h>

#include "Outside/ScannerDriver/StandInScanner.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Com/Memory.h"
#include "Platform/Registry/Registry.h"
#include "Platform/Testing/FreshRoot.h"

namespace {

class StandInScannerTest : public lk::testing::FreshRoot {
  protected:
    // The base class goes first, so that the registration and the key land in the fresh root. The
    // server has to be registered before any test calls Driver.
    void SetUp() override {
        FreshRoot::SetUp();
        CoInitialize(nullptr);
        void* module = dlopen((BinFolder() / "libScannerDriver.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        // A library that did not load gives a null function here too, so the one assertion below
        // covers both a failed load and a missing export.
        auto registerServer =
            module ? reinterpret_cast<HRESULT (*)()>(dlsym(module, "DllRegisterServer")) : nullptr;
        ASSERT_TRUE(registerServer);
        ASSERT_EQ(registerServer(), S_OK);
        ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, kStandInScannerKey, 0, nullptr, 0, KEY_ALL_ACCESS,
                                  nullptr, &key_, nullptr),
                  ERROR_SUCCESS);
    }
    // Undoes SetUp in reverse: the key is closed while its root is still there, and the base class
    // goes last.
    void TearDown() override {
        RegCloseKey(key_);
        CoUninitialize();
        FreshRoot::TearDown();
    }
    void Set(const char* name, const std::string& text) {
        // The size of a REG_SZ value includes its terminator, hence the + 1.
        RegSetValueExA(key_, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                       static_cast<DWORD>(text.size() + 1));
    }
    // Plain integers pick this overload, even the literal 0 in Set("Connected", 0): converting an
    // integer ranks above building a string from a null pointer.
    void Set(const char* name, DWORD value) {
        RegSetValueExA(key_, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    }
    // Checks the result of the creation against the expected one; when a failure is expected, the
    // returned pointer should be empty.
    static ComPtr<IScannerDriver> Driver(HRESULT expected = S_OK) {
        ComPtr<IScannerDriver> driver;
        EXPECT_EQ(CoCreateInstance(CLSID_StandInScanner, nullptr, CLSCTX_INPROC_SERVER, IID_IScannerDriver,
                                   driver.AsOut()),
                  expected);
        return driver;
    }
    // Copies the text and frees the BSTR, so each string must be taken exactly once, before the
    // variable is handed to the next call.
    static std::string Take(BSTR b) {
        std::string s = WideToAnsi(WStringView(b, SysStringLen(b)));
        SysFreeString(b);
        return s;
    }
    HKEY key_ = nullptr;
};

TEST_F(StandInScannerTest, AnswersFromItsKey) {
    Set("FriendlyName", "Duo#1:Duo#2");
    Set("Buttons", "Duo:Scan,Copy,Email");
    Set("Capabilities", "MULTISCANNER CHANNELID");
    Set("DeviceKind", 2);
    Set("Xresolution", 300);
    Set("Mirror", 1);
    ComPtr<IScannerDriver> driver = Driver();
    BSTR text = nullptr;
    ASSERT_EQ(driver->GetFriendlyName(&text), S_OK);
    EXPECT_EQ(Take(text), "Duo#1:Duo#2");
    ASSERT_EQ(driver->GetButtonList(&text), S_OK);
    EXPECT_EQ(Take(text), "Duo:Scan,Copy,Email");
    ASSERT_EQ(driver->GetCapabilities(&text), S_OK);
    EXPECT_EQ(Take(text), "MULTISCANNER CHANNELID");
    SHORT buttons = 0;
    ASSERT_EQ(driver->GetButtonCount(&buttons), S_OK);
    // No "ButtonCount" was set, so the three come from counting the names after "Duo:".
    EXPECT_EQ(buttons, 3);
    LONG status = 0;
    EXPECT_EQ(driver->GetDeviceStatus(&status), S_OK);

    ScannerParamBlock block{};
    LONG aux = 0;
    ASSERT_EQ(driver->DeviceParameter(ScannerParamDeviceKind, &block, &aux), S_OK);
    EXPECT_EQ(block.value, 2);
    block.value = 7;
    ASSERT_EQ(driver->DeviceParameter(ScannerParamSelectDevice, &block, &aux), S_OK);
    DWORD selected = 0, size = sizeof selected;
    // key_ is already the driver's key, so no subkey is named. Reading through it shows that the
    // driver wrote to the same key.
    ASSERT_EQ(RegGetValueA(key_, nullptr, "SelectedDevice", RRF_RT_REG_DWORD, nullptr, &selected, &size),
              ERROR_SUCCESS);
    EXPECT_EQ(selected, 7u);

    BYTE* defaults = nullptr;
    ASSERT_EQ(driver->GetDefaultScanSettings(&defaults), S_OK);
    auto* d = reinterpret_cast<ScanDefaults*>(defaults);
    EXPECT_EQ(d->Xresolution, 300);
    EXPECT_EQ(d->Mirror, 1);
    // Duplex was never described and so falls back to 0.
    EXPECT_EQ(d->Duplex, 0);
    CoTaskMemFree(defaults);
}

TEST_F(StandInScannerTest, FailsWhereItsKeySays) {
    // Two names in one list show that an entry is found at the start as well as at the end.
    Set("Fail", "GetButtonList,DeviceParameter");
    Set("Connected", 0);
    ComPtr<IScannerDriver> driver = Driver();
    BSTR text = nullptr;
    EXPECT_EQ(driver->GetButtonList(&text), E_FAIL);
    ScannerParamBlock block{};
    // A null aux is allowed; the failure comes from the list, not from the pointer.
    EXPECT_EQ(driver->DeviceParameter(ScannerParamDeviceKind, &block, nullptr), E_FAIL);
    LONG status = 0;
    EXPECT_EQ(driver->GetDeviceStatus(&status), E_FAIL);
    EXPECT_EQ(driver->GetFriendlyName(&text), E_FAIL);  // no name described

    // Replaces the earlier list as a whole. The driver created above lives on, and only the new
    // creation is refused.
    Set("Fail", "Create");
    EXPECT_FALSE(Driver(REGDB_E_CLASSNOTREG));
}

}  // namespace
