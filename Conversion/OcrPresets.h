// OCR presets: named engine profiles (INI files) in the preset folder
// %LOCALAPPDATA%\Qelvane\FR11SDK, each a copy of the component's DefaultOCRPreset.ini with the
// settings page's recognition options written into it.
#pragma once

#include <string>
#include <vector>

inline constexpr char kDefaultPresetFile[] = "DefaultOCRPreset.ini";
inline constexpr char kImagePdfPresetFile[] = "ImagePDFPreset.ini";
inline constexpr unsigned kDefaultPresetNameString = 1014;

// The preset folder, each level created when missing; empty without a local application data
// folder.
std::string PresetFolder();
// The folder of the OcrBridge module file; "C:\Program Files (x86)\Qelvane\FR11SDK" when its
// path cannot be read.
std::string ComponentFolder();
// "<preset folder>\<name>.ini".
std::string PresetFile(const std::string& name);
// The component's DefaultOCRPreset.ini.
std::string DefaultPresetFile();
// String 1014 ("Global" in English).
std::string DefaultPresetName();

// Whether a name can be a preset file's name: not empty, shorter than 256 characters, none of
// \ / : * ? " < > | nor a control character (so it names a file in the preset folder and no
// other; "a..b" and ".." are such names).
bool IsPresetName(const std::string& name);

// The names of the preset folder's profiles (those with a UserData Version key), the default
// preset name appended when missing; each gets a copy of the default preset file when it has
// no file.
std::vector<std::string> BuildPresetList();
// Copies the default preset file to the preset's file when that is missing.
void EnsurePresetFile(const std::string& name);

// The recognition options of a preset as the settings page shows them.
struct PresetOptions {
    bool correctOrientation = false;
    bool correctSkew = false;
    bool discardColors = false;
    bool detectVerticalText = false;
    bool detectMatrixPrinted = false;
    int quality = 3;  // 0 "Fast" to 3 "Accurate"
};

// Writes the options into the preset's file (made from the default preset file when missing).
void WritePreset(const std::string& name, const PresetOptions& options);
// The options of the preset's file; a missing key reads "FALSE".
PresetOptions ReadPreset(const std::string& name);
