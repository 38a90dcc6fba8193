/*
 * Tests activation against a registry filled by each test itself, through registrar scripts or the
 * category manager. The fixture starts COM after the base set-up and stops it before the base
 * tear-down. The tests check the failure codes of class creation, the conversions between class
 * ids, their texts and ProgIDs, and the search for classes by category.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Platform/Com/Activation.h"
#include "Platform/Com/Categories.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Com/Libraries.h"
#include "Platform/Com/Memory.h"
#include "Platform/Com/Registrar.h"
#include "Platform/Testing/FreshRoot.h"

namespace {

const CLSID kClass = MakeGuid("{22222222-0000-0000-0000-000000000001}");

class ActivationTest : public lk::testing::FreshRoot {
  protected:
    void SetUp() override {
        FreshRoot::SetUp();
        CoInitialize(nullptr);
    }
    void TearDown() override {
        CoUninitialize();
        FreshRoot::TearDown();
    }
    // Writes the library path as the class's server, replacing the path of an earlier call, so one
    // test can try several files in turn. The fatal assertion ends only this helper, not the test
    // that called it.
    void RegisterServer(const std::filesystem::path& file) {
        lk::com::Registrar r;
        r.AddReplacement(u"MODULE", lk::com::WindowsModulePath(file));
        ASSERT_EQ(r.Register(u"HKCR { NoRemove CLSID { {22222222-0000-0000-0000-000000000001} { "
                             u"InprocServer32 = s '%MODULE%' } } }"),
                  S_OK);
    }
    // The object is released on return, so callers see nothing but the result code.
    HRESULT Create() {
        ComPtr<IUnknown> object;
        return CoCreateInstance(kClass, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, object.AsOut());
    }
};

TEST_F(ActivationTest, FailuresOfActivationAreCodesNotCrashes) {
    EXPECT_EQ(Create(), REGDB_E_CLASSNOTREG);
    // The class is now registered but its file does not exist, which is told apart from a file
    // that is there but cannot serve, as in the next two cases.
    RegisterServer(BinFolder() / "libNoSuchServer.so");
    EXPECT_EQ(Create(), CO_E_DLLNOTFOUND);
    RegisterServer(BinFolder() / "libLkNotAServer.so");
    EXPECT_EQ(Create(), CO_E_ERRORINDLL);
    std::ofstream(root() / "text.so") << "no library";
    RegisterServer(root() / "text.so");
    EXPECT_EQ(Create(), CO_E_ERRORINDLL);
    // This undoes the CoInitialize of SetUp, so creation must now be refused before the registered
    // file matters.
    CoUninitialize();
    EXPECT_EQ(Create(), CO_E_NOTINITIALIZED);
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
    EXPECT_EQ(CoInitialize(nullptr), S_FALSE);
    // Two initialisations are open here; closing one leaves exactly one for TearDown.
    CoUninitialize();
}

TEST_F(ActivationTest, GuidTextsAndProgIds) {
    WCHAR buffer[39];
    // The text has 38 characters and needs a NUL as well, so room for 38 gives 0 and room for 39
    // gives 39, the NUL being counted.
    EXPECT_EQ(StringFromGUID2(kClass, buffer, 38), 0);
    EXPECT_EQ(StringFromGUID2(kClass, buffer, 39), 39);
    EXPECT_EQ(WString(buffer), u"{22222222-0000-0000-0000-000000000001}");
    LPOLESTR text = nullptr;
    ASSERT_EQ(StringFromCLSID(kClass, &text), S_OK);
    EXPECT_EQ(WString(text), u"{22222222-0000-0000-0000-000000000001}");
    // The caller owns the text from StringFromCLSID and must free it before the pointer is used
    // again below.
    CoTaskMemFree(text);
    CLSID clsid{};
    EXPECT_EQ(CLSIDFromString(u"{22222222-0000-0000-0000-00000000000G}", &clsid), CO_E_CLASSSTRING);
    EXPECT_EQ(CLSIDFromString(u"Lk.Missing", &clsid), CO_E_CLASSSTRING);
    EXPECT_EQ(CLSIDFromProgID(u"Lk.Missing", &clsid), REGDB_E_CLASSNOTREG);

    lk::com::Registrar r;
    ASSERT_EQ(r.Register(uR"(HKCR {
      Lk.Thing.1 { CLSID = s '{22222222-0000-0000-0000-000000000001}' }
      Lk.Thing { CurVer = s 'Lk.Thing.1' }
      NoRemove CLSID { {22222222-0000-0000-0000-000000000001} { ProgID = s 'Lk.Thing.1' } } })"),
              S_OK);
    // Lk.Thing has no CLSID value of its own, so the lookup must follow CurVer to Lk.Thing.1.
    EXPECT_EQ(CLSIDFromProgID(u"Lk.Thing", &clsid), S_OK);
    EXPECT_EQ(clsid, kClass);
    // CLSIDFromString takes a ProgID as well as a braced id, and letter case does not matter.
    EXPECT_EQ(CLSIDFromString(u"lk.thing.1", &clsid), S_OK);
    ASSERT_EQ(ProgIDFromCLSID(kClass, &text), S_OK);
    EXPECT_EQ(WString(text), u"Lk.Thing.1");
    CoTaskMemFree(text);
}

TEST_F(ActivationTest, ComponentCategoriesFindTheClassesThatImplementThem) {
    const CATID category = MakeGuid("{33333333-0000-0000-0000-000000000001}");
    const CATID other = MakeGuid("{33333333-0000-0000-0000-000000000002}");
    const CLSID second = MakeGuid("{22222222-0000-0000-0000-000000000002}");
    ComPtr<ICatRegister> reg;
    ASSERT_EQ(CoCreateInstance(CLSID_StdComponentCategoriesMgr, nullptr, CLSCTX_INPROC_SERVER,
                               ICatRegister::iid, reg.AsOut()),
              S_OK);
    CATEGORYINFO info{category, 0x409, u"Scanner drivers"};
    ASSERT_EQ(reg->RegisterCategories(1, &info), S_OK);
    CATID ids[] = {category};
    CATID others[] = {other};
    ASSERT_EQ(reg->RegisterClassImplCategories(kClass, 1, ids), S_OK);
    // The second class is put in another category, so a search that ignored the category would
    // return two classes and fail the S_FALSE check.
    ASSERT_EQ(reg->RegisterClassImplCategories(second, 1, others), S_OK);

    ComPtr<ICatInformation> cat;
    ASSERT_EQ(reg.As(&cat), S_OK);
    ComPtr<IEnumGUID> classes;
    ASSERT_EQ(cat->EnumClassesOfCategories(1, ids, 0, nullptr, classes.ReleaseAndGetAddressOf()), S_OK);
    GUID found{};
    ULONG fetched = 0;
    EXPECT_EQ(classes->Next(1, &found, &fetched), S_OK);
    EXPECT_EQ(found, kClass);
    EXPECT_EQ(classes->Next(1, &found, &fetched), S_FALSE);
    EXPECT_EQ(fetched, 0u);
    LPWSTR description = nullptr;
    ASSERT_EQ(cat->GetCategoryDesc(category, 0x409, &description), S_OK);
    EXPECT_EQ(WString(description), u"Scanner drivers");
    CoTaskMemFree(description);

    ASSERT_EQ(reg->UnRegisterClassImplCategories(kClass, 1, ids), S_OK);
    // An enumerator is asked for anew after the removal, and the earlier one is released by the
    // same call.
    ASSERT_EQ(cat->EnumClassesOfCategories(1, ids, 0, nullptr, classes.ReleaseAndGetAddressOf()), S_OK);
    EXPECT_EQ(classes->Next(1, &found, &fetched), S_FALSE);
}

}  // namespace
