// The judge of the language tests on texts whose answer is known.
#include "Languages/tests/Texts.h"

#include <gtest/gtest.h>

namespace {

using namespace lk::languages;

TEST(Texts, PlaceholdersInOrder) {
    EXPECT_EQ(Placeholders(u"Could not create %1!s!"), std::vector<std::u16string>{u"%1!s!"});
    EXPECT_EQ(Placeholders(u"%d of %s, 100%% at %1"), (std::vector<std::u16string>{u"%d", u"%s", u"%1"}));
    EXPECT_NE(Placeholders(u"%s then %d"), Placeholders(u"%d then %s"));
}

TEST(Texts, AcceleratorIsTheLetterAfterOneAmpersand) {
    EXPECT_EQ(Accelerator(u"&Browse"), u'b');
    EXPECT_EQ(Accelerator(u"R&&D &Folder"), u'f');
    EXPECT_EQ(Accelerator(u"R&&D"), std::nullopt);
}

TEST(Texts, WrappingCountsLines) {
    EXPECT_EQ(WrappedLines(u"Storage location", 202), 1);
    EXPECT_EQ(WrappedLines(u"aaaa aaaa aaaa", 25), 3);
    EXPECT_EQ(WrappedLines(u"存储存储存储", 16), 3);  // East Asian text breaks between characters
    EXPECT_GT(TextWidth(u"存储"), TextWidth(u"ab"));
}

}  // namespace
