#include "LinkSMTP/SMTPTransfer.h"

#include "LinkSupport/AgentJob.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Ui/MessageBox.h"

HRESULT SMTPTransfer(CSMTPImpl& link, IUnknown* host) {
    ComPtr<ILinkTransferSource> source;
    if (!host || FAILED(host->QueryInterface(ILinkTransferSource::iid, source.AsOut())))
        return E_FAIL;
    const std::optional<std::string> key = JobSettingsKey(*source.Get());
    if (!key) {
        MessageBoxA(nullptr, "The destination name is not a valid settings name.", "LK4 Link", MB_OK);
        return E_FAIL;
    }
    HRESULT first = S_OK;
    std::optional<std::vector<std::string>> documents = JobDocuments(*source.Get(), first);
    if (!documents)
        return first;
    documents->insert(documents->begin(), *key);
    const std::string job = WriteJobFile(JobFileText(*documents), "lkSP_");
    if (job.empty()) {
        MessageBoxA(nullptr, "Can't create job file", "LK4 Link", MB_OK);
        return E_FAIL;
    }
    return link.StartAgentWithJobFile({job});
}
