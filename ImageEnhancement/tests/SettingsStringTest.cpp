// The settings string's text operations.
#include <gtest/gtest.h>

#include "ImageEnhancement/SettingsString.h"

namespace {

// The key is passed with its "=", and the value runs up to the next ";".
TEST(SettingsString, ValuesAreFoundByWholeKeys) {
    struct Case {
        const char* text;
        const char* key;
        const char* value;
    } cases[] = {
        {"AutoCrop=1:2:3:4:5;", "AutoCrop=", "1:2:3:4:5"},
        {"A=1;BDR=2:20:128;", "BDR=", "2:20:128"},
        {"AutoDeskew=;", "AutoDeskew=", ""},
        {"AutoDeskew=1", "AutoDeskew=", ""},  // no ";": no value
        {"", "BDR=", ""},
        // Keys are plain substrings: a blank before an entry does not hide it, and the first
        // occurrence wins wherever it stands.
        {"AutoCrop=1:0:0:0:0; AutoDeskew=0;", "AutoDeskew=", "0"},
        {"XBDR=0:1:2;BDR=3;", "BDR=", "0:1:2"},
        // The first entry wins, also one in an embedded defaults part.
        {"X=1;#BDR=4;#BDR=1;", "BDR=", "4"},
        {"BDR=1;BDR=2;", "BDR=", "1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetSettingValue(c.text, c.key), c.value) << c.text << " " << c.key;
}

// Both strings are changed in place: the head is overwritten and the rest loses that field and its
// separator. Without a separator the whole rest becomes the head. An empty rest clears the head,
// so reading a missing field gives "" and not the value before it.
TEST(SettingsString, SplittingTakesTheFirstField) {
    std::string head = "old", rest = "1:2:3";
    SplitSettingValue(head, rest, ':');
    EXPECT_EQ(head, "1");
    EXPECT_EQ(rest, "2:3");
    rest = "last";
    SplitSettingValue(head, rest, ':');
    EXPECT_EQ(head, "last");
    EXPECT_EQ(rest, "");
    SplitSettingValue(head, rest, ':');
    EXPECT_EQ(head, "");
    rest = ":x";
    SplitSettingValue(head, rest, ':');
    EXPECT_EQ(head, "");
    EXPECT_EQ(rest, "x");
}

// With '|' the value must equal one item as text, so "01" fails although "1" is listed. With '~'
// it is read as a number, and "" and "abc" count as 0: both pass 0~100, but "" fails 1~40. Both
// ends are included, a range without a lower end admits nothing, and neither does an unknown kind.
TEST(SettingsString, ListsAndRanges) {
    struct Case {
        const char* value;
        const char* allowed;
        char kind;
        bool allowedValue;
    } cases[] = {
        {"1", "0|1", '|', true},     {"", "0|1", '|', true},        {"2", "0|1", '|', false},
        {"0|1", "0|1", '|', false},  {"01", "0|1|2|3", '|', false}, {"4", "0|1|2|3|4", '|', true},
        {"50", "0~100", '~', true},  {"150", "0~100", '~', false},  {"", "0~100", '~', true},
        {"abc", "0~100", '~', true}, {"", "1~40", '~', false},      {"40", "1~40", '~', true},
        {"-1", "0~255", '~', false}, {"5~6", "0~100", '~', false},  {"5", "~100", '~', false},
        {"1", "0|1", '#', false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSettingValueAllowed(c.value, c.allowed, c.kind), c.allowedValue)
            << '"' << c.value << "\" " << c.allowed;
}

// The page tests build on these exact values, for instance BDR=2 for "Dynamic threshold", so a
// changed default has to be followed there.
TEST(SettingsString, TheBuiltInDefault) {
    EXPECT_EQ(
        BuildDefaultSettings(),
        "AutoCrop=1:0:0:0:0;AutoDeskew=1;EdgeCleanup=1:5:5:5:5;AutoColorDetect=0:50;BlankPageRemoval=0:50;"
        "Despeckle=0:5:5;RotateImage=0;ColorDropout=0:50;CDThresholdBackground=50:50;BDR=2:20:128;"
        "FlipBackSide=0;");
}

TEST(SettingsString, EntriesAreRemovedWherever) {
    std::string text = "BDR=2:20:128;A=1; BDR=2:20:128;";
    // Both occurrences go, the first and the last, while the blank that stood before the second
    // one stays.
    RemoveSettingEntry(text, "BDR=2:20:128;");
    EXPECT_EQ(text, "A=1; ");
}

}  // namespace
