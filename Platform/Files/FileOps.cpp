#include "Platform/Files/FileOps.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>

#include "Platform/Files/Detail.h"
#include "Platform/Files/Paths.h"

namespace fs = std::filesystem;
using namespace lk::detail;

namespace lk::detail {
namespace {

// Closes a descriptor when it goes.
class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0)
            close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Closes now, reporting a failed close (a late write error of some file systems).
    int Close() {
        int result = close(fd_);
        fd_ = -1;
        return result;
    }

  private:
    int fd_;
};

// Copies the bytes; 0 or errno.
int CopyBytes(int from, int to) {
    char buffer[1 << 16];
    for (;;) {
        ssize_t n = read(from, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return 0;
        for (ssize_t done = 0; done < n;) {
            ssize_t w = write(to, buffer + done, static_cast<size_t>(n - done));
            if (w < 0 && errno == EINTR)
                continue;
            if (w < 0)
                return errno;
            done += w;
        }
    }
}

void SyncFolderOf(const fs::path& path) {
    int fd = open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

DWORD CopyFileNative(const fs::path& from, const fs::path& to, bool failIfExists, bool writeThrough) {
    Fd source(open(from.c_str(), O_RDONLY));
    if (source.get() < 0)
        return ErrorForPath(errno, from);
    struct stat st;
    if (fstat(source.get(), &st) != 0)
        return Win32ErrorFromErrno(errno);
    if (S_ISDIR(st.st_mode))
        return ERROR_ACCESS_DENIED;
    struct stat existing;
    if (stat(to.c_str(), &existing) == 0) {
        if (failIfExists)
            return ERROR_FILE_EXISTS;
        if (SameFile(st, existing))
            return ERROR_SHARING_VIOLATION;
        if (S_ISDIR(existing.st_mode) || IsReadOnly(existing))
            return ERROR_ACCESS_DENIED;
    }
    int flags = O_WRONLY | O_CREAT | (failIfExists ? O_EXCL : O_TRUNC);
    Fd target(open(to.c_str(), flags, (st.st_mode & 07777) | S_IWUSR));
    if (target.get() < 0)
        return errno == EEXIST ? ERROR_FILE_EXISTS : ErrorForPath(errno, to);
    int err = CopyBytes(source.get(), target.get());
    if (!err && writeThrough && fsync(target.get()) != 0)
        err = errno;
    if (!err) {
        struct timespec times[2] = {st.st_atim, st.st_mtim};
        futimens(target.get(), times);
        fchmod(target.get(), st.st_mode & 07777);
    }
    struct stat written;
    bool regular = fstat(target.get(), &written) == 0 && S_ISREG(written.st_mode);
    if (target.Close() != 0 && !err)
        err = errno;
    if (err) {
        if (regular)
            unlink(to.c_str());  // the half-written copy, never a device
        return Win32ErrorFromErrno(err);
    }
    return ERROR_SUCCESS;
}

DWORD CopyTreeNative(const fs::path& from, const fs::path& to) {
    struct stat st;
    if (stat(from.c_str(), &st) != 0)
        return ErrorForPath(errno, from);
    if (!S_ISDIR(st.st_mode))
        return CopyFileNative(from, to, false, false);
    if (mkdir(to.c_str(), 0777) != 0 && errno != EEXIST)
        return ErrorForPath(errno, to);
    DIR* dir = opendir(from.c_str());
    if (!dir)
        return Win32ErrorFromErrno(errno);
    DWORD error = ERROR_SUCCESS;
    while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        if ((error = CopyTreeNative(from / name, to / name)) != ERROR_SUCCESS)
            break;
    }
    closedir(dir);
    return error;
}

DWORD DeleteTreeNative(const fs::path& path) {
    std::error_code ec;
    fs::remove_all(path, ec);
    return ec ? Win32ErrorFromErrno(ec.value()) : ERROR_SUCCESS;
}

DWORD MoveNative(const fs::path& from, const fs::path& to, bool replace, bool copyAllowed, bool writeThrough,
                 const MoveFacts& facts) {
    struct stat source;
    if (facts.source)
        source = *facts.source;
    else if (lstat(from.c_str(), &source) != 0)
        return ErrorForPath(errno, from);
    struct stat target;
    bool exists = !facts.targetMissing && lstat(to.c_str(), &target) == 0;
    if (exists && !SameFile(source, target)) {
        if (!replace)
            return ERROR_ALREADY_EXISTS;
        if (S_ISDIR(source.st_mode) || S_ISDIR(target.st_mode) || IsReadOnly(target))
            return ERROR_ACCESS_DENIED;
    }
    // Without replacing, the rename must not overwrite a file that appears meanwhile.
    int result = (exists || replace)
                     ? rename(from.c_str(), to.c_str())
                     : renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
    if (result != 0 && errno == EINVAL && !exists && !replace)
        result = rename(from.c_str(), to.c_str());  // a file system without RENAME_NOREPLACE
    if (result == 0) {
        if (writeThrough)
            SyncFolderOf(to);
        return ERROR_SUCCESS;
    }
    if (errno == EEXIST)
        return ERROR_ALREADY_EXISTS;
    if (errno != EXDEV)
        return ErrorForPath(errno, errno == ENOENT ? to : from);
    if (!copyAllowed)
        return ERROR_NOT_SAME_DEVICE;
    DWORD error =
        S_ISDIR(source.st_mode) ? CopyTreeNative(from, to) : CopyFileNative(from, to, !replace, writeThrough);
    if (error != ERROR_SUCCESS) {
        if (S_ISDIR(source.st_mode))
            DeleteTreeNative(to);
        return error;
    }
    // As on Windows, a source that cannot be deleted after the copy leaves the move a success.
    DeleteTreeNative(from);
    if (writeThrough)
        SyncFolderOf(to);
    return ERROR_SUCCESS;
}

}  // namespace lk::detail

