/*
 * Loads strings by number from an English and a German table defined here, and checks which
 * language answers and what stands in for a text that is not there. The language is taken from
 * LARKSPAN_UI_LANGUAGE at each call, so a test can switch it midway.
 */
#include "LinkSupport/ResourceString.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "Platform/Ui/Resources.h"

namespace {

// Stands before kEnglish, which takes a pointer to its characters; objects of one file are built
// in the order they are declared.
const WString kLong(300, u'x');

const lk::ui::StringTable kEnglish{
    LANG_ENGLISH_US,
    {{1012, u"The storage location \"%s\" does not exist. Would you like to create it?"},
     {1013, u""},
     {1014, kLong.c_str()},
     {1015, u"Caf\u00e9"}}};
const lk::ui::StringTable kGerman{LANG_GERMAN_GERMANY, {{1012, u"Der Speicherort \"%s\" existiert nicht."}}};
const lk::ModuleResources kResources{lk::ui::Strings(kEnglish), lk::ui::Strings(kGerman)};

class ResourceStringTest : public ::testing::Test {
  protected:
    // Fixes the language, so that the machine's own setting does not decide the results.
    void SetUp() override { ::setenv("LARKSPAN_UI_LANGUAGE", "en-US", 1); }
    void TearDown() override { ::unsetenv("LARKSPAN_UI_LANGUAGE"); }
};

TEST_F(ResourceStringTest, StringsComeInTheUserLanguageAndAMissingOneIsNULL) {
    EXPECT_EQ(LoadResourceString(1012),
              "The storage location \"%s\" does not exist. Would you like to create it?");
    EXPECT_EQ(LoadResourceString(1015), "Caf\xC3\xA9");
    EXPECT_EQ(LoadResourceString(9999), "NULL");
    // An entry that is present but empty counts as missing.
    EXPECT_EQ(LoadResourceString(1013), "NULL");
    EXPECT_EQ(LoadResourceString(1014), std::string(300, 'x'));  // not cut at a buffer's size
    ::setenv("LARKSPAN_UI_LANGUAGE", "de-DE", 1);
    EXPECT_EQ(LoadResourceString(1012), "Der Speicherort \"%s\" existiert nicht.");
    EXPECT_EQ(LoadResourceString(1015), "Caf\xC3\xA9");  // English stands in
}

}  // namespace
