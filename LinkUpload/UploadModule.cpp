// The upload server: its module with the AppID, the class table, the registration scripts, the
// type library, the strings and the destination's icon.
#include <array>

#include "LinkSupport/PageClassScript.h"
#include "LinkSupport/ServerModule.h"
#include "LinkUpload/UploadBase.h"
#include "LinkUpload/UploadIds.h"
#include "LinkUpload/UploadPages.h"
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
    '{E156AB8E-6DD5-42BA-812E-C014ABFD3CB0}' = s 'UploadLink'
    'UploadLink.DLL'
    {
      val AppID = s '{E156AB8E-6DD5-42BA-812E-C014ABFD3CB0}'
    }
  }
})"};

const WString kLinkClassText = LinkClassScript(u"QelLK4.UploadLinkWizard", u"UploadLinkWizard Class",
                                               u"{57CC9CAC-13B8-4776-A1A2-F2FF75FCBDD6}", UploadAppId,
                                               u"{0AD70A63-7903-44D9-9024-1954D87D0D63}");
const RegistryScript kUploadLinkBaseScript{kLinkClassText};

const TypeLibDesc kLibrary{
    .name = u"UploadLinkLib",
    .libid = LIBID_UploadLinkLib,
    .help = u"UploadLinkModule 1.0 Type Library",
    .types = {{.kind = TKIND_COCLASS,
               .name = u"UploadLinkBase",
               .guid = CLSID_UploadLinkBase,
               .help = u"UploadLinkWizard Class",
               .defaultInterface = IUnknown::iid}},
};

// A server with an arrow going up to it: a dark frame on a light field.
constexpr LONG kIconSize = 32;
constexpr std::array<DWORD, kIconSize * kIconSize> UploadPixels() {
    std::array<DWORD, kIconSize * kIconSize> pixels{};
    for (LONG y = 0; y < kIconSize; ++y)
        for (LONG x = 0; x < kIconSize; ++x) {
            const bool server = y < 10 && (x < 2 || x >= kIconSize - 2 || y < 2 || y >= 8);
            const bool shaft = y >= 16 && x >= 14 && x < 18;
            const bool head = y >= 10 && y < 16 && x >= 16 - (y - 10) && x < 16 + (y - 10);
            pixels[y * kIconSize + x] = server || shaft || head ? 0xFF2F4F7F : 0xFFF4F1E8;
        }
    return pixels;
}
LK_FILE_ICON(kUploadFileIcon, UploadIconId, kIconSize, kIconSize, UploadPixels());
const lk::IconResource kUploadIcon = kUploadFileIcon.Resource();

const WString kPropertyText = PageClassScript(u"QelLK4.UploadLinkProperties", u"UploadLinkProperties Class",
                                              u"{0E260DD0-DF41-4CEE-B48D-1AD848D0A324}", UploadAppId,
                                              u"{0AD70A63-7903-44D9-9024-1954D87D0D63}");
const WString kConfigurationText = PageClassScript(
    u"QelLK4.UploadLinkConfiguration", u"UploadLinkConfiguration Class",
    u"{7E995E6C-48DF-430B-BDCB-873AA4E8CBE3}", UploadAppId, u"{0AD70A63-7903-44D9-9024-1954D87D0D63}");
const RegistryScript kPropertyScript{kPropertyText};
const RegistryScript kConfigurationScript{kConfigurationText};

const ClassEntry kClasses[] = {Class<CUploadLinkBase>(CLSID_UploadLinkBase, 102),
                               Class<CUploadLinkProperties>(CLSID_UploadLinkProperty, 107),
                               Class<CUploadLinkConfiguration>(CLSID_UploadLinkConfiguration, 112)};

// The strings and the pages' dialogs.
const void* const kPageResources = UploadPageResources();

const lk::ModuleResources kResources{
    lk::Resource::Of(101, kAppIdScript),    lk::Resource::Of(102, kUploadLinkBaseScript),
    lk::Resource::Of(107, kPropertyScript), lk::Resource::Of(112, kConfigurationScript),
    lk::Resource::Of(1, kLibrary),          lk::Resource::Of(UploadIconId, kUploadIcon)};

class CUploadLinkModule : public lk::link::ServerModule {
  public:
    CUploadLinkModule() : ServerModule({UploadAppId, kClasses, true}) {}
};

CUploadLinkModule _Module;

}  // namespace

LK_SERVER_EXPORTS(_Module)
