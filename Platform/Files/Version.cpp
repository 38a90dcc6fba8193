/*
 * Serves version information from a text record kept in a section of an ELF file. The record is
 * parsed, then packed into one block of bytes that holds offsets instead of pointers, so the
 * caller can keep it in a buffer of its own. The size call and the copy call each read the file
 * and build the block again. Queries work on the caller's buffer alone and return pointers into
 * it, valid as long as that buffer.
 */
#include "Platform/Files/Version.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "Platform/Base/Errors.h"
#include "Platform/Base/Text.h"
#include "Platform/Files/Detail.h"
#include "Platform/Files/ElfSection.h"
#include "Platform/Files/Paths.h"

namespace fs = std::filesystem;

namespace lk {
namespace {

// A record must begin with exactly this line; parsing starts right after its newline.
constexpr std::string_view kRecordStart = "LKVERSION1\n";
// A record is a few hundred bytes; anything larger is no record of ours.
constexpr std::uint64_t kLargestRecord = 64 * 1024;

bool ParseVersion(std::string_view text, DWORD& ms, DWORD& ls) {
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (std::sscanf(std::string(text).c_str(), "%u.%u.%u.%u", &a, &b, &c, &d) != 4 ||
        std::max({a, b, c, d}) > 0xFFFF)
        return false;
    ms = a << 16 | b;
    ls = c << 16 | d;
    return true;
}

// Reads lines of the form name=value. Lines without "=" or with an empty name are skipped, but a
// record without a valid FileVersion is refused as a whole.
std::optional<VersionRecord> ParseRecord(std::string_view bytes) {
    // Anything from the first NUL on is ignored; without a NUL, all bytes are kept.
    bytes = bytes.substr(0, bytes.find('\0'));
    if (!bytes.starts_with(kRecordStart))
        return std::nullopt;
    VersionRecord record;
    // The values go by position in VS_FIXEDFILEINFO. The four zeros after the structure version
    // are the file and product versions, filled in from the lines below, and VFT_APP holds unless
    // a FileType line says otherwise.
    record.fixed = {VS_FFI_SIGNATURE,
                    VS_FFI_STRUCVERSION,
                    0,
                    0,
                    0,
                    0,
                    VS_FFI_FILEFLAGSMASK,
                    0,
                    VOS_NT_WINDOWS32,
                    VFT_APP,
                    0,
                    0,
                    0};
    bool hasFileVersion = false;
    for (size_t at = kRecordStart.size(); at < bytes.size();) {
        // The last line may lack its newline: find then gives npos, and min turns that into the
        // end of the bytes.
        size_t end = std::min(bytes.find('\n', at), bytes.size());
        std::string_view line = bytes.substr(at, end - at);
        at = end + 1;
        size_t equals = line.find('=');
        if (equals == std::string_view::npos || equals == 0)
            continue;
        // Split at the first "=", so a value may contain more of them: "Comments=a=b" has the
        // value "a=b".
        std::string_view name = line.substr(0, equals), value = line.substr(equals + 1);
        if (name == "Translation") {
            unsigned language = 0, codePage = 0;
            // Both numbers are hexadecimal: "0409 04E4" gives language 0x0409 and code page
            // 0x04E4. A line that does not give both changes nothing.
            if (std::sscanf(std::string(value).c_str(), "%x %x", &language, &codePage) == 2) {
                record.language = static_cast<WORD>(language);
                record.codePage = static_cast<WORD>(codePage);
            }
            continue;
        }
        if (name == "FileType") {
            record.fixed.dwFileType = value == "dll" ? VFT_DLL : VFT_APP;
            continue;
        }
        // The versions are parsed for the fixed part and also kept as strings below, so both kinds
        // of query find them. If FileVersion is repeated, the last line decides whether the record
        // is valid.
        if (name == "FileVersion")
            hasFileVersion = ParseVersion(value, record.fixed.dwFileVersionMS, record.fixed.dwFileVersionLS);
        if (name == "ProductVersion")
            ParseVersion(value, record.fixed.dwProductVersionMS, record.fixed.dwProductVersionLS);
        record.strings.emplace_back(name, value);
    }
    if (!hasFileVersion)
        return std::nullopt;
    return record;
}

// The version block that GetFileVersionInfo hands out: this header, then the entries, then
// their texts. Offsets count from the block's start; `size` is what was copied, so that a
// block cut short by a small buffer is never read past its end.
constexpr DWORD kBlockMagic = 0x42564B4C;  // "LKVB"
// Copied as raw bytes, so it must stay plain data without pointers. CopyBlock refuses a buffer
// that cannot take all of it, so Query can read every field.
struct BlockHeader {
    DWORD magic;
    DWORD size;
    VS_FIXEDFILEINFO fixed;
    DWORD translation;  // the language in the low word, the code page in the high word
    // The number of entries in the full block, even when a small buffer holds fewer of them.
    DWORD count;
};
// Each text is stored in both encodings, so either form of VerQueryValue can point straight into
// the block without converting or allocating.
struct BlockEntry {
    DWORD nameAnsi, valueAnsi, nameWide, valueWide;
    DWORD valueAnsiLength, valueWideLength;  // characters with the NUL
};

// Lays out header, entries and texts in one string. The record's strings keep their order.
std::string BuildBlock(const VersionRecord& record) {
    std::vector<BlockEntry> entries(record.strings.size());
    std::string texts;
    // The number of entries is known before any text is added, so offsets are final at once. With
    // two strings the texts start at 68 + 2 * 24 = 116.
    const size_t textStart = sizeof(BlockHeader) + sizeof(BlockEntry) * entries.size();
    auto add = [&](const void* data, size_t bytes, size_t unit) {
        // Aligns the text to its character size, as wide texts are later read in place. If an ANSI
        // text from 116 takes three bytes with its NUL, a wide one after it moves from 119 to 120.
        while ((textStart + texts.size()) % unit)
            texts.push_back('\0');
        DWORD offset = static_cast<DWORD>(textStart + texts.size());
        texts.append(static_cast<const char*>(data), bytes);
        // One NUL of the text's own width: one byte for ANSI, two for UTF-16.
        texts.append(unit, '\0');
        return offset;
    };
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto& [name, value] = record.strings[i];
        const std::string nameAnsi = WideToAnsi(Utf8ToWide(name)), valueAnsi = WideToAnsi(Utf8ToWide(value));
        const WString nameWide = Utf8ToWide(name), valueWide = Utf8ToWide(value);
        // Values in braces are evaluated left to right, so the four texts lie in the block in the
        // order of the fields.
        entries[i] = {add(nameAnsi.data(), nameAnsi.size(), 1),
                      add(valueAnsi.data(), valueAnsi.size(), 1),
                      add(nameWide.data(), nameWide.size() * sizeof(WCHAR), sizeof(WCHAR)),
                      add(valueWide.data(), valueWide.size() * sizeof(WCHAR), sizeof(WCHAR)),
                      static_cast<DWORD>(valueAnsi.size() + 1),
                      static_cast<DWORD>(valueWide.size() + 1)};
    }
    BlockHeader header{kBlockMagic, static_cast<DWORD>(textStart + texts.size()), record.fixed,
                       static_cast<DWORD>(record.codePage) << 16 | record.language,
                       static_cast<DWORD>(entries.size())};
    std::string block(reinterpret_cast<const char*>(&header), sizeof header);
    block.append(reinterpret_cast<const char*>(entries.data()), sizeof(BlockEntry) * entries.size());
    return block + texts;
}

// The block of a file named by a Windows path (UTF-8); nothing, with the last error set, when
// it has none.
std::optional<std::string> BlockOf(const std::string& file) {
    fs::path native;
    if (DWORD error = NativePath(file, native); error != ERROR_SUCCESS) {
        SetLastError(error);
        return std::nullopt;
    }
    std::error_code ec;
    // A folder or device exists but has no version to read, and gives ERROR_ACCESS_DENIED; a
    // missing path gets the error ErrorForPath chooses.
    if (!fs::is_regular_file(native, ec)) {
        SetLastError(fs::exists(native, ec) ? ERROR_ACCESS_DENIED : detail::ErrorForPath(ENOENT, native));
        return std::nullopt;
    }
    std::optional<VersionRecord> record = ReadVersionRecord(native);
    if (!record) {
        SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
        return std::nullopt;
    }
    SetLastError(ERROR_SUCCESS);
    return BuildBlock(*record);
}

// The full size in bytes, or 0 with the last error set by BlockOf.
DWORD BlockSize(const std::string& file) {
    std::optional<std::string> block = BlockOf(file);
    return block ? static_cast<DWORD>(block->size()) : 0;
}

// Copies as much of the block as fits. A short buffer still succeeds if the header fits; Query
// then finds only what was copied whole.
BOOL CopyBlock(const std::string& file, DWORD size, LPVOID data) {
    if (!data)
        return detail::Fail(ERROR_INVALID_PARAMETER);
    std::optional<std::string> block = BlockOf(file);
    if (!block)
        return FALSE;
    const DWORD copied = std::min<DWORD>(size, static_cast<DWORD>(block->size()));
    if (copied < sizeof(BlockHeader))
        return detail::Fail(ERROR_INSUFFICIENT_BUFFER);
    std::memcpy(data, block->data(), copied);
    // Replaces the full size with the copied one, the limit Query checks against. A block of 400
    // bytes copied into 100 says 100 here.
    static_cast<BlockHeader*>(data)->size = copied;
    return TRUE;
}

// The parts of a sub-block path: "\StringFileInfo\040904E4\FileDescription" gives three.
std::vector<std::string> Parts(std::string_view path) {
    std::vector<std::string> parts;
    for (size_t at = 0; at <= path.size();) {
        size_t end = std::min(path.find('\\', at), path.size());
        if (end > at)
            parts.emplace_back(path.substr(at, end - at));
        at = end + 1;
    }
    return parts;
}

// Finds a sub-block by its path. On failure after the argument check, buffer is null and length 0.
template <typename Char>
BOOL Query(LPCVOID block, const Char* subBlock, LPVOID* buffer, PUINT length) {
    if (!block || !subBlock || !buffer || !length)
        return detail::Fail(ERROR_INVALID_PARAMETER);
    *buffer = nullptr;
    *length = 0;
    const auto* bytes = static_cast<const char*>(block);
    const auto* header = static_cast<const BlockHeader*>(block);
    // Tells a block made by CopyBlock from other data before its offsets are used.
    if (header->magic != kBlockMagic || header->size < sizeof(BlockHeader))
        return detail::Fail(ERROR_INVALID_DATA);
    std::string path;
    if constexpr (sizeof(Char) == 1)
        path = WideToUtf8(AnsiToWide(subBlock));
    else
        path = WideToUtf8(WStringView(subBlock));
    const std::vector<std::string> parts = Parts(path);
    // The root path "\" asks for the fixed part; its length is in bytes.
    if (parts.empty()) {
        *buffer = const_cast<VS_FIXEDFILEINFO*>(&header->fixed);
        *length = sizeof(VS_FIXEDFILEINFO);
        return TRUE;
    }
    if (parts.size() == 2 && EqualsNoCase(parts[0], "VarFileInfo") && EqualsNoCase(parts[1], "Translation")) {
        *buffer = const_cast<DWORD*>(&header->translation);
        *length = sizeof(DWORD);
        return TRUE;
    }
    char table[16];
    // Language first, then code page: a translation of 0x04E40409 gives "040904e4". Case is
    // ignored in the comparison, so "040904E4" matches too.
    std::snprintf(table, sizeof table, "%04x%04x", header->translation & 0xFFFF, header->translation >> 16);
    if (parts.size() == 3 && EqualsNoCase(parts[0], "StringFileInfo") && EqualsNoCase(parts[1], table)) {
        const size_t entriesEnd = sizeof(BlockHeader) + sizeof(BlockEntry) * header->count;
        // The entry table must have been copied whole. In a block cut to 100 bytes, one entry ends
        // at 68 + 24 = 92 and can be searched, while two would end at 116 and nothing is found.
        if (entriesEnd > header->size)
            return detail::Fail(ERROR_RESOURCE_TYPE_NOT_FOUND);
        const auto* entries = reinterpret_cast<const BlockEntry*>(bytes + sizeof(BlockHeader));
        for (DWORD i = 0; i < header->count; ++i) {
            const BlockEntry& entry = entries[i];
            // Where the value asked for ends in bytes, its NUL included; the wide length counts
            // characters and is scaled first.
            const DWORD valueEnd = sizeof(Char) == 1
                                       ? entry.valueAnsi + entry.valueAnsiLength
                                       : entry.valueWide + entry.valueWideLength * sizeof(WCHAR);
            // An entry whose texts were cut off is passed over, and the search goes on with the
            // others.
            if (valueEnd > header->size || entry.nameAnsi >= header->size)
                continue;
            // The name's NUL must lie inside what was copied.
            const char* name = bytes + entry.nameAnsi;
            const void* end = std::memchr(name, '\0', header->size - entry.nameAnsi);
            // Names are compared in ANSI for both forms. The name asked for goes through the same
            // conversion as in BuildBlock, so a character ANSI cannot hold changes alike on both
            // sides. The first match wins.
            if (!end || !EqualsNoCase(std::string_view(name, static_cast<const char*>(end) - name),
                                      WideToAnsi(Utf8ToWide(parts[2]))))
                continue;
            *buffer = const_cast<char*>(bytes + (sizeof(Char) == 1 ? entry.valueAnsi : entry.valueWide));
            *length = sizeof(Char) == 1 ? entry.valueAnsiLength : entry.valueWideLength;
            return TRUE;
        }
    }
    return detail::Fail(ERROR_RESOURCE_TYPE_NOT_FOUND);
}

// A null name becomes an empty one, so the exported functions need no check of their own.
std::string Utf8(LPCSTR text) {
    return text ? WideToUtf8(AnsiToWide(text)) : std::string();
}
std::string Utf8(LPCWSTR text) {
    return text ? WideToUtf8(WStringView(text)) : std::string();
}

}  // namespace