namespace {

// Resolves a path argument; false with the last error set when it cannot be mapped.
template <typename Char>
bool Native(const Char* path, fs::path& native) {
    DWORD error = lk::NativePath(Utf8Of(path), native);
    if (error != ERROR_SUCCESS)
        SetLastError(error);
    return error == ERROR_SUCCESS;
}

BOOL Result(DWORD error) {
    SetLastError(error);
    return error == ERROR_SUCCESS ? TRUE : FALSE;
}

template <typename Char>
BOOL Copy(const Char* existing, const Char* newName, BOOL failIfExists) {
    fs::path from, to;
    if (!Native(existing, from) || !Native(newName, to))
        return FALSE;
    return Result(CopyFileNative(from, to, failIfExists != FALSE, false));
}

// The native target of a rename. When the new name finds the source itself without regard to
// case, the rename only changes the case of the name: the name is taken as written.
fs::path RenameTarget(const fs::path& from, fs::path to, std::string_view newName) {
    struct stat a, b;
    if (lstat(from.c_str(), &a) == 0 && lstat(to.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
        a.st_ino == b.st_ino) {
        size_t cut = newName.find_last_of("\\/");
        to.replace_filename(std::string(newName.substr(cut == std::string_view::npos ? 0 : cut + 1)));
    }
    return to;
}

template <typename Char>
BOOL Move(const Char* existing, const Char* newName, DWORD flags) {
    if (!newName || (flags & MOVEFILE_DELAY_UNTIL_REBOOT))
        return Fail(ERROR_INVALID_PARAMETER);
    fs::path from, to;
    if (!Native(existing, from) || !Native(newName, to))
        return FALSE;
    to = RenameTarget(from, to, Utf8Of(newName));
    if (from == to)
        return Result(ERROR_SUCCESS);
    return Result(MoveNative(from, to, flags & MOVEFILE_REPLACE_EXISTING, flags & MOVEFILE_COPY_ALLOWED,
                             flags & MOVEFILE_WRITE_THROUGH));
}

template <typename Char>
BOOL Delete(const Char* path) {
    fs::path native;
    if (!Native(path, native))
        return FALSE;
    struct stat st;
    if (lstat(native.c_str(), &st) != 0)
        return FailErrno(errno, native);
    if (S_ISDIR(st.st_mode) || (!S_ISLNK(st.st_mode) && IsReadOnly(st)))
        return Fail(ERROR_ACCESS_DENIED);
    if (unlink(native.c_str()) != 0)
        return FailErrno(errno, native);
    return Result(ERROR_SUCCESS);
}

template <typename Char>
BOOL MakeDirectory(const Char* path) {
    fs::path native;
    if (!Native(path, native))
        return FALSE;
    if (mkdir(native.c_str(), 0777) != 0)
        return FailErrno(errno, native);
    return Result(ERROR_SUCCESS);
}

template <typename Char>
BOOL RemoveFolder(const Char* path) {
    fs::path native;
    if (!Native(path, native))
        return FALSE;
    if (rmdir(native.c_str()) != 0) {
        int err = errno;
        if (err == ENOTDIR)
            return Fail(ERROR_DIRECTORY);
        return Fail(err == EEXIST ? ERROR_DIR_NOT_EMPTY : ErrorForPath(err, native));
    }
    return Result(ERROR_SUCCESS);
}

template <typename Char>
DWORD Attributes(const Char* path) {
    fs::path native;
    if (!Native(path, native))
        return INVALID_FILE_ATTRIBUTES;
    struct stat st;
    if (bool found; TakeLookup(native, st, found)) {
        if (!found)
            SetLastError(ERROR_FILE_NOT_FOUND);
        return found ? AttributesOf(st) : INVALID_FILE_ATTRIBUTES;
    }
    if (stat(native.c_str(), &st) != 0 && lstat(native.c_str(), &st) != 0) {
        SetLastError(ErrorForPath(errno, native));
        return INVALID_FILE_ATTRIBUTES;
    }
    return AttributesOf(st);
}

template <typename Char>
BOOL IsDirectory(const Char* path) {
    DWORD a = Attributes(path);
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) ? FILE_ATTRIBUTE_DIRECTORY : FALSE;
}

template <typename Char>
DWORD ShortPath(const Char* longPath, Char* shortPath, DWORD size) {
    if (!longPath) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (Attributes(longPath) == INVALID_FILE_ATTRIBUTES)
        return 0;
    return CopyOrNeed(std::basic_string<Char>(longPath), shortPath, size);
}

template <typename Char>
BOOL FreeSpace(const Char* folder, PULARGE_INTEGER freeToCaller, PULARGE_INTEGER total,
               PULARGE_INTEGER totalFree) {
    fs::path native;
    std::string text = Utf8Of(folder);
    if (DWORD error = lk::NativePath(text.empty() ? "\\" : text, native); error != ERROR_SUCCESS)
        return Fail(error);
    struct statvfs vfs;
    if (statvfs(native.c_str(), &vfs) != 0)
        return FailErrno(errno, native);
    ULONGLONG unit = vfs.f_frsize ? vfs.f_frsize : vfs.f_bsize;
    if (freeToCaller)
        freeToCaller->QuadPart = vfs.f_bavail * unit;
    if (total)
        total->QuadPart = vfs.f_blocks * unit;
    if (totalFree)
        totalFree->QuadPart = vfs.f_bfree * unit;
    return Result(ERROR_SUCCESS);
}

}  // namespace

