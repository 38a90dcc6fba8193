#include "ConfigStore/Backup.h"

#include <algorithm>

#include "ConfigStore/RegKey.h"
#include "ConfigStore/StoreLayout.h"
#include "ConfigStore/Transaction.h"

namespace lk::config {
namespace {

// Copies `source` into `dest` with `copy` (a registry tree call) in one transaction of the
// registry and flushes it; a failure (or a crash) leaves the old destination whole.
HRESULT CopyTree(const char* source, const char* dest, LONG (*copy)(HKEY, LPCSTR, HKEY)) {
    LONG rc = InOneTransaction([&] {
        RegKey target;
        const LONG step = target.Create(HKEY_CURRENT_USER, dest);
        return step ? step : copy(HKEY_CURRENT_USER, source, target.get());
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
    return CopyTree(kBackupKey, kMainKey, RegCopyTreeA);
}

// The merge writes only what changed in either tree since the last one, so a release costs
// what it changed, not the size of the product key.
HRESULT BackupConfiguration() {
    if (!KeyExists(kMainKey))
        return S_OK;
    return CopyTree(kMainKey, kBackupKey, RegMergeTreeA);
}

std::string BackupPath(std::string_view mainPath) {
    mainPath.remove_prefix(std::min(mainPath.size(), std::string_view(kMainKey).size()));
    return kBackupKey + std::string(mainPath);
}

void DeleteKeyFromBackup(std::string_view mainPath) {
    RegDeleteTreeA(HKEY_CURRENT_USER, BackupPath(mainPath).c_str());
}

void DeleteValueFromBackup(std::string_view mainPath, const std::string& value) {
    RegKey key;
    if (key.Open(HKEY_CURRENT_USER, BackupPath(mainPath), KEY_WRITE) == ERROR_SUCCESS)
        key.DeleteValue(value);
}

}  // namespace lk::config
