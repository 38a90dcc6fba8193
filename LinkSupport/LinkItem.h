// What the links that offer a fixed list of destinations share: the destination record, the
// link key's path below the host's base, the item's icon (or a program's) as a picture and the
// item a text names.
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

// The first icon of a program file (its own, or the one its desktop entry names); null when the
// path names no file (a folder, nothing) or the file has no icon.
HICON ProgramIcon(const std::string& path);

// A picture that owns the icon: E_FAIL without an icon (one that cannot be wrapped is destroyed).
HRESULT IconPicture(HICON icon, IPicture** picture);

// Whether the name occurs in the text, both upper-cased.
bool NameOccursIn(std::string_view name, std::string_view text);

// The index of the item whose name occurs in the text (upper-cased, the last match winning);
// the list's size without a match. Item is LinkItem or a record derived from it.
template <typename Item>
size_t FindLinkItem(const std::vector<Item>& items, std::string_view text) {
    size_t found = items.size();
    for (size_t n = 0; n < items.size(); ++n)
        if (NameOccursIn(items[n].Name, text))
            found = n;
    return found;
}
