// The module that holds an address (GetModuleHandleEx with GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS),
// through the dynamic loader's dladdr. A module handle is the base address of the loaded file,
// as on Windows. Platform/Files/Module.h gives the module's file names (GetModuleFileName).
#pragma once

#include "Platform/Base/Handle.h"
#include "Platform/Base/Types.h"

namespace lk {

// The module (program or shared library) whose code or data holds address; null for an
// address that belongs to no loaded file.
HMODULE ModuleFromAddress(const void* address);

// The module of the code that calls it: each shared library and program has its own copy
// (hidden symbol), so a template or inline function asks for the module it is compiled into.
namespace this_module __attribute__((visibility("hidden"))) {
    inline const char anchor = 0;
    inline HMODULE Handle() {
        return ModuleFromAddress(&anchor);
    }
}  // namespace this_module

}  // namespace lk
