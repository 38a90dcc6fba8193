// The shell's file operation: SHFileOperation moving, copying, deleting and renaming files and
// folders (FO_MOVE, FO_COPY, FO_DELETE, FO_RENAME), in ANSI and UTF-16 forms. Sources and, with
// FOF_MULTIDESTFILES, destinations are lists of paths each ended by a NUL, the list by a second
// NUL; a source's last name may hold wildcards. A destination that is an existing folder
// receives the items under their names; one that does not exist is the new name of a single
// source, or, for several, a folder that is created. Folders that meet a folder of the same name
// are merged. Deleting is final: there is no recycle bin (FOF_ALLOWUNDO changes nothing).
//
// There is no window: what would ask the person in front (replace a file, create a folder) or
// tell them of an error goes to the prompt that SetFileOperationPrompt connects, unless the flags
// say not to ask (FOF_NOCONFIRMATION, FOF_NOCONFIRMMKDIR, FOF_NOERRORUI). Without a prompt the
// default answer, Yes, is taken and a line goes to standard error.
//
// The result is 0 on success, else a Win32 error or one of the DE_ codes below; an answer of No
// or Cancel sets fAnyOperationsAborted, and Cancel ends the operation with ERROR_CANCELLED.
#pragma once

#include <functional>
#include <string>

#include "Platform/Base/Handle.h"
#include "Platform/Base/Types.h"

using FILEOP_FLAGS = WORD;

inline constexpr UINT FO_MOVE = 0x0001;
inline constexpr UINT FO_COPY = 0x0002;
inline constexpr UINT FO_DELETE = 0x0003;
inline constexpr UINT FO_RENAME = 0x0004;

inline constexpr FILEOP_FLAGS FOF_MULTIDESTFILES = 0x0001;
inline constexpr FILEOP_FLAGS FOF_CONFIRMMOUSE = 0x0002;
inline constexpr FILEOP_FLAGS FOF_SILENT = 0x0004;
inline constexpr FILEOP_FLAGS FOF_RENAMEONCOLLISION = 0x0008;
inline constexpr FILEOP_FLAGS FOF_NOCONFIRMATION = 0x0010;
inline constexpr FILEOP_FLAGS FOF_WANTMAPPINGHANDLE = 0x0020;
inline constexpr FILEOP_FLAGS FOF_ALLOWUNDO = 0x0040;
inline constexpr FILEOP_FLAGS FOF_FILESONLY = 0x0080;
inline constexpr FILEOP_FLAGS FOF_SIMPLEPROGRESS = 0x0100;
inline constexpr FILEOP_FLAGS FOF_NOCONFIRMMKDIR = 0x0200;
inline constexpr FILEOP_FLAGS FOF_NOERRORUI = 0x0400;
inline constexpr FILEOP_FLAGS FOF_NOCOPYSECURITYATTRIBS = 0x0800;
inline constexpr FILEOP_FLAGS FOF_NORECURSION = 0x1000;
inline constexpr FILEOP_FLAGS FOF_NO_CONNECTED_ELEMENTS = 0x2000;
inline constexpr FILEOP_FLAGS FOF_WANTNUKEWARNING = 0x4000;
inline constexpr FILEOP_FLAGS FOF_NO_UI =
    FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_NOCONFIRMMKDIR;

inline constexpr int DE_SAMEFILE = 0x71;
inline constexpr int DE_MANYSRC1DEST = 0x72;
inline constexpr int DE_OPCANCELLED = 0x75;
inline constexpr int DE_DESTSUBTREE = 0x76;
inline constexpr int DE_MANYDEST = 0x7A;
inline constexpr int DE_INVALIDFILES = 0x7C;
inline constexpr int DE_FLDDESTISFILE = 0x7E;
inline constexpr int DE_FILEDESTISFLD = 0x80;

namespace lk::detail {
// The one layout of the ANSI and UTF-16 records.
template <typename Char>
struct FileOperationRecord {
    HWND hwnd;
    UINT wFunc;
    const Char* pFrom;
    const Char* pTo;
    FILEOP_FLAGS fFlags;
    BOOL fAnyOperationsAborted;
    LPVOID hNameMappings;
    const Char* lpszProgressTitle;
};
}  // namespace lk::detail
using SHFILEOPSTRUCTA = lk::detail::FileOperationRecord<CHAR>;
using SHFILEOPSTRUCTW = lk::detail::FileOperationRecord<WCHAR>;
using LPSHFILEOPSTRUCTA = SHFILEOPSTRUCTA*;
using LPSHFILEOPSTRUCTW = SHFILEOPSTRUCTW*;

int SHFileOperationA(LPSHFILEOPSTRUCTA operation);
int SHFileOperationW(LPSHFILEOPSTRUCTW operation);

namespace lk {

enum class FileOperationQuestion {
    ReplaceFile,   // path: the existing file that would be replaced
    CreateFolder,  // path: the destination folder that does not exist
    ReportError,   // path: the item that failed; error: its Win32 error
};
enum class FileOperationAnswer { Yes, YesToAll, No, Cancel };

// Paths are Windows paths (UTF-8); error is 0 unless the question reports one.
using FileOperationPrompt =
    std::function<FileOperationAnswer(FileOperationQuestion question, const std::string& path, DWORD error)>;

// Connects the prompt for this process (an empty one restores the default answers).
void SetFileOperationPrompt(FileOperationPrompt prompt);

}  // namespace lk
