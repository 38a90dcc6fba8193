/*
 * Reads an engine profile through the Windows INI calls into an EngineProfile. Each value already
 * in the structure is passed as the fallback for its key, so a missing key keeps it.
 */
#include "Outside/OcrEngine/EngineProfile.h"

#include "Platform/Files/FileOps.h"
#include "Platform/Files/Ini.h"

namespace ocrengine {
namespace {

std::string Read(const std::string& file, const char* section, const char* key, const std::string& fallback) {
    // A longer value is cut to 4095 characters and the terminator.
    char buffer[4096];
    GetPrivateProfileStringA(section, key, fallback.c_str(), buffer, sizeof buffer, file.c_str());
    return buffer;
}

// Exactly "TRUE" switches on; "true" or "1" counts as off. The fallback takes the same textual
// route.
bool ReadSwitch(const std::string& file, const char* section, const char* key, bool fallback) {
    return Read(file, section, key, fallback ? "TRUE" : "FALSE") == "TRUE";
}

}  // namespace

bool LoadEngineProfile(const std::string& file, EngineProfile& profile) {
    // The INI calls answer a missing file with the fallbacks, so without this check it would pass
    // for an empty profile.
    if (!PathFileExistsA(file.c_str()))
        return false;
    profile.languages = Read(file, "RecognizerParams", "TextLanguage", profile.languages);
    profile.correctOrientation =
        ReadSwitch(file, "PagePreprocessingParams", "CorrectOrientation", profile.correctOrientation);
    profile.correctSkew = ReadSwitch(file, "PrepareImageMode", "CorrectSkew", profile.correctSkew);
    profile.discardColors =
        ReadSwitch(file, "PrepareImageMode", "UseFastBinarization", profile.discardColors);
    profile.verticalText =
        ReadSwitch(file, "PageAnalysisParams", "DetectVerticalEuropeanText", profile.verticalText);
    // The faster mode wins: with both FastMode and BalancedMode on, the result is 1. With none on
    // it is 3, whatever the structure held before.
    profile.quality = ReadSwitch(file, "RecognizerParams", "SuperFastMode", false)  ? 0
                      : ReadSwitch(file, "RecognizerParams", "FastMode", false)     ? 1
                      : ReadSwitch(file, "RecognizerParams", "BalancedMode", false) ? 2
                                                                                    : 3;
    profile.jpegQuality = static_cast<int>(
        GetPrivateProfileIntA("PDFExportParams", "ImageQuality", profile.jpegQuality, file.c_str()));
    return true;
}

}  // namespace ocrengine
