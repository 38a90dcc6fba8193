#include "Platform/Base/Icon.h"

#include <map>
#include <mutex>

#include "Platform/Base/Errors.h"
#include "Platform/Base/Resources.h"

namespace {

std::mutex iconsLock;
std::map<ULONG_PTR, const lk::IconResource*> icons;
ULONG_PTR nextIcon = 0x10000;

HICON Add(const lk::IconResource* data) {
    std::lock_guard guard(iconsLock);
    ULONG_PTR handle = nextIcon;
    nextIcon = nextIcon + 4 > 0xFFFFFFF0u ? 0x10000 : nextIcon + 4;
    icons[handle] = data;
    return reinterpret_cast<HICON>(handle);
}

}  // namespace

namespace lk {

const IconResource* IconData(HICON icon) {
    std::lock_guard guard(iconsLock);
    auto it = icons.find(reinterpret_cast<ULONG_PTR>(icon));
    return it == icons.end() ? nullptr : it->second;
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
    return data ? Add(data) : nullptr;
}

HICON CopyIcon(HICON icon) {
    const lk::IconResource* data = lk::IconData(icon);
    if (!data) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return Add(data);
}

BOOL DestroyIcon(HICON icon) {
    std::lock_guard guard(iconsLock);
    if (icons.erase(reinterpret_cast<ULONG_PTR>(icon)) == 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}
