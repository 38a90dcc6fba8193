// The application launch server: its module with the AppID, the class table, the registration
// scripts, the type library, the strings and the icon.
#include <array>

#include "LinkAppLaunch/AppLaunchBase.h"
#include "LinkAppLaunch/AppLaunchIds.h"
#include "LinkAppLaunch/AppLaunchPages.h"
#include "LinkSupport/PageClassScript.h"
#include "LinkSupport/ServerModule.h"
#include "Platform/Base/Icon.h"
#include "Platform/Base/Resources.h"
#include "Platform/Com/TypeLib.h"
#include "Platform/Ui/Language.h"
#include "Platform/Ui/Resources.h"

namespace {

using namespace lk::com;

const RegistryScript kAppIdScript{
    uR"(HKCR
{
  NoRemove AppID
  {
    '{9882B421-ACB6-4342-B15E-445EBDC1027F}' = s 'AppLaunchLink'
    'AppLaunchLink.DLL'
    {
      val AppID = s '{9882B421-ACB6-4342-B15E-445EBDC1027F}'
    }
  }
})"};

const WString kLinkClassText = LinkClassScript(u"QelLK4.AppLaunchLinkWizard", u"AppLaunchLinkWizard Class",
                                               u"{4481AF30-BB1B-4B7D-ABF2-ABE43741BEDB}", AppLaunchAppId,
                                               u"{882F0C33-8C5A-4902-BB80-2510FCF09C7C}");
const RegistryScript kAppLaunchLinkBaseScript{kLinkClassText};

const TypeLibDesc kLibrary{
    .name = u"AppLaunchLinkLib",
    .libid = LIBID_AppLaunchLinkLib,
    .help = u"AppLaunchLinkModule 1.0 Type Library",
    .types = {{.kind = TKIND_COCLASS,
               .name = u"AppLaunchLinkBase",
               .guid = CLSID_AppLaunchLinkBase,
               .help = u"AppLaunchLinkWizard Class",
               .defaultInterface = IUnknown::iid},
              {.kind = TKIND_COCLASS,
               .name = u"AppLaunchLinkProperty",
               .guid = CLSID_AppLaunchLinkProperty,
               .help = u"AppLaunchLinkProperties Class",
               .defaultInterface = IUnknown::iid},
              {.kind = TKIND_COCLASS,
               .name = u"AppLaunchLinkConfiguration",
               .guid = CLSID_AppLaunchLinkConfiguration,
               .help = u"AppLaunchLinkConfiguration Class",
               .defaultInterface = IUnknown::iid}},
};

// A window with a rising arrow: the program that the scans start.
constexpr LONG kIconSize = 32;
constexpr std::array<DWORD, kIconSize * kIconSize> LaunchPixels() {
    std::array<DWORD, kIconSize * kIconSize> pixels{};
    for (LONG y = 0; y < kIconSize; ++y)
        for (LONG x = 0; x < kIconSize; ++x) {
            const bool frame =
                x < 2 || x >= kIconSize - 2 || y < 2 || y >= kIconSize - 2 || (y >= 6 && y < 8);
            const bool shaft = y >= 18 && y < 28 && x >= 14 && x < 18;
            const bool head = y >= 11 && y < 18 && x >= 16 - (y - 11) && x < 16 + (y - 11);
            pixels[y * kIconSize + x] = frame ? 0xFF3A3A6A : shaft || head ? 0xFF2E8B57 : 0xFFF7F7FB;
        }
    return pixels;
}
LK_FILE_ICON(kLaunchFileIcon, AppLaunchIconId, kIconSize, kIconSize, LaunchPixels());
const lk::IconResource kLaunchIcon = kLaunchFileIcon.Resource();

// The configuration page is registered under a ProgID of its own (the upload link's page has the
// other one).
const WString kPropertyText = PageClassScript(
    u"QelLK4.AppLaunchLinkProperties", u"AppLaunchLinkProperties Class",
    u"{AFBBF08B-4137-4C33-BE8E-B0D848062ABB}", AppLaunchAppId, u"{882F0C33-8C5A-4902-BB80-2510FCF09C7C}");
const WString kConfigurationText = PageClassScript(
    u"QelLK4.AppLaunchLinkConfiguration", u"AppLaunchLinkConfiguration Class",
    u"{2C84F71C-09FE-4D2B-8B1F-91C0F912CFCE}", AppLaunchAppId, u"{882F0C33-8C5A-4902-BB80-2510FCF09C7C}");
const RegistryScript kPropertyScript{kPropertyText};
const RegistryScript kConfigurationScript{kConfigurationText};

const ClassEntry kClasses[] = {Class<CAppLaunchLinkBase>(CLSID_AppLaunchLinkBase, 102),
                               Class<CAppLaunchLinkProperties>(CLSID_AppLaunchLinkProperty, 107),
                               Class<CAppLaunchLinkConfiguration>(CLSID_AppLaunchLinkConfiguration, 112)};

// The strings and the pages' dialogs.
const void* const kPageResources = AppLaunchPageResources();

const lk::ModuleResources kResources{
    lk::Resource::Of(101, kAppIdScript),    lk::Resource::Of(102, kAppLaunchLinkBaseScript),
    lk::Resource::Of(107, kPropertyScript), lk::Resource::Of(112, kConfigurationScript),
    lk::Resource::Of(1, kLibrary),          lk::Resource::Of(AppLaunchIconId, kLaunchIcon)};

class CAppLaunchLinkModule : public lk::link::ServerModule {
  public:
    CAppLaunchLinkModule() : ServerModule({AppLaunchAppId, kClasses, true}) {}
};

CAppLaunchLinkModule _Module;

}  // namespace

LK_SERVER_EXPORTS(_Module)
