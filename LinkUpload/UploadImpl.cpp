#include "LinkUpload/UploadImpl.h"

#include "LinkSupport/AgentJob.h"
#include "LinkSupport/ResourceString.h"
#include "LinkUpload/UploadIds.h"
#include "Platform/Base/Module.h"
#include "Platform/Files/Module.h"

HRESULT CUploadLinkUtil::LaunchAgent(const std::string& jobPath, DWORD wait) {
    static constexpr AgentStart kAgent{
        UploadAgentRelativePath, "Helper Agent for Upload Link Not Found on System",
        "Larkspan 4 Link Failure", "Larkspan 4 Secure FTP Helper Agent Creation Failed"};
    return ::LaunchAgent(kAgent, jobPath, wait);
}

HRESULT CUploadLinkImpl::BuildLinkItems() {
    char module[MAX_PATH] = "";
    GetModuleFileNameA(lk::this_module::Handle(), module, MAX_PATH);
    items_.assign(1, LinkItem{LoadResourceString(IDS_UPLOAD_DESTINATION), std::string(UploadNativeExtensions),
                              module, 0});
    return S_OK;
}

HRESULT CUploadLinkImpl::GetLinkItemPicture(size_t index, IPicture** picture) const {
    const LinkItem* item = GetLinkItem(index);
    return item ? LinkItemPicture(*item, picture) : E_INVALIDARG;
}

HRESULT CUploadLinkImpl::FindLinkPreferences(std::string_view text, _LKPREFCONFIG* prefs) {
    if (items_.empty()) {
        const HRESULT hr = LoadLinkItems();
        if (FAILED(hr))
            return hr;
    }
    const size_t found = FindLinkItem(items_, text);
    return found == items_.size() ? E_NOTIMPL : GetLinkItemPreferences(found, prefs);
}

HRESULT CUploadLinkImpl::StartAgentWithJobFile(const std::vector<std::string>& jobFiles) {
    return jobFiles.empty() ? S_OK : LaunchAgent(jobFiles.front(), 0);
}
