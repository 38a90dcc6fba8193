// The importer of a scanner's registry template, the ".lk4" file named by the scanner in the
// "Profiles" folder of the store's module folder. The file is a registry export whose key
// paths begin with %ROOT%, the scanner's key; nothing outside that key can be written:
//
//     ; comment
//     [%ROOT%]
//     "CurrentGamma"=dword:00000002
//     [%ROOT%\CalibrationProfiles]
//     "Gamma - %GAMMA%"=%GAMMA_VALUES=2.2%
//     "Gamma - 1"=hex:00,10,20,ff
//     "Model"="Flatbed \"A4\""
//
// %GAMMA% in a value name stands for the scanner's "CurrentGamma" as the lines before
// left it (0 when there is none); %GAMMA_VALUES=<g>% is a binary table of 256 bytes, the gamma
// curve of exponent 1/<g>. Data are dword:<8 hex digits>, hex:<bytes> or a quoted text in
// which \\ stands for a backslash and \" for a quote. A file with a line that does not parse, or a key path
// outside %ROOT% or with a name that is not one safe key name, imports nothing.
#pragma once

#include <string_view>

#include "Platform/Base/Errors.h"

namespace lk::config {

HRESULT ImportTemplateText(std::string_view scanner, std::string_view text);

// Imports the scanner's template file; E_FAIL when there is none.
HRESULT ImportScannerTemplate(std::string_view scanner);

}  // namespace lk::config
