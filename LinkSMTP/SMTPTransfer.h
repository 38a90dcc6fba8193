// The SMTP link's transfer: the documents that the host offers and the destination's settings
// key go into a job file (SMTPJobFile) in the temporary folder, and the agent is started with
// that file; the agent reads the settings, sends the mail and owns the file from then on.
//
// The job file: ANSI text, every line ended by one LF; line 1 the HKEY_CURRENT_USER-relative
// settings key (empty when the host names no destination), then one document path per line.
#pragma once

#include "LinkContract/HostInterfaces.h"
#include "LinkSMTP/SMTPImpl.h"

// The transfer behind ExecuteTransfer: E_FAIL without ILinkTransferSource, for a refused
// destination name, or when the job file cannot be written; the host's own result for a job
// without documents (nothing written, nothing started); else the agent's start.
HRESULT SMTPTransfer(CSMTPImpl& link, IUnknown* host);
