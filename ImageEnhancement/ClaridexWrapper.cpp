/*
 * Loads the engine library afresh for each ProcessImage call, looks up its export by name and
 * hands the arguments through unchanged, so the library path is the only state kept between calls.
 */
#include "ImageEnhancement/ClaridexWrapper.h"

#include "LinkSupport/ModuleFolder.h"
#include "Platform/Base/Errors.h"
#include "Platform/Base/Module.h"
#include "Platform/Mapi/LibraryFile.h"

ClaridexWrapper::ClaridexWrapper()
    : engineFile_(ModuleFolder(lk::this_module::Handle()) + "\\" + kClaridexEngineFile) {}

ClaridexWrapper::ClaridexWrapper(std::string engineFile) : engineFile_(std::move(engineFile)) {}

LONG ClaridexWrapper::ProcessImage(const char* input, const char* output, const char* vendorId,
                                   const char* productId, const char* xml, LONG grayLevel) const {
    // Declared outside the try block, so the library stays loaded until the handler below has
    // finished with the exception.
    lk::mapi::LibraryFile engine;
    if (engine.Load(engineFile_) != ERROR_SUCCESS)
        return E_NOTIMPL;
    auto process = engine.Find<ClaridexProcessImageFn>(kClaridexEngineExport);
    if (!process)
        return E_NOTIMPL;
    try {
        return process(input, output, vendorId, productId, xml, grayLevel);
    } catch (...) {
        return 1;
    }
}
