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
    EXPECT_FALSE(SetThreadAnsiCodePage(932));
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
