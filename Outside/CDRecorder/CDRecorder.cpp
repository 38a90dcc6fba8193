/*
 * Serves ICDBurn as an in-process COM class that answers from the registry and turns a burn into a
 * list of file names. Both drive queries read the key anew on each call, so a registry change
 * shows without a restart. Burn works on the burning area alone and does not ask whether a
 * recorder is present.
 */
#include "Outside/CDRecorder/CDRecorder.h"

#include <filesystem>

#include "LinkStorage/ShellInterfaces.h"
#include "LinkSupport/ServerModule.h"
#include "Outside/Records/Records.h"
#include "Platform/Base/Resources.h"
#include "Platform/Base/Text.h"
#include "Platform/Files/KnownFolders.h"
#include "Platform/Files/Paths.h"
#include "Platform/Registry/RegKey.h"

namespace {

using namespace lk::com;
namespace fs = std::filesystem;

lk::RegKey RecorderKey() {
    lk::RegKey key;
    key.Open(HKEY_LOCAL_MACHINE, AnsiToWide(CDRecorderKey));
    return key;
}

class CCDBurn : public ComObject<CCDBurn, ICDBurn> {
  public:
    HRESULT GetRecorderDriveLetter(LPWSTR drive, UINT cch) override {
        if (!drive)
            return E_POINTER;
        if (!Present())
            return E_FAIL;
        WString text = u"E:\\";
        RecorderKey().ReadString(u"Drive", text);
        if (cch == 0)
            return E_INVALIDARG;
        // One place is kept for the terminating zero, and a short buffer gets a cut string with
        // S_OK: cch 4 holds "E:\" whole, cch 3 yields "E:". The zero test above keeps cch - 1 from
        // wrapping.
        size_t length = std::min<size_t>(text.size(), cch - 1);
        std::copy_n(text.begin(), length, drive);
        drive[length] = 0;
        return S_OK;
    }
    HRESULT Burn(HWND) override {
        fs::path area;
        if (lk::NativePath(lk::KnownFolderPath(CSIDL_CDBURN_AREA), area) != ERROR_SUCCESS)
            return E_FAIL;
        std::error_code error;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(area, error))
            if (entry.is_regular_file())
                lk::outside::AppendRecord("CDRecorder", "burn: " + fs::relative(entry.path(), area).string());
        // Emptying follows the listing, which needs the files still in place. remove_all takes
        // whole subfolders, so this pass need not recurse, and the area folder itself stays.
        for (const fs::directory_entry& entry : fs::directory_iterator(area, error))
            fs::remove_all(entry.path(), error);
        return S_OK;
    }
    HRESULT HasRecordableDrive(BOOL* hasRecorder) override {
        if (!hasRecorder)
            return E_POINTER;
        *hasRecorder = Present() ? TRUE : FALSE;
        return S_OK;
    }

  private:
    static bool Present() {
        DWORD present = 0;
        return RecorderKey().ReadDword(u"Present", present) == ERROR_SUCCESS && present == 1;
    }
};

const RegistryScript kClassScript{
    uR"(HKCR
{
  NoRemove CLSID
  {
    ForceRemove {FBEB8A05-BEEE-4442-804E-409D6C4515E9} = s 'CD Burning stand-in'
    {
      InprocServer32 = s '%MODULE%'
      {
        val ThreadingModel = s 'Apartment'
      }
    }
  }
})"};

// The id 102 ties the class to its registration script in kResources, so change it in both places.
const ClassEntry kClasses[] = {Class<CCDBurn>(CLSID_CDBurn, 102)};
const lk::ModuleResources kResources{lk::Resource::Of(102, kClassScript)};

class CCDRecorderModule : public lk::link::ServerModule {
  public:
    CCDRecorderModule() : ServerModule({u"", kClasses}) {}
};
CCDRecorderModule _Module;

}  // namespace

LK_SERVER_EXPORTS(_Module)
