// What a stand-in received, kept for tests and for a person to read: one text file per
// stand-in under <root>/run/records/, one line appended per event.
#pragma once

#include <string_view>

namespace lk::outside {

// Appends the line (and a line end) to <root>/run/records/<name>.txt; false when it cannot, or
// when the root itself is gone.
bool AppendRecord(std::string_view name, std::string_view line);

}  // namespace lk::outside
