// Registry helpers for fuzz targets that write to the registry of their root.
#pragma once

#include "fuzz/FuzzRoot.h"

namespace lk::fuzz {

// Deletes every key below HKEY_LOCAL_MACHINE and HKEY_CURRENT_USER, and every other user's hive.
void EmptyHives();

}  // namespace lk::fuzz
