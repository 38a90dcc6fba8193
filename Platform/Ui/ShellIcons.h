// Icons of files: ExtractIconExA/W and ExtractIconA/W. A file's icons are, in this order of
// trial: the ICON resources of a loaded module of ours (counted in the order of their numbers);
// those a file of ours carries in its ".lk_icons" section (LK_FILE_ICON, Platform/Base/Icon.h),
// read without loading it; for a native program that is not ours, the one icon its desktop entry
// names (Platform/Ui/DesktopIcons.h). Any other file has none, and the callers' fallbacks apply.
#pragma once

#include "Platform/Ui/Handles.h"

// With index -1 and no arrays, the number of icons in the file. Otherwise up to `count` icons
// from `index` (a negative index names the icon numbered -index) into the arrays given; the
// number of icons extracted.
UINT ExtractIconExW(LPCWSTR file, int index, HICON* large, HICON* small, UINT count);
UINT ExtractIconExA(LPCSTR file, int index, HICON* large, HICON* small, UINT count);
// The icon at index, null when the file has none there; index -1 gives the number of icons as
// the handle's value.
HICON ExtractIconW(HINSTANCE instance, LPCWSTR file, UINT index);
HICON ExtractIconA(HINSTANCE instance, LPCSTR file, UINT index);
