/*
 * Gives Win32 file handles and C streams over POSIX descriptors. Paths are first translated to
 * native ones; an opened descriptor is wrapped in a handle object, which the read, write, seek,
 * size and flush calls look up again. Share modes become flock locks held as long as the
 * descriptor, and failures of the handle calls are reported through the last error.
 */
#include "Platform/Files/FileIo.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "Platform/Files/Detail.h"
#include "Platform/Files/FileOps.h"
#include "Platform/Files/Paths.h"

namespace fs = std::filesystem;
using namespace lk::detail;

namespace lk {
namespace {

// Owns the descriptor. Closing it also gives up the flock that Create placed on it.
class File : public HandleObject {
  public:
    explicit File(int fd) : fd(fd) {}
    ~File() override { close(fd); }
    const int fd;
};

// Translates access and disposition to open flags; ok turns false for an unknown disposition, or
// for TRUNCATE_EXISTING without write access. O_TRUNC is left out on purpose, as Create empties
// the file only once it holds the lock.
int OpenFlags(DWORD access, DWORD disposition, bool& ok) {
    bool read = access & (GENERIC_READ | GENERIC_ALL | FILE_READ_DATA);
    bool write = access & (GENERIC_WRITE | GENERIC_ALL | FILE_WRITE_DATA | FILE_APPEND_DATA);
    int flags = (read && write) ? O_RDWR : write ? O_WRONLY : O_RDONLY;
    ok = true;
    switch (disposition) {
        case CREATE_NEW:
            return flags | O_CREAT | O_EXCL;
        case CREATE_ALWAYS:
        case OPEN_ALWAYS:
            return flags | O_CREAT;
        case OPEN_EXISTING:
            return flags;
        case TRUNCATE_EXISTING:
            ok = write;
            return flags;
        default:
            ok = false;
            return flags;
    }
}

template <typename Char>
HANDLE Create(const Char* path, DWORD access, DWORD share, DWORD disposition, DWORD flagsAndAttributes) {
    bool ok = false;
    int flags = OpenFlags(access, disposition, ok) | O_CLOEXEC;
    // Append as the only write right: the kernel then puts each write at the end of the file,
    // wherever the file pointer stands.
    if (access & FILE_APPEND_DATA && !(access & (GENERIC_WRITE | FILE_WRITE_DATA)))
        flags |= O_APPEND;
    if (!ok || !path) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    fs::path native;
    if (DWORD error = NativePath(Utf8Of(path), native); error != ERROR_SUCCESS) {
        SetLastError(error);
        return INVALID_HANDLE_VALUE;
    }
    struct stat st;
    // Reuses what the path translation just saw, and calls stat only when that tells nothing. st
    // is filled only when existed is true, so it must not be read otherwise.
    bool existed = false;
    if (!TakeLookup(native, st, existed))
        existed = stat(native.c_str(), &st) == 0;
    // Decided by the owner's write bit rather than left to open, which would let a privileged user
    // write to a read-only file.
    if (existed && (S_ISDIR(st.st_mode) || ((flags & O_ACCMODE) != O_RDONLY && IsReadOnly(st)))) {
        SetLastError(ERROR_ACCESS_DENIED);
        return INVALID_HANDLE_VALUE;
    }
    // The mode counts only when open creates the file. Even with 0444 the new descriptor keeps the
    // write access asked for.
    mode_t mode = (flagsAndAttributes & FILE_ATTRIBUTE_READONLY) ? 0444 : 0666;
    int fd = open(native.c_str(), flags, mode);
    if (fd < 0) {
        SetLastError(errno == EEXIST ? ERROR_FILE_EXISTS : ErrorForPath(errno, native));
        return INVALID_HANDLE_VALUE;
    }
    // From here the object owns fd, so the failure returns below close it.
    auto file = std::make_shared<File>(fd);
    // Any share flag gives a shared lock, none an exclusive one. Two opens with FILE_SHARE_READ
    // succeed together, while a third with 0 fails at once, even in the same process, because
    // flock belongs to each open.
    if (flock(fd, (share ? LOCK_SH : LOCK_EX) | LOCK_NB) != 0) {
        SetLastError(ERROR_SHARING_VIOLATION);
        return INVALID_HANDLE_VALUE;
    }
    // Truncation waits for the lock, so that a file another handle holds is not emptied.
    if ((disposition == CREATE_ALWAYS || disposition == TRUNCATE_EXISTING) && ftruncate(fd, 0) != 0) {
        SetLastError(Win32ErrorFromErrno(errno));
        return INVALID_HANDLE_VALUE;
    }
    HANDLE handle = NewHandle(file);
    // Success too sets a last error here, so a caller can tell an existing file from a new one.
    bool reported = existed && (disposition == CREATE_ALWAYS || disposition == OPEN_ALWAYS);
    SetLastError(reported ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return handle;
}

// The loop behind ReadFile and WriteFile; io makes one system call for what remains. Short counts
// are continued and end of file is a success: reading 100 bytes with 30 left gets 30, then 0, and
// returns TRUE with *done at 30.
template <typename Io, typename Buffer>
BOOL Transfer(HANDLE handle, Buffer buffer, DWORD size, LPDWORD done, LPOVERLAPPED overlapped, Io io) {
    // Cleared before any check, so each failure leaves 0, even after part of the data has moved.
    if (done)
        *done = 0;
    auto file = HandleAs<File>(handle);
    if (!file)
        return FALSE;
    if (overlapped || (!buffer && size))
        return Fail(ERROR_INVALID_PARAMETER);
    DWORD total = 0;
    while (total < size) {
        ssize_t n =
            io(file->fd, static_cast<const char*>(static_cast<const void*>(buffer)) + total, size - total);
        if (n < 0 && errno == EINTR)
            continue;
        // The descriptor is open, so EBADF means it was not opened for this direction.
        if (n < 0)
            return Fail(errno == EBADF ? ERROR_ACCESS_DENIED : Win32ErrorFromErrno(errno));
        if (n == 0)
            break;  // end of file
        total += static_cast<DWORD>(n);
    }
    if (done)
        *done = total;
    return TRUE;
}

// Sets position only on success; a failure has its last error set.
bool Seek(HANDLE handle, LONGLONG distance, DWORD method, LONGLONG& position) {
    auto file = HandleAs<File>(handle);
    if (!file)
        return false;
    int whence = method == FILE_BEGIN     ? SEEK_SET
                 : method == FILE_CURRENT ? SEEK_CUR
                 : method == FILE_END     ? SEEK_END
                                          : -1;
    if (whence < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    off_t result = lseek(file->fd, distance, whence);
    if (result < 0) {
        // With a valid whence, EINVAL stands for a target before the start of the file.
        SetLastError(errno == EINVAL ? ERROR_NEGATIVE_SEEK : Win32ErrorFromErrno(errno));
        return false;
    }
    position = result;
    return true;
}

bool Size(HANDLE handle, LONGLONG& size) {
    auto file = HandleAs<File>(handle);
    if (!file)
        return false;
    struct stat st;
    if (fstat(file->fd, &st) != 0) {
        SetLastError(Win32ErrorFromErrno(errno));
        return false;
    }
    size = st.st_size;
    return true;
}

// POSIX fopen has no text mode, so "rt" becomes "r".
std::string StreamMode(std::string mode) {
    std::erase(mode, 't');
    return mode;
}

FILE* Stream(const std::string& path, const std::string& mode) {
    fs::path native;
    if (NativePath(path, native) != ERROR_SUCCESS) {
        // Stream callers look at errno, so a path that cannot be translated reads as a missing
        // file.
        errno = ENOENT;
        return nullptr;
    }
    return std::fopen(native.c_str(), StreamMode(mode).c_str());
}

}  // namespace

FILE* OpenStream(LPCSTR path, LPCSTR mode) {
    return path && mode ? Stream(Utf8Of(path), mode) : nullptr;
}

}  // namespace lk

// The security attributes and the template handle are ignored.
HANDLE CreateFileA(LPCSTR path, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES, DWORD disposition,
                   DWORD flags, HANDLE) {
    return lk::Create(path, access, share, disposition, flags);
}

HANDLE CreateFileW(LPCWSTR path, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES, DWORD disposition,
                   DWORD flags, HANDLE) {
    return lk::Create(path, access, share, disposition, flags);
}

BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD toRead, LPDWORD read, LPOVERLAPPED overlapped) {
    return lk::Transfer(file, buffer, toRead, read, overlapped, [](int fd, const char* at, size_t n) {
        return ::read(fd, const_cast<char*>(at), n);
    });
}

BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD toWrite, LPDWORD written, LPOVERLAPPED overlapped) {
    return lk::Transfer(file, buffer, toWrite, written, overlapped,
                        [](int fd, const char* at, size_t n) { return ::write(fd, at, n); });
}

