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

std::string_view CSMTPProperties::LinkKeySuffix() const {
    return SMTPLinkKeySuffix;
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
    return HandleViewLog(message, wParam, IDC_VIEW_LOG, "Larkspan 4 Log Viewer Not Found on System");
}
