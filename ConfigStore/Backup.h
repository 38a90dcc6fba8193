// The backup key: a copy of the product key that every final release of a store object
// refreshes, and from which the product key comes back when it has gone.
#pragma once

#include "Platform/Base/Errors.h"

namespace lk::config {

// When the product key is missing and the backup key exists, rebuilds the product key from it.
HRESULT RestoreFromBackup();

// Replaces the backup tree by a copy of the product key (nothing merges: what was deleted from
// the product key goes from the backup too). Nothing happens without a product key.
HRESULT BackupConfiguration();

}  // namespace lk::config
