// Registry helpers for fuzz targets that write to the registry of their root.
#pragma once

#include <functional>

#include "fuzz/FuzzRoot.h"

namespace lk::fuzz {

// Runs work as one registry transaction and rolls it back, so that every input meets the
// registry as the last one found it (and nothing waits on a commit).
void RunRolledBack(const std::function<void()>& work);

}  // namespace lk::fuzz
