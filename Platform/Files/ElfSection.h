// Data that our programs and libraries carry in ELF sections of their own (the version record,
// the icons), read from the file without loading it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lk {

// The bytes of the named section of a 64-bit ELF file; nothing when the file is missing, is no
// such file, has no such section or one larger than largest bytes.
std::optional<std::string> ReadElfSection(const std::filesystem::path& native, std::string_view name,
                                          std::uint64_t largest);

}  // namespace lk
