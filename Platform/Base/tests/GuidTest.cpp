#include <gtest/gtest.h>

#include "Platform/Base/Guid.h"

TEST(Guid, FormatsUpperCaseAndParsesEitherCase) {
    constexpr GUID g = MakeGuid("{0c5818e4-440b-4120-9af3-9d24eba45ff3}");
    EXPECT_EQ(g.Data1, 0x0C5818E4u);
    EXPECT_EQ(g.Data4[7], 0xF3);
    EXPECT_EQ(GuidToString(g), "{0C5818E4-440B-4120-9AF3-9D24EBA45FF3}");
    EXPECT_EQ(GuidFromString(GuidToWString(g)), g);
}

TEST(Guid, RejectsMalformedText) {
    for (const char* bad :
         {"", "0C5818E4-440B-4120-9AF3-9D24EBA45FF3", "{0C5818E4-440B-4120-9AF3-9D24EBA45FF}",
          "{0C5818E4-440B-4120-9AF3+9D24EBA45FF3}", "{0C5818E4-440B-4120-9AF3-9D24EBA45FG3}"})
        EXPECT_FALSE(GuidFromString(std::string_view(bad))) << bad;
}

TEST(Guid, CoCreateGuidGivesDistinctVersion4Values) {
    GUID a, b;
    ASSERT_EQ(CoCreateGuid(&a), S_OK);
    ASSERT_EQ(CoCreateGuid(&b), S_OK);
    EXPECT_FALSE(a == b);
    EXPECT_EQ(a.Data3 >> 12, 4);
    EXPECT_EQ(CoCreateGuid(nullptr), E_INVALIDARG);
}
