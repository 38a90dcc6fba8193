// The stand-in driver's server: one class, registered in CATID_ScannerDriver.
#include "LinkSupport/ServerModule.h"
#include "Outside/ScannerDriver/StandInScanner.h"
#include "Platform/Base/Resources.h"

namespace {

using namespace lk::com;

// The CLSID is spelled out here and again in CLSID_StandInScanner; the two must stay equal, or COM
// would find a registration for a class that kClasses does not serve.
const RegistryScript kScannerScript{
    uR"(HKCR
{
  NoRemove CLSID
  {
    ForceRemove '{5C0A3B2E-7D41-4E8A-9B6F-2A1C3D4E5F60}' = s 'Stand-in Scanner Driver'
    {
      InprocServer32 = s '%MODULE%'
      {
        val ThreadingModel = s 'Both'
      }
      'Implemented Categories'
      {
        '{7E8EE208-5384-4BCF-8DA0-5F4ECA43D2A0}'
      }
    }
  }
})"};

// The number 102 joins the class to its registry script in kResources, so a change to one needs
// the same change in the other.
const ClassEntry kClasses[] = {{CLSID_StandInScanner, &CStandInScanner::Create, 102}};
const lk::ModuleResources kResources{lk::Resource::Of(102, kScannerScript)};

class CScannerDriverModule : public lk::link::ServerModule {
  public:
    CScannerDriverModule() : ServerModule({u"", kClasses}) {}
};

}  // namespace

CScannerDriverModule _Module;
LK_SERVER_EXPORTS(_Module)
