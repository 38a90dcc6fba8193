/*
 * Gives POSIX code the Windows error model: a last-error value for each thread, readable texts for
 * codes, and a translation from errno. The parts are joined only by the codes they exchange. A
 * caller typically passes a saved errno to Win32ErrorFromErrno, stores the result with
 * SetLastError, and later turns it into text with ErrorMessage. The translation does not touch the
 * last-error value itself. Each code it can return has an entry in the message table, so a
 * translated errno never ends up with an empty text.
 */
#include "Platform/Base/Errors.h"

#include <cerrno>
#include <unordered_map>

namespace {

// Each thread has its own copy, starting at ERROR_SUCCESS, so a failure on one thread cannot
// overwrite the code another is about to read. Only SetLastError changes it; a successful
// operation does not clear it by itself.
thread_local DWORD t_lastError = ERROR_SUCCESS;

// Texts for the codes the system reports to people or logs; the wording is the system's.
const std::unordered_map<DWORD, const char*>& MessageTable() {
    // Built on first use, with thread-safe initialization, and only read afterwards, so threads
    // can share it without a lock. Win32 codes and HRESULTs share one key space: failing HRESULTs
    // are negative as signed values, and the cast to DWORD keeps their bits, placing them far
    // above the small Win32 codes. A code added to Win32ErrorFromErrno needs a text here too, or
    // ErrorMessage returns nothing for it.
    static const std::unordered_map<DWORD, const char*> table = {
        {ERROR_SUCCESS, "The operation completed successfully."},
        {ERROR_INVALID_FUNCTION, "Incorrect function."},
        {ERROR_FILE_NOT_FOUND, "The system cannot find the file specified."},
        {ERROR_PATH_NOT_FOUND, "The system cannot find the path specified."},
        {ERROR_TOO_MANY_OPEN_FILES, "The system cannot open the file."},
        {ERROR_ACCESS_DENIED, "Access is denied."},
        {ERROR_INVALID_HANDLE, "The handle is invalid."},
        {ERROR_NOT_ENOUGH_MEMORY, "Not enough memory resources are available to process this command."},
        {ERROR_BAD_FORMAT, "An attempt was made to load a program with an incorrect format."},
        {ERROR_INVALID_DATA, "The data is invalid."},
        {ERROR_OUTOFMEMORY, "Not enough memory resources are available to complete this operation."},
        {ERROR_INVALID_DRIVE, "The system cannot find the drive specified."},
        {ERROR_NOT_SAME_DEVICE, "The system cannot move the file to a different disk drive."},
        {ERROR_NO_MORE_FILES, "There are no more files."},
        {ERROR_WRITE_PROTECT, "The media is write protected."},
        {ERROR_NOT_READY, "The device is not ready."},
        {ERROR_WRITE_FAULT, "The system cannot write to the specified device."},
        {ERROR_READ_FAULT, "The system cannot read from the specified device."},
        {ERROR_GEN_FAILURE, "A device attached to the system is not functioning."},
        {ERROR_SHARING_VIOLATION,
         "The process cannot access the file because it is being used by another process."},
        {ERROR_HANDLE_EOF, "Reached the end of the file."},
        {ERROR_HANDLE_DISK_FULL, "The disk is full."},
        {ERROR_NOT_SUPPORTED, "The request is not supported."},
        {ERROR_FILE_EXISTS, "The file exists."},
        {ERROR_INVALID_PARAMETER, "The parameter is incorrect."},
        {ERROR_DISK_FULL, "There is not enough space on the disk."},
        {ERROR_CALL_NOT_IMPLEMENTED, "This function is not supported on this system."},
        {ERROR_INSUFFICIENT_BUFFER, "The data area passed to a system call is too small."},
        {ERROR_INVALID_NAME, "The filename, directory name, or volume label syntax is incorrect."},
        {ERROR_MOD_NOT_FOUND, "The specified module could not be found."},
        {ERROR_PROC_NOT_FOUND, "The specified procedure could not be found."},
        {ERROR_DIR_NOT_EMPTY, "The directory is not empty."},
        {ERROR_BAD_PATHNAME, "The specified path is invalid."},
        {ERROR_BUSY, "The requested resource is in use."},
        {ERROR_ALREADY_EXISTS, "Cannot create a file when that file already exists."},
        {ERROR_BAD_EXE_FORMAT, "The file is not a valid application."},
        {ERROR_FILENAME_EXCED_RANGE, "The filename or extension is too long."},
        {ERROR_MORE_DATA, "More data is available."},
        {ERROR_NO_MORE_ITEMS, "No more data is available."},
        {ERROR_DIRECTORY, "The directory name is invalid."},
        {ERROR_TIMEOUT, "This operation returned because the timeout period expired."},
        {ERROR_OPERATION_ABORTED, "The I/O operation has been aborted."},
        {ERROR_CANTOPEN, "The configuration registry key could not be opened."},
        {ERROR_CANTREAD, "The configuration registry key could not be read."},
        {ERROR_CANTWRITE, "The configuration registry key could not be written."},
        {ERROR_REGISTRY_CORRUPT, "The configuration registry database is corrupt."},
        {ERROR_REGISTRY_IO_FAILED, "An I/O operation initiated by the registry failed unrecoverably."},
        {ERROR_NOT_REGISTRY_FILE,
         "The system has attempted to load or restore a file into the registry, "
         "but the specified file is not in a registry file format."},
        {ERROR_KEY_DELETED,
         "Illegal operation attempted on a registry key that has been marked for deletion."},
        {ERROR_UNSUPPORTED_TYPE, "Data of this type is not supported."},
        {ERROR_KEY_HAS_CHILDREN,
         "Cannot create a symbolic link in a registry key that already has subkeys or values."},
        {ERROR_SERVICE_REQUEST_TIMEOUT,
         "The service did not respond to the start or control request in a timely fashion."},
        {ERROR_SERVICE_ALREADY_RUNNING, "An instance of the service is already running."},
        {ERROR_SERVICE_DISABLED,
         "The service cannot be started, either because it is disabled or because it "
         "has no enabled devices associated with it."},
        {ERROR_SERVICE_DOES_NOT_EXIST, "The specified service does not exist as an installed service."},
        {ERROR_SERVICE_NOT_ACTIVE, "The service has not been started."},
        {ERROR_NO_UNICODE_TRANSLATION,
         "No mapping for the Unicode character exists in the target multi-byte code page."},
        {ERROR_NOT_FOUND, "Element not found."},
        {ERROR_CANCELLED, "The operation was canceled by the user."},
        {ERROR_INVALID_WINDOW_HANDLE, "Invalid window handle."},
        {ERROR_RESOURCE_TYPE_NOT_FOUND, "The specified resource type cannot be found in the image file."},
        {ERROR_RESOURCE_NAME_NOT_FOUND, "The specified resource name cannot be found in the image file."},
        {static_cast<DWORD>(E_NOTIMPL), "Not implemented"},
        {static_cast<DWORD>(E_NOINTERFACE), "No such interface supported"},
        {static_cast<DWORD>(E_POINTER), "Invalid pointer"},
        {static_cast<DWORD>(E_ABORT), "Operation aborted"},
        {static_cast<DWORD>(E_FAIL), "Unspecified error"},
        {static_cast<DWORD>(E_UNEXPECTED), "Catastrophic failure"},
        {static_cast<DWORD>(E_OUTOFMEMORY),
         "Not enough memory resources are available to complete this operation."},
        {static_cast<DWORD>(E_INVALIDARG), "The parameter is incorrect."},
        {static_cast<DWORD>(E_ACCESSDENIED), "Access is denied."},
        {static_cast<DWORD>(CLASS_E_NOAGGREGATION),
         "Class does not support aggregation (or class object is remote)"},
        {static_cast<DWORD>(CLASS_E_CLASSNOTAVAILABLE), "ClassFactory cannot supply requested class"},
        {static_cast<DWORD>(REGDB_E_CLASSNOTREG), "Class not registered"},
        {static_cast<DWORD>(CO_E_NOTINITIALIZED), "CoInitialize has not been called."},
        {static_cast<DWORD>(CO_E_CLASSSTRING), "Invalid class string"},
        {static_cast<DWORD>(CO_E_DLLNOTFOUND), "DLL for class not found"},
        {static_cast<DWORD>(CO_E_ERRORINDLL), "Error in the DLL"},
        {static_cast<DWORD>(DISP_E_MEMBERNOTFOUND), "Member not found."},
        {static_cast<DWORD>(DISP_E_TYPEMISMATCH), "Type mismatch."},
        {static_cast<DWORD>(DISP_E_UNKNOWNNAME), "Unknown name."},
        {static_cast<DWORD>(DISP_E_BADPARAMCOUNT), "Invalid number of parameters."},
    };
    return table;
}

}  // namespace

