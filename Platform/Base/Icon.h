// Icons: HICON, LoadIcon (an ICON resource of a module), CopyIcon, DestroyIcon and the size
// of an icon (GetIconInfo's share of it). An icon handle is a 32-bit number, as handles cross
// interfaces at that size.
#pragma once

#include <string_view>

#include "Platform/Base/Handle.h"
#include "Platform/Base/Types.h"

struct HICON__;
using HICON = HICON__*;

namespace lk {

// The resource kind of icons: a square or rectangle of 32-bit ARGB pixels, row by row.
struct IconResource {
    static constexpr std::string_view resourceType = "ICON";
    LONG width;
    LONG height;
    const DWORD* pixels;
};

// The icon's size in pixels; false for a handle that names no icon.
bool IconSize(HICON icon, LONG* width, LONG* height);
// The icon's resource, null for a handle that names no icon.
const IconResource* IconData(HICON icon);

}  // namespace lk

// Null with ERROR_RESOURCE_NAME_NOT_FOUND (or ..._TYPE_...) when the module has no such icon.
HICON LoadIcon(HMODULE module, DWORD id);
HICON CopyIcon(HICON icon);
// FALSE with ERROR_INVALID_HANDLE (1402 on Windows: ERROR_INVALID_CURSOR_HANDLE) for a
// handle that names no icon.
BOOL DestroyIcon(HICON icon);
