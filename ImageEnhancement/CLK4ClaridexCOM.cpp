/*
 * Converts the three strings to ANSI, builds the engine's job from the settings and the colour
 * mode and runs the wrapper on it, letting no exception out to the COM caller.
 */
#include "ImageEnhancement/CLK4ClaridexCOM.h"

#include <string>

#include "ImageEnhancement/ClaridexWrapper.h"
#include "ImageEnhancement/EngineXml.h"
#include "ImageEnhancement/SettingsString.h"
#include "Platform/Base/Text.h"

namespace {

std::string Ansi(BSTR text) {
    return text ? WideToAnsi(WStringView(text, SysStringLen(text))) : std::string();
}

}  // namespace

HRESULT CLK4ClaridexCOM::ProcessImage(BSTR bstrInputFile, BSTR bstrOutputFile, BSTR bstrSettings,
                                      LONG lColorMode) {
    try {
        const std::string input = Ansi(bstrInputFile), output = Ansi(bstrOutputFile),
                          settings = Ansi(bstrSettings);
        // An empty string is "no enhancement"; every other string is processed.
        if (settings.empty() || input.empty() || EqualsNoCase(input, output))
            return S_FALSE;
        const EngineJob job = BuildEngineXml(settings, lColorMode);
        const LONG result =
            ClaridexWrapper().ProcessImage(input.c_str(), output.c_str(), job.vendorId.c_str(),
                                           job.productId.c_str(), job.xml.c_str(), job.grayLevel);
        // S_FALSE also passes the SUCCEEDED macro, so a caller has to compare with S_OK to tell a
        // completed run from a skipped or failed one.
        return result == 0 ? S_OK : S_FALSE;
    } catch (...) {
        return S_FALSE;
    }
}
