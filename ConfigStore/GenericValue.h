// Where the generic per-configuration value methods read and write: a value text names a key
// relative to the active scanner's key and a value in it.
//   "EventProfiles\<event>\<name>"  value <name> of that event's key ("EventProfiles" itself
//                                   when <event> is empty)
//   "EventProfiles\<name>"          value <name> of "EventProfiles"
//   "<name>"                        value <name> of the active configuration's key, or, where
//                                   allowed, of "ScanProfiles" when <name> begins with "Default/"
//                                   (every "Default/" removed)
#pragma once

#include <string>
#include <string_view>

#include "Platform/Base/Errors.h"

namespace lk::config {

// The active scanner and the key name of the active configuration (empty without an active copy).
struct ActiveScope {
    std::string scanner;
    std::string configKey;
};

struct ValueLocation {
    std::string keyPath;  // below HKEY_CURRENT_USER
    std::string valueName;
};

// E_FAIL for a text holding "\" outside "EventProfiles\", for a plain name without an active
// configuration or active scanner; E_INVALIDARG for an event or configuration key name that is
// not one safe key name.
HRESULT LocateValue(const ActiveScope& scope, std::string_view text, bool allowDefaults,
                    ValueLocation& location);

// The key of DeleteConfigRegistryValue: `subpath` is "EventProfiles\<event>" or a text without
// "\" (the active configuration's key, or "ScanProfiles" when `value` begins with "Default/").
HRESULT LocateDeletion(const ActiveScope& scope, std::string_view subpath, std::string_view value,
                       ValueLocation& location);

}  // namespace lk::config
