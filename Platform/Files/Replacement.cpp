#include "Platform/Files/Replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <utility>

#include "Platform/Base/Text.h"
#include "Platform/Files/Detail.h"
#include "Platform/Files/Paths.h"

namespace fs = std::filesystem;

namespace lk {

DWORD FileReplacement::OpenNative(const fs::path& target, mode_t mode) {
    Abandon();
    // A link is followed, so that the file it leads to is replaced and the link stays.
    std::error_code ec;
    fs::path file = fs::is_symlink(target, ec) ? fs::weakly_canonical(target, ec) : target;
    if (ec)
        file = target;
    // A device or a pipe (/dev/full, /dev/stdout) is written as it is: it cannot be replaced.
    struct stat st;
    const bool exists = stat(file.c_str(), &st) == 0;
    const bool special = exists && !S_ISREG(st.st_mode);
    // A read-only file is not written, as Windows refuses to open one for writing.
    if (exists && !special && !(st.st_mode & S_IWUSR))
        return ERROR_ACCESS_DENIED;
    static std::atomic<unsigned> counter = 0;
    // Hidden and unique per process and call, so that two writers never share one.
    fs::path temporary =
        special ? file
                : file.parent_path() / ("." + file.filename().string() + "." + std::to_string(getpid()) +
                                        "-" + std::to_string(++counter) + ".part");
    const int flags = O_WRONLY | O_CLOEXEC | (special ? O_TRUNC : O_CREAT | O_EXCL);
    const int fd = open(temporary.c_str(), flags, mode);
    if (fd < 0)
        return detail::ErrorForPath(errno, file);
    if (exists && !special)
        fchmod(fd, st.st_mode & 07777);  // the new file keeps the old one's permissions
    stream_ = fdopen(fd, "wb");
    if (!stream_) {
        const int err = errno;
        close(fd);
        if (!special)
            unlink(temporary.c_str());
        return Win32ErrorFromErrno(err);
    }
    target_ = std::move(file);
    temporary_ = special ? fs::path() : std::move(temporary);
    return ERROR_SUCCESS;
}

DWORD FileReplacement::Open(WStringView windowsPath) {
    fs::path native;
    if (DWORD error = NativePath(WideToUtf8(windowsPath), native); error != ERROR_SUCCESS)
        return error;
    return OpenNative(native);
}

DWORD FileReplacement::Commit() {
    if (!stream_)
        return ERROR_INVALID_HANDLE;
    FILE* stream = std::exchange(stream_, nullptr);
    int err = std::ferror(stream) ? EIO : 0;
    if (std::fflush(stream) != 0 && !err)
        err = errno;
    if (std::fclose(stream) != 0 && !err)
        err = errno;
    if (!err && !temporary_.empty() && rename(temporary_.c_str(), target_.c_str()) != 0)
        err = errno;
    if (err) {
        if (!temporary_.empty())
            unlink(temporary_.c_str());
        return Win32ErrorFromErrno(err);
    }
    return ERROR_SUCCESS;
}

void FileReplacement::Abandon() {
    if (!stream_)
        return;
    std::fclose(std::exchange(stream_, nullptr));
    if (!temporary_.empty())
        unlink(temporary_.c_str());
}

}  // namespace lk
