// The class layers of the SMTP link object and its pages: CSMTPUtil, the abstract base with the
// operations that need no item list (key paths, the agent's start), and CSMTPImpl, which keeps
// the one destination the link offers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "LinkContract/IPicdockLink.h"
#include "Platform/Com/Picture.h"
#include "Platform/Registry/Registry.h"

// One destination that the link offers.
struct LinkItem {
    std::string Name;
    std::string NativeExtensions;
    std::string IconFile;
    LONG IconIndex = 0;
};

class CSMTPUtil {
  public:
    virtual ~CSMTPUtil() = default;
    virtual HRESULT GetLinkItemPreferences(size_t index, _LKPREFCONFIG* prefs) = 0;
    virtual HRESULT LoadLinkItems() = 0;
    virtual size_t GetLinkItemCount() const = 0;
    // The item at the index, or null outside the list.
    virtual const LinkItem* GetLinkItem(size_t index) const = 0;

    // The host's registry base (from its ILinkTransferSource) + suffix: E_UNEXPECTED without
    // that interface, GetRegistryBase's failure as it comes.
    static HRESULT GetLinkKeyPath(IUnknown* host, std::string& path, std::string_view suffix);

    // Starts the agent beside the host's program file with the job file as its one argument;
    // waits up to `wait` ms for it to be idle. A missing agent is said in a message box
    // (E_FAIL); a start that fails gives the system's error.
    static HRESULT LaunchAgent(const std::string& jobPath, DWORD wait);
    // The agent's path: the host program's folder + "\Links\SMTPAgent.exe"; empty when the
    // host's file name cannot be had or has no folder.
    static std::string AgentPath();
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
    HRESULT ReloadLinkItems(HKEY, bool reload) { return reload ? LoadLinkItems() : S_OK; }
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
