// The backup key: a copy of the product key that every final release of a store object merges
// the product key into, and from which the product key comes back when it has gone.
#pragma once

#include <string>
#include <string_view>

#include "Platform/Base/Errors.h"

namespace lk::config {

// When the product key is missing and the backup key exists, rebuilds the product key from it.
HRESULT RestoreFromBackup();

// Merges the product key into the backup key: keys and values that only the backup holds stay
// there. Nothing happens without a product key.
HRESULT BackupConfiguration();

// The backup's counterpart of a key path below the product key ("<main key>\...").
std::string BackupPath(std::string_view mainPath);

// The store's own deletions reach the backup as they happen, so that what the store deleted
// never comes back with a restore (the merge keeps whatever the backup alone holds). Nothing
// happens when the backup lacks it.
void DeleteKeyFromBackup(std::string_view mainPath);
void DeleteValueFromBackup(std::string_view mainPath, const std::string& value);

}  // namespace lk::config
