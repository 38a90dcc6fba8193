#include "ConfigStore/StoreLayout.h"

#include "Platform/Registry/Registry.h"

namespace lk::config {

bool IsStoreKeyName(std::string_view name, size_t maxLength) {
    return name.size() <= maxLength && IsKeyName(name);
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
