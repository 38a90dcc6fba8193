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

std::string_view CUploadLinkProperties::LinkKeySuffix() const {
    return UploadLinkKeySuffix;
}

INT_PTR CUploadLinkProperties::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (HandleHelp(message, lParam))
        return TRUE;
    if (message == WM_INITDIALOG) {
        ThemeDialog(Window());
        return TRUE;
    }
    return HandleViewLog(message, wParam, IDC_FTP_VIEW_LOG,
                         "Larkspan 4 Log Viewer for the Upload Link Not Found on System");
}
