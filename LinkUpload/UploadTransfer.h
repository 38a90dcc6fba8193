// The upload link's transfer: the documents that the host offers, their count and the
// destination's settings key go into a job file (UploadJobFile) in the temporary folder, and the
// agent is started with that file; the agent reads the settings, uploads the documents and owns
// the file from then on.
//
// The job file: ANSI text, every line ended by one LF; line 1 the HKEY_CURRENT_USER-relative
// settings key (empty when the host names no destination), line 2 the number of documents, then
// one document path per line.
#pragma once

#include <string>
#include <vector>

#include "LinkUpload/UploadImpl.h"

// The job file's lines.
std::vector<std::string> UploadJobLines(const std::string& settingsKey,
                                        const std::vector<std::string>& documents);

// The transfer behind ExecuteTransfer: E_FAIL without ILinkTransferSource, for a refused
// destination name, or when the job file cannot be written; the host's own result for a job
// without documents (nothing written, nothing started); else the agent's start.
HRESULT UploadTransfer(CUploadLinkImpl& link, IUnknown* host);
