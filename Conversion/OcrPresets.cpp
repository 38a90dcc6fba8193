/*
 * Stores each preset as an ini file in a folder of the user's local application data and converts
 * between those files and PresetOptions. A preset starts as a copy of the default file from the
 * component's folder; writing then replaces just the keys of the table below and leaves the rest
 * of the copy alone. Reading goes the other way, taking one key for each option and several for
 * the quality. The files are the only state, so each call sees what the last one wrote.
 */
#include "Conversion/OcrPresets.h"

#include <algorithm>

#include "LinkSupport/ModuleFolder.h"
#include "LinkSupport/ResourceString.h"
#include "Platform/Base/Module.h"
#include "Platform/Files/FileOps.h"
#include "Platform/Files/Find.h"
#include "Platform/Files/Ini.h"
#include "Platform/Files/KnownFolders.h"

namespace {

// IsTrue compares with exactly this upper-case spelling, so the two must change together.
const char* Bool(bool on) {
    return on ? "TRUE" : "FALSE";
}

// The keys the page writes, in the order it writes them.
struct PresetKey {
    const char* section;
    const char* key;
    const char* (*value)(const PresetOptions&);
};
// One option can drive several keys, some of them inverted: discardColors on writes
// UseFastBinarization and ProhibitColorImage as TRUE but RemoveTexture and RemoveGarbage as FALSE.
// All three mode keys are written every time, so a mode chosen earlier cannot stay TRUE beside the
// new one. Quality 3 has no key of its own and is stored as three times FALSE.
const PresetKey kPresetKeys[] = {
    {"PagePreprocessingParams", "CorrectOrientation",
     [](const PresetOptions& o) { return Bool(o.correctOrientation); }},
    {"PrepareImageMode", "KeepOriginalCoordinatesInfo",
     [](const PresetOptions& o) { return Bool(!o.correctOrientation); }},
    {"PrepareImageMode", "CorrectSkew", [](const PresetOptions& o) { return Bool(o.correctSkew); }},
    {"PrepareImageMode", "UseFastBinarization", [](const PresetOptions& o) { return Bool(o.discardColors); }},
    {"ObjectsExtractionParams", "ProhibitColorImage",
     [](const PresetOptions& o) { return Bool(o.discardColors); }},
    {"ObjectsExtractionParams", "RemoveTexture",
     [](const PresetOptions& o) { return Bool(!o.discardColors); }},
    {"ObjectsExtractionParams", "RemoveGarbage",
     [](const PresetOptions& o) { return Bool(!o.discardColors); }},
    {"ObjectsExtractionParams", "DetectMatrixPrinter",
     [](const PresetOptions& o) { return Bool(o.detectMatrixPrinted); }},
    {"ObjectsExtractionParams", "DetectPorousText",
     [](const PresetOptions& o) { return Bool(o.detectMatrixPrinted); }},
    {"PageAnalysisParams", "DetectVerticalEuropeanText",
     [](const PresetOptions& o) { return Bool(o.detectVerticalText); }},
    {"PageAnalysisParams", "ProhibitCJKColumns",
     [](const PresetOptions& o) { return Bool(!o.detectVerticalText); }},
    {"RecognizerParams", "BalancedMode", [](const PresetOptions& o) { return Bool(o.quality == 2); }},
    {"RecognizerParams", "FastMode", [](const PresetOptions& o) { return Bool(o.quality == 1); }},
    {"RecognizerParams", "SuperFastMode", [](const PresetOptions& o) { return Bool(o.quality == 0); }},
};

// A missing file, section or key yields the default FALSE. The comparison is case-sensitive, so a
// hand-written "True" also counts as false.
bool IsTrue(const std::string& file, const char* section, const char* key) {
    char buffer[260];
    GetPrivateProfileStringA(section, key, "FALSE", buffer, sizeof buffer, file.c_str());
    return std::string(buffer) == "TRUE";
}

}  // namespace

// Returns an empty text if the local application data folder cannot be found.
std::string PresetFolder() {
    std::string folder = lk::KnownFolderPath(CSIDL_LOCAL_APPDATA);
    if (folder.empty())
        return {};
    // CreateDirectoryA makes only the last level of a path, so the parent has to be created before
    // its child.
    for (const char* level : {"\\Qelvane", "\\FR11SDK"}) {
        folder += level;
        CreateDirectoryA(folder.c_str(), nullptr);  // an existing folder is no error
    }
    return folder;
}

