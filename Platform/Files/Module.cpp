/*
 * Answers module questions from the dynamic loader's own list, read afresh for each lookup, so
 * libraries loaded or unloaded meanwhile are taken into account. A handle is the load address as
 * dladdr reports it, and the addresses Visit collects must agree with that, since ModuleFile
 * compares the two. FileName goes from handle to path, ByName from name to handle, and the program
 * is a special case in both, because the loader lists it without a name.
 */
#include "Platform/Files/Module.h"

#include <dlfcn.h>
#include <link.h>

#include <string>

#include "Platform/Files/Detail.h"
#include "Platform/Files/Paths.h"

namespace fs = std::filesystem;
using namespace lk::detail;

namespace lk {
namespace {

// Every loaded object with its load address; the program first, with an empty name.
struct Loaded {
    HMODULE module;
    std::string file;
};

int Visit(dl_phdr_info* info, size_t, void* data) {
    auto* all = static_cast<std::vector<Loaded>*>(data);
    // The first loadable segment's start is the address dladdr reports as the base.
    for (int k = 0; k < info->dlpi_phnum; ++k) {
        if (info->dlpi_phdr[k].p_type == PT_LOAD) {
            // The segment's address is rounded down to a 4096-byte page: 0x1234 becomes 0x1000, to
            // which the object's load offset is added.
            auto base = info->dlpi_addr + (info->dlpi_phdr[k].p_vaddr & ~static_cast<ElfW(Addr)>(0xFFF));
            all->push_back({reinterpret_cast<HMODULE>(base), info->dlpi_name ? info->dlpi_name : ""});
            break;
        }
    }
    // Any other value would make dl_iterate_phdr stop after this object.
    return 0;
}

std::vector<Loaded> LoadedModules() {
    std::vector<Loaded> all;
    dl_iterate_phdr(Visit, &all);
    return all;
}

// Relies on the loader listing the program before its libraries.
HMODULE ProgramModule() {
    auto all = LoadedModules();
    return all.empty() ? nullptr : all.front().module;
}

// The native file of a module, empty when the handle names none.
fs::path ModuleFile(HMODULE module) {
    if (!module || module == ProgramModule()) {
        std::error_code ec;
        return fs::read_symlink("/proc/self/exe", ec);
    }
    Dl_info info;
    // dladdr accepts any address inside a module. Comparing the base turns away those that are not
    // the handle itself.
    if (!dladdr(module, &info) || !info.dli_fname || info.dli_fbase != static_cast<void*>(module))
        return {};
    std::error_code ec;
    // Follows links to the real file; if that fails, the loader's own name is used.
    fs::path file = fs::canonical(info.dli_fname, ec);
    return ec ? fs::path(info.dli_fname) : file;
}

template <typename Char>
DWORD FileName(HMODULE module, Char* buffer, DWORD size) {
    fs::path native = ModuleFile(module);
    std::string path = native.empty() ? std::string() : WindowsPath(native);
    if (path.empty()) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return 0;
    }
    return CopyTruncated(FromUtf8<Char>(path), buffer, size);
}

// Only the last part of the name counts, so "C:\x\Foo.so" finds a loaded "foo.so" from any folder,
// the first in load order when there are several. No extension is added.
HMODULE ByName(const std::string& name) {
    if (name.empty())
        return ProgramModule();
    std::string wanted =
        name.substr(name.find_last_of("\\/") == std::string::npos ? 0 : name.find_last_of("\\/") + 1);
    for (const auto& loaded : LoadedModules()) {
        fs::path file = loaded.file.empty() ? ModuleFile(nullptr) : fs::path(loaded.file);
        if (EqualsNoCase(WStringView(Utf8ToWide(file.filename().string())), WStringView(Utf8ToWide(wanted))))
            return loaded.module;
    }
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
}

template <typename Char>
HMODULE Handle(const Char* name) {
    return name ? ByName(Utf8Of(name)) : ProgramModule();
}

// With the from-address flag, name is a plain address and must not be read as text. On failure
// *module is left null.
template <typename Char>
BOOL HandleEx(DWORD flags, const Char* name, HMODULE* module) {
    if (!module)
        return Fail(ERROR_INVALID_PARAMETER);
    *module = (flags & GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS) ? ModuleFromAddress(name) : Handle(name);
    if (!*module)
        return Fail(ERROR_MOD_NOT_FOUND);
    return TRUE;
}

}  // namespace

}  // namespace lk

DWORD GetModuleFileNameA(HMODULE m, LPSTR b, DWORD n) {
    return lk::FileName(m, b, n);
}
DWORD GetModuleFileNameW(HMODULE m, LPWSTR b, DWORD n) {
    return lk::FileName(m, b, n);
}
HMODULE GetModuleHandleA(LPCSTR name) {
    return lk::Handle(name);
}
HMODULE GetModuleHandleW(LPCWSTR name) {
    return lk::Handle(name);
}
BOOL GetModuleHandleExA(DWORD flags, LPCSTR name, HMODULE* module) {
    return lk::HandleEx(flags, name, module);
}
BOOL GetModuleHandleExW(DWORD flags, LPCWSTR name, HMODULE* module) {
    return lk::HandleEx(flags, name, module);
}
