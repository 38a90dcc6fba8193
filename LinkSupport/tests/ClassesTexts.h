// Test support: what a server's registration wrote below HKEY_CLASSES_ROOT, text by text.
#pragma once

#include <gtest/gtest.h>

#include <span>

#include "Platform/Base/Text.h"
#include "Platform/Registry/RegKey.h"

namespace lk::testing {

struct ClassesText {
    const char16_t* key;
    const char16_t* name;
    const char16_t* text;
};

inline void ExpectClassesTexts(std::span<const ClassesText> texts) {
    for (const ClassesText& t : texts) {
        lk::RegKey key;
        WString text;
        ASSERT_EQ(key.Open(HKEY_CLASSES_ROOT, t.key), ERROR_SUCCESS) << WideToUtf8(t.key);
        EXPECT_EQ(key.ReadString(t.name, text), ERROR_SUCCESS) << WideToUtf8(t.key);
        EXPECT_EQ(text, t.text) << WideToUtf8(t.key);
    }
}

}  // namespace lk::testing