// The fixed path is used only when the module's own folder cannot be determined.
std::string ComponentFolder() {
    std::string folder = ModuleFolder(lk::this_module::Handle());
    return folder.empty() ? "C:\\Program Files (x86)\\Qelvane\\FR11SDK" : folder;
}

// The name goes into the path unchanged, so a new one should have passed IsPresetName first.
// Asking for the path also creates the preset folder if need be.
std::string PresetFile(const std::string& name) {
    return PresetFolder() + "\\" + name + ".ini";
}

std::string DefaultPresetFile() {
    return ComponentFolder() + "\\" + kDefaultPresetFile;
}

// The name comes from a string resource and can differ between translations, and with it the file
// the default preset uses.
std::string DefaultPresetName() {
    return LoadResourceString(kDefaultPresetNameString);
}

// Accepts 1 to 255 bytes without control characters or the characters Windows forbids in file
// names.
bool IsPresetName(const std::string& name) {
    if (name.empty() || name.size() >= 256)
        return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        // Without the cast, a byte such as 0xE9 would be -23 where char is signed, and accented
        // letters would be refused as control characters.
        return static_cast<unsigned char>(c) < 0x20 ||
               std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos;
    });
}

// An existing file is left as it is, so a user's saved options survive repeated calls.
void EnsurePresetFile(const std::string& name) {
    const std::string file = PresetFile(name);
    if (!PathFileExistsA(file.c_str()))
        CopyFileA(DefaultPresetFile().c_str(), file.c_str(), FALSE);
}

std::vector<std::string> BuildPresetList() {
    std::vector<std::string> names;
    const std::string folder = PresetFolder();
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*.ini").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::string file = found.cFileName;
            // In a do-while loop, continue goes to the condition, so the search still moves on to
            // the next file.
            if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || file == "." || file == "..")
                continue;
            // An ini file counts as a preset only if it has a Version entry in UserData; -1 stands
            // for a missing one. Cutting at the last dot keeps earlier ones, so "a.b.ini" gives
            // "a.b".
            if (static_cast<int>(
                    GetPrivateProfileIntA("UserData", "Version", -1, (folder + "\\" + file).c_str())) != -1)
                names.push_back(file.substr(0, file.rfind('.')));
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    // The default preset is listed even when the folder holds no presets, so the result is never
    // empty.
    const std::string fallback = DefaultPresetName();
    if (std::find(names.begin(), names.end(), fallback) == names.end())
        names.push_back(fallback);
    // Names found by the search already have their files, so in practice this creates the one for
    // the default preset.
    for (const std::string& name : names)
        EnsurePresetFile(name);
    return names;
}

// The file must exist before the keys are written. Otherwise Windows would create one with these
// keys alone, and BuildPresetList would pass over it for lack of a Version entry.
void WritePreset(const std::string& name, const PresetOptions& options) {
    EnsurePresetFile(name);
    const std::string file = PresetFile(name);
    for (const PresetKey& key : kPresetKeys)
        WritePrivateProfileStringA(key.section, key.key, key.value(options), file.c_str());
}

// Reads one key per option and ignores its companions from the table. If the file does not exist,
// every option comes out false and the quality 3.
PresetOptions ReadPreset(const std::string& name) {
    const std::string file = PresetFile(name);
    PresetOptions options;
    options.correctOrientation = IsTrue(file, "PagePreprocessingParams", "CorrectOrientation");
    options.correctSkew = IsTrue(file, "PrepareImageMode", "CorrectSkew");
    options.discardColors = IsTrue(file, "PrepareImageMode", "UseFastBinarization");
    options.detectMatrixPrinted = IsTrue(file, "ObjectsExtractionParams", "DetectMatrixPrinter");
    options.detectVerticalText = IsTrue(file, "PageAnalysisParams", "DetectVerticalEuropeanText");
    // The first mode set to TRUE wins, in this order. Quality 1 was written as BalancedMode FALSE
    // and FastMode TRUE, so the second test returns 1; with none set the result is 3.
    options.quality = IsTrue(file, "RecognizerParams", "BalancedMode")    ? 2
                      : IsTrue(file, "RecognizerParams", "FastMode")      ? 1
                      : IsTrue(file, "RecognizerParams", "SuperFastMode") ? 0
                                                                          : 3;
    return options;
}
