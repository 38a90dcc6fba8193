#include "LinkSMTP/SMTPTransfer.h"

#include "LinkSupport/AgentJob.h"

namespace {

std::vector<std::string> SMTPJobLines(const std::string& settingsKey,
                                      const std::vector<std::string>& documents) {
    std::vector<std::string> lines{settingsKey};
    lines.insert(lines.end(), documents.begin(), documents.end());
    return lines;
}

}  // namespace

HRESULT SMTPTransfer(CSMTPImpl& link, IUnknown* host) {
    std::string job;
    const HRESULT hr = WriteTransferJob(host, SMTPJobLines, "lkSP_", job);
    return job.empty() ? hr : link.StartAgentWithJobFile({job});
}
