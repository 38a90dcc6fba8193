#include "LinkAppLaunch/AppLaunchIds.h"
#include "LinkAppLaunch/AppLaunchPages.h"
#include "LinkSupport/ResourceString.h"
#include "Platform/Base/Module.h"
#include "Platform/Ui/Window.h"

namespace {

constexpr DWORD kPropertiesDialog = 103;

}  // namespace

lk::ui::PropertyPageBase::PageResources CAppLaunchLinkProperties::Resources() const {
    return {lk::this_module::Handle(), kPropertiesDialog, IDS_APPLAUNCH_NAME,
            IDS_APPLAUNCH_PROPERTIES_HELPFILE, IDS_APPLAUNCH_PROPERTIES_DOC};
}

std::string_view CAppLaunchLinkProperties::LinkKeySuffix() const {
    return AppLaunchLinkKeySuffix;
}

INT_PTR CAppLaunchLinkProperties::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // The property frame (the parent of the page's parent) carries the link's caption.
    if (message == WM_INITDIALOG)
        if (HWND frame = GetParent(GetParent(Window())))
            SetWindowTextA(frame, LoadResourceString(IDS_APPLAUNCH_FRAME_CAPTION).c_str());
    return AppLaunchPage::OnMessage(message, wParam, lParam);
}
