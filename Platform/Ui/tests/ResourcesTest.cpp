/*
 * Looks up strings, icons, bitmaps and image lists by number in resources that this test program
 * itself registers. The constants below are gathered in one module resource object, and calls with
 * a null module handle find them there. The fixture pins the user's language through an
 * environment variable, so lookups do not depend on the machine, and the language test changes
 * that variable between calls. Icon checks compare addresses, which proves that a handle leads to
 * the registered data and not to an equal copy.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "Platform/Base/Errors.h"
#include "Platform/Base/Icon.h"
#include "Platform/Files/Module.h"
#include "Platform/Ui/ImageList.h"
#include "Platform/Ui/Resources.h"
#include "Platform/Ui/ShellIcons.h"

namespace {

using namespace lk::ui;

const DWORD kIconPixels[4] = {0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0xFFFFFFFF};
const lk::IconResource kIcon{2, 2, kIconPixels};
// 80 pixels cut at a width of 16 make 5 images, but just two have descriptions; the image list
// checks rely on both facts.
const BitmapResource kTreeImages{80, 15, {"check box on", "check box off"}};
// German first: a text missing in the user's language must still come in English, not in the
// first language the module happens to list.
const StringTable kGerman{LANG_GERMAN_GERMANY, {{104, u"Speicher"}}};
const StringTable kTraditional{LANG_CHINESE_TRADITIONAL, {{104, u"儲存"}}};
const StringTable kSimplified{LANG_CHINESE_SIMPLIFIED, {{104, u"存储"}}};
// Text 107 stands in no other table, so a German lookup of it has to fall back to English. Text
// 110 is present but empty and must load like a missing one.
const StringTable kEnglish{LANG_ENGLISH_US,
                           {{104, u"Storage"}, {107, u"Documents are put in folders by type"}, {110, u""}}};
// Defined below the tables it refers to, because namespace-scope objects of one file are
// initialised from top to bottom.
const lk::ModuleResources g_resources{
    Strings(kGerman),  Strings(kTraditional),        Strings(kSimplified),
    Strings(kEnglish), lk::Resource::Of(201, kIcon), lk::Resource::Of(204, kTreeImages)};

class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override { ::setenv("LARKSPAN_UI_LANGUAGE", "en-US", 1); }
    void TearDown() override { ::unsetenv("LARKSPAN_UI_LANGUAGE"); }
    static void Language(const char* name) { ::setenv("LARKSPAN_UI_LANGUAGE", name, 1); }
};

TEST_F(ResourcesTest, LoadStringCopiesCutsAndPoints) {
    char narrow[64];
    EXPECT_EQ(LoadStringA(nullptr, 107, narrow, 64), 36);
    EXPECT_STREQ(narrow, "Documents are put in folders by type");
    // A buffer of 10 holds 9 characters and the terminator, so the text is cut after "Documents"
    // and the result counts what was copied.
    EXPECT_EQ(LoadStringA(nullptr, 107, narrow, 10), 9);
    EXPECT_STREQ(narrow, "Documents");
    WCHAR wide[8];
    EXPECT_EQ(LoadStringW(nullptr, 104, wide, 8), 7);
    EXPECT_EQ(WStringView(wide), u"Storage");
    LPCWSTR pointer = nullptr;
    // With a size of 0 the buffer argument is taken as the address of a pointer, which is set to
    // the stored text. The returned 7 is then the length to use, as such a text need not be
    // terminated.
    EXPECT_EQ(LoadStringW(nullptr, 104, reinterpret_cast<LPWSTR>(&pointer), 0), 7);
    EXPECT_EQ(WStringView(pointer, 7), u"Storage");
}

TEST_F(ResourcesTest, AMissingOrEmptyStringLoadsAsNothing) {
    for (UINT id : {999u, 110u}) {
        // The old content shows that a failed load still writes an empty string.
        char narrow[8] = "junk";
        SetLastError(0);
        EXPECT_EQ(LoadStringA(nullptr, id, narrow, 8), 0) << id;
        EXPECT_STREQ(narrow, "") << id;
        EXPECT_EQ(GetLastError(), ERROR_RESOURCE_NAME_NOT_FOUND) << id;
        WCHAR wide[8] = u"junk";
        EXPECT_EQ(LoadStringW(nullptr, id, wide, 8), 0) << id;
        EXPECT_EQ(wide[0], 0) << id;
    }
    int other;  // a module with no resources at all
    EXPECT_EQ(LoadStringA(reinterpret_cast<HINSTANCE>(&other), 104, nullptr, 0), 0);
}

TEST_F(ResourcesTest, TheUsersLanguageChoosesTheTableWithEnglishAsFallback) {
    // A region without its own table takes one of the same language: Austria gets German, Hong
    // Kong traditional and Singapore simplified Chinese. Japanese and French have no table and get
    // English.
    struct Case {
        const char* language;
        const char16_t* text;
    } cases[] = {
        {"de-DE", u"Speicher"}, {"de_AT.UTF-8", u"Speicher"}, {"0x0407", u"Speicher"},
        {"zh-TW", u"儲存"},     {"zh_HK", u"儲存"},           {"zh-SG", u"存储"},
        {"zh-CN", u"存储"},     {"ja-JP", u"Storage"},        {"fr-FR", u"Storage"},
        {"C", u"Storage"},
    };
    for (const auto& c : cases) {
        Language(c.language);
        WCHAR text[16];
        LoadStringW(nullptr, 104, text, 16);
        EXPECT_EQ(WStringView(text), c.text) << c.language;
    }
    // The fallback works for a single text: the German table is found, but it lacks 107.
    Language("de-DE");
    char narrow[64];
    EXPECT_EQ(LoadStringA(nullptr, 107, narrow, 64), 36);  // not translated: the English text
}

TEST(LanguageTest, LocaleNamesAndNumbersGiveWindowsLanguageIds) {
    // The low 10 bits are the language and the rest the variant: 0x0809 is (2 << 10) | 0x09.
    // Decimal 1031 equals 0x0407, and an unknown name gives 0.
    struct Case {
        const char* name;
        LANGID id;
    } cases[] = {{"en_US.UTF-8", 0x0409},
                 {"en-GB", 0x0809},
                 {"de", 0x0407},
                 {"pt_BR", 0x0416},
                 {"pt-PT", 0x0816},
                 {"es_ES", 0x0C0A},
                 {"ru_RU", 0x0419},
                 {"tr_TR", 0x041F},
                 {"ko_KR", 0x0412},
                 {"zh_TW", 0x0404},
                 {"zh-Hant", 0x0404},
                 {"zh_CN", 0x0804},
                 {"it_IT", 0x0410},
                 {"fr_CA", 0x0C0C},
                 {"1031", 0x0407},
                 {"xx_YY", 0},
                 {"C", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(LanguageFromName(c.name), c.id) << c.name;
    ::unsetenv("LARKSPAN_UI_LANGUAGE");
    ::setenv("LC_ALL", "it_IT.UTF-8", 1);
    EXPECT_EQ(GetUserDefaultUILanguage(), 0x0410);
    ::setenv("LC_ALL", "POSIX", 1);
    EXPECT_EQ(GetUserDefaultUILanguage(), LANG_ENGLISH_US);
    ::setenv("LARKSPAN_UI_LANGUAGE", "ko", 1);
    // The platform's own variable wins over LC_ALL, which still says POSIX here.
    EXPECT_EQ(GetUserDefaultUILanguage(), LANG_KOREAN_KOREA);
    ::unsetenv("LARKSPAN_UI_LANGUAGE");
    ::unsetenv("LC_ALL");
}

TEST_F(ResourcesTest, IconsAndBitmapsByNumber) {
    HICON icon = LoadIconW(nullptr, MAKEINTRESOURCEW(201));
    ASSERT_TRUE(icon);
    EXPECT_EQ(lk::IconData(icon), &kIcon);
    HICON again = LoadIconA(GetModuleHandleW(nullptr), "#201");
    EXPECT_EQ(lk::IconData(again), &kIcon);
    EXPECT_TRUE(DestroyIcon(icon));
    SetLastError(0);
    EXPECT_FALSE(LoadIconW(nullptr, MAKEINTRESOURCEW(202)));
    EXPECT_EQ(GetLastError(), ERROR_RESOURCE_NAME_NOT_FOUND);
    EXPECT_FALSE(LoadIconA(nullptr, "IDI_NAMED"));  // named resources are not used here
    HBITMAP bitmap = LoadImageW(nullptr, MAKEINTRESOURCEW(204), IMAGE_BITMAP, 0, 0, 0);
    ASSERT_TRUE(BitmapData(bitmap));
    EXPECT_EQ(BitmapData(bitmap)->width, 80);
    // The requested 32 x 32 does not change the data; the handle still leads to the 2 x 2 icon.
    HICON viaImage = LoadImageA(nullptr, MAKEINTRESOURCEA(201), IMAGE_ICON, 32, 32, 0);
    EXPECT_EQ(lk::IconData(viaImage), &kIcon);
    // An image list cut from the bitmap says what its images show, as far as the bitmap does.
    HIMAGELIST list =
        ImageList_LoadImageW(nullptr, MAKEINTRESOURCEW(204), 16, 0, RGB(0xFF, 0, 0xFF), IMAGE_BITMAP, 0);
    EXPECT_EQ(ImageList_GetImageCount(list), 5);
    EXPECT_EQ(lk::ui::ImagePicture(list, 1), "check box off");
    EXPECT_EQ(lk::ui::ImagePicture(list, 4), "");
    // Descriptions move with their images, so the former image 1 is now image 0.
    ASSERT_TRUE(ImageList_Remove(list, 0));
    EXPECT_EQ(lk::ui::ImagePicture(list, 0), "check box off");
    ImageList_Destroy(list);
}

TEST_F(ResourcesTest, AModuleFileHasItsIconsAndOtherFilesNone) {
    WCHAR program[1024];
    ASSERT_GT(GetModuleFileNameW(nullptr, program, 1024), 0u);
    // Index -1 without arrays asks for the number of icons.
    EXPECT_EQ(ExtractIconExW(program, -1, nullptr, nullptr, 0), 1u);
    HICON large[2] = {};
    HICON small[2] = {};
    EXPECT_EQ(ExtractIconExW(program, 0, large, small, 2), 1u);
    EXPECT_EQ(lk::IconData(large[0]), &kIcon);
    EXPECT_EQ(lk::IconData(small[0]), &kIcon);
    // Another negative index names a resource number, here 201, while 1 in the next call is a
    // position past the single icon.
    EXPECT_EQ(ExtractIconExW(program, -201, large, nullptr, 1), 1u);
    EXPECT_EQ(ExtractIconExW(program, 1, large, nullptr, 1), 0u);
    EXPECT_EQ(ExtractIconExA("C:\\Program Files\\Viewer\\view.exe", -1, nullptr, nullptr, 0), 0u);
    EXPECT_FALSE(ExtractIconA(nullptr, "C:\\Program Files\\Viewer\\view.exe", 0));
}

}  // namespace
