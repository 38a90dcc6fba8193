// The class layers of the upload link object: CUploadLinkUtil, the abstract base with the
// operations that need no item list (key paths, the agent's start), and CUploadLinkImpl, which
// keeps the one destination the link offers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "LinkContract/IPicdockLink.h"
#include "LinkContract/LinkValues.h"
#include "LinkSupport/LinkItem.h"
#include "LinkSupport/SingleItemImpl.h"
#include "Platform/Registry/Registry.h"

class CUploadLinkUtil : public LinkItemsUtil {
  public:
    // Starts "\Links\UploadLinkAgent.exe" beside the host's program file with the job file as
    // its one argument (LaunchAgent of AgentJob.h); a missing agent and a failed start are said
    // in a message box.
    static HRESULT LaunchAgent(const std::string& jobPath, DWORD wait);
};

class CUploadLinkImpl : public SingleItemImpl<CUploadLinkUtil> {
  public:
    static constexpr ULONG LinkType = LinkTypeStorage | LinkTypeConfigurable;

  protected:
    LinkItem DestinationItem() const override;
};
