// A link engine for the tests of LoadLinkInfo: one ILinkSettingsHost class in CATID_LinkEngine
// whose RebuildLinkCache writes the file named by "LinkCache" of the product key's
// "LinkManager 4.0" key, and counts its calls there ("Rebuilds").
#include <fstream>

#include "LinkContract/HostInterfaces.h"
#include "LinkSupport/ServerModule.h"
#include "Platform/Base/Resources.h"
#include "Platform/Files/Paths.h"
#include "Platform/Registry/Registry.h"

namespace {

using namespace lk::com;

// The same GUID text stands in kEngineScript below. The two must stay equal, or COM would look up
// a CLSID this module does not serve.
constexpr CLSID CLSID_TestLinkEngine = MakeGuid("{3E1D2C4B-5A69-4788-9A0B-1C2D3E4F5061}");
constexpr char kLinkManagerKey[] = "Software\\Qelvane\\Larkspan 4.0\\LinkManager 4.0";

class CTestLinkEngine : public ComObject<CTestLinkEngine, ILinkSettingsHost> {
  public:
    // The count is raised before the outcome of the "LinkCache" read is looked at, so a call that
    // ends in E_FAIL for want of a file name is counted too. LinkEnginesAndTheirCache relies on
    // that when it expects "Rebuilds" to be 1 after a failed load.
    HRESULT RebuildLinkCache() override {
        HKEY key = nullptr;
        if (RegCreateKeyExA(HKEY_CURRENT_USER, kLinkManagerKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                            nullptr) != ERROR_SUCCESS)
            return E_FAIL;
        char cache[1024];
        // rebuilds starts at 0, so the first call, which finds no "Rebuilds" value, writes 1.
        DWORD size = sizeof cache, rebuilds = 0, rebuildsSize = sizeof rebuilds;
        LONG rc = RegGetValueA(key, nullptr, "LinkCache", RRF_RT_REG_SZ, nullptr, cache, &size);
        RegGetValueA(key, nullptr, "Rebuilds", RRF_RT_REG_DWORD, nullptr, &rebuilds, &rebuildsSize);
        ++rebuilds;
        RegSetValueExA(key, "Rebuilds", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&rebuilds),
                       sizeof rebuilds);
        RegCloseKey(key);
        std::filesystem::path native;
        if (rc != ERROR_SUCCESS || lk::NativePath(cache, native) != ERROR_SUCCESS)
            return E_FAIL;
        // The temporary stream is closed at the end of this statement, so the file is complete on
        // disk before S_OK tells the caller to look for it.
        std::ofstream(native) << "cache";
        return S_OK;
    }
    // The caller owns the returned string and frees it with SysFreeString.
    HRESULT GetSettingsPath(BSTR* path) override {
        if (!path)
            return E_POINTER;
        *path = SysAllocString(u"Software\\Qelvane\\Larkspan 4.0\\LinkManager 4.0");
        return S_OK;
    }
};

const RegistryScript kEngineScript{
    uR"(HKCR
{
  NoRemove CLSID
  {
    ForceRemove '{3E1D2C4B-5A69-4788-9A0B-1C2D3E4F5061}' = s 'Test Link Engine'
    {
      InprocServer32 = s '%MODULE%'
      {
        val ThreadingModel = s 'Apartment'
      }
      'Implemented Categories'
      {
        '{7164E968-A27C-472C-A449-F00C07BCC183}'
      }
    }
  }
})"};

// 102 is the resource number that joins the class to its registration script in kResources, so
// both lines must change together.
const ClassEntry kClasses[] = {Class<CTestLinkEngine>(CLSID_TestLinkEngine, 102)};
const lk::ModuleResources kResources{lk::Resource::Of(102, kEngineScript)};

class CLinkEngineModule : public lk::link::ServerModule {
  public:
    CLinkEngineModule() : ServerModule({u"", kClasses}) {}
};

}  // namespace

CLinkEngineModule _Module;
LK_SERVER_EXPORTS(_Module)
