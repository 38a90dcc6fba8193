#include "LinkSupport/LogViewer.h"
#include "LinkUpload/UploadIds.h"
#include "LinkUpload/UploadPages.h"
#include "Platform/Base/Module.h"
#include "Platform/Base/Text.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Window.h"

namespace {

constexpr DWORD kPropertiesDialog = 103;

}  // namespace

lk::ui::PropertyPageBase::PageResources CUploadLinkProperties::Resources() const {
    return {lk::this_module::Handle(), kPropertiesDialog, IDS_FTP_PROPERTIES_TITLE,
            IDS_FTP_PROPERTIES_HELP_FILE, IDS_FTP_PROPERTIES_DOCUMENT};
}

HRESULT CUploadLinkProperties::Activate(HWND parent, LPCRECT rect, BOOL modal) {
    const HRESULT hr = CUploadLinkUtil::GetLinkKeyPath(Objects().empty() ? nullptr : Objects()[0].Get(),
                                                       linkKey_, UploadLinkKeySuffix);
    if (FAILED(hr))
        return hr;
    if (HRESULT activated = UploadPage::Activate(parent, rect, modal); FAILED(activated))
        return activated;
    lk::RegKey key;
    if (key.Open(HKEY_CURRENT_USER, AnsiToWide(linkKey_)) == ERROR_SUCCESS)
        impl_.LoadLinkItemsFromKey(key.Handle());
    return S_OK;
}

INT_PTR CUploadLinkProperties::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (HandleHelp(message, lParam))
        return TRUE;
    if (message == WM_INITDIALOG) {
        ThemeDialog(Window());
        return TRUE;
    }
    if (message == WM_COMMAND && LOWORD(static_cast<DWORD>(wParam)) == IDC_FTP_VIEW_LOG &&
        HIWORD(static_cast<DWORD>(wParam)) == BN_CLICKED) {
        if (!LaunchLogViewer("Links\\LinkLogViewer.exe"))
            MessageBoxA(Window(), "Larkspan 4 Log Viewer for the Upload Link Not Found on System",
                        "Larkspan 4 Link Failure", MB_OK);
        return TRUE;
    }
    return FALSE;
}

HRESULT CUploadLinkProperties::Apply() {
    if (!IsDirty())
        return S_OK;
    lk::RegKey key;
    if (linkKey_.empty() ||
        key.Open(HKEY_CURRENT_USER, AnsiToWide(linkKey_), KEY_READ | KEY_WRITE) != ERROR_SUCCESS)
        return S_FALSE;
    SetDirty(false);
    return S_OK;
}
