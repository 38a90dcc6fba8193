// The class layers of the SMTP link object and its pages: CSMTPUtil, the abstract base with the
// operations that need no item list (key paths, the agent's start), and CSMTPImpl, which keeps
// the one destination the link offers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "LinkContract/IPicdockLink.h"
#include "LinkSupport/LinkItem.h"
#include "Platform/Registry/Registry.h"

class CSMTPUtil {
  public:
    virtual ~CSMTPUtil() = default;
    virtual HRESULT GetLinkItemPreferences(size_t index, _LKPREFCONFIG* prefs) = 0;
    virtual HRESULT LoadLinkItems() = 0;
    virtual size_t GetLinkItemCount() const = 0;
    // The item at the index, or null outside the list.
    virtual const LinkItem* GetLinkItem(size_t index) const = 0;

    // The host's registry base + suffix (HostLinkKeyPath).
    static HRESULT GetLinkKeyPath(IUnknown* host, std::string& path, std::string_view suffix) {
        return HostLinkKeyPath(host, path, suffix);
    }

    // Starts the agent beside the host's program file, "\Links\SMTPAgent.exe", with the job
    // file as its one argument (LaunchAgent of AgentJob.h); a failed start is not said.
    static HRESULT LaunchAgent(const std::string& jobPath, DWORD wait);
};

class CSMTPImpl : public CSMTPUtil {
  public:
    ~CSMTPImpl() override { ClearLinkItems(); }

    HRESULT GetLinkItemPreferences(size_t index, _LKPREFCONFIG* prefs) override;
    HRESULT LoadLinkItems() override { return BuildLinkItems(); }
    size_t GetLinkItemCount() const override { return items_.size(); }
    const LinkItem* GetLinkItem(size_t index) const override;

    // Makes the list hold exactly the one destination.
    HRESULT BuildLinkItems();
    HRESULT LoadLinkItemsFromKey(HKEY) { return BuildLinkItems(); }
    void ClearLinkItems() { items_.clear(); }

    // A picture of the item's icon: E_INVALIDARG outside the list, E_FAIL without an icon.
    HRESULT GetLinkItemPicture(size_t index, IPicture** picture) const;
    // The item whose name occurs in the text (upper-cased, the last match winning) answers
    // through GetLinkItemPreferences; E_NOTIMPL without a match.
    HRESULT FindLinkPreferences(std::string_view text, _LKPREFCONFIG* prefs);

    // S_OK for no job; otherwise the agent started with the first job file.
    HRESULT StartAgentWithJobFile(const std::vector<std::string>& jobFiles);

    static constexpr ULONG LinkType = 0x1000F004;

  private:
    std::vector<LinkItem> items_;
};
