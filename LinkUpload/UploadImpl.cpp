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

LinkItem CUploadLinkImpl::DestinationItem() const {
    char module[MAX_PATH] = "";
    GetModuleFileNameA(lk::this_module::Handle(), module, MAX_PATH);
    return {LoadResourceString(IDS_UPLOAD_DESTINATION), std::string(UploadNativeExtensions), module, 0};
}
