// The scanner side's server, libScannerSide.so: HWStatus and the Tray Handler.
#include "LinkSupport/ServerModule.h"
#include "Outside/ScannerSide/StandInScannerSide.h"
#include "Platform/Base/Resources.h"

namespace {

using namespace lk::com;

// Registers HWStatus for a single-threaded apartment, so COM brings calls from other apartments to
// the thread that owns the object. The CLSID must be the one that CLSID_HWStatus stands for in
// kClasses.
const RegistryScript kHWStatusScript{
    uR"(HKCR
{
  NoRemove CLSID
  {
    ForceRemove '{F4DC3D43-8228-45B3-9758-5A654AA17B9A}' = s 'HWStatus'
    {
      InprocServer32 = s '%MODULE%'
      {
        val ThreadingModel = s 'Apartment'
      }
    }
  }
})"};

// Kept apart from the script above, so that each class has its own registration under its own
// resource number.
const RegistryScript kTrayHandlerScript{
    uR"(HKCR
{
  NoRemove CLSID
  {
    ForceRemove '{75FCF403-07C6-4A18-9345-F539E7FE7EEC}' = s 'Tray Handler'
    {
      InprocServer32 = s '%MODULE%'
      {
        val ThreadingModel = s 'Apartment'
      }
    }
  }
})"};

// Each class finds its script by number, 102 for HWStatus and 103 for the Tray Handler. Swapping
// the numbers on one side only would tie each class to the other's registration.
const ClassEntry kClasses[] = {{CLSID_HWStatus, &CStandInHWStatus::Create, 102},
                               {CLSID_TrayHandler, &CStandInTrayHandler::Create, 103}};
const lk::ModuleResources kResources{lk::Resource::Of(102, kHWStatusScript),
                                     lk::Resource::Of(103, kTrayHandlerScript)};

class CScannerSideModule : public lk::link::ServerModule {
  public:
    CScannerSideModule() : ServerModule({u"", kClasses}) {}
};

}  // namespace

CScannerSideModule _Module;
LK_SERVER_EXPORTS(_Module)
