/*
 * Finds an address's module through dladdr, whose zero return for an uncovered address becomes
 * null.
 */
#include "Platform/Base/Module.h"

#include <dlfcn.h>

namespace lk {

HMODULE ModuleFromAddress(const void* address) {
    Dl_info info;
    if (!address || !dladdr(address, &info))
        return nullptr;
    return static_cast<HMODULE>(info.dli_fbase);
}

}  // namespace lk
