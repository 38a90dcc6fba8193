// The link-engine classes and the link manager's link cache: the class named by the "GUID"
// value of the product key's "LinkManager 4.0" key, then the classes of CATID_LinkEngine.
#pragma once

#include <vector>

#include "Platform/Base/Guid.h"

struct IStorage;

namespace lk::config {

std::vector<GUID> LinkEngineClasses();

// The link cache named by "LinkCache" of "LinkManager 4.0", when `store` asks for it: when the
// cache file is missing, the engines rebuild it through ILinkSettingsHost::RebuildLinkCache,
// once. E_FAIL when it is still missing.
HRESULT OpenLinkCache(const std::vector<GUID>& engines, IStorage** store);

}  // namespace lk::config
