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
#include "Platform/Registry/Registry.h"

class CUploadLinkUtil {
  public:
    virtual ~CUploadLinkUtil() = default;
    virtual HRESULT GetLinkItemPreferences(size_t index, _LKPREFCONFIG* prefs) = 0;
    virtual HRESULT LoadLinkItems() = 0;
    virtual size_t GetLinkItemCount() const = 0;
    // The item at the index, or null outside the list.
    virtual const LinkItem* GetLinkItem(size_t index) const = 0;

    // The host's registry base + suffix (HostLinkKeyPath).
    static HRESULT GetLinkKeyPath(IUnknown* host, std::string& path, std::string_view suffix) {
        return HostLinkKeyPath(host, path, suffix);
    }

    // Starts "\Links\UploadLinkAgent.exe" beside the host's program file with the job file as
    // its one argument (LaunchAgent of AgentJob.h); a missing agent and a failed start are said
    // in a message box.
    static HRESULT LaunchAgent(const std::string& jobPath, DWORD wait);
};

class CUploadLinkImpl : public CUploadLinkUtil {
  public:
    ~CUploadLinkImpl() override { ClearLinkItems(); }

    HRESULT GetLinkItemPreferences(size_t, _LKPREFCONFIG*) override { return E_NOTIMPL; }
    HRESULT LoadLinkItems() override { return BuildLinkItems(); }
    size_t GetLinkItemCount() const override { return items_.size(); }
    const LinkItem* GetLinkItem(size_t index) const override {
        return index < items_.size() ? &items_[index] : nullptr;
    }

    // Makes the list hold exactly the one destination, named by string 1000.
    HRESULT BuildLinkItems();
    HRESULT LoadLinkItemsFromKey(HKEY) { return BuildLinkItems(); }
    void ClearLinkItems() { items_.clear(); }

    // A picture of the item's icon: E_INVALIDARG outside the list, E_FAIL without an icon.
    HRESULT GetLinkItemPicture(size_t index, IPicture** picture) const;
    // The item whose name occurs in the text answers through GetLinkItemPreferences;
    // E_NOTIMPL without a match.
    HRESULT FindLinkPreferences(std::string_view text, _LKPREFCONFIG* prefs);

    // S_OK for no job; otherwise the agent started with the first job file, without waiting.
    HRESULT StartAgentWithJobFile(const std::vector<std::string>& jobFiles);

    static constexpr ULONG LinkType = LinkTypeStorage | LinkTypeConfigurable;

  private:
    std::vector<LinkItem> items_;
};
