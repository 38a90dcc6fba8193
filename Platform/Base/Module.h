// Loaded modules: GetModuleHandle (for the module holding an address, and for the program) and
// the module's file on disk, through the dynamic loader (dladdr, dl_iterate_phdr). A module
// handle is the base address of the loaded file, as on Windows.
#pragma once

#include <filesystem>

#include "Platform/Base/Types.h"

namespace lk {

// The module (program or shared library) whose code or data holds address; null for an
// address that belongs to no loaded file.
HMODULE ModuleFromAddress(const void* address);

// The program's own module (GetModuleHandle(NULL)).
HMODULE ProgramModule();

// The native path of a loaded module's file; empty for a handle that names no loaded module.
std::filesystem::path ModuleFile(HMODULE module);

}  // namespace lk

// The module of the code that calls it: each shared library and program has its own copy
// (hidden symbol), so a template or inline function asks for the module it is compiled into.
namespace lk {
namespace __attribute__((visibility("hidden"))) this_module {
    inline const char anchor = 0;
    inline HMODULE Handle() {
        return ModuleFromAddress(&anchor);
    }
}  // namespace this_module
}  // namespace lk
