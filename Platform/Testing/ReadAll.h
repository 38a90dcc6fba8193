// Test support: a file's bytes, read whole ("" when it cannot be opened).
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace lk::testing {

inline std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace lk::testing
