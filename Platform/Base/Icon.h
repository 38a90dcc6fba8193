// Icons: HICON, LoadIcon (an ICON resource of a module), CopyIcon, DestroyIcon and the size
// of an icon (GetIconInfo's share of it). An icon handle is a 32-bit number, as handles cross
// interfaces at that size.
#pragma once

#include <array>
#include <string_view>
#include <vector>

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

// An icon that the module's file carries in its ELF section ".lk_icons", so that ExtractIcon
// finds it in a file that is not loaded (Platform/Ui/ShellIcons.h); its pixels also serve the
// module's ICON resource:
//
//     LK_FILE_ICON(kUploadFileIcon, UploadIconId, 32, 32, UploadPixels());
//     const lk::IconResource kUploadIcon = kUploadFileIcon.Resource();
//
// The section is a run of these records, each starting with kFileIconMagic; the linker may pad
// between them with zeros.
inline constexpr DWORD kFileIconMagic = 0x4E4F4349;  // "ICON"
template <LONG Width, LONG Height>
struct FileIcon {
    DWORD magic;
    DWORD id;
    LONG width;
    LONG height;
    std::array<DWORD, static_cast<size_t>(Width* Height)> pixels;

    IconResource Resource() const { return {width, height, pixels.data()}; }
};
#define LK_FILE_ICON(name, id, width, height, pixels)                                                    \
    __attribute__((section(".lk_icons"), used, aligned(4))) constexpr lk::FileIcon<width, height> name { \
        lk::kFileIconMagic, id, width, height, pixels                                                    \
    }

// A new icon of its own pixels (CreateIconIndirect's share): for icons read from files.
HICON CreateIconFromPixels(LONG width, LONG height, std::vector<DWORD> pixels);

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
