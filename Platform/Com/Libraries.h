// The server libraries that COM loads (CoLoadLibrary, CoFreeUnusedLibraries): each file is
// loaded once with dlopen and stays while a pin holds it or its DllCanUnloadNow says S_FALSE.
// Module paths in the registry are Windows paths (a native file /a/b shows as Z:\a\b).
#pragma once

#include <filesystem>

#include "Platform/Base/Errors.h"
#include "Platform/Base/Guid.h"
#include "Platform/Base/Handle.h"
#include "Platform/Base/Types.h"

namespace lk::com {

using DllGetClassObjectFunction = HRESULT (*)(const GUID& clsid, const GUID& iid, void** object);
using DllCanUnloadNowFunction = HRESULT (*)();

struct LoadedLibrary;

// Holds a loaded library (its code stays mapped) while it lives.
class LibraryPin {
  public:
    LibraryPin() = default;
    ~LibraryPin();
    LibraryPin(LibraryPin&& other) noexcept;
    LibraryPin& operator=(LibraryPin&& other) noexcept;

    HMODULE Module() const;
    // Null when the library does not export it.
    DllGetClassObjectFunction GetClassObject() const;

  private:
    friend HRESULT LoadLibraryPinned(const std::filesystem::path&, LibraryPin*);
    LoadedLibrary* library_ = nullptr;
};

// Loads the file once per process: CO_E_DLLNOTFOUND when it is missing, CO_E_ERRORINDLL when
// it is no library the loader can load.
HRESULT LoadLibraryPinned(const std::filesystem::path& file, LibraryPin* pin);

// The native file a registered module path names (a Windows path through the drive map, or a
// native one); empty when it names none.
std::filesystem::path NativeModulePath(WStringView path);
// The Windows form of a native path (what the registry holds).
WString WindowsModulePath(const std::filesystem::path& file);
// The module's file as a Windows path (GetModuleFileName), what %MODULE% stands for.
WString ModuleFileName(HMODULE module);

}  // namespace lk::com
