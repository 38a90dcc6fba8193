/*
 * Moves whole files between disk and memory, turning C library errors into a GDI+ Status plus a
 * Win32 last error. Both directions convert the wide name to UTF-8 first, and failures that carry
 * an errno go through ErrorFor, which needs the name again to look at the folder.
 */
#include "Platform/Imaging/ImageFile.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "Platform/Base/Errors.h"
#include "Platform/Base/Text.h"

namespace lk::imaging {

namespace {

constexpr size_t kMaxFileBytes = size_t{1} << 30;

struct CloseFile {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

std::string NativeName(const WCHAR* filename) {
    return WideToUtf8(WStringView(filename));
}

// Windows tells a missing folder (ERROR_PATH_NOT_FOUND) from a missing file.
DWORD ErrorFor(int err, const std::string& name) {
    if (err != ENOENT)
        return Win32ErrorFromErrno(err);
    std::error_code ignored;
    const auto folder = std::filesystem::path(name).parent_path();
    // A bare name such as a.jpg has an empty parent, so it counts as a missing file.
    return folder.empty() || std::filesystem::is_directory(folder, ignored) ? ERROR_FILE_NOT_FOUND
                                                                            : ERROR_PATH_NOT_FOUND;
}

Status Win32Failure(int err, const std::string& name) {
    SetLastError(ErrorFor(err, name));
    return Gdiplus::Win32Error;
}

}  // namespace

Status ReadWholeFile(const WCHAR* filename, std::vector<BYTE>& bytes) {
    const std::string name = NativeName(filename);
    std::unique_ptr<std::FILE, CloseFile> f(std::fopen(name.c_str(), "rb"));
    if (!f) {
        // Saved first, since the folder lookup in ErrorFor may change errno before the status is
        // chosen.
        const int err = errno;
        SetLastError(ErrorFor(err, name));
        return err == ENOENT || err == ENOTDIR ? Gdiplus::FileNotFound : Gdiplus::Win32Error;
    }
    BYTE chunk[65536];
    size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, f.get())) > 0) {
        // Tested before the insert, so a refused chunk is not added. Data is appended, so bytes
        // already in the vector count too.
        if (bytes.size() + n > kMaxFileBytes)
            return Gdiplus::ValueOverflow;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    return std::ferror(f.get()) ? Win32Failure(errno, name) : Gdiplus::Ok;
}

Status WriteWholeFile(const WCHAR* filename, std::span<const BYTE> bytes) {
    const std::string name = NativeName(filename);
    std::FILE* f = std::fopen(name.c_str(), "wb");
    if (!f)
        return Win32Failure(errno, name);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Kept because fclose may overwrite errno. Buffered data may fail to reach the disk only at
    // fclose, so both results decide success.
    const int writeError = errno;
    const bool closed = std::fclose(f) == 0;
    if (written && closed)
        return Gdiplus::Ok;
    const int err = written ? errno : writeError;
    std::error_code ignored;
    std::filesystem::remove(name, ignored);
    return Win32Failure(err, name);
}

}  // namespace lk::imaging
