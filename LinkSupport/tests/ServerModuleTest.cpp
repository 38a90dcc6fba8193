/*
 * Loads the test server library, calls its exported functions directly and checks what they leave
 * in the registry and which objects they give out. Export() opens the library on first use, and
 * the fixture never closes it, so the module's own state, such as its per-user switch and its
 * counts of objects and locks, can outlast a test. Tests that turn the switch on therefore call
 * UseOwnCopy() before anything else. Whole-hive snapshots show changes outside the keys a test
 * names.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>

#include "LinkSupport/tests/TestServer.h"
#include "Platform/Base/Locale.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Com/Libraries.h"
#include "Platform/Com/tests/RegistrySnapshot.h"
#include "Platform/Testing/FreshRoot.h"

namespace {

using lk::testing::KeyExists;
using lk::testing::Snapshot;
using lk::testing::TextValue;

// The paths are relative, so that the same key can be looked for under the machine or under the
// user, depending on the kind of install.
const WString kAppIdKey = u"Software\\Classes\\AppID\\{5A0C63E1-4D2B-4C8E-9F7A-1B2C3D4E5F62}";
const WString kDllKey = u"Software\\Classes\\AppID\\LkTestServer.DLL";
const WString kClassKey = u"Software\\Classes\\CLSID\\{5A0C63E1-4D2B-4C8E-9F7A-1B2C3D4E5F60}";

class ServerModuleTest : public lk::testing::FreshRoot {
  protected:
    // COM starts once the root is in place, and TearDown ends it before the root goes.
    void SetUp() override {
        FreshRoot::SetUp();
        CoInitialize(nullptr);
    }
    void TearDown() override {
        CoUninitialize();
        FreshRoot::TearDown();
    }

    static std::filesystem::path ServerFile() { return BinFolder() / "libLkTestServer.so"; }

    // The per-user switch stays on while a module is loaded: a test that turns it on works on a
    // copy of the server of its own, loaded as a module of its own, so that the switch reaches
    // no other test whatever their order.
    void UseOwnCopy() {
        // Must run before the first Export(), which opens one file and keeps its handle. A copy is
        // a different file, so dlopen loads it apart from the original, with variables of its own.
        own_ = root() / "libLkTestServer-own.so";
        std::filesystem::copy_file(ServerFile(), own_);
    }
    // F must be the exact type of the exported function, since the cast checks nothing. The result
    // is null if the library does not load or has no such name. RTLD_LOCAL keeps the library's
    // symbols from serving libraries loaded later.
    template <typename F>
    F Export(const char* name) {
        if (!server_)
            server_ = dlopen((own_.empty() ? ServerFile() : own_).c_str(), RTLD_NOW | RTLD_LOCAL);
        return reinterpret_cast<F>(server_ ? dlsym(server_, name) : nullptr);
    }
    HRESULT Register() { return Export<HRESULT (*)()>("DllRegisterServer")(); }
    HRESULT Unregister() { return Export<HRESULT (*)()>("DllUnregisterServer")(); }
    HRESULT Install(BOOL install, LPCWSTR line) {
        return Export<HRESULT (*)(BOOL, LPCWSTR)>("DllInstall")(install, line);
    }
    HRESULT CanUnloadNow() { return Export<HRESULT (*)()>("DllCanUnloadNow")(); }

    // An empty path takes in the whole hive.
    std::string Machine() const { return Snapshot(HKEY_LOCAL_MACHINE, u""); }
    std::string User() const { return Snapshot(HKEY_CURRENT_USER, u""); }

    void* server_ = nullptr;
    std::filesystem::path own_;
};

TEST_F(ServerModuleTest, RegisterThenUnregisterLeavesOnlyTheKeptRootKeys) {
    std::string before = Machine();
    ASSERT_EQ(Register(), S_OK);
    EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, kAppIdKey), "LkTestServer");
    EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, kDllKey, u"AppID"), "{5A0C63E1-4D2B-4C8E-9F7A-1B2C3D4E5F62}");
    // The class is registered with the canonical path in its Windows form, so links in the path to
    // the library are resolved before the two are compared.
    EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, kClassKey + u"\\InprocServer32"),
              WideToUtf8(lk::com::WindowsModulePath(std::filesystem::canonical(ServerFile()))));
    EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, kClassKey, u"AppID"), "{5A0C63E1-4D2B-4C8E-9F7A-1B2C3D4E5F62}");
    EXPECT_TRUE(
        KeyExists(HKEY_LOCAL_MACHINE,
                  u"Software\\Classes\\TypeLib\\{5A0C63E1-4D2B-4C8E-9F7A-1B2C3D4E5F61}\\1.0\\0\\win64"));
    EXPECT_TRUE(KeyExists(HKEY_LOCAL_MACHINE,
                          u"Software\\Classes\\Interface\\{5A0C63E1-4D2B-4C8E-9F7A-1B2C3D4E5F64}"));

    ASSERT_EQ(Unregister(), S_OK);
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, kAppIdKey));
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, kDllKey));
    EXPECT_TRUE(KeyExists(HKEY_LOCAL_MACHINE, u"Software\\Classes\\AppID"));
    // What stays is the NoRemove roots and the roots of the type-library keys, empty.
    std::string after = Machine();
    for (const char* root : {"AppID", "CLSID", "Interface", "TypeLib"}) {
        // The blank line directly after the heading makes this match only a key without values.
        // With the four empty roots cut out, the rest must equal the first snapshot.
        std::string section = std::string("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\") + root + "]\r\n\r\n";
        auto at = after.find(section);
        ASSERT_NE(at, std::string::npos) << root << "\n" << after;
        after.erase(at, section.size());
    }
    EXPECT_EQ(after, before);
}

TEST_F(ServerModuleTest, RegistrationKeepsTheCallersThreadLocale) {
    // The caller's locale must come through both registering and unregistering; the failing case
    // is covered by FailedInstallIsUndone.
    ASSERT_TRUE(SetThreadLocale(0x0407));
    EXPECT_EQ(Register(), S_OK);
    EXPECT_EQ(GetThreadLocale(), 0x0407u);
    EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, kAppIdKey), "LkTestServer");
    EXPECT_EQ(Unregister(), S_OK);
    EXPECT_EQ(GetThreadLocale(), 0x0407u);
}

TEST_F(ServerModuleTest, PerUserInstallTouchesNothingUnderTheMachine) {
    UseOwnCopy();
    // The snapshot is compared after the install and again after the removal, so a passing change
    // under the machine would show as well.
    std::string machine = Machine();
    ASSERT_EQ(Install(TRUE, u"USER"), S_OK);
    EXPECT_EQ(Machine(), machine);
    EXPECT_EQ(TextValue(HKEY_CURRENT_USER, kAppIdKey), "LkTestServer");
    EXPECT_TRUE(
        KeyExists(HKEY_CURRENT_USER, u"Software\\Classes\\TypeLib\\{5A0C63E1-4D2B-4C8E-9F7A-1B2C3D4E5F61}"));
    // The class is found through the classes view.
    ComPtr<ITestCalc> calc;
    EXPECT_EQ(CoCreateInstance(CLSID_TestCalc, nullptr, CLSCTX_INPROC_SERVER, ITestCalc::iid, calc.AsOut()),
              S_OK);
    calc.Reset();
    // Installed with "USER" and removed with "user": the case of the word does not matter.
    ASSERT_EQ(Install(FALSE, u"user"), S_OK);
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kAppIdKey));
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kClassKey));
    EXPECT_FALSE(
        KeyExists(HKEY_CURRENT_USER, u"Software\\Classes\\TypeLib\\{5A0C63E1-4D2B-4C8E-9F7A-1B2C3D4E5F61}"));
    EXPECT_EQ(Machine(), machine);
}

TEST_F(ServerModuleTest, OnlyTheExactWordUserSwitchesToPerUser) {
    // One letter too many, no text at all, and one letter too few. The casts give the list one
    // type. The switch stays off throughout, so the shared library will do here.
    for (LPCWSTR line :
         {static_cast<LPCWSTR>(u"users"), static_cast<LPCWSTR>(nullptr), static_cast<LPCWSTR>(u"use")}) {
        ASSERT_EQ(Install(TRUE, line), S_OK);
        EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, kAppIdKey), "LkTestServer");
        EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kAppIdKey));
        // Removed on each round, so that keys left from one line cannot satisfy the check for the
        // next.
        ASSERT_EQ(Install(FALSE, line), S_OK);
    }
}

TEST_F(ServerModuleTest, FailedInstallIsUndone) {
    UseOwnCopy();
    // Makes the install fail on purpose; the variable is set for this one call only.
    setenv("LK_TEST_SERVER_FAIL_CLASS", "1", 1);
    ASSERT_TRUE(SetThreadLocale(0x040C));
    // EXPECT and not ASSERT, so that the variable is cleared even if the install succeeds.
    EXPECT_TRUE(FAILED(Install(TRUE, u"user")));
    unsetenv("LK_TEST_SERVER_FAIL_CLASS");
    EXPECT_EQ(GetThreadLocale(), 0x040Cu);
    // The application, the class and the ProgID must all be gone, whichever of them had been
    // written before the failure.
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kAppIdKey));
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, u"Software\\Classes\\AppID\\LkTestServer.DLL"));
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kClassKey));
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, u"Software\\Classes\\LkTest.Calc"));
}

TEST_F(ServerModuleTest, CanUnloadOnlyWithoutObjectsAndLocks) {
    ASSERT_EQ(Register(), S_OK);
    EXPECT_EQ(CanUnloadNow(), S_OK);
    ComPtr<IClassFactory> factory;
    ASSERT_EQ(
        CoGetClassObject(CLSID_TestCalc, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory, factory.AsOut()),
        S_OK);
    // A class factory alone does not hold the library; an object or a server lock does.
    EXPECT_EQ(CanUnloadNow(), S_OK);
    ComPtr<ITestCalc> calc;
    ASSERT_EQ(factory->CreateInstance(nullptr, ITestCalc::iid, calc.AsOut()), S_OK);
    EXPECT_EQ(CanUnloadNow(), S_FALSE);
    calc.Reset();
    EXPECT_EQ(CanUnloadNow(), S_OK);
    // No object is left at this point, so the S_FALSE comes from the lock alone.
    factory->LockServer(TRUE);
    EXPECT_EQ(CanUnloadNow(), S_FALSE);
    factory->LockServer(FALSE);
    EXPECT_EQ(CanUnloadNow(), S_OK);
    EXPECT_EQ(factory->CreateInstance(calc.Get(), IID_IUnknown, calc.AsOut()), S_OK);  // null outer
    calc.Reset();
    IUnknown* outer = factory.Get();
    IUnknown* inner = nullptr;
    // An outer object asks for aggregation, which the factory refuses.
    EXPECT_EQ(factory->CreateInstance(outer, IID_IUnknown, reinterpret_cast<void**>(&inner)),
              CLASS_E_NOAGGREGATION);
    IUnknown* unknown = nullptr;
    // Asks the library itself instead of going through CoGetClassObject, so the error is the
    // module's own answer.
    EXPECT_EQ(Export<HRESULT (*)(const CLSID&, const IID&, void**)>("DllGetClassObject")(
                  CLSID_BrokenClass, IID_IClassFactory, reinterpret_cast<void**>(&unknown)),
              CLASS_E_CLASSNOTAVAILABLE);
}

TEST_F(ServerModuleTest, InvokeByNameCallsTheVtableMethod) {
    ASSERT_EQ(Register(), S_OK);
    ComPtr<ITestCalc> calc;
    ASSERT_EQ(CoCreateInstance(CLSID_TestCalc, nullptr, CLSCTX_INPROC_SERVER, ITestCalc::iid, calc.AsOut()),
              S_OK);
    // The first name is the method and gives its dispatch id, 3. The second is a parameter of it
    // and gives its position counted from 0, so flag is 1.
    LPOLESTR names[] = {const_cast<LPOLESTR>(u"remember"), const_cast<LPOLESTR>(u"flag")};
    DISPID ids[2] = {};
    ASSERT_EQ(calc->GetIDsOfNames(IID_NULL, names, 2, 0, ids), S_OK);
    EXPECT_EQ(ids[0], 3);
    EXPECT_EQ(ids[1], 1);
    // Invoke takes its arguments in reverse: args[1] is the first parameter, the value, and
    // args[0] the last, the flag.
    VARIANT args[2];
    VariantInit(&args[0]);
    VariantInit(&args[1]);
    args[1].vt = VT_I2;  // value, converted to VT_UI4
    args[1].iVal = 77;
    args[0].vt = VT_BOOL;
    args[0].boolVal = VARIANT_TRUE;
    DISPPARAMS params{args, nullptr, 2, 0};
    EXPECT_EQ(calc->Invoke(3, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr), S_OK);
    ULONG remembered = 0;
    calc->get_Remembered(&remembered);
    EXPECT_EQ(remembered, 77u);

    // A negative value does not fit VT_UI4: the argument is named.
    args[1].iVal = -1;
    // The start value 99 shows that Invoke has set it. The 1 is an index into args, not the
    // position of the parameter.
    UINT argError = 99;
    EXPECT_EQ(calc->Invoke(3, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, &argError),
              DISP_E_OVERFLOW);
    EXPECT_EQ(argError, 1u);
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    VARIANT result;
    VariantInit(&result);
    // The property's string comes back in the VARIANT, which owns it until VariantClear.
    EXPECT_EQ(calc->Invoke(2, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr), S_OK);
    ASSERT_EQ(result.vt, VT_BSTR);
    EXPECT_EQ(WString(result.bstrVal), u"Calc");
    VariantClear(&result);
    // Member 3 exists but is called without its two arguments, while 42 is no member at all; each
    // has an error code of its own.
    EXPECT_EQ(calc->Invoke(3, IID_NULL, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr),
              DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(calc->Invoke(42, IID_NULL, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr),
              DISP_E_MEMBERNOTFOUND);
    LPOLESTR unknown = const_cast<LPOLESTR>(u"Subtract");
    EXPECT_EQ(calc->GetIDsOfNames(IID_NULL, &unknown, 1, 0, ids), DISP_E_UNKNOWNNAME);
}

TEST_F(ServerModuleTest, ASecondProcessLoadsTheLibraryOnce) {
    // The client is a separate process and shares only the registry with this one, so the server
    // must be registered first.
    ASSERT_EQ(Register(), S_OK);
    Run run = RunProgram("lktestclient", {});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("progid=ok\n"), std::string::npos) << run.out;
    // Two results in hexadecimal, both S_OK.
    EXPECT_NE(run.out.find("create=00000000,00000000\n"), std::string::npos) << run.out;
    // The call through the vtable and the call by name must give the same answer.
    EXPECT_NE(run.out.find("vtable=42 byname=42\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("loads=1 copies=1\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("while-alive=1\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("after-release=0\n"), std::string::npos) << run.out;
}

}  // namespace
