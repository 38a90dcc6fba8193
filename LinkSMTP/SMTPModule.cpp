// The SMTP server: its module with the AppID, the class table, the registration scripts, the
// type library and the destination's icon.
#include <array>

#include "LinkSMTP/SMTPBase.h"
#include "LinkSMTP/SMTPIds.h"
#include "LinkSMTP/SMTPPages.h"
#include "LinkSupport/PageClassScript.h"
#include "LinkSupport/ServerModule.h"
#include "Platform/Base/Icon.h"
#include "Platform/Base/Resources.h"
#include "Platform/Com/TypeLib.h"

namespace {

using namespace lk::com;

const RegistryScript kAppIdScript{
    uR"(HKCR
{
  NoRemove AppID
  {
    '{4C555D39-958F-4D33-BB99-013FC31B997B}' = s 'SMTP'
    'SMTP.DLL'
    {
      val AppID = s '{4C555D39-958F-4D33-BB99-013FC31B997B}'
    }
  }
})"};

const WString kLinkClassText =
    LinkClassScript(u"QelLK4.SMTPWizard", u"SMTPWizard Class", u"{DFE8BA6C-574D-492D-A780-12CEFAD96505}",
                    SMTPAppId, u"{71CFE933-C25C-427F-8B95-B527D4F86E87}");
const RegistryScript kSMTPBaseScript{kLinkClassText};

// The script of a property page's class.
WString PageScript(WStringView name, WStringView clsid) {
    const WString n(name);
    const bool properties = name == u"SMTPProperty";
    return PageClassScript(u"QelLK4." + (properties ? WString(u"SMTPProperties") : n),
                           properties ? WString(u"SMTPProperties Class") : n + u" Class", clsid,
                           u"{4C555D39-958F-4D33-BB99-013FC31B997B}",
                           u"{71CFE933-C25C-427F-8B95-B527D4F86E87}");
}

const WString kPropertyText = PageScript(u"SMTPProperty", u"{DA77304A-DC87-472C-AAC9-D8D09A070FCB}");
const WString kConfigurationText =
    PageScript(u"SMTPConfiguration", u"{89C59084-5B3B-4CDF-84EE-448D1FE3C492}");
const RegistryScript kSMTPPropertyScript{kPropertyText};
const RegistryScript kSMTPConfigurationScript{kConfigurationText};

const TypeLibDesc kLibrary{
    .name = u"SMTPLib",
    .libid = LIBID_SMTPLib,
    .help = u"SMTPModule 1.0 Type Library",
    .types = {{.kind = TKIND_COCLASS,
               .name = u"SMTPBase",
               .guid = CLSID_SMTPBase,
               .help = u"SMTPWizard Class",
               .defaultInterface = IUnknown::iid}},
};

// An envelope: a light field with a darker frame and flap.
constexpr LONG kIconSize = 32;
constexpr std::array<DWORD, kIconSize * kIconSize> EnvelopePixels() {
    std::array<DWORD, kIconSize * kIconSize> pixels{};
    for (LONG y = 0; y < kIconSize; ++y)
        for (LONG x = 0; x < kIconSize; ++x) {
            const bool frame = x < 2 || y < 6 || x >= kIconSize - 2 || y >= kIconSize - 6;
            const bool flap = y >= 6 && (y - 6 == x / 2 || y - 6 == (kIconSize - 1 - x) / 2);
            pixels[y * kIconSize + x] = frame || flap ? 0xFF2F4F7F : 0xFFF4F1E8;
        }
    return pixels;
}
LK_FILE_ICON(kEnvelopeFileIcon, SMTPIconId, kIconSize, kIconSize, EnvelopePixels());
const lk::IconResource kEnvelopeIcon = kEnvelopeFileIcon.Resource();

const ClassEntry kClasses[] = {Class<CSMTPBase>(CLSID_SMTPBase, 102),
                               Class<CSMTPProperties>(CLSID_SMTPProperty, 107),
                               Class<CSMTPConfiguration>(CLSID_SMTPConfiguration, 112)};

const lk::ModuleResources kResources{lk::Resource::Of(101, kAppIdScript),
                                     lk::Resource::Of(102, kSMTPBaseScript),
                                     lk::Resource::Of(107, kSMTPPropertyScript),
                                     lk::Resource::Of(112, kSMTPConfigurationScript),
                                     lk::Resource::Of(1, kLibrary),
                                     lk::Resource::Of(SMTPIconId, kEnvelopeIcon)};

class CSMTPModule : public lk::link::ServerModule {
  public:
    CSMTPModule() : ServerModule({SMTPAppId, kClasses, true}) {}
};

CSMTPModule _Module;

}  // namespace

LK_SERVER_EXPORTS(_Module)
