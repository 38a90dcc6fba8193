/*
 * Chooses the engine profile for one document and, where a preset file exists, makes a private
 * copy of it to change. PrepareDocumentProfile reads the stored languages and preset name, refuses
 * unusable ones, finds the file, copies it to the temporary folder and writes the format's keys
 * and the languages into the copy. The temporary flag of the result tells the caller that it has a
 * file to delete.
 */
#include "Conversion/DocumentProfile.h"

#include <cstdio>

#include "ConfigStore/ConfigEnums.h"
#include "Conversion/OcrPresets.h"
#include "Conversion/OcrSettings.h"
#include "Conversion/RecognitionLanguages.h"
#include "Conversion/StatusTexts.h"
#include "Platform/Base/Guid.h"
#include "Platform/Files/FileOps.h"
#include "Platform/Files/Ini.h"
#include "Platform/Files/Temp.h"

namespace {

struct ProfileKey {
    const char* section;
    const char* key;
    const char* value;
};

const ProfileKey kDocumentKeys[] = {
    {"ObjectsExtractionParams", "EnableAggressiveTextExtraction", "FALSE"},
    {"ObjectsExtractionParams", "FastObjectsExtraction", "FALSE"},
    {"PageAnalysisParams", "EnableTextExtractionMode", "FALSE"},
    {"PageAnalysisParams", "ProhibitModelAnalysis", "FALSE"},
    {"SynthesisParamsForDocument", "DetectDocumentStructure", "TRUE"},
    {"SynthesisParamsForDocument", "DetectFontFormatting", "TRUE"},
    {"SynthesisParamsForPage", "DetectFontFormattingAtPageLevel", "FALSE"},
};
const ProfileKey kKeywordKeys[] = {{"RTFExportParams", "WriteKeywords", "TRUE"}};
const ProfileKey kNoPictureKeys[] = {{"PageAnalysisParams", "DetectPictures", "FALSE"}};
const ProfileKey kSearchablePdfKeys[] = {
    {"PDFExportFeatures", "WriteCreator", "TRUE"},
    {"PDFExportFeatures", "WriteProducer", "TRUE"},
};

// Taking the array by reference lets N be deduced, so a table can grow without a count to keep in
// step. Each write replaces a key that the preset already has and adds it otherwise.
template <size_t N>
void WriteKeys(const ProfileKey (&keys)[N], const std::string& file) {
    for (const ProfileKey& key : keys)
        WritePrivateProfileStringA(key.section, key.key, key.value, file.c_str());
}

void WriteFormatKeys(LONG outputType, const std::string& file) {
    switch (outputType) {
        case LKTRANSFER_RTF:
            WriteKeys(kDocumentKeys, file);
            break;
        case LKTRANSFER_DOC:
        case LKTRANSFER_DOCX:
            WriteKeys(kDocumentKeys, file);
            WriteKeys(kKeywordKeys, file);
            break;
        case LKTRANSFER_XLS:
            WriteKeys(kDocumentKeys, file);
            WriteKeys(kNoPictureKeys, file);
            break;
        case LKTRANSFER_CSV:
            WriteKeys(kNoPictureKeys, file);
            break;
        case LKTRANSFER_SPDF:
            WriteKeys(kSearchablePdfKeys, file);
            break;
        default:
            // Types without a case, such as LKTRANSFER_TXT, keep the preset's own values.
            break;
    }
}

// Engine names joined by ","; an INI value holds no line break.
bool IsLanguagesText(const std::string& text) {
    return text.find_first_of("\r\n") == std::string::npos;
}

}  // namespace

std::string TempFolder() {
    char folder[MAX_PATH];
    const DWORD length = GetTempPathA(sizeof folder, folder);
    // GetTempPathA gives the length without the terminator on success, but the size it needs when
    // the buffer is too short, so a length of MAX_PATH or more means that folder was not filled.
    return length == 0 || length >= sizeof folder ? std::string() : std::string(folder, length);
}

std::string MakeTempProfilePath() {
    const std::string folder = TempFolder();
    if (folder.empty())
        return {};
    GUID guid;
    if (FAILED(CoCreateGuid(&guid)))
        return {};
    char name[64];
    std::snprintf(name, sizeof name, "%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X.ini",
                  static_cast<unsigned>(guid.Data1), guid.Data2, guid.Data3, guid.Data4[0], guid.Data4[1],
                  guid.Data4[2], guid.Data4[3], guid.Data4[4], guid.Data4[5], guid.Data4[6], guid.Data4[7]);
    return folder + std::string(name);
}

bool PrepareDocumentProfile(LONG outputType, DocumentProfile& profile, std::string& error) {
    std::string languages = ReadOcrSetting("Languages", "");
    if (languages.empty())
        languages = DefaultLanguage();
    if (!IsLanguagesText(languages)) {
        error = StatusText(IDS_STATUS_LANGUAGES_LINE_BREAK);
        return false;
    }
    PresetFolder();  // made when missing
    // The image-PDF profile is loaded in place: neither format keys nor languages are written to
    // it, and the caller must not delete it.
    if (outputType == LKTRANSFER_PDF || outputType == LKTRANSFER_PDFA) {
        profile = {ComponentFolder() + "\\" + kImagePdfPresetFile, false};
        return true;
    }
    const char* value = PresetValueOf(outputType);
    const std::string fallback = DefaultPresetName();
    const std::string name = value ? ReadOcrSetting(value, fallback) : fallback;
    // The name comes from a stored setting and becomes part of a path, so it is checked before
    // PresetFile gets it.
    if (!IsPresetName(name)) {
        error = StatusText(IDS_STATUS_BAD_PRESET_NAME, {name});
        return false;
    }
    std::string source = PresetFile(name);
    // A preset whose file is gone falls back to the default one. If that is missing as well, its
    // path is returned all the same, and PrepareEngineProfile, finding no file, leaves the
    // engine's profile in force.
    if (!PathFileExistsA(source.c_str()))
        source = DefaultPresetFile();
    if (!PathFileExistsA(source.c_str())) {
        profile = {source, false};
        return true;
    }
    const std::string copy = MakeTempProfilePath();
    if (copy.empty() || !CopyFileA(source.c_str(), copy.c_str(), FALSE)) {
        error = StatusText(IDS_STATUS_PROFILE_NOT_COPIED, {source});
        return false;
    }
    // Written after the copy is made, so the preset that other documents share stays unchanged.
    WriteFormatKeys(outputType, copy);
    WritePrivateProfileStringA("RecognizerParams", "TextLanguage", languages.c_str(), copy.c_str());
    profile = {copy, true};
    return true;
}
