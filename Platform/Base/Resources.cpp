/*
 * Keeps one process-wide list of resource tables and searches it by module handle. A table joins
 * the list when constructed and leaves it when destroyed, under the mutex that lookups hold too.
 * The pointer a lookup returns is used after the lock is released, so it is good only while the
 * object it points to exists.
 */
#include "Platform/Base/Resources.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "Platform/Base/Errors.h"

namespace lk {
namespace {

// The mutex and the list are function-local statics because tables may be constructed during
// static initialisation: the first use makes them, and a static table made after them is destroyed
// before them.
std::mutex& TablesLock() {
    static std::mutex lock;
    return lock;
}

std::vector<const ModuleResources*>& Tables() {
    static std::vector<const ModuleResources*> tables;
    return tables;
}

}  // namespace

ModuleResources::ModuleResources(std::initializer_list<Resource> entries)
    : ModuleResources(std::vector<Resource>(entries)) {}

ModuleResources::ModuleResources(std::vector<Resource> entries)
    : module_(ModuleFromAddress(this)), entries_(std::move(entries)) {
    std::lock_guard guard(TablesLock());
    Tables().push_back(this);
}

ModuleResources::~ModuleResources() {
    std::lock_guard guard(TablesLock());
    std::erase(Tables(), this);
}

const void* FindResourceData(HMODULE module, std::string_view type, DWORD id, LANGID language) {
    std::lock_guard guard(TablesLock());
    bool typeSeen = false;
    const Resource *exact = nullptr, *neutral = nullptr, *any = nullptr;
    for (const ModuleResources* table : Tables()) {
        if (table->module() != module)
            continue;
        for (const Resource& r : table->entries()) {
            if (r.type != type)
                continue;
            // Set before the number is compared, so that the last error can tell a missing number
            // from a missing type.
            typeSeen = true;
            if (r.id != id)
                continue;
            // Within each rank the first entry wins, by order of registration and then by place in
            // the table.
            if (r.language == language && !exact)
                exact = &r;
            if (r.language == kNeutralLanguage && !neutral)
                neutral = &r;
            if (!any)
                any = &r;
        }
    }
    const Resource* found = exact ? exact : neutral ? neutral : any;
    if (!found) {
        SetLastError(typeSeen ? ERROR_RESOURCE_NAME_NOT_FOUND : ERROR_RESOURCE_TYPE_NOT_FOUND);
        return nullptr;
    }
    return found->data;
}

std::vector<DWORD> ResourceIds(HMODULE module, std::string_view type) {
    std::lock_guard guard(TablesLock());
    std::vector<DWORD> ids;
    for (const ModuleResources* table : Tables())
        if (table->module() == module)
            for (const Resource& r : table->entries())
                if (r.type == type)
                    ids.push_back(r.id);
    std::sort(ids.begin(), ids.end());
    // unique drops neighbours only, hence the sort before it: 3, 1, 3 becomes 1, 3. A number
    // repeats when it has entries in several languages.
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

}  // namespace lk
