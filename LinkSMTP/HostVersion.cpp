#include "LinkSMTP/HostVersion.h"

#include <elf.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

#include "LinkSMTP/SMTPIds.h"
#include "Platform/Com/Unknown.h"
#include "Platform/Files/Module.h"
#include "Platform/Files/Paths.h"
#include "Platform/Ui/MessageBox.h"

namespace {

template <typename T>
bool ReadAt(std::ifstream& in, std::uint64_t offset, T& value, size_t count = 1) {
    in.seekg(static_cast<std::streamoff>(offset));
    return static_cast<bool>(
        in.read(reinterpret_cast<char*>(&value), static_cast<std::streamsize>(sizeof(T) * count)));
}

}  // namespace

std::optional<VS_FIXEDFILEINFO> ReadFixedFileInfo(const std::string& path) {
    std::filesystem::path native;
    if (lk::NativePath(path, native) != ERROR_SUCCESS)
        return std::nullopt;
    std::ifstream in(native, std::ios::binary);
    Elf64_Ehdr header{};
    if (!ReadAt(in, 0, header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_shentsize != sizeof(Elf64_Shdr) ||
        header.e_shstrndx >= header.e_shnum)
        return std::nullopt;
    std::vector<Elf64_Shdr> sections(header.e_shnum);
    if (!ReadAt(in, header.e_shoff, sections[0], sections.size()))
        return std::nullopt;
    const Elf64_Shdr& names = sections[header.e_shstrndx];
    static constexpr char kName[] = ".lk_version";
    for (const Elf64_Shdr& section : sections) {
        char name[sizeof kName] = {};
        if (section.sh_name >= names.sh_size || section.sh_size != sizeof(VS_FIXEDFILEINFO) ||
            !ReadAt(in, names.sh_offset + section.sh_name, name[0], sizeof name) ||
            std::memcmp(name, kName, sizeof kName) != 0)
            continue;
        VS_FIXEDFILEINFO info{};
        if (ReadAt(in, section.sh_offset, info) && info.dwSignature == VS_FFI_SIGNATURE)
            return info;
    }
    return std::nullopt;
}

bool IsLinkManagerTooOld(const VS_FIXEDFILEINFO& info) {
    const ULONGLONG version = static_cast<ULONGLONG>(info.dwFileVersionMS) << 32 | info.dwFileVersionLS;
    return version <= NewestRefusedLinkManager;
}

std::string FileVersionText(const VS_FIXEDFILEINFO& info) {
    char text[64];
    std::snprintf(text, sizeof text, "%u.%u.%u.%u", info.dwFileVersionMS >> 16, info.dwFileVersionMS & 0xFFFF,
                  info.dwFileVersionLS >> 16, info.dwFileVersionLS & 0xFFFF);
    return text;
}

bool LinkManagerVersionAcceptable(IUnknown* host) {
    if (!host)
        return false;
    char program[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, program, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return false;
    const std::optional<VS_FIXEDFILEINFO> info = ReadFixedFileInfo(program);
    if (!info || !IsLinkManagerTooOld(*info))
        return true;
    const std::string link(SMTPLinkName), version = FileVersionText(*info);
    const std::string text = link + " - This Link Manager Version (" + version +
                             ") is too old to run this link. Please update Larkspan before using this link.";
    const std::string caption = "Qelvane Larkspan 4.0 - " + link + " - Version Warning (" + version + ")";
    MessageBoxA(nullptr, text.c_str(), caption.c_str(), MB_OK);
    return false;
}
