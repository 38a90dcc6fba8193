#include "Platform/Mapi/LibraryFile.h"

#include <dlfcn.h>

#include <filesystem>

#include "Platform/Base/Errors.h"
#include "Platform/Files/Paths.h"

namespace lk::mapi {

LibraryFile::~LibraryFile() {
    Free();
}

DWORD LibraryFile::Load(std::string_view windowsPath) {
    Free();
    std::filesystem::path native;
    std::error_code ec;
    if (NativePath(windowsPath, native) != ERROR_SUCCESS || !std::filesystem::is_regular_file(native, ec))
        return ERROR_MOD_NOT_FOUND;
    handle_ = dlopen(native.c_str(), RTLD_NOW | RTLD_LOCAL);
    return handle_ ? ERROR_SUCCESS : ERROR_MOD_NOT_FOUND;
}

void* LibraryFile::Symbol(const char* name) const {
    void* symbol = handle_ ? dlsym(handle_, name) : nullptr;
    if (!symbol)
        SetLastError(ERROR_PROC_NOT_FOUND);
    return symbol;
}

void LibraryFile::Free() {
    if (handle_)
        dlclose(handle_);
    handle_ = nullptr;
}

}  // namespace lk::mapi
