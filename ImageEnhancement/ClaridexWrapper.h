// The call into the enhancement engine: its library is loaded from the bridge's own folder for
// the call and freed afterwards. Without the library, or without its export, the call answers
// E_NOTIMPL, as the bridge does where no engine is installed.
#pragma once

#include <string>

#include "Platform/Base/Types.h"

// The engine library's file name and its one export. Paths are Windows paths (ANSI); the
// texts are null-terminated; the result is 0 when the engine did the job.
inline constexpr char kClaridexEngineFile[] = "libClaridexEngine.so";
inline constexpr char kClaridexEngineExport[] = "ClaridexProcessImage";
using ClaridexProcessImageFn = LONG (*)(const char* input, const char* output, const char* vendorId,
                                        const char* productId, const char* xml, LONG grayLevel);

class ClaridexWrapper {
  public:
    // The engine library at that Windows path; by default the one beside this component.
    ClaridexWrapper();
    explicit ClaridexWrapper(std::string engineFile);

    // The engine's result (0: done), E_NOTIMPL without an engine, 1 when the engine raised an
    // exception.
    LONG ProcessImage(const char* input, const char* output, const char* vendorId, const char* productId,
                      const char* xml, LONG grayLevel) const;

  private:
    std::string engineFile_;
};
