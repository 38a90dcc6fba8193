// The class layers of the SMTP link object and its pages: CSMTPUtil, the abstract base with the
// operations that need no item list (key paths, the agent's start), and CSMTPImpl, which keeps
// the one destination the link offers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "LinkContract/IPicdockLink.h"
#include "LinkSupport/LinkItem.h"
#include "LinkSupport/SingleItemImpl.h"
#include "Platform/Registry/Registry.h"

class CSMTPUtil : public LinkItemsUtil {
  public:
    // Starts the agent beside the host's program file, "\Links\SMTPAgent.exe", with the job
    // file as its one argument (LaunchAgent of AgentJob.h); a failed start is not said.
    static HRESULT LaunchAgent(const std::string& jobPath, DWORD wait);
};

class CSMTPImpl : public SingleItemImpl<CSMTPUtil> {
  public:
    static constexpr ULONG LinkType = 0x1000F004;

  protected:
    LinkItem DestinationItem() const override;
};
