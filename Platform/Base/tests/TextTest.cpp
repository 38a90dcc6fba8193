#include <gtest/gtest.h>

#include "Platform/Base/Text.h"

TEST(Text, Utf8RoundTripsThroughUtf16IncludingSurrogatePairs) {
    const std::string text = "Grüße, Привет, 你好, \xF0\x9F\x93\xA0";
    WString wide = Utf8ToWide(text);
    EXPECT_EQ(wide.size(), 21u);  // the fax emoji is a surrogate pair
    EXPECT_EQ(WideToUtf8(wide), text);
}

TEST(Text, MalformedUtf8BecomesReplacementCharacters) {
    struct Case {
        std::string bytes;
        WString wide;
    } cases[] = {
        {"a\xC3", u"a\uFFFD"},          // cut sequence
        {"\xC0\xAF", u"\uFFFD\uFFFD"},  // overlong
        {"\xED\xA0\x80", u"\uFFFD"},    // an encoded surrogate
        {"\xFF", u"\uFFFD"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(Utf8ToWide(c.bytes) == c.wide) << c.bytes;
}

TEST(Text, CodePage1252MapsItsHighRangeAndMarksWhatItLacks) {
    EXPECT_EQ(AnsiToWide("\x80\xE9", CP_1252), u"\u20AC\u00E9");
    EXPECT_EQ(WideToAnsi(u"\u20AC\u00E9\u4F60", CP_1252), "\x80\xE9?");
}

TEST(Text, ThreadCodePageGovernsAnsiConversionAndIsPerThread) {
    ASSERT_EQ(GetACP(), CP_UTF8);
    ASSERT_TRUE(SetThreadAnsiCodePage(CP_1252));
    EXPECT_EQ(AnsiToWide("\xE9"), u"\u00E9");
    EXPECT_FALSE(SetThreadAnsiCodePage(437));  // a code page the layer does not know
    EXPECT_EQ(GetACP(), CP_1252);
    SetThreadAnsiCodePage(CP_UTF8);
    EXPECT_EQ(AnsiToWide("\xC3\xA9"), u"\u00E9");
}

TEST(Text, CaseInsensitiveComparisonCoversLatinGreekAndCyrillic) {
    EXPECT_TRUE(EqualsNoCase(std::string_view("Software\\Qelvane"), std::string_view("SOFTWARE\\qelvane")));
    EXPECT_TRUE(EqualsNoCase(WStringView(u"ÄÖÜ Ωμέγα ПРИВЕТ"), WStringView(u"äöü ωμέγα привет")));
    EXPECT_FALSE(EqualsNoCase(std::string_view("abc"), std::string_view("abd")));
    EXPECT_LT(CompareNoCase(std::string_view("apple"), std::string_view("Banana")), 0);
    EXPECT_EQ(ToUpper(std::string_view("straße é")), "STRAßE É");
}

// Names compare as the registry compares them, in every script: the pairs are one name.
TEST(Text, CaseFoldingCoversEveryScript) {
    const struct {
        const char16_t* a;
        const char16_t* b;
        bool same;
    } cases[] = {
        {u"ἈΛΦΑ ᾼ", u"ἀλφα ᾳ", true},                    // Greek polytonic, with the iota subscript
        {u"ԱՐՄԵՆ", u"արմեն", true},                      // Armenian
        {u"Ǆ ǅ Ǉ ǈ Ǌ ǋ Ǳ ǲ", u"ǆ ǆ ǉ ǉ ǌ ǌ ǳ ǳ", true},  // the Latin digraphs, title case too
        {u"ĄĆĘŁŃŚŹŻ ŐŰ ŞĞ", u"ąćęłńśźż őű şğ", true},    // Latin extended (Polish, Hungarian, Turkish)
        {u"ЁЂЄЅІЇЈЉ ҐҒ", u"ёђєѕіїјљ ґғ", true},          // Cyrillic beyond Russian
        {u"ⰀⰁ Ⴀ", u"ⰰⰱ ⴀ", true},                        // Glagolitic, Georgian Asomtavruli
        {u"ＡＢＣ", u"ａｂｃ", true},                    // full width
        {u"İ", u"i", true},
        {u"ı", u"I", false},  // dotless i, long s, micro sign and final sigma keep their own case
        {u"ſ", u"S", false},
        {u"µ", u"μ", false},
        {u"ς", u"σ", false},
        {u"ß", u"ss", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EqualsNoCase(WStringView(c.a), WStringView(c.b)), c.same) << WideToUtf8(c.a);
        EXPECT_EQ(FoldCase(c.a) == FoldCase(c.b), c.same) << WideToUtf8(c.a);
    }
    EXPECT_EQ(ToUpper(WStringView(u"ǆ ǅ ἀ ᾳ ա ß ı")), u"Ǆ Ǆ Ἀ ᾼ Ա ß ı");
}

// The code pages of the interface languages, judged by iconv's own tables.
TEST(Text, CodePagesOfTheOtherLanguages) {
    const struct {
        UINT codePage;
        const char* bytes;
        const char16_t* text;
    } cases[] = {
        {1250, "\xA3\xF3\x64\x9F", u"Łódź"},
        {1251, "\xCF\xF0\xE8\xE2\xE5\xF2", u"Привет"},
        {1253, "\xC1\xE8\xDE\xED\xE1", u"Αθήνα"},
        {1254, "\xDD\x73\x74\x61\x6E\x62\x75\x6C \xFE", u"İstanbul ş"},
        {932, "\x93\xFA\x96\x7B\x8C\xEA", u"日本語"},
        {936, "\xD6\xD0\xCE\xC4", u"中文"},
        {949, "\xC7\xD1\xB1\xB9\xBE\xEE", u"한국어"},
        {950, "\xA4\xA4\xA4\xE5", u"中文"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AnsiToWide(c.bytes, c.codePage), c.text) << c.codePage;
        EXPECT_EQ(WideToAnsi(c.text, c.codePage), c.bytes) << c.codePage;
        ASSERT_TRUE(SetThreadAnsiCodePage(c.codePage)) << c.codePage;
        EXPECT_EQ(GetACP(), c.codePage);
        EXPECT_TRUE(EqualsNoCase(std::string_view(c.bytes),
                                 std::string_view(WideToAnsi(ToUpper(WStringView(c.text))))));
    }
    ASSERT_TRUE(SetThreadAnsiCodePage(CP_UTF8));
    // What a code page lacks becomes "?", a byte it does not define U+FFFD; the rest goes on.
    EXPECT_EQ(WideToAnsi(u"Aж日B\U0001F600C", 1253), "A??B?C");
    EXPECT_EQ(AnsiToWide("A\x81 B", 932), u"A\uFFFD B");  // a lead byte without its trail byte
    EXPECT_EQ(AnsiToWide("A\x93", 932), u"A\uFFFD");      // a lead byte at the end
    EXPECT_FALSE(SetThreadAnsiCodePage(437));
}

// The ANSI code page a process starts with follows its locale: the character set it names, else
// its language's Windows code page; UTF-8 and the C locale keep UTF-8.
TEST(AnsiCodePage, FollowsTheLocale) {
    const struct {
        const char* locale;
        UINT codePage;
    } cases[] = {
        {"", CP_UTF8},          {"C", CP_UTF8},           {"POSIX", CP_UTF8},
        {"C.UTF-8", CP_UTF8},   {"de_DE.UTF-8", CP_UTF8}, {"ru_RU.utf8", CP_UTF8},
        {"de_DE", 1252},        {"fr_FR@euro", 1252},     {"de_DE.ISO-8859-15@euro", 1252},
        {"pl_PL", 1250},        {"ru_RU", 1251},          {"ru_RU.KOI8-R", 1251},
        {"ru_RU.CP1251", 1251}, {"el_GR", 1253},          {"tr_TR.ISO-8859-9", 1254},
        {"ko_KR.EUC-KR", 949},  {"ko_KR", 949},           {"zh_CN.GB18030", 936},
        {"zh_CN", 936},         {"zh_SG", 936},           {"zh_TW.Big5", 950},
        {"zh_HK", 950},         {"ja_JP.SJIS", 932},      {"pt_BR", 1252},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnsiCodePageOfLocale(c.locale), c.codePage) << c.locale;
}
