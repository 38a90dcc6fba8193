#include "Platform/Base/Module.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>

namespace lk {
namespace {

// The lowest mapped address of one loaded file: where dladdr's dli_fbase points.
ElfW(Addr) BaseOf(const dl_phdr_info& info) {
    ElfW(Addr) low = ~ElfW(Addr){0};
    for (int k = 0; k < info.dlpi_phnum; ++k)
        if (info.dlpi_phdr[k].p_type == PT_LOAD)
            low = std::min(low, info.dlpi_addr + (info.dlpi_phdr[k].p_vaddr & ~ElfW(Addr){0xFFF}));
    return low;
}

struct Search {
    HMODULE module;
    bool first;  // take the first file the loader lists: the program
    std::filesystem::path file;
    HMODULE found = nullptr;
};

int Visit(dl_phdr_info* info, size_t, void* data) {
    auto* s = static_cast<Search*>(data);
    HMODULE base = reinterpret_cast<HMODULE>(BaseOf(*info));
    if (!s->first && base != s->module)
        return 0;
    s->found = base;
    s->file = info->dlpi_name && *info->dlpi_name ? info->dlpi_name : "";
    return 1;
}

}  // namespace

HMODULE ModuleFromAddress(const void* address) {
    Dl_info info{};
    if (!dladdr(address, &info) || !info.dli_fbase)
        return nullptr;
    return static_cast<HMODULE>(info.dli_fbase);
}

HMODULE ProgramModule() {
    Search s{nullptr, true, {}};
    dl_iterate_phdr(Visit, &s);
    return s.found;
}

std::filesystem::path ModuleFile(HMODULE module) {
    if (!module)
        return {};
    Search s{module, false, {}};
    dl_iterate_phdr(Visit, &s);
    if (!s.found)
        return {};
    // The loader lists the program without a name.
    if (s.file.empty() && module == ProgramModule()) {
        std::error_code ec;
        return std::filesystem::read_symlink("/proc/self/exe", ec);
    }
    std::error_code ec;
    auto canonical = std::filesystem::weakly_canonical(s.file, ec);
    return ec ? s.file : canonical;
}

}  // namespace lk
