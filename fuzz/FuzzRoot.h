// A root of its own for a fuzz target: a fresh temporary folder with its own registry and drive
// map, made on first use and removed when the process exits, and a scratch file inside it for
// inputs that only a file name can reach.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace lk::fuzz {

// The root folder (made on first call).
const std::filesystem::path& Root();

// Writes the input to a file of this name inside the root and returns its native path.
std::filesystem::path WriteScratch(const std::string& name, const uint8_t* data, size_t size);

// The native path as the system names it (Z:\...), in UTF-16.
std::u16string WindowsPath(const std::filesystem::path& native);

}  // namespace lk::fuzz