DWORD SetFilePointer(HANDLE file, LONG distance, PLONG distanceHigh, DWORD method) {
    // With a high half, the low half must be joined unsigned, or its sign would overwrite the high
    // bits. A distance of -1 with a high half of 0 thus moves by 4294967295, while without a high
    // half it means one byte back.
    LONGLONG move = distanceHigh ? (static_cast<LONGLONG>(*distanceHigh) << 32) | static_cast<DWORD>(distance)
                                 : static_cast<LONGLONG>(distance);
    LONGLONG position = 0;
    if (!lk::Seek(file, move, method, position))
        return INVALID_SET_FILE_POINTER;
    if (distanceHigh)
        *distanceHigh = static_cast<LONG>(position >> 32);
    // A low half of 0xFFFFFFFF equals INVALID_SET_FILE_POINTER, so only the cleared last error
    // marks it as a success.
    SetLastError(ERROR_SUCCESS);
    return static_cast<DWORD>(position);
}

BOOL SetFilePointerEx(HANDLE file, LARGE_INTEGER distance, PLARGE_INTEGER newPosition, DWORD method) {
    LONGLONG position = 0;
    if (!lk::Seek(file, distance.QuadPart, method, position))
        return FALSE;
    if (newPosition)
        newPosition->QuadPart = position;
    return TRUE;
}

