#include "LinkUpload/UploadTransfer.h"

#include "LinkSupport/AgentJob.h"

std::vector<std::string> UploadJobLines(const std::string& settingsKey,
                                        const std::vector<std::string>& documents) {
    std::vector<std::string> lines{settingsKey, std::to_string(documents.size())};
    lines.insert(lines.end(), documents.begin(), documents.end());
    return lines;
}

HRESULT UploadTransfer(CUploadLinkImpl& link, IUnknown* host) {
    std::string job;
    const HRESULT hr = WriteTransferJob(host, UploadJobLines, "lkSFTP_", job);
    return job.empty() ? hr : link.StartAgentWithJobFile({job});
}
