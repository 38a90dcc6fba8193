/*
 * Maps icon handles to shared icon data under one lock. Loading, copying and creating from pixels
 * all end in Add, which issues a new handle, and lookups go through DataOf. Destroying a handle
 * drops only its own share of the data.
 */
#include "Platform/Base/Icon.h"

#include <map>
#include <memory>
#include <mutex>

#include "Platform/Base/Errors.h"
#include "Platform/Base/Resources.h"

namespace {

// A resource's icon belongs to its module; one made from pixels owns them, shared by its copies.
using SharedIcon = std::shared_ptr<const lk::IconResource>;

std::mutex iconsLock;
std::map<ULONG_PTR, SharedIcon> icons;
ULONG_PTR nextIcon = 0x10000;

HICON Add(SharedIcon data) {
    std::lock_guard guard(iconsLock);
    ULONG_PTR handle = nextIcon;
    // Keeps handles within 32 bits by starting again at 0x10000 near the top.
    nextIcon = nextIcon + 4 > 0xFFFFFFF0u ? 0x10000 : nextIcon + 4;
    icons[handle] = std::move(data);
    return reinterpret_cast<HICON>(handle);
}

SharedIcon DataOf(HICON icon) {
    std::lock_guard guard(iconsLock);
    auto it = icons.find(reinterpret_cast<ULONG_PTR>(icon));
    return it == icons.end() ? nullptr : it->second;
}

struct OwnedIcon {
    std::vector<DWORD> pixels;
    lk::IconResource resource;
};

}  // namespace

namespace lk {

// The returned pointer holds no share: for an icon made from pixels it is valid only while some
// handle to that data remains.
const IconResource* IconData(HICON icon) {
    return DataOf(icon).get();
}

HICON CreateIconFromPixels(LONG width, LONG height, std::vector<DWORD> pixels) {
    // The signs are checked before the casts, since a negative size would turn into a huge size_t.
    // A 32 by 32 icon needs exactly 1024 pixels.
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto owned = std::make_shared<OwnedIcon>(OwnedIcon{std::move(pixels), {width, height, nullptr}});
    owned->resource.pixels = owned->pixels.data();
    // Points at the resource but shares ownership of the whole OwnedIcon, so the pixels live as
    // long as the resource.
    return Add(SharedIcon(owned, &owned->resource));
}

bool IconSize(HICON icon, LONG* width, LONG* height) {
    const IconResource* data = IconData(icon);
    if (!data)
        return false;
    *width = data->width;
    *height = data->height;
    return true;
}

}  // namespace lk

HICON LoadIcon(HMODULE module, DWORD id) {
    const lk::IconResource* data = lk::FindResource<lk::IconResource>(module, id);
    // The empty owner makes a pointer that never deletes, as the data belongs to the module.
    return data ? Add(SharedIcon(SharedIcon(), data)) : nullptr;
}

HICON CopyIcon(HICON icon) {
    SharedIcon data = DataOf(icon);
    if (!data) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return Add(std::move(data));
}

BOOL DestroyIcon(HICON icon) {
    std::lock_guard guard(iconsLock);
    if (icons.erase(reinterpret_cast<ULONG_PTR>(icon)) == 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}
