// Test support: a UTF-16LE file's text as iconv, an outside judge, reads it into UTF-8 (a
// byte-order mark comes out as U+FEFF). A file that iconv refuses fails the test.
#pragma once

#include <filesystem>
#include <string>

namespace lk::testing {

std::string IconvUtf16(const std::filesystem::path& file);

}  // namespace lk::testing
