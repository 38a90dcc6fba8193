// Writing and reading the store's records in the registry: one key per configuration below a
// scanner's "ScanProfiles", one key per event below its "EventProfiles", each field under its
// own value name, in a fixed order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ConfigStore/ConfigRecords.h"
#include "ConfigStore/RegKey.h"

namespace lk::config {

// A configuration key name for a new record: a new GUID's text with "*" in place of its braces.
std::string NewConfigKeyName();

// E_INVALIDARG unless every text field holds its NUL inside its array and the key name is a
// safe name that fits (a configuration's may be empty: it gets a new one).
HRESULT CheckRecord(const _LKCONFIG& config);
HRESULT CheckRecord(const _LKEVENT& event);

// Writes the record's values into `key` in their fixed order.
LONG WriteRecord(const RegKey& key, const _LKCONFIG& config);
LONG WriteRecord(const RegKey& key, const _LKEVENT& event);

// Reads the event's values over `event`; fields whose value is missing keep what they held, a
// text longer than its field is cut to the field.
void ReadEventOver(const RegKey& key, _LKEVENT& event);
// The event named `keyName` of the values of its key: a zeroed record with the values found.
_LKEVENT ReadEvent(const std::vector<RegKey::Value>& values, std::string_view keyName);

// Writes one configuration below the scanner's "ScanProfiles", naming a record without a key
// name first (the new name is written into the record).
HRESULT StoreConfig(std::string_view scanner, _LKCONFIG& config);
HRESULT StoreEvent(std::string_view scanner, const _LKEVENT& event);

// Loads a scanner's configurations: purges dead keys, repairs missing "Index" values, reads each
// record (a text longer than its field cut to the field, a TWAIN configuration made unlocked and
// not to be copied) and sorts by "Index". False when the scanner has no "ScanProfiles" key: the
// list is then empty, so that nothing of a previous scanner stays in it.
bool LoadConfigs(std::string_view scanner, std::vector<_LKCONFIG>& configs);
// Loads a scanner's events; with a non-empty button list, only the events it names. False when
// the scanner has no "EventProfiles" key (the list is then empty).
bool LoadEvents(std::string_view scanner, const std::vector<std::string>& buttons,
                std::vector<_LKEVENT>& events);

}  // namespace lk::config
