// The store's own texts, from its string table.
#pragma once

#include <string>

namespace lk::config {

inline constexpr unsigned kIdsNewConfiguration = 2000;

// The display name of a new configuration ("New configuration" in English), in the thread's
// ANSI code page.
std::string DefaultConfigName();

}  // namespace lk::config
