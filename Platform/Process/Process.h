// Processes: CreateProcess, GetExitCodeProcess and GetCurrentProcessId, in ANSI and UTF-16
// forms; WaitForSingleObject (Platform/Process/Sync.h) waits for a process handle and
// CloseHandle closes it.
//
// The program is a Windows path resolved through the drive map. With an application name, that
// names it; without, the command line's first argument does (up to the closing quote when it
// starts with one, else up to the first blank). Unlike Windows, an unquoted program path with
// blanks is not tried piece by piece ("C:\Program.exe", then "C:\Program Files\..."): the first
// argument must name the file, or else the whole command line must. A name without a folder is
// looked for beside this process's program, in the current folder and in the system folders;
// ".exe" is added when the name has no extension and the file without it does not exist.
//
// The child gets its command line as the C runtime splits it in argv, and the exact text in
// LARKSPAN_COMMAND_LINE for GetCommandLine. Handles are never inherited; window, console and
// error-mode flags are accepted and mean nothing here; CREATE_SUSPENDED is not offered.
//
// A program that is not ours (no version record, Platform/Files/Version.h), such as a native
// program reached as Z:\usr\bin\..., cannot open Windows paths: its argv[0] is its native file,
// and each argument that is an absolute path on a mapped drive naming an existing file or folder
// arrives as that native path (its case found through the drive map). The command line in
// LARKSPAN_COMMAND_LINE stays as it was written.
#pragma once

#include "Platform/Base/Handle.h"
#include "Platform/Base/Types.h"

inline constexpr DWORD STILL_ACTIVE = 259;

inline constexpr DWORD DEBUG_PROCESS = 0x00000001;
inline constexpr DWORD CREATE_SUSPENDED = 0x00000004;
inline constexpr DWORD DETACHED_PROCESS = 0x00000008;
inline constexpr DWORD CREATE_NEW_CONSOLE = 0x00000010;
inline constexpr DWORD NORMAL_PRIORITY_CLASS = 0x00000020;
inline constexpr DWORD CREATE_NEW_PROCESS_GROUP = 0x00000200;
inline constexpr DWORD CREATE_UNICODE_ENVIRONMENT = 0x00000400;
inline constexpr DWORD CREATE_DEFAULT_ERROR_MODE = 0x04000000;
inline constexpr DWORD CREATE_NO_WINDOW = 0x08000000;

inline constexpr DWORD STARTF_USESHOWWINDOW = 0x00000001;

namespace lk::detail {
// The one layout of the ANSI and UTF-16 records.
template <typename Char>
struct StartupInfo {
    DWORD cb;
    Char* lpReserved;
    Char* lpDesktop;
    Char* lpTitle;
    DWORD dwX;
    DWORD dwY;
    DWORD dwXSize;
    DWORD dwYSize;
    DWORD dwXCountChars;
    DWORD dwYCountChars;
    DWORD dwFillAttribute;
    DWORD dwFlags;
    WORD wShowWindow;
    WORD cbReserved2;
    LPBYTE lpReserved2;
    HANDLE hStdInput;
    HANDLE hStdOutput;
    HANDLE hStdError;
};
}  // namespace lk::detail
using STARTUPINFOA = lk::detail::StartupInfo<CHAR>;
using STARTUPINFOW = lk::detail::StartupInfo<WCHAR>;
using LPSTARTUPINFOA = STARTUPINFOA*;
using LPSTARTUPINFOW = STARTUPINFOW*;

struct PROCESS_INFORMATION {
    HANDLE hProcess;
    HANDLE hThread;
    DWORD dwProcessId;
    DWORD dwThreadId;
};
using LPPROCESS_INFORMATION = PROCESS_INFORMATION*;

// Starts a program. environment, when given, is a block of "NAME=value" texts each ended by a
// NUL and ended by a second NUL (UTF-16 with CREATE_UNICODE_ENVIRONMENT); folder is the child's
// current folder. FALSE and the last error: ERROR_FILE_NOT_FOUND or ERROR_PATH_NOT_FOUND for a
// program that does not exist, ERROR_BAD_EXE_FORMAT for a file that is no program,
// ERROR_DIRECTORY for a missing folder.
BOOL CreateProcessA(LPCSTR applicationName, LPSTR commandLine, LPSECURITY_ATTRIBUTES processAttributes,
                    LPSECURITY_ATTRIBUTES threadAttributes, BOOL inheritHandles, DWORD creationFlags,
                    LPVOID environment, LPCSTR currentDirectory, LPSTARTUPINFOA startupInfo,
                    LPPROCESS_INFORMATION processInformation);
BOOL CreateProcessW(LPCWSTR applicationName, LPWSTR commandLine, LPSECURITY_ATTRIBUTES processAttributes,
                    LPSECURITY_ATTRIBUTES threadAttributes, BOOL inheritHandles, DWORD creationFlags,
                    LPVOID environment, LPCWSTR currentDirectory, LPSTARTUPINFOW startupInfo,
                    LPPROCESS_INFORMATION processInformation);

// STILL_ACTIVE while the process runs, then its exit status (0 to 255; 128 + the signal number
// for a process ended by a signal).
BOOL GetExitCodeProcess(HANDLE process, LPDWORD exitCode);

// 0 once the program is idle for input or has ended, WAIT_TIMEOUT when the time runs out first,
// WAIT_FAILED for a handle that is no process. A program of ours is idle at once unless it has an
// input loop, then once it says so (Platform/Base/InputIdle.h); an outside program counts as idle
// at once, as a console program does.
DWORD WaitForInputIdle(HANDLE process, DWORD milliseconds);

DWORD GetCurrentProcessId();
