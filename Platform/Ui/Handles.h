// Handles of the window layer (HMENU, HBITMAP, HBRUSH, HDC, HFONT, HGDIOBJ, HIMAGELIST, HTHEME;
// HWND comes from Platform/Base/Handle.h, HICON from Platform/Base/Icon.h), tree items
// (HTREEITEM) and the small geometry records (POINT, SIZE, RECT, COLORREF), with
// MAKEINTRESOURCE for resource names.
//
// Window and object handles are 32 bits wide on every platform: the host passes windows to the
// components as 32-bit numbers through COM interfaces, and OLE pictures hand handles back the
// same way. Each handle kind is a type of its own, so that a menu is never passed where a window
// goes.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "Platform/Base/Handle.h"
#include "Platform/Base/Icon.h"
#include "Platform/Base/Types.h"

using HMENU = Handle32<struct HmenuTag>;
using HCURSOR = HICON;
using HIMAGELIST = Handle32<struct HimagelistTag>;
using HTHEME = Handle32<struct HthemeTag>;
using HDC = Handle32<struct HdcTag>;

// GDI objects: each kind converts to HGDIOBJ, as SelectObject and DeleteObject take them.
using HGDIOBJ = Handle32<struct HgdiobjTag>;
template <typename Tag>
struct GdiHandle : Handle32<Tag> {
    using Handle32<Tag>::Handle32;
    constexpr operator HGDIOBJ() const { return HGDIOBJ(this->value); }
};
using HBITMAP = GdiHandle<struct HbitmapTag>;
using HBRUSH = GdiHandle<struct HbrushTag>;
using HFONT = GdiHandle<struct HfontTag>;

static_assert(sizeof(HMENU) == 4 && sizeof(HBITMAP) == 4);

// Tree items are opaque pointers, as the tree-view records declare them.
struct _TREEITEM;
using HTREEITEM = _TREEITEM*;

struct POINT {
    LONG x = 0;
    LONG y = 0;
};
using LPPOINT = POINT*;

struct SIZE {
    LONG cx = 0;
    LONG cy = 0;
};

struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
};
using LPRECT = RECT*;
using LPCRECT = const RECT*;

using COLORREF = DWORD;
constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}

// A resource named by number travels in the pointer of its name, as MAKEINTRESOURCE makes it.
inline bool IS_INTRESOURCE(const void* name) {
    return (reinterpret_cast<ULONG_PTR>(name) >> 16) == 0;
}
inline LPSTR MAKEINTRESOURCEA(WORD id) {
    return reinterpret_cast<LPSTR>(static_cast<ULONG_PTR>(id));
}
inline LPWSTR MAKEINTRESOURCEW(WORD id) {
    return reinterpret_cast<LPWSTR>(static_cast<ULONG_PTR>(id));
}
inline WORD RESOURCE_ID(const void* name) {
    return static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name));
}
