#include "LinkSMTP/SMTPImpl.h"

#include "LinkSMTP/SMTPIds.h"
#include "LinkSupport/AgentJob.h"
#include "Platform/Base/Module.h"
#include "Platform/Base/Text.h"
#include "Platform/Files/Module.h"

HRESULT CSMTPUtil::LaunchAgent(const std::string& jobPath, DWORD wait) {
    static constexpr AgentStart kAgent{SMTPAgentRelativePath, "Helper Agent for SMTP Not Found on system",
                                       "Larkspan 4.0 Link Failure", ""};
    return ::LaunchAgent(kAgent, jobPath, wait);
}

HRESULT CSMTPImpl::GetLinkItemPreferences(size_t, _LKPREFCONFIG*) {
    return E_NOTIMPL;
}

const LinkItem* CSMTPImpl::GetLinkItem(size_t index) const {
    return index < items_.size() ? &items_[index] : nullptr;
}

HRESULT CSMTPImpl::BuildLinkItems() {
    char module[MAX_PATH] = "";
    GetModuleFileNameA(lk::this_module::Handle(), module, MAX_PATH);
    items_.assign(1,
                  LinkItem{std::string(SMTPDestinationName), std::string(SMTPNativeExtensions), module, 0});
    return S_OK;
}

HRESULT CSMTPImpl::GetLinkItemPicture(size_t index, IPicture** picture) const {
    const LinkItem* item = GetLinkItem(index);
    if (!item)
        return E_INVALIDARG;
    return LinkItemPicture(*item, picture);
}

HRESULT CSMTPImpl::FindLinkPreferences(std::string_view text, _LKPREFCONFIG* prefs) {
    if (items_.empty()) {
        const HRESULT hr = LoadLinkItems();
        if (FAILED(hr))
            return hr;
    }
    if (items_.empty())
        return E_NOTIMPL;
    const size_t found = FindLinkItem(items_, text);
    return found == items_.size() ? E_NOTIMPL : GetLinkItemPreferences(found, prefs);
}

HRESULT CSMTPImpl::StartAgentWithJobFile(const std::vector<std::string>& jobFiles) {
    return jobFiles.empty() ? S_OK : LaunchAgent(jobFiles.front(), 0);
}
