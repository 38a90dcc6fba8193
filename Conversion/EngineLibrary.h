// The engine library inside one bridge object: where it is found (the copy installed with
// the product, else the SDK installation on C: or D:), its load, the engine object it hands
// out, and its shutdown.
#pragma once

#include <string>

#include "Conversion/EngineInterfaces.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Mapi/LibraryFile.h"

struct EngineLocation {
    std::string path;         // empty: no engine is installed
    bool engineCopy = false;  // the product's copy (GetEngineObjectEx), else the SDK (GetEngineObject)
};

// The engine copy "<Program Files (x86)>\Qelvane\FR11SDK\Bin\FREngine.dll" when it exists, else
// the SDK's file on C:, else on D:, each only when it exists.
EngineLocation FindEngineLibrary();

class EngineLibrary {
  public:
    // Loads the library when needed and obtains the engine object: S_OK, E_FAIL (no library,
    // no exports) or the engine's failure code.
    HRESULT Start();
    // Drops the engine object and deinitialises the engine: S_OK, E_FAIL without the export,
    // or DeinitializeEngine's result (the library stays loaded when it is not 0).
    HRESULT Shutdown();

    bool Loaded() const { return loaded_; }
    FREngine::IEngine* Engine() const { return engine_.Get(); }

  private:
    lk::mapi::LibraryFile library_;
    bool loaded_ = false;
    bool engineCopy_ = false;
    ComPtr<FREngine::IEngine> engine_;
};
