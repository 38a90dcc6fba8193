/*
 * Makes one temporary folder per process, sets it as the root folder before its path is handed
 * out, and puts scratch input there under a drive-letter name.
 */
#include "fuzz/FuzzRoot.h"

#include <stdlib.h>

#include <fstream>

#include "Platform/Base/Root.h"
#include "Platform/Base/Text.h"

namespace lk::fuzz {
namespace {

std::filesystem::path MakeRoot() {
    // Prefer memory-backed storage: the registry commits on every call.
    std::filesystem::path base =
        std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = (base / "lkfuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        abort();
    std::filesystem::path root = pattern;
    SetRootFolder(root);
    // Static so that the captureless handler can reach it. It is constructed before atexit is
    // called, so it is destroyed only after the handler has run.
    static std::filesystem::path removeAtExit;
    removeAtExit = root;
    atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(removeAtExit, ec);
    });
    return root;
}

}  // namespace

const std::filesystem::path& Root() {
    static const std::filesystem::path root = MakeRoot();
    return root;
}

std::filesystem::path WriteScratch(const std::string& name, const uint8_t* data, size_t size) {
    std::filesystem::path file = Root() / name;
    // Truncating drops the tail of a longer earlier input. The stream closes on return, so the
    // caller finds the bytes in the file.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file;
}

std::u16string WindowsPath(const std::filesystem::path& native) {
    std::string text = "Z:" + native.string();
    for (char& c : text)
        if (c == '/')
            c = '\\';
    return Utf8ToWide(text);
}

}  // namespace lk::fuzz
