// The recognition language table, the default language, preset names and files, and the
// profile a document is recognised with.
#include <gtest/gtest.h>

#include <filesystem>

#include "ConfigStore/ConfigEnums.h"
#include "Conversion/DocumentProfile.h"
#include "Conversion/OcrPresets.h"
#include "Conversion/OcrResources.h"
#include "Conversion/OcrSettings.h"
#include "Conversion/RecognitionLanguages.h"
#include "Conversion/tests/OcrTestPages.h"
#include "Platform/Files/Ini.h"
#include "Platform/Files/Paths.h"
#include "Platform/Testing/InstalledRoot.h"
#include "Platform/Ui/Language.h"

namespace {

namespace fs = std::filesystem;

// The component's strings, as the module carries them.
const lk::ModuleResources kResources{OcrStrings()};

std::string Key(const std::string& file, const char* section, const char* key) {
    char buffer[260];
    GetPrivateProfileStringA(section, key, "<none>", buffer, sizeof buffer, file.c_str());
    return buffer;
}

TEST(RecognitionLanguages, TableRowsIdsAndTexts) {
    const auto rows = RecognitionLanguageRows();
    ASSERT_EQ(rows.size(), 193u);
    const std::vector<LanguageRow> table = BuildLanguageTable();
    struct Row {
        int index;
        const char* engine;
        UINT id;
        const char* text;
    };
    // Some samples sit where the string ids leave the pattern of 2000 plus the index: Lappish is
    // row 100 with id 2099, Luba row 105 with id 2100 and Lak row 99 with id 2105. Lappish and
    // Mixed also show that the displayed text can differ from the engine's name.
    for (const Row& row : {Row{0, "Abkhaz", 2000, "Abkhaz"}, Row{99, "Lak", 2105, "Lak"},
                           Row{100, "Lappish", 2099, "Sami (Lappish)"}, Row{105, "Luba", 2100, "Luba"},
                           Row{101, "Latin", 2101, "Latin"}, Row{117, "Mixed", 2117, "Russian and English"},
                           Row{192, "Zulu", 2192, "Zulu"}}) {
        EXPECT_STREQ(rows[row.index].engineName, row.engine);
        EXPECT_EQ(rows[row.index].stringId, row.id) << row.engine;
        EXPECT_EQ(table[row.index].displayText, row.text) << row.engine;
    }
    LanguageRow found;
    // The valid indexes run from 0 to 192, so -1 and 193 fall just outside at either end.
    EXPECT_FALSE(LanguageRowAt(table, -1, found));
    EXPECT_FALSE(LanguageRowAt(table, 193, found));
    EXPECT_TRUE(LanguageRowAt(table, 192, found));
    EXPECT_EQ(SplitLanguages("German,english"), (std::vector<std::string>{"German", "english"}));
}

TEST(RecognitionLanguages, DefaultFollowsTheInterfaceLanguage) {
    // Chinese depends on the whole identifier: 0x0404, 0x0C04 and 0x1404 share the primary
    // language 0x04 with 0x0804 and 0x1004 but get the other name. Both Portuguese identifiers
    // give the one Brazilian entry, and 0x0411 gives English just as 0x0409 does.
    const std::pair<LANGID, const char*> cases[] = {
        {0x0816, "PortugueseBrazilian"},
        {0x0416, "PortugueseBrazilian"},
        {0x0404, "ChineseTaiwan"},
        {0x0C04, "ChineseTaiwan"},
        {0x1404, "ChineseTaiwan"},
        {0x0804, "ChinesePRC"},
        {0x1004, "ChinesePRC"},
        {0x0407, "German"},
        {0x0C0A, "Spanish"},
        {0x040C, "French"},
        {0x0410, "Italian"},
        {0x0412, "Korean"},
        {0x0419, "Russian"},
        {0x041F, "Turkish"},
        {0x0411, "English"},
        {0x0409, "English"},
    };
    for (const auto& [language, name] : cases)
        EXPECT_EQ(DefaultLanguageFor(language), name) << std::hex << language;
}

TEST(OcrPresetNames, FileNamesOnly) {
    // Dots are accepted, even as the whole name. What the next list refuses is the path separator,
    // the colon, the wildcards, the control character and the empty name.
    for (const char* good : {"Global", "New configuration1", "Scans!", "a..b", "..", "Invoices 2026"})
        EXPECT_TRUE(IsPresetName(good)) << good;
    for (const char* bad :
         {"", "a\\b", "fi-7160/7260", "R&D: 2026", "*GUID*", "..\\up", "../up", "tab\there", "why?"})
        EXPECT_FALSE(IsPresetName(bad)) << bad;
    EXPECT_TRUE(IsPresetName(std::string(255, 'x')));
    EXPECT_FALSE(IsPresetName(std::string(256, 'x')));
}

class OcrProfiles : public lk::testing::InstalledRoot {};

TEST_F(OcrProfiles, PresetListAndPresetOptions) {
    EXPECT_EQ(BuildPresetList(), std::vector<std::string>{"Global"});
    const std::string folder = PresetFolder();
    EXPECT_TRUE(fs::exists(Native(folder + "\\Global.ini")));
    WritePrivateProfileStringA("Some", "Key", "1", (folder + "\\NoVersion.ini").c_str());
    EXPECT_EQ(BuildPresetList(), std::vector<std::string>{"Global"}) << "a file without UserData Version";

    PresetOptions options;
    options.correctSkew = true;
    options.quality = 3;
    WritePreset("Invoices", options);
    const std::string file = PresetFile("Invoices");
    // Quality 3 is stored as the absence of a mode, with all three flags written as FALSE. Quality
    // 0 below sets SuperFastMode, and ReadPreset has to give both numbers back.
    for (const char* key : {"BalancedMode", "FastMode", "SuperFastMode"})
        EXPECT_EQ(Key(file, "RecognizerParams", key), "FALSE") << key;
    // RemoveTexture is the inverse of discardColors: TRUE while the option is left alone, FALSE
    // once it is set.
    EXPECT_EQ(Key(file, "ObjectsExtractionParams", "RemoveTexture"), "TRUE");
    EXPECT_EQ(ReadPreset("Invoices").quality, 3);
    EXPECT_TRUE(ReadPreset("Invoices").correctSkew);
    options.quality = 0;
    options.discardColors = true;
    WritePreset("Invoices", options);
    EXPECT_EQ(Key(file, "RecognizerParams", "SuperFastMode"), "TRUE");
    EXPECT_EQ(Key(file, "ObjectsExtractionParams", "RemoveTexture"), "FALSE");
    EXPECT_EQ(ReadPreset("Invoices").quality, 0);
    std::vector<std::string> names = BuildPresetList();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Global", "Invoices"}));
}

TEST_F(OcrProfiles, DocumentProfileOfEachType) {
    const std::string component = DefaultPresetFile();
    // Taken before the first profile is prepared, so that the later comparison shows whether the
    // component's own file was written to.
    const std::string before = ocrtest::ReadFile(Native(component));
    DocumentProfile profile;
    std::string error;
    ASSERT_TRUE(PrepareDocumentProfile(LKTRANSFER_XLS, profile, error)) << error;
    EXPECT_TRUE(profile.temporary);
    EXPECT_EQ(Key(profile.path, "SynthesisParamsForDocument", "DetectDocumentStructure"), "TRUE");
    EXPECT_EQ(Key(profile.path, "SynthesisParamsForPage", "DetectFontFormattingAtPageLevel"), "FALSE");
    EXPECT_EQ(Key(profile.path, "PageAnalysisParams", "DetectPictures"), "FALSE");
    EXPECT_EQ(Key(profile.path, "RecognizerParams", "TextLanguage"), "English");
    EXPECT_EQ(Key(profile.path, "RTFExportParams", "WriteKeywords"), "FALSE") << "DOC and DOCX only";
    EXPECT_EQ(ocrtest::ReadFile(Native(component)), before) << "the component's file stays as it is";

    WriteOcrSetting("Languages", "German,English");
    ASSERT_TRUE(PrepareDocumentProfile(LKTRANSFER_DOCX, profile, error)) << error;
    EXPECT_EQ(Key(profile.path, "RTFExportParams", "WriteKeywords"), "TRUE");
    EXPECT_EQ(Key(profile.path, "RecognizerParams", "TextLanguage"), "German,English");

    // Languages still holds "German,English" from the step above, yet the PDF profile reads
    // English: this type uses the component's file in place, so the setting is not merged into it
    // and temporary is false.
    ASSERT_TRUE(PrepareDocumentProfile(LKTRANSFER_PDF, profile, error)) << error;
    EXPECT_FALSE(profile.temporary);
    EXPECT_EQ(profile.path, ComponentFolder() + "\\ImagePDFPreset.ini");
    EXPECT_EQ(Key(profile.path, "RecognizerParams", "TextLanguage"), "English") << "loaded unchanged";

    // A value with a path separator in it cannot name a preset, and the error has to quote the
    // refused value.
    WriteOcrSetting("TXTPreset", "..\\elsewhere");
    EXPECT_FALSE(PrepareDocumentProfile(LKTRANSFER_TXT, profile, error));
    EXPECT_NE(error.find("\"..\\elsewhere\""), std::string::npos) << error;
    // A line break inside the value would end the TextLanguage line in the INI file and let the
    // rest begin a new section, so preparation must fail instead.
    WriteOcrSetting("Languages", "German\r\n[Injected]");
    EXPECT_FALSE(PrepareDocumentProfile(LKTRANSFER_RTF, profile, error));
}

}  // namespace
