/*
 * Turns a file name into a list of icon numbers plus a function that makes the handle for one
 * position in that list, then hands out icons by position or by number. The ANSI and wide entry
 * points meet in one shared routine, which also answers the request for a count. The sources of
 * icons are tried in a fixed order, and the first that applies decides, even if it yields no
 * icons. Nothing is cached: a call gathers the list anew, but makes handles only for the positions
 * it picked.
 */
#include "Platform/Ui/ShellIcons.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "Platform/Base/Icon.h"
#include "Platform/Base/Resources.h"
#include "Platform/Base/Text.h"
#include "Platform/Files/ElfSection.h"
#include "Platform/Files/Module.h"
#include "Platform/Files/Paths.h"
#include "Platform/Files/Version.h"
#include "Platform/Ui/DesktopIcons.h"

namespace fs = std::filesystem;

namespace {

// The loaded module whose file is this one, or null.
HMODULE ModuleOfFile(const WString& file) {
    HMODULE module = file.empty() ? nullptr : GetModuleHandleW(file.c_str());
    if (!module)
        return nullptr;
    WCHAR path[MAX_PATH * 4];
    // The lookup above also accepts a bare module name, so the module's own path is compared,
    // without regard to case, with the text asked for. A length of 0 means the path could not be
    // had and counts as no match.
    DWORD length = GetModuleFileNameW(module, path, MAX_PATH * 4);
    return length && EqualsNoCase(WStringView(path, length), WStringView(file)) ? module : nullptr;
}

// The icons of one file, each with its number, made into a handle on demand.
struct FileIcons {
    // Position i in ids and make(i) speak of the same icon: make takes a position, not an icon
    // number. A default-made value has an empty make, so call it only with i below ids.size().
    std::vector<DWORD> ids;
    std::function<HICON(size_t)> make;
};

FileIcons ModuleIcons(HMODULE module) {
    // The lambda owns a second copy of the numbers and so does not depend on the returned ids. It
    // holds the module as a bare handle, which has to stay loaded until the last make call.
    return {lk::ResourceIds(module, lk::IconResource::resourceType),
            [module, ids = lk::ResourceIds(module, lk::IconResource::resourceType)](size_t i) {
                return LoadIcon(module, ids[i]);
            }};
}

// Both vectors must have the same length and order, since a position found in ids is used
// unchecked in images.
FileIcons PixelIcons(std::vector<DWORD> ids, std::vector<lk::ui::IconPixels> images) {
    return {std::move(ids), [images = std::move(images)](size_t i) {
                return lk::CreateIconFromPixels(images[i].width, images[i].height, images[i].pixels);
            }};
}

// The records of a ".lk_icons" section, in the order of their numbers.
FileIcons SectionIcons(const std::string& bytes) {
    // The head of a record; its width * height pixels follow directly, one DWORD each.
    struct Header {
        DWORD magic, id;
        LONG width, height;
    };
    std::vector<std::pair<DWORD, lk::ui::IconPixels>> found;
    for (size_t at = 0; at + sizeof(Header) <= bytes.size();) {
        Header header;
        std::memcpy(&header, bytes.data() + at, sizeof header);
        if (header.magic != lk::kFileIconMagic) {
            at += sizeof(DWORD);  // the linker's padding between records
            continue;
        }
        // The cap of 1024 a side keeps count at 1,048,576 or less, so the size sums below cannot
        // overflow. A count of 0 marks a bad size and ends the reading, with the records found so
        // far kept. A 32 by 32 image moves the position on by its header and 1024 * 4 = 4096
        // bytes.
        const size_t count =
            header.width > 0 && header.height > 0 && header.width <= 1024 && header.height <= 1024
                ? static_cast<size_t>(header.width) * static_cast<size_t>(header.height)
                : 0;
        if (count == 0 || at + sizeof header + count * sizeof(DWORD) > bytes.size())
            break;
        lk::ui::IconPixels image{header.width, header.height, std::vector<DWORD>(count)};
        std::memcpy(image.pixels.data(), bytes.data() + at + sizeof header, count * sizeof(DWORD));
        found.emplace_back(header.id, std::move(image));
        at += sizeof header + count * sizeof(DWORD);
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<DWORD> ids;
    std::vector<lk::ui::IconPixels> images;
    for (auto& [id, image] : found) {
        ids.push_back(id);
        images.push_back(std::move(image));
    }
    return PixelIcons(std::move(ids), std::move(images));
}

bool IsExecutableFile(const fs::path& native) {
    struct stat st;
    return stat(native.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0111);
}

FileIcons IconsOf(const WString& file) {
    if (HMODULE module = ModuleOfFile(file))
        return ModuleIcons(module);
    fs::path native;
    if (file.empty() || lk::NativePath(WideToUtf8(file), native) != ERROR_SUCCESS)
        return {};
    if (std::optional<std::string> section = lk::ReadElfSection(native, ".lk_icons", 16 * 1024 * 1024))
        return SectionIcons(*section);
    // A file with a version record but no icon section ends here without icons, before its desktop
    // entry is looked up.
    if (!IsExecutableFile(native) || lk::ReadVersionRecord(native))
        return {};
    std::optional<fs::path> png = lk::ui::DesktopIconFile(native);
    std::optional<lk::ui::IconPixels> image = png ? lk::ui::ReadPngIcon(*png) : std::nullopt;
    if (!image)
        return {};
    // A desktop icon has no number of its own; it is the file's first and only one.
    return PixelIcons({1}, {std::move(*image)});
}

UINT Extract(const WString& file, int index, HICON* large, HICON* small, UINT count) {
    FileIcons icons = IconsOf(file);
    if (index == -1 && !large && !small)
        return static_cast<UINT>(icons.ids.size());
    std::vector<size_t> wanted;
    // A negative index is looked up by number and yields one icon at most. With ids {3, 7, 9},
    // index -7 picks position 1, while index 1 with count 5 picks positions 1 and 2. When an array
    // is given, -1 means the icon numbered 1, not the count.
    if (index < 0) {
        auto it = std::find(icons.ids.begin(), icons.ids.end(), static_cast<DWORD>(-index));
        if (it != icons.ids.end())
            wanted.push_back(static_cast<size_t>(it - icons.ids.begin()));
    } else {
        for (size_t i = static_cast<size_t>(index); i < icons.ids.size() && wanted.size() < count; ++i)
            wanted.push_back(i);
    }
    UINT extracted = 0;
    for (size_t i : wanted) {
        if (extracted >= count)
            break;
        // The first icon that cannot be made ends the run, so the filled entries have no gaps and
        // those after them stay untouched.
        HICON icon = icons.make(i);
        if (!icon)
            break;
        if (large)
            large[extracted] = icon;
        // With both arrays given, the small entry is a copy, so the caller can destroy the two
        // handles separately.
        if (small)
            small[extracted] = large ? CopyIcon(icon) : icon;
        ++extracted;
    }
    return extracted;
}

}  // namespace

UINT ExtractIconExW(LPCWSTR file, int index, HICON* large, HICON* small, UINT count) {
    return file ? Extract(file, index, large, small, count) : 0;
}

UINT ExtractIconExA(LPCSTR file, int index, HICON* large, HICON* small, UINT count) {
    return file ? Extract(AnsiToWide(file), index, large, small, count) : 0;
}

HICON ExtractIconW(HINSTANCE, LPCWSTR file, UINT index) {
    if (!file)
        return nullptr;
    if (index == static_cast<UINT>(-1))
        return reinterpret_cast<HICON>(static_cast<ULONG_PTR>(Extract(file, -1, nullptr, nullptr, 0)));
    HICON icon = nullptr;
    // Large unsigned values turn negative here and so name an icon by number: 4294967291 becomes
    // -5, the icon numbered 5.
    Extract(file, static_cast<int>(index), &icon, nullptr, 1);
    return icon;
}

HICON ExtractIconA(HINSTANCE instance, LPCSTR file, UINT index) {
    return file ? ExtractIconW(instance, AnsiToWide(file).c_str(), index) : nullptr;
}
