#include "ConfigStore/Backup.h"

#include "ConfigStore/RegKey.h"
#include "ConfigStore/StoreLayout.h"
#include "ConfigStore/Transaction.h"

namespace lk::config {
namespace {

// Makes `dest` an exact copy of `source` in one transaction of the registry (nothing merges),
// writing only what changed since the last copy; a failure (or a crash) leaves the old
// destination whole.
HRESULT ReplaceTree(const char* source, const char* dest) {
    LONG rc = InOneTransaction([&] {
        RegKey target;
        const LONG step = target.Create(HKEY_CURRENT_USER, dest);
        return step ? step : RegReplaceTreeA(HKEY_CURRENT_USER, source, target.get());
    });
    if (rc == ERROR_SUCCESS)
        rc = RegFlushKey(HKEY_CURRENT_USER);
    return HRESULT_FROM_WIN32(static_cast<DWORD>(rc));
}

bool KeyExists(const char* path) {
    RegKey key;
    return key.Open(HKEY_CURRENT_USER, path) == ERROR_SUCCESS;
}

}  // namespace

HRESULT RestoreFromBackup() {
    if (KeyExists(kMainKey) || !KeyExists(kBackupKey))
        return S_OK;
    return ReplaceTree(kBackupKey, kMainKey);
}

HRESULT BackupConfiguration() {
    if (!KeyExists(kMainKey))
        return S_OK;
    return ReplaceTree(kMainKey, kBackupKey);
}

}  // namespace lk::config
