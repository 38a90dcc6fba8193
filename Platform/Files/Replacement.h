// A file written under a temporary name beside its target and renamed over the target once it
// is whole, as Windows programs do with a temporary file and MoveFileEx(MOVEFILE_REPLACE_EXISTING):
// a write that fails, or a process killed while it writes, leaves the old file or none, never a
// part of the new one under the target's name. A link is followed (the file it leads to is
// replaced); a device or a pipe cannot be replaced and is written directly.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <string_view>

#include "Platform/Base/Errors.h"
#include "Platform/Base/Types.h"

namespace lk {

class FileReplacement {
  public:
    FileReplacement() = default;
    ~FileReplacement() { Abandon(); }
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Creates the temporary beside a native target, with the target's permissions or, for a new
    // file, those mode leaves after the umask; ERROR_SUCCESS or the Win32 error (ERROR_ACCESS_DENIED
    // for a read-only target).
    DWORD OpenNative(const std::filesystem::path& target, mode_t mode = 0666);
    // The same for a Windows path (UTF-16), seen through the drive map.
    DWORD Open(WStringView windowsPath);

    // The temporary as a stream to write to; null when none is open.
    FILE* Stream() const { return stream_; }

    // Flushes and closes the temporary and renames it over the target: ERROR_SUCCESS, or the
    // Win32 error of the write, flush, close or rename that failed (the temporary is then gone).
    DWORD Commit();
    // Closes and removes the temporary; the target stays as it was.
    void Abandon();

  private:
    FILE* stream_ = nullptr;
    std::filesystem::path target_, temporary_;
};

}  // namespace lk
