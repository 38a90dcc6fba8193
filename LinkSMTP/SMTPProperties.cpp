#include "LinkSMTP/SMTPIds.h"
#include "LinkSMTP/SMTPPages.h"
#include "LinkSupport/LogViewer.h"
#include "LinkSupport/ResourceString.h"
#include "Platform/Base/Module.h"
#include "Platform/Base/Text.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Window.h"

namespace {

constexpr DWORD kPropertiesDialog = 103;

}  // namespace

lk::ui::PropertyPageBase::PageResources CSMTPProperties::Resources() const {
    return {lk::this_module::Handle(), kPropertiesDialog, IDS_PROPERTIES_TITLE, IDS_PROPERTIES_HELP_FILE,
            IDS_PROPERTIES_DOCUMENT};
}

HRESULT CSMTPProperties::Activate(HWND parent, LPCRECT rect, BOOL modal) {
    const HRESULT hr = CSMTPUtil::GetLinkKeyPath(Objects().empty() ? nullptr : Objects()[0].Get(), linkKey_,
                                                 SMTPLinkKeySuffix);
    if (FAILED(hr))
        return hr;
    if (HRESULT activated = SMTPPage::Activate(parent, rect, modal); FAILED(activated))
        return activated;
    lk::RegKey key;
    if (key.Open(HKEY_CURRENT_USER, AnsiToWide(linkKey_)) == ERROR_SUCCESS)
        impl_.LoadLinkItemsFromKey(key.Handle());
    return S_OK;
}

INT_PTR CSMTPProperties::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (HandleHelp(message, lParam))
        return TRUE;
    if (message == WM_INITDIALOG) {
        ThemeDialog(Window());
        if (HWND frame = GetParent(GetParent(Window())))
            SetWindowTextA(frame, LoadResourceString(IDS_FRAME_CAPTION).c_str());
        return TRUE;
    }
    if (message == WM_COMMAND && LOWORD(static_cast<DWORD>(wParam)) == IDC_VIEW_LOG &&
        HIWORD(static_cast<DWORD>(wParam)) == BN_CLICKED) {
        ViewLogFile();
        return TRUE;
    }
    return FALSE;
}

void CSMTPProperties::ViewLogFile() {
    if (!LaunchLogViewer("Links\\LinkLogViewer.exe"))
        MessageBoxA(Window(), "Larkspan 4 Log Viewer Not Found on System", "Larkspan 4 Link Failure", MB_OK);
}

HRESULT CSMTPProperties::Apply() {
    if (!IsDirty())
        return S_OK;
    lk::RegKey key;
    if (linkKey_.empty() ||
        key.Open(HKEY_CURRENT_USER, AnsiToWide(linkKey_), KEY_READ | KEY_WRITE) != ERROR_SUCCESS)
        return S_FALSE;
    SetDirty(false);
    return S_OK;
}