// Gives nothing both when no section could be read and when its contents are not a valid record.
std::optional<VersionRecord> ReadVersionRecord(const fs::path& native) {
    std::optional<std::string> bytes = ReadElfSection(native, ".lk_version", kLargestRecord);
    return bytes ? ParseRecord(*bytes) : std::nullopt;
}

}  // namespace lk

// The handle exists for the Windows signature only: it is set to 0 here, and GetFileVersionInfo
// ignores the one it is given.
DWORD GetFileVersionInfoSizeA(LPCSTR file, LPDWORD handle) {
    if (handle)
        *handle = 0;
    return lk::BlockSize(lk::Utf8(file));
}

DWORD GetFileVersionInfoSizeW(LPCWSTR file, LPDWORD handle) {
    if (handle)
        *handle = 0;
    return lk::BlockSize(lk::Utf8(file));
}

BOOL GetFileVersionInfoA(LPCSTR file, DWORD, DWORD size, LPVOID data) {
    return lk::CopyBlock(lk::Utf8(file), size, data);
}

BOOL GetFileVersionInfoW(LPCWSTR file, DWORD, DWORD size, LPVOID data) {
    return lk::CopyBlock(lk::Utf8(file), size, data);
}

BOOL VerQueryValueA(LPCVOID block, LPCSTR subBlock, LPVOID* buffer, PUINT length) {
    return lk::Query(block, subBlock, buffer, length);
}

BOOL VerQueryValueW(LPCVOID block, LPCWSTR subBlock, LPVOID* buffer, PUINT length) {
    return lk::Query(block, subBlock, buffer, length);
}