DWORD GetLastError() {
    return t_lastError;
}

void SetLastError(DWORD error) {
    t_lastError = error;
}

std::string ErrorMessage(DWORD code) {
    const auto& table = MessageTable();
    // The exact code is tried first, so an HRESULT with its own entry, such as E_INVALIDARG, is
    // answered here and never reaches the unwrapping below.
    if (auto it = table.find(code); it != table.end())
        return it->second;
    // An HRESULT of the Win32 facility carries a Win32 code.
    auto hr = static_cast<HRESULT>(code);
    // For 0x80070002 the top bit marks a failure, the facility is 7 (Win32) and the low 16 bits
    // are 2, so the second lookup finds the text of ERROR_FILE_NOT_FOUND. The facility test
    // matters: the low bits of an HRESULT from another facility are numbered separately and would
    // pick an unrelated text.
    if (FAILED(hr) && HRESULT_FACILITY(hr) == FACILITY_WIN32)
        if (auto it = table.find(HRESULT_CODE(hr)); it != table.end())
            return it->second;
    // An unknown code gives an empty string, not a generic text, so callers that show the message
    // should be ready to fall back to the number.
    return {};
}

// Takes the errno value as an argument and does not read errno, so the caller should save it
// before any other call can change it. Several errno values share one result, so the mapping
// cannot be reversed.
DWORD Win32ErrorFromErrno(int err) {
    switch (err) {
        case 0:
            return ERROR_SUCCESS;
        // A missing parent directory also reports ENOENT, so it too becomes ERROR_FILE_NOT_FOUND.
        // ERROR_PATH_NOT_FOUND appears only when a path component exists but is not a directory.
        case ENOENT:
            return ERROR_FILE_NOT_FOUND;
        case ENOTDIR:
            return ERROR_PATH_NOT_FOUND;
        case EACCES:
        case EPERM:
        // A read-only file system is reported as denied access, not as ERROR_WRITE_PROTECT, so
        // callers need to test for just one code when a write is refused.
        case EROFS:
            return ERROR_ACCESS_DENIED;
        // Code that checks for an existing file must compare with ERROR_ALREADY_EXISTS;
        // ERROR_FILE_EXISTS is never produced here.
        case EEXIST:
            return ERROR_ALREADY_EXISTS;
        case ENOTEMPTY:
            return ERROR_DIR_NOT_EMPTY;
        case ENOSPC:
        // An exhausted quota counts as a full disk, even if the volume still has free space.
        case EDQUOT:
        case EFBIG:  // past the largest file the file system or the process may write
            return ERROR_DISK_FULL;
        case EXDEV:
            return ERROR_NOT_SAME_DEVICE;
        case ENAMETOOLONG:
            return ERROR_FILENAME_EXCED_RANGE;
        case EINVAL:
            return ERROR_INVALID_PARAMETER;
        // Opening a directory for writing as if it were a file ends here, and gets the same code
        // as a permission failure.
        case EISDIR:
            return ERROR_ACCESS_DENIED;
        case EBUSY:
            return ERROR_BUSY;
        case EMFILE:
        // The limit of the process (EMFILE) and that of the whole system (ENFILE) are not told
        // apart.
        case ENFILE:
            return ERROR_TOO_MANY_OPEN_FILES;
        case ENOMEM:
            return ERROR_NOT_ENOUGH_MEMORY;
        case EBADF:
            return ERROR_INVALID_HANDLE;
        case EIO:
            return ERROR_GEN_FAILURE;
        // Too many symbolic links, usually a cycle, make the path itself unusable, hence a path
        // error.
        case ELOOP:
            return ERROR_BAD_PATHNAME;
        // Any errno not listed, EAGAIN for example, becomes the same general failure as EIO. It
        // never becomes ERROR_SUCCESS, so an unfamiliar error still reads as an error.
        default:
            return ERROR_GEN_FAILURE;
    }
}
