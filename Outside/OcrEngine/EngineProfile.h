// The keys of an engine profile (an INI file) that this engine acts on, and how they map onto
// Tesseract and Leptonica. Every other key of a profile is accepted and has no effect.
#pragma once

#include <string>

namespace ocrengine {

struct EngineProfile {
    std::string languages = "English";  // RecognizerParams TextLanguage
    bool correctOrientation = false;    // PagePreprocessingParams CorrectOrientation: OSD, then a turn
    bool correctSkew = false;           // PrepareImageMode CorrectSkew: Leptonica's deskew
    bool discardColors = false;         // PrepareImageMode UseFastBinarization: gray before recognition
    bool verticalText = false;          // PageAnalysisParams DetectVerticalEuropeanText
    // RecognizerParams: 0 SuperFastMode, 1 FastMode, 2 BalancedMode, 3 none of them (accurate).
    int quality = 3;
    int jpegQuality = 85;  // PDFExportParams ImageQuality
};

// The profile at that Windows path over the defaults; false when the file cannot be read.
bool LoadEngineProfile(const std::string& windowsPath, EngineProfile& profile);

}  // namespace ocrengine
