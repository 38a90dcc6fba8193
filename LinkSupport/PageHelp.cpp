#include "LinkSupport/PageHelp.h"

#include <algorithm>

#include "LinkSupport/ContextHelp.h"
#include "LinkSupport/HelpLauncher.h"
#include "Platform/Base/Errors.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/Gdi.h"

namespace {

bool IsKeyboardOrMouse(UINT message) {
    return (message >= 0x0100 && message <= 0x0109) || (message >= 0x0200 && message <= 0x020D);
}

}  // namespace

CPageHelp::CPageHelp(std::string helpFile, std::string anchor, std::string helpFolder,
                     std::span<const Topic> topics)
    : helpFile_(std::move(helpFile)),
      anchor_(std::move(anchor)),
      helpFolder_(std::move(helpFolder)),
      topics_(topics) {}

HRESULT CPageHelp::TranslateAccelerator(HWND page, MSG* message) {
    if (!message)
        return S_FALSE;
    if (message->message == WM_KEYDOWN && message->wParam == VK_F1)
        f1_ = true;
    return IsKeyboardOrMouse(message->message) && IsDialogMessageW(page, message) ? S_OK : S_FALSE;
}

void CPageHelp::OnHelp(const HELPINFO* request) {
    if (f1_) {
        f1_ = false;
        OpenTopic();
        return;
    }
    if (!request)
        return;
    const auto topic = std::find_if(topics_.begin(), topics_.end(),
                                    [request](const Topic& t) { return t.controlId == request->iCtrlId; });
    if (topic != topics_.end())
        ShowContextHelpPopup(request, GetDC(request->hItemHandle), topic->topicId, helpFolder_);
}

void CPageHelp::OpenTopic() const {
    OpenHelpTopic(helpFile_, anchor_);
}
