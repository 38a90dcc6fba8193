// The icon of a native program, as the desktop shows it: the freedesktop desktop entry
// (applications/*.desktop under XDG_DATA_HOME and XDG_DATA_DIRS) whose Exec or TryExec program is
// that file names an icon; a name is looked up in the hicolor theme ("icons/hicolor/SIZE/apps/
// NAME.png", 32x32 first) and in "pixmaps", an absolute Icon= path is taken as it is. Only PNG
// icons are read.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "Platform/Base/Types.h"

namespace lk::ui {

struct IconPixels {
    LONG width = 0;
    LONG height = 0;
    std::vector<DWORD> pixels;  // ARGB, row by row
};

// The PNG file of the program's icon, nothing when no desktop entry gives one.
std::optional<std::filesystem::path> DesktopIconFile(const std::filesystem::path& program);

// A PNG file as 32-bit ARGB pixels, nothing when it cannot be read.
std::optional<IconPixels> ReadPngIcon(const std::filesystem::path& png);

}  // namespace lk::ui