BOOL CopyFileA(LPCSTR a, LPCSTR b, BOOL failIfExists) {
    return Copy(a, b, failIfExists);
}
BOOL CopyFileW(LPCWSTR a, LPCWSTR b, BOOL failIfExists) {
    return Copy(a, b, failIfExists);
}
BOOL MoveFileExA(LPCSTR a, LPCSTR b, DWORD flags) {
    return Move(a, b, flags);
}
BOOL MoveFileExW(LPCWSTR a, LPCWSTR b, DWORD flags) {
    return Move(a, b, flags);
}
BOOL MoveFileA(LPCSTR a, LPCSTR b) {
    return Move(a, b, MOVEFILE_COPY_ALLOWED);
}
BOOL MoveFileW(LPCWSTR a, LPCWSTR b) {
    return Move(a, b, MOVEFILE_COPY_ALLOWED);
}
BOOL DeleteFileA(LPCSTR path) {
    return Delete(path);
}
BOOL DeleteFileW(LPCWSTR path) {
    return Delete(path);
}
BOOL CreateDirectoryA(LPCSTR path, LPSECURITY_ATTRIBUTES) {
    return MakeDirectory(path);
}
BOOL CreateDirectoryW(LPCWSTR path, LPSECURITY_ATTRIBUTES) {
    return MakeDirectory(path);
}
BOOL RemoveDirectoryA(LPCSTR path) {
    return RemoveFolder(path);
}
BOOL RemoveDirectoryW(LPCWSTR path) {
    return RemoveFolder(path);
}
DWORD GetFileAttributesA(LPCSTR path) {
    return Attributes(path);
}
DWORD GetFileAttributesW(LPCWSTR path) {
    return Attributes(path);
}
BOOL PathFileExistsA(LPCSTR path) {
    return Attributes(path) != INVALID_FILE_ATTRIBUTES;
}
BOOL PathFileExistsW(LPCWSTR path) {
    return Attributes(path) != INVALID_FILE_ATTRIBUTES;
}
BOOL PathIsDirectoryA(LPCSTR path) {
    return IsDirectory(path);
}
BOOL PathIsDirectoryW(LPCWSTR path) {
    return IsDirectory(path);
}
DWORD GetShortPathNameA(LPCSTR l, LPSTR s, DWORD n) {
    return ShortPath(l, s, n);
}
DWORD GetShortPathNameW(LPCWSTR l, LPWSTR s, DWORD n) {
    return ShortPath(l, s, n);
}
BOOL GetDiskFreeSpaceExA(LPCSTR f, PULARGE_INTEGER a, PULARGE_INTEGER b, PULARGE_INTEGER c) {
    return FreeSpace(f, a, b, c);
}
BOOL GetDiskFreeSpaceExW(LPCWSTR f, PULARGE_INTEGER a, PULARGE_INTEGER b, PULARGE_INTEGER c) {
    return FreeSpace(f, a, b, c);
}
