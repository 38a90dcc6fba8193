// The scanner-driver classes installed here: the classes of CATID_ScannerDriver.
#pragma once

#include <functional>
#include <optional>

#include "Platform/Base/Guid.h"
#include "Platform/Base/Types.h"

namespace lk::qelbutton {

// Calls visit with each class of CATID_ScannerDriver until it returns false or the enumerator
// stops returning S_OK; nothing when the category cannot be enumerated.
void ForEachScannerDriverClass(const std::function<bool(REFCLSID)>& visit);

struct InstalledScanner {
    CLSID driverClass;
    bool multiScanner = false;  // the driver's capabilities name "MULTISCANNER"
};

// The first driver class whose friendly name equals the name (case-sensitive). The name's
// " #n" suffix is left out of the comparison, unless n >= 50: then the whole name is compared
// and a driver of several devices is first told to select device n.
std::optional<InstalledScanner> FindInstalledScanner(WStringView name);

}  // namespace lk::qelbutton
