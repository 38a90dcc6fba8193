// Resources of a module: FindResource, LoadResource and SizeofResource. A module's resources
// are data compiled into it: one ModuleResources table per module, a static object listing
// typed entries, which registers itself with the process when the module loads and leaves
// when it unloads. Lookup goes by module handle, type and number (and language).
//
// A kind of resource is a C++ type with a static `resourceType` name ("REGISTRY", "TYPELIB",
// "ICON", "STRING", "DIALOG", ...); an entry holds a pointer to an object of that type, so a
// lookup hands back the object typed, never raw bytes:
//
//     const RegistryScript kAppIdScript{uR"(HKCR { ... })"};
//     const lk::ModuleResources kResources{lk::Resource::Of(101, kAppIdScript)};
//     ...
//     const RegistryScript* script = lk::FindResource<RegistryScript>(module, 101);
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "Platform/Base/Module.h"
#include "Platform/Base/Types.h"

namespace lk {

// Language 0 (LANG_NEUTRAL) marks an entry that serves every language.
inline constexpr LANGID kNeutralLanguage = 0;

struct Resource {
    std::string_view type;
    DWORD id;
    LANGID language;
    const void* data;

    template <typename T>
    static Resource Of(DWORD id, const T& object, LANGID language = kNeutralLanguage) {
        return {T::resourceType, id, language, &object};
    }
};

class ModuleResources {
  public:
    // The table belongs to the module that holds it (found from its own address).
    ModuleResources(std::initializer_list<Resource> entries);
    explicit ModuleResources(std::vector<Resource> entries);
    ~ModuleResources();
    ModuleResources(const ModuleResources&) = delete;
    ModuleResources& operator=(const ModuleResources&) = delete;

    HMODULE module() const { return module_; }
    const std::vector<Resource>& entries() const { return entries_; }

  private:
    HMODULE module_;
    std::vector<Resource> entries_;
};

// The entry of that type and number in the module: the one of the language asked for, else
// the neutral one, else any; null when the module has none (ERROR_RESOURCE_TYPE_NOT_FOUND or
// ERROR_RESOURCE_NAME_NOT_FOUND in the last error).
const void* FindResourceData(HMODULE module, std::string_view type, DWORD id,
                             LANGID language = kNeutralLanguage);

// The numbers of the module's entries of that type, ascending and each once (the order in which
// ExtractIconEx counts a module's icons).
std::vector<DWORD> ResourceIds(HMODULE module, std::string_view type);

template <typename T>
const T* FindResource(HMODULE module, DWORD id, LANGID language = kNeutralLanguage) {
    return static_cast<const T*>(FindResourceData(module, T::resourceType, id, language));
}

}  // namespace lk