// A 5 GiB file gives 1 in *sizeHigh and returns 1073741824. As in SetFilePointer, the last error
// tells a low half of 0xFFFFFFFF from a failure.
DWORD GetFileSize(HANDLE file, LPDWORD sizeHigh) {
    LONGLONG size = 0;
    if (!lk::Size(file, size))
        return INVALID_FILE_SIZE;
    if (sizeHigh)
        *sizeHigh = static_cast<DWORD>(static_cast<ULONGLONG>(size) >> 32);
    SetLastError(ERROR_SUCCESS);
    return static_cast<DWORD>(size);
}

BOOL GetFileSizeEx(HANDLE file, PLARGE_INTEGER size) {
    LONGLONG value = 0;
    if (!lk::Size(file, value))
        return FALSE;
    if (size)
        size->QuadPart = value;
    return TRUE;
}

BOOL SetEndOfFile(HANDLE handle) {
    LONGLONG position = 0;
    auto file = lk::HandleAs<lk::File>(handle);
    // A move by 0 just reads the file pointer; the file is then cut there, or extended with zeros,
    // and the pointer stays.
    if (!file || !lk::Seek(handle, 0, FILE_CURRENT, position))
        return FALSE;
    return ftruncate(file->fd, position) == 0 ? TRUE : Fail(Win32ErrorFromErrno(errno));
}

BOOL FlushFileBuffers(HANDLE handle) {
    auto file = lk::HandleAs<lk::File>(handle);
    if (!file)
        return FALSE;
    return fsync(file->fd) == 0 ? TRUE : Fail(Win32ErrorFromErrno(errno));
}

FILE* _wfopen(const WCHAR* path, const WCHAR* mode) {
    return path && mode ? lk::Stream(Utf8Of(path), WideToUtf8(WStringView(mode))) : nullptr;
}
