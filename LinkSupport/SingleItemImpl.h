// The item-list layer of a link that offers one fixed destination (the SMTP, upload and
// application launch links): the list holds exactly that destination after every load. Util is
// the link's abstract base (a LinkItemsUtil); the link gives DestinationItem and LinkType. Item
// is LinkItem or a record derived from it that also holds the destination's settings.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "LinkContract/IPicdockLink.h"
#include "LinkSupport/LinkItem.h"
#include "Platform/Registry/Registry.h"

// The abstract base of the links' class layers: the list operations, and the link key's path.
class LinkItemsUtil {
  public:
    virtual ~LinkItemsUtil() = default;
    virtual HRESULT GetLinkItemPreferences(size_t index, _LKPREFCONFIG* prefs) = 0;
    virtual HRESULT LoadLinkItems() = 0;
    virtual size_t GetLinkItemCount() const = 0;
    // The item at the index, or null outside the list.
    virtual const LinkItem* GetLinkItem(size_t index) const = 0;

    // The host's registry base + suffix (HostLinkKeyPath).
    static HRESULT GetLinkKeyPath(IUnknown* host, std::string& path, std::string_view suffix) {
        return HostLinkKeyPath(host, path, suffix);
    }
};

template <typename Util, typename Item = LinkItem>
class SingleItemImpl : public Util {
  public:
    HRESULT GetLinkItemPreferences(size_t, _LKPREFCONFIG*) override { return E_NOTIMPL; }
    HRESULT LoadLinkItems() override { return BuildLinkItems(); }
    size_t GetLinkItemCount() const override { return items_.size(); }
    const LinkItem* GetLinkItem(size_t index) const override {
        return index < items_.size() ? &items_[index] : nullptr;
    }

    // Makes the list hold exactly the one destination.
    HRESULT BuildLinkItems() {
        items_.assign(1, DestinationItem());
        return S_OK;
    }
    HRESULT LoadLinkItemsFromKey(HKEY) { return BuildLinkItems(); }
    // What the link key gets when GetFirstLink creates or opens it for writing.
    void MarkLinkKey(HKEY) {}
    void ClearLinkItems() { items_.clear(); }
    // The one destination, null while the list is empty.
    Item* FirstItem() { return items_.empty() ? nullptr : &items_.front(); }
    const Item* FirstItem() const { return items_.empty() ? nullptr : &items_.front(); }

    // A picture of the item's icon: E_INVALIDARG outside the list, E_FAIL without an icon.
    HRESULT GetLinkItemPicture(size_t index, IPicture** picture) const {
        const LinkItem* item = GetLinkItem(index);
        return item ? LinkItemPicture(*item, picture) : E_INVALIDARG;
    }
    // The item whose name occurs in the text (upper-cased, the last match winning) answers
    // through GetLinkItemPreferences; E_NOTIMPL without a match.
    HRESULT FindLinkPreferences(std::string_view text, _LKPREFCONFIG* prefs) {
        if (items_.empty()) {
            const HRESULT hr = LoadLinkItems();
            if (FAILED(hr))
                return hr;
        }
        const size_t found = FindLinkItem(items_, text);
        return found == items_.size() ? E_NOTIMPL : GetLinkItemPreferences(found, prefs);
    }

    // S_OK for no job; otherwise the agent started with the first job file, without waiting.
    HRESULT StartAgentWithJobFile(const std::vector<std::string>& jobFiles) {
        return jobFiles.empty() ? S_OK : Util::LaunchAgent(jobFiles.front(), 0);
    }

  protected:
    // The one destination, its icon in this module.
    virtual Item DestinationItem() const = 0;

  private:
    std::vector<Item> items_;
};
