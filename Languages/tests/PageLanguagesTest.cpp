// Every page of every link as the link manager shows it in each of the ten languages: no text
// left in English where a translation belongs, no accelerator twice; and the languages without
// texts of their own take those of their fallback.
#include <clocale>
#include <cstdlib>
#include <regex>
#include <set>

#include "Languages/tests/Texts.h"
#include "Platform/Base/Text.h"
#include "Platform/Files/KnownFolders.h"
#include "Platform/Testing/InstalledRoot.h"
#include "Platform/Ui/Language.h"

namespace {

using namespace lk::languages;

struct Page {
    const char* name;
    std::vector<std::string> arguments;
    // A folder below the local application data that the page fills with files named in the
    // language it runs in, emptied before each run: the OCR page copies its default preset
    // under the language's name of the default preset.
    const char* localData = nullptr;
};

// Each page with the objects it works on; a configuration page on a configuration of its own.
const Page kPages[] = {
    {"StorageProperties", {"page", "QelLK4.StorageProperties", "--objects", "source"}},
    {"ScanToFolderProps", {"page", "QelLK4.ScanToFolderProps", "--scanner", "Flatbed", "--config", "Scans"}},
    {"SMTPProperties", {"page", "QelLK4.SMTPProperties", "--objects", "source"}},
    {"SMTPConfiguration",
     {"page", "QelLK4.SMTPConfiguration", "--scanner", "Flatbed", "--config", "Scans", "--click", "218"}},
    {"UploadLinkProperties", {"page", "QelLK4.UploadLinkProperties", "--objects", "source"}},
    {"PicturesPage",
     {"page", "{3D4C0CB6-DB9D-4E30-B4A3-0703466B31B8}", "--objects", "source", "--click", "206"}},
    {"AppLaunchLinkProperties", {"page", "QelLK4.AppLaunchLinkProperties", "--objects", "source"}},
    {"AppLaunchLinkConfiguration",
     {"page", "QelLK4.AppLaunchLinkConfiguration", "--scanner", "Flatbed", "--config", "Scans"}},
    {"ClaridexConfig",
     {"page", "LK4ClaridexLib.LK4ClaridexConfig", "--scanner", "Flatbed", "--config", "Scans"}},
    {"UploadLinkConfiguration",
     {"page", "QelLK4.UploadLinkConfiguration", "--scanner", "Flatbed", "--config", "Scans"}},
    {"OCRConfig", {"page", "QelLK4.FREngine_OCRConfig"}, "Qelvane\\FR11SDK"},
};

// The quoted texts of a listing, line by line (a line may show none).
std::vector<std::vector<std::u16string>> Texts(const std::string& listing) {
    static const std::regex quoted(R"re("((?:[^"\\]|\\.)*)")re");
    std::vector<std::vector<std::u16string>> lines;
    size_t start = 0;
    while (start < listing.size()) {
        size_t end = listing.find('\n', start);
        if (end == std::string::npos)
            end = listing.size();
        const std::string line = listing.substr(start, end - start);
        std::vector<std::u16string> texts;
        for (auto it = std::sregex_iterator(line.begin(), line.end(), quoted); it != std::sregex_iterator();
             ++it)
            texts.push_back(Utf8ToWide((*it)[1].str()));
        lines.push_back(texts);
        start = end + 1;
    }
    return lines;
}

class PageLanguages : public lk::testing::InstalledRoot, public ::testing::WithParamInterface<Page> {
  protected:
    void SetUp() override {
        InstalledRoot::SetUp();
        std::setlocale(LC_CTYPE, "C.UTF-8");
        ASSERT_EQ(RunProgram("lkhost", {"setup"}).exitCode, 0);
        ASSERT_EQ(RunProgram("lkhost", {"config", "--driver", "{5C0A3B2E-7D41-4E8A-9B6F-2A1C3D4E5F60}",
                                        "store", "Flatbed", "-", "name=Scans"})
                      .exitCode,
                  0);
    }
    void TearDown() override {
        ::unsetenv("LARKSPAN_UI_LANGUAGE");
        InstalledRoot::TearDown();
    }
    // The page's listing in that language (the installed link manager's).
    std::string Listing(const char* language) {
        ::setenv("LARKSPAN_UI_LANGUAGE", language, 1);
        if (GetParam().localData)
            std::filesystem::remove_all(
                Native(lk::KnownFolderPath(CSIDL_LOCAL_APPDATA) + "\\" + GetParam().localData));
        Run run = RunProgram("lkhost", GetParam().arguments);
        EXPECT_EQ(run.exitCode, 0) << language << ": " << run.err;
        // What the page shows and the dialogs it asked with, not how the run ended.
        return run.out.substr(0, run.out.find("\nleft open"));
    }
};

TEST_P(PageLanguages, EveryLanguageShowsItsOwnTexts) {
    const auto english = Texts(Listing("en-US"));
    ASSERT_GT(english.size(), 3u);
    for (size_t l = 0; l < std::size(kTags); ++l) {
        SCOPED_TRACE(kTags[l]);
        const auto translated = Texts(Listing(kTags[l]));
        ASSERT_EQ(translated.size(), english.size());
        std::set<char16_t> accelerators;
        // The frame is the link manager's, unless the page names it.
        const std::u16string frame = Utf8ToWide(GetParam().arguments[1] + " Properties");
        for (size_t i = 0; i < english.size(); ++i) {
            ASSERT_EQ(translated[i].size(), english[i].size()) << "line " << i;
            for (size_t t = 0; t < english[i].size(); ++t) {
                if (english[i][t] != frame && !MaySameAsEnglish(english[i][t], kLanguages[l])) {
                    EXPECT_NE(translated[i][t], english[i][t]) << "English left on line " << i;
                }
                if (std::optional<char16_t> key = Accelerator(translated[i][t])) {
                    EXPECT_TRUE(accelerators.insert(*key).second) << "accelerator twice on line " << i;
                }
            }
        }
    }
}

TEST_P(PageLanguages, ALanguageWithoutTextsTakesItsFallbacks) {
    const std::pair<const char*, const char*> kFallbacks[] = {
        {"zh-HK", "zh-TW"}, {"zh-SG", "zh-CN"}, {"pt-PT", "pt-BR"}, {"ja-JP", "en-US"}};
    for (const auto& [language, fallback] : kFallbacks) {
        SCOPED_TRACE(language);
        // The fallback first: the page stores its choice of layout in that language's text.
        const std::string expected = Listing(fallback);
        EXPECT_EQ(Listing(language), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Links, PageLanguages, ::testing::ValuesIn(kPages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
