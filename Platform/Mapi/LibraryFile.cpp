/*
 * Loads a shared library named by a full Windows path and looks up its symbols. The object owns
 * one handle, and pointers from Symbol must not be used after Free, another Load or destruction.
 */
#include "Platform/Mapi/LibraryFile.h"

#include <dlfcn.h>

#include <cctype>
#include <filesystem>

#include "Platform/Base/Errors.h"
#include "Platform/Files/Paths.h"

namespace lk::mapi {

LibraryFile::~LibraryFile() {
    Free();
}

namespace {

// "X:\..." : a path that names its drive and starts at its root, whatever the working folder.
bool IsFullPath(std::string_view path) {
    // "C:\" alone has three characters and is refused, as it names no file.
    return path.size() > 3 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':' &&
           (path[2] == '\\' || path[2] == '/');
}

}  // namespace

DWORD LibraryFile::Load(std::string_view windowsPath) {
    // The previous library goes first, so a failed load leaves none loaded.
    Free();
    std::filesystem::path native;
    std::error_code ec;
    if (!IsFullPath(windowsPath) || NativePath(windowsPath, native) != ERROR_SUCCESS ||
        !std::filesystem::is_regular_file(native, ec))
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
