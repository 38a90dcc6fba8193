// A small COM server for the tests: one dual class with a type library, an AppID, scripts,
// and per-user registration. Environment LK_TEST_SERVER_FAIL_CLASS=1 adds a class whose script
// fails, to see the roll-back of a failed install.
#include <cstdlib>

#include "LinkSupport/ServerModule.h"
#include "LinkSupport/tests/TestServer.h"
#include "Platform/Base/Resources.h"
#include "Platform/Com/TypeLib.h"

namespace {

using namespace lk::com;

int loads = 0;
// The comma expression bumps the counter as a side effect of initialising this constant, which
// happens when the library is loaded. One load gives 1; it would be higher only if the
// initialisers ran again over the same data.
const bool started = (++loads, true);

// Getters and Add check their out pointer first and answer E_POINTER without touching anything.
// Each object has its own remembered value, while the load count is shared by all of them.
class CTestCalc : public ComObject<CTestCalc, Dispatch<ITestCalc, LIBID_TestServerLib>> {
  public:
    HRESULT Add(LONG a, LONG b, LONG* sum) override {
        if (!sum)
            return E_POINTER;
        *sum = a + b;
        return S_OK;
    }
    // The caller owns the returned string and frees it with SysFreeString.
    HRESULT get_Name(BSTR* name) override {
        if (!name)
            return E_POINTER;
        *name = SysAllocString(u"Calc");
        return S_OK;
    }
    // A false flag clears the value rather than keeping the old one: Remember(7, VARIANT_FALSE)
    // makes get_Remembered give 0.
    HRESULT Remember(ULONG value, VARIANT_BOOL flag) override {
        remembered_ = flag ? value : 0;
        return S_OK;
    }
    HRESULT get_Remembered(ULONG* value) override {
        if (!value)
            return E_POINTER;
        *value = remembered_;
        return S_OK;
    }
    HRESULT get_LoadCount(LONG* count) override {
        if (!count)
            return E_POINTER;
        *count = loads;
        return S_OK;
    }

  private:
    ULONG remembered_ = 0;
};

// Has to agree with ITestCalc in TestServer.h: the ids 1 to 5 are what callers by name get and
// pass to Invoke, and the parameter types must match the C++ signatures.
const TypeLibDesc kLibrary{
    .name = u"TestServerLib",
    .libid = LIBID_TestServerLib,
    .help = u"TestServer 1.0 Type Library",
    .types = {
        {.kind = TKIND_INTERFACE,
         .name = u"ITestCalc",
         .guid = ITestCalc::iid,
         .help = u"ITestCalc Interface",
         .flags = TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION,
         .base = IID_IDispatch,
         .methods =
             {Method<&ITestCalc::Add>(u"Add", 1, {In(u"a", VT_I4), In(u"b", VT_I4), RetVal(u"sum", VT_I4)}),
              PropertyGet<&ITestCalc::get_Name>(u"Name", 2, {RetVal(u"name", VT_BSTR)}),
              Method<&ITestCalc::Remember>(u"Remember", 3, {In(u"value", VT_UI4), In(u"flag", VT_BOOL)}),
              PropertyGet<&ITestCalc::get_Remembered>(u"Remembered", 4, {RetVal(u"value", VT_UI4)}),
              PropertyGet<&ITestCalc::get_LoadCount>(u"LoadCount", 5, {RetVal(u"count", VT_I4)})}},
        {.kind = TKIND_COCLASS,
         .name = u"TestCalc",
         .guid = CLSID_TestCalc,
         .help = u"TestCalc Class",
         .defaultInterface = ITestCalc::iid},
    }};

// Defined before the script built from it, because objects of one file are initialised in order of
// definition.
const WString kAppIdText = lk::link::AppIdScriptText(u"LkTestServer");
const RegistryScript kAppIdScript{kAppIdText};

// The GUIDs are spelled out here and must stay equal to CLSID_TestCalc and LIBID_TestServerLib.
// NoRemove keeps the shared CLSID key when the class is unregistered; ForceRemove applies to the
// class's own key alone.
const RegistryScript kCalcScript{
    uR"(HKCR
{
  LkTest.Calc.1 = s 'TestCalc Class'
  {
    CLSID = s '{5A0C63E1-4D2B-4C8E-9F7A-1B2C3D4E5F60}'
  }
  LkTest.Calc = s 'TestCalc Class'
  {
    CLSID = s '{5A0C63E1-4D2B-4C8E-9F7A-1B2C3D4E5F60}'
    CurVer = s 'LkTest.Calc.1'
  }
  NoRemove CLSID
  {
    ForceRemove {5A0C63E1-4D2B-4C8E-9F7A-1B2C3D4E5F60} = s 'TestCalc Class'
    {
      ProgID = s 'LkTest.Calc.1'
      VersionIndependentProgID = s 'LkTest.Calc'
      InprocServer32 = s '%MODULE%'
      {
        val ThreadingModel = s 'Apartment'
      }
      val AppID = s '%APPID%'
      'TypeLib' = s '{5A0C63E1-4D2B-4C8E-9F7A-1B2C3D4E5F61}'
    }
  }
})"};

// Fails when it writes: the registry takes no key name longer than 255 characters. Removing
// it finds nothing to remove.
const WString kBrokenText = u"HKCR\n{\n  '" + WString(300, u'x') + u"' = s 'too long'\n}";
const RegistryScript kBrokenScript{kBrokenText};

const ClassEntry kClasses[] = {Class<CTestCalc>(CLSID_TestCalc, 102)};
// The same C++ class under a second CLSID, tied to script 103. The working entry stands first.
const ClassEntry kClassesFailing[] = {Class<CTestCalc>(CLSID_TestCalc, 102),
                                      Class<CTestCalc>(CLSID_BrokenClass, 103)};

// The numbers link the tables: 102 and 103 are the ones the class entries name, so both sides
// change together.
const lk::ModuleResources kResources{lk::Resource::Of(101, kAppIdScript), lk::Resource::Of(102, kCalcScript),
                                     lk::Resource::Of(103, kBrokenScript), lk::Resource::Of(1, kLibrary)};

// Tests only that the variable exists, so even "0" or an empty value selects the failing table.
bool FailClassStep() {
    return std::getenv("LK_TEST_SERVER_FAIL_CLASS") != nullptr;
}

class CTestServerModule : public lk::link::ServerModule {
  public:
    // The choice is made once, when the module object is built, so the variable must be set before
    // the library loads. Both arms are cast to a span because arrays of one and two entries would
    // otherwise decay to pointers and lose their lengths.
    CTestServerModule()
        : ServerModule({u"{5A0C63E1-4D2B-4C8E-9F7A-1B2C3D4E5F62}",
                        FailClassStep() ? std::span<const ClassEntry>(kClassesFailing)
                                        : std::span<const ClassEntry>(kClasses),
                        true}) {}
};

CTestServerModule _Module;

}  // namespace

LK_SERVER_EXPORTS_WITH_INSTALL(_Module)
