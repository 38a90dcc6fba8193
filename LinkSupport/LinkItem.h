// What the links that offer a fixed list of destinations share: the destination record, the
// link key's path below the host's base, the item's icon as a picture and the item a text names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Com/Picture.h"
#include "Platform/Com/Unknown.h"

// One destination that a link offers.
struct LinkItem {
    std::string Name;
    std::string NativeExtensions;
    std::string IconFile;
    LONG IconIndex = 0;
};

// The host's registry base (from its ILinkTransferSource) + suffix: E_UNEXPECTED without that
// interface, GetRegistryBase's failure as it comes.
HRESULT HostLinkKeyPath(IUnknown* host, std::string& path, std::string_view suffix);

// A picture of the item's icon: E_FAIL without an icon.
HRESULT LinkItemPicture(const LinkItem& item, IPicture** picture);

// The index of the item whose name occurs in the text (upper-cased, the last match winning);
// the list's size without a match.
size_t FindLinkItem(const std::vector<LinkItem>& items, std::string_view text);
