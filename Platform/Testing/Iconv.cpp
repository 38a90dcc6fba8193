/*
 * Runs the iconv command over a file and returns what it prints.
 */
#include "Platform/Testing/Iconv.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace lk::testing {

std::string IconvUtf16(const std::filesystem::path& file) {
    FILE* pipe = popen(("iconv -f UTF-16LE -t UTF-8 '" + file.string() + "'").c_str(), "r");
    EXPECT_NE(pipe, nullptr);
    std::string text;
    char block[4096];
    // EXPECT_NE lets the test go on, so a null pipe must end the loop here.
    for (size_t n; pipe && (n = std::fread(block, 1, sizeof block, pipe)) > 0;)
        text.append(block, n);
    EXPECT_EQ(pipe ? pclose(pipe) : -1, 0) << "iconv refused " << file;
    return text;
}

}  // namespace lk::testing
