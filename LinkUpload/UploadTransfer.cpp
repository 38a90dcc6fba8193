#include "LinkUpload/UploadTransfer.h"

#include "LinkSupport/AgentJob.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Ui/MessageBox.h"

std::vector<std::string> UploadJobLines(const std::string& settingsKey,
                                        const std::vector<std::string>& documents) {
    std::vector<std::string> lines{settingsKey, std::to_string(documents.size())};
    lines.insert(lines.end(), documents.begin(), documents.end());
    return lines;
}

HRESULT UploadTransfer(CUploadLinkImpl& link, IUnknown* host) {
    ComPtr<ILinkTransferSource> source;
    if (!host || FAILED(host->QueryInterface(ILinkTransferSource::iid, source.AsOut())))
        return E_FAIL;
    const std::optional<std::string> key = JobSettingsKey(*source.Get());
    if (!key) {
        MessageBoxA(nullptr, "The destination name is not a valid settings name.", "LK4 Link", MB_OK);
        return E_FAIL;
    }
    HRESULT first = S_OK;
    const std::optional<std::vector<std::string>> documents = JobDocuments(*source.Get(), first);
    if (!documents)
        return first;
    const std::string job = WriteJobFile(JobFileText(UploadJobLines(*key, *documents)), "lkSFTP_");
    if (job.empty()) {
        MessageBoxA(nullptr, "Can't create job file", "LK4 Link", MB_OK);
        return E_FAIL;
    }
    return link.StartAgentWithJobFile({job});
}
