/*
 * Turns a value text into a registry key path and a value name; the reading, writing or deleting
 * is left to the caller. The two Locate functions split the text, then EventKey or ConfigKey
 * checks the scanner, event or configuration name before joining it into the path. The value name
 * is set before those checks, so a location is usable only when S_OK comes back.
 */
#include "ConfigStore/GenericValue.h"

#include "ConfigStore/StoreLayout.h"

namespace lk::config {
namespace {

constexpr std::string_view kEventPrefix = "EventProfiles\\";
constexpr std::string_view kDefaultPrefix = "Default/";

std::string WithoutDefaults(std::string_view text) {
    std::string out(text);
    // The search restarts at the front after each erasure, so a prefix formed by joining the
    // remains goes too: "DefaDefault/ult/X" becomes "Default/X", then "X".
    for (size_t at; (at = out.find(kDefaultPrefix)) != std::string::npos;)
        out.erase(at, kDefaultPrefix.size());
    return out;
}

bool HasScanner(const ActiveScope& scope) {
    return IsStoreKeyName(scope.scanner);
}

// "EventProfiles" or "EventProfiles\<event>" of the active scanner.
HRESULT EventKey(const ActiveScope& scope, std::string_view event, std::string& path) {
    if (!HasScanner(scope))
        return E_FAIL;
    if (!event.empty() && !IsStoreKeyName(event))
        return E_INVALIDARG;
    path = ScannerKeyPath(scope.scanner, kEventProfiles);
    if (!event.empty())
        path += "\\" + std::string(event);
    return S_OK;
}

// The active configuration's key, or "ScanProfiles" itself for a default value.
HRESULT ConfigKey(const ActiveScope& scope, bool defaults, std::string& path) {
    // A default value needs an active configuration as well, although its key name does not enter
    // the path.
    if (!HasScanner(scope) || scope.configKey.empty())
        return E_FAIL;
    if (!IsStoreKeyName(scope.configKey, kMaxConfigKeyName))
        return E_INVALIDARG;
    path = ScannerKeyPath(scope.scanner, kScanProfiles);
    if (!defaults)
        path += "\\" + scope.configKey;
    return S_OK;
}

bool IsDefault(std::string_view text) {
    return text.starts_with(kDefaultPrefix);
}

}  // namespace

HRESULT LocateValue(const ActiveScope& scope, std::string_view text, bool allowDefaults,
                    ValueLocation& location) {
    if (text.starts_with(kEventPrefix)) {
        std::string_view rest = text.substr(kEventPrefix.size());
        // The split is at the last backslash, so an earlier one stays in the event name and is put
        // to IsStoreKeyName.
        size_t slash = rest.rfind('\\');
        std::string_view event = slash == std::string_view::npos ? std::string_view{} : rest.substr(0, slash);
        location.valueName = std::string(slash == std::string_view::npos ? rest : rest.substr(slash + 1));
        return EventKey(scope, event, location.keyPath);
    }
    if (text.find('\\') != std::string_view::npos)
        return E_FAIL;
    // Where defaults are not allowed, "Default/X" keeps its prefix and names a value in the active
    // configuration's key.
    bool defaults = allowDefaults && IsDefault(text);
    location.valueName = defaults ? WithoutDefaults(text) : std::string(text);
    return ConfigKey(scope, defaults, location.keyPath);
}

HRESULT LocateDeletion(const ActiveScope& scope, std::string_view subpath, std::string_view value,
                       ValueLocation& location) {
    location.valueName = WithoutDefaults(value);
    if (subpath.starts_with(kEventPrefix))
        return EventKey(scope, subpath.substr(kEventPrefix.size()), location.keyPath);
    if (subpath.find('\\') != std::string_view::npos)
        return E_FAIL;
    // The test needs the value as passed in, since valueName has already lost its prefix.
    return ConfigKey(scope, IsDefault(value), location.keyPath);
}

}  // namespace lk::config
