#include "Platform/Ui/DesktopIcons.h"

#include <dlfcn.h>
#include <png.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace lk::ui {
namespace {

std::vector<fs::path> DataFolders() {
    std::vector<fs::path> folders;
    const char* home = std::getenv("XDG_DATA_HOME");
    if (home && *home)
        folders.emplace_back(home);
    else if (const char* user = std::getenv("HOME"))
        folders.push_back(fs::path(user) / ".local" / "share");
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    std::stringstream list(dirs && *dirs ? dirs : "/usr/local/share:/usr/share");
    for (std::string folder; std::getline(list, folder, ':');)
        if (!folder.empty())
            folders.emplace_back(folder);
    return folders;
}

// The program of an Exec line: its first word, quotes taken off.
std::string ExecProgram(const std::string& exec) {
    std::string program;
    bool quoted = false;
    for (size_t i = 0; i < exec.size(); ++i) {
        char c = exec[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (c == '\\' && quoted && i + 1 < exec.size()) {
            program += exec[++i];
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (!program.empty())
                break;
        } else {
            program += c;
        }
    }
    return program;
}

// Whether a desktop entry's program (a path, or a name looked up in PATH) is this file.
bool IsProgram(const std::string& named, const fs::path& program) {
    std::error_code ec;
    if (named.empty())
        return false;
    if (named.find('/') != std::string::npos)
        return fs::equivalent(named, program, ec);
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "/usr/local/bin:/usr/bin:/bin");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const fs::path candidate = fs::path(folder) / named;
        if (access(candidate.c_str(), X_OK) == 0)
            return fs::equivalent(candidate, program, ec);
    }
    return false;
}

// The Icon= of an entry of the main group whose Exec or TryExec is the program; empty otherwise.
std::string IconOfEntry(const fs::path& entry, const fs::path& program) {
    std::ifstream in(entry);
    std::string line, icon;
    bool mainGroup = false, matches = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.starts_with("[")) {
            mainGroup = line == "[Desktop Entry]";
            continue;
        }
        if (!mainGroup)
            continue;
        if (line.starts_with("Exec=") || line.starts_with("TryExec="))
            matches = matches || IsProgram(ExecProgram(line.substr(line.find('=') + 1)), program);
        else if (line.starts_with("Icon="))
            icon = line.substr(5);
    }
    return matches ? icon : std::string();
}

std::optional<fs::path> IconFileOfName(const std::string& name, const std::vector<fs::path>& folders) {
    std::error_code ec;
    if (name.starts_with("/"))
        return fs::is_regular_file(name, ec) ? std::optional<fs::path>(name) : std::nullopt;
    for (const char* size : {"32x32", "48x48", "64x64", "24x24", "128x128", "256x256", "22x22", "16x16"})
        for (const fs::path& folder : folders) {
            const fs::path png = folder / "icons" / "hicolor" / size / "apps" / (name + ".png");
            if (fs::is_regular_file(png, ec))
                return png;
        }
    for (const fs::path& folder : folders) {
        const fs::path png = folder / "pixmaps" / (name + ".png");
        if (fs::is_regular_file(png, ec))
            return png;
    }
    return std::nullopt;
}

}  // namespace

std::optional<fs::path> DesktopIconFile(const fs::path& program) {
    const std::vector<fs::path> folders = DataFolders();
    std::error_code ec;
    for (const fs::path& folder : folders) {
        const fs::path applications = folder / "applications";
        if (!fs::is_directory(applications, ec))
            continue;
        for (fs::recursive_directory_iterator it(applications, ec), end; !ec && it != end; it.increment(ec)) {
            if (it->path().extension() != ".desktop")
                continue;
            const std::string icon = IconOfEntry(it->path(), program);
            if (!icon.empty())
                if (std::optional<fs::path> file = IconFileOfName(icon, folders))
                    return file;
        }
    }
    return std::nullopt;
}

namespace {

// The PNG library's reading calls. It is loaded at the first icon read, not with every program
// that links this library: few of them ever show a desktop program's icon, and each library a
// program loads costs its start (two with the one the PNG library needs).
struct PngReader {
    decltype(&png_image_begin_read_from_file) begin = nullptr;
    decltype(&png_image_finish_read) finish = nullptr;
    decltype(&png_image_free) free = nullptr;
};

#define LK_STRINGIFY(x) #x
#define LK_PNG_LIBRARY(dll, so) "libpng" LK_STRINGIFY(dll) ".so." LK_STRINGIFY(so)

// The reading calls, nothing when the library is missing.
const PngReader* Png() {
    static const PngReader reader = [] {
        PngReader calls;
        void* library =
            dlopen(LK_PNG_LIBRARY(PNG_LIBPNG_VER_DLLNUM, PNG_LIBPNG_VER_SONUM), RTLD_NOW | RTLD_LOCAL);
        if (library) {
            calls.begin =
                reinterpret_cast<decltype(calls.begin)>(dlsym(library, "png_image_begin_read_from_file"));
            calls.finish = reinterpret_cast<decltype(calls.finish)>(dlsym(library, "png_image_finish_read"));
            calls.free = reinterpret_cast<decltype(calls.free)>(dlsym(library, "png_image_free"));
        }
        return calls;
    }();
    return reader.begin && reader.finish && reader.free ? &reader : nullptr;
}

}  // namespace

std::optional<IconPixels> ReadPngIcon(const fs::path& png) {
    const PngReader* reader = Png();
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!reader || !reader->begin(&image, png.c_str()))
        return std::nullopt;
    // BGRA bytes are ARGB words on this little-endian machine.
    image.format = PNG_FORMAT_BGRA;
    constexpr png_uint_32 kLargestIcon = 1024;
    if (image.width > kLargestIcon || image.height > kLargestIcon) {
        reader->free(&image);
        return std::nullopt;
    }
    IconPixels icon{static_cast<LONG>(image.width), static_cast<LONG>(image.height),
                    std::vector<DWORD>(static_cast<size_t>(image.width) * image.height)};
    if (icon.pixels.empty() || !reader->finish(&image, nullptr, icon.pixels.data(),
                                               static_cast<png_int_32>(image.width * 4), nullptr)) {
        reader->free(&image);
        return std::nullopt;
    }
    return icon;
}

}  // namespace lk::ui
