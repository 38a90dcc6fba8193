#include "ConfigStore/StoreLayout.h"

#include <algorithm>

namespace lk::config {

bool IsSafeName(std::string_view name, size_t maxLength) {
    if (name.empty() || name.size() > maxLength || name.find("..") != std::string_view::npos)
        return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7F || c == '\\' || c == '/' || c == ':';
    });
}

std::string MainKeyPath(std::string_view sub) {
    return std::string(kMainKey) + "\\" + std::string(sub);
}

std::string UiProfilePath(std::string_view profile) {
    std::string path = MainKeyPath(kUiInterfaceProfiles);
    return profile.empty() ? path : path + "\\" + std::string(profile);
}

std::string ScannerKeyPath(std::string_view scanner) {
    return MainKeyPath(scanner);
}

std::string ScannerKeyPath(std::string_view scanner, std::string_view sub) {
    return ScannerKeyPath(scanner) + "\\" + std::string(sub);
}

}  // namespace lk::config
