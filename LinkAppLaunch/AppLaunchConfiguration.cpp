#include "LinkAppLaunch/AppLaunchIds.h"
#include "LinkAppLaunch/AppLaunchPages.h"
#include "Platform/Base/Module.h"
#include "Platform/Base/Text.h"

namespace {

constexpr DWORD kConfigurationDialog = 108;

}  // namespace

lk::ui::PropertyPageBase::PageResources CAppLaunchLinkConfiguration::Resources() const {
    return {lk::this_module::Handle(), kConfigurationDialog, IDS_APPLAUNCH_NAME,
            IDS_APPLAUNCH_CONFIGURATION_HELPFILE, IDS_APPLAUNCH_CONFIGURATION_DOC};
}

std::string_view CAppLaunchLinkConfiguration::LinkKeySuffix() const {
    return AppLaunchLinkKeySuffix;
}

void CAppLaunchLinkConfiguration::LoadDefaults() {
    impl_.BuildLinkItems();
    newDestination_ = true;
}

void CAppLaunchLinkConfiguration::LoadLinkDefaults(const lk::RegKey& key) {
    impl_.LoadSettings(key.Handle());
}

void CAppLaunchLinkConfiguration::LoadSettings(const lk::RegKey& key) {
    newDestination_ = FAILED(impl_.LoadSettings(key.Handle()));
    if (!newDestination_)
        return;
    // A key without a program path is no destination of its own yet: it starts from the global
    // settings, as a new one does.
    impl_.BuildLinkItems();
    _LKCONFIG* config = nullptr;
    ILarkspanConfig* store = PageStore(Objects());
    std::string linkKey;
    lk::RegKey global;
    if (store && SUCCEEDED(store->GetActiveConfig(&config)) && config &&
        SUCCEEDED(PageLinkKeyPath(config->LinkSignature, linkKey, LinkKeySuffix())) &&
        global.Open(HKEY_CURRENT_USER, AnsiToWide(linkKey)) == ERROR_SUCCESS)
        LoadLinkDefaults(global);
}

void CAppLaunchLinkConfiguration::ShowFields() {
    ShowSettings();
    if (newDestination_)
        MarkDirty();
}
