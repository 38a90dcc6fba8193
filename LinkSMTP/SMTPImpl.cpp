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

LinkItem CSMTPImpl::DestinationItem() const {
    char module[MAX_PATH] = "";
    GetModuleFileNameA(lk::this_module::Handle(), module, MAX_PATH);
    return {std::string(SMTPDestinationName), std::string(SMTPNativeExtensions), module, 0};
}
