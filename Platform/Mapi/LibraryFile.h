// A library file loaded from its place: LoadLibraryEx of a full path (LOAD_WITH_ALTERED_SEARCH_PATH),
// GetProcAddress by name and FreeLibrary, over dlopen. The path is a Windows path through the
// drive map; nothing is looked for by bare name, so no library from another folder stands in.
#pragma once

#include <string_view>

#include "Platform/Base/Types.h"

namespace lk::mapi {

class LibraryFile {
  public:
    LibraryFile() = default;
    ~LibraryFile();
    LibraryFile(const LibraryFile&) = delete;
    LibraryFile& operator=(const LibraryFile&) = delete;

    // ERROR_SUCCESS, ERROR_MOD_NOT_FOUND when the path is not a full one ("X:\..."), no file is
    // there or it is no library.
    DWORD Load(std::string_view windowsPath);
    // The export of that name as the caller's function type; null (ERROR_PROC_NOT_FOUND as the
    // last error) when the library has none or none is loaded.
    template <typename Function>
    Function Find(const char* name) const {
        return reinterpret_cast<Function>(Symbol(name));
    }
    void Free();

  private:
    void* Symbol(const char* name) const;
    void* handle_ = nullptr;
};

}  // namespace lk::mapi
