#include "Conversion/EngineLibrary.h"

#include "Platform/Files/FileOps.h"
#include "Platform/Files/KnownFolders.h"

namespace {

constexpr char kEngineCopy[] = "Qelvane\\FR11SDK\\Bin\\FREngine.dll";
constexpr char kSdkEngine[] = ":\\Program Files\\ABBYY SDK\\11\\FineReader Engine\\Bin\\FREngine.dll";

// The 32-bit Program Files folder: the system counts as 64-bit here.
std::string ProgramFilesFolder() {
    std::string folder = lk::KnownFolderPath(CSIDL_PROGRAM_FILESX86);
    if (folder.empty())
        return "C:\\Program Files\\";
    return folder.back() == '\\' ? folder : folder + "\\";
}

}  // namespace

EngineLocation FindEngineLibrary() {
    const std::string copy = ProgramFilesFolder() + kEngineCopy;
    if (PathFileExistsA(copy.c_str()))
        return {copy, true};
    for (const char* drive : {"C", "D"})
        if (std::string sdk = drive + std::string(kSdkEngine); PathFileExistsA(sdk.c_str()))
            return {sdk, false};
    return {};
}

HRESULT EngineLibrary::Start() {
    if (engine_)
        return S_OK;
    if (!loaded_) {
        const EngineLocation location = FindEngineLibrary();
        if (location.path.empty() || library_.Load(location.path) != ERROR_SUCCESS)
            return E_FAIL;
        loaded_ = true;
        engineCopy_ = location.engineCopy;
    }
    auto getEngine = library_.Find<GetEngineObjectFn>("GetEngineObject");
    auto getEngineEx = library_.Find<GetEngineObjectExFn>("GetEngineObjectEx");
    if (!getEngine || !getEngineEx) {
        Shutdown();
        return E_FAIL;
    }
    // The licence arguments are the engine installation's business; ours takes none.
    const HRESULT hr = engineCopy_ ? getEngineEx(nullptr, nullptr, nullptr, nullptr, nullptr, FALSE,
                                                 engine_.ReleaseAndGetAddressOf())
                                   : getEngine(nullptr, nullptr, nullptr, engine_.ReleaseAndGetAddressOf());
    if (FAILED(hr))
        Shutdown();
    return hr;
}

HRESULT EngineLibrary::Shutdown() {
    if (!loaded_)
        return S_OK;
    engine_.Reset();
    auto deinitialize = library_.Find<DeinitializeEngineFn>("DeinitializeEngine");
    if (!deinitialize)
        return E_FAIL;
    const HRESULT hr = deinitialize();
    if (hr == 0) {
        library_.Free();
        loaded_ = false;
    }
    return hr;
}
