/*
 * Finds a section by name in a 64-bit ELF file and returns its bytes, reading the header, the
 * section table and the name table by offset through one stream.
 */
#include "Platform/Files/ElfSection.h"

#include <elf.h>

#include <cstring>
#include <fstream>
#include <vector>

namespace lk {
namespace {

// False when fewer than count whole values could be read.
template <typename T>
bool ReadAt(std::ifstream& in, std::uint64_t offset, T* values, size_t count = 1) {
    in.seekg(static_cast<std::streamoff>(offset));
    return static_cast<bool>(
        in.read(reinterpret_cast<char*>(values), static_cast<std::streamsize>(sizeof(T) * count)));
}

}  // namespace

std::optional<std::string> ReadElfSection(const std::filesystem::path& native, std::string_view name,
                                          std::uint64_t largest) {
    std::ifstream in(native, std::ios::binary);
    Elf64_Ehdr header{};
    if (!ReadAt(in, 0, &header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_shentsize != sizeof(Elf64_Shdr) ||
        header.e_shnum == 0 || header.e_shstrndx >= header.e_shnum)
        return std::nullopt;
    std::vector<Elf64_Shdr> sections(header.e_shnum);
    if (!ReadAt(in, header.e_shoff, sections.data(), sections.size()))
        return std::nullopt;
    const Elf64_Shdr& names = sections[header.e_shstrndx];
    // The NUL is compared too, so that looking for "abc" does not match a section called "abcd".
    std::vector<char> wanted(name.begin(), name.end());
    wanted.push_back('\0');
    for (const Elf64_Shdr& section : sections) {
        // The name with its NUL must lie inside the name table: at offset 98 of a 100-byte table,
        // "abc" needs 4 bytes and the section is passed over.
        std::vector<char> found(wanted.size());
        if (section.sh_type != SHT_PROGBITS || section.sh_size > largest ||
            section.sh_name + found.size() > names.sh_size ||
            !ReadAt(in, names.sh_offset + section.sh_name, found.data(), found.size()) || found != wanted)
            continue;
        // The size was held to largest above, before this allocation. An empty section gives an
        // empty string, not nullopt.
        std::string bytes(section.sh_size, '\0');
        if (ReadAt(in, section.sh_offset, bytes.data(), bytes.size()))
            return bytes;
    }
    return std::nullopt;
}

}  // namespace lk
