// The strings of the application launch component and the dialogs of its pages: 103, the
// global settings; 108, one destination's.
#include "LinkAppLaunch/AppLaunchIds.h"
#include "LinkAppLaunch/AppLaunchPages.h"
#include "Platform/Base/Resources.h"
#include "Platform/Ui/Language.h"
#include "Platform/Ui/Resources.h"

namespace {

const lk::ui::StringTable kEnglish{
    LANG_ENGLISH_US,
    {
        {IDS_APPLAUNCH_BROWSE_TITLE, u"Select the application to open scans"},
        {IDS_APPLAUNCH_FRAME_CAPTION, u"Larkspan 4.6 Link Properties"},
        {IDS_APPLAUNCH_PROPERTIES_HELPFILE, u"LinkHelp.chm::/HelpSample.htm>LinkHelp"},
        {IDS_APPLAUNCH_PROPERTIES_DOC, u"AppLaunchLinkProperties Help String"},
        {IDS_APPLAUNCH_NAME, u"App Launch"},
        {IDS_APPLAUNCH_CONFIGURATION_HELPFILE, u"LK4Help\\LK4Help.htm"},
        {IDS_APPLAUNCH_CONFIGURATION_DOC, u"lktwui_01.htm"},
    }};
const lk::ModuleResources kResources{lk::ui::Strings(kEnglish)};

}  // namespace

const void* AppLaunchPageResources() {
    return &kResources;
}
