// A path from lkhost's command line as the servers take it: Windows paths pass as they are,
// native ones (relative ones made absolute) go through the drive map.
#pragma once

#include <filesystem>
#include <string>

#include "Platform/Files/Paths.h"

namespace lkhost {

inline std::string WindowsArgument(const std::string& path) {
    const bool windows = path.size() >= 3 && path[1] == ':' && (path[2] == '\\' || path[2] == '/');
    if (windows || path.starts_with("\\\\"))
        return path;
    std::error_code ignored;
    return lk::WindowsPath(std::filesystem::absolute(path, ignored));
}

}  // namespace lkhost
