// The shell's ShellExecute, verbs "open" and "explore", in ANSI and UTF-16 forms. A program
// (a file its owner may run, named ".exe", ".com", ".bat", ".cmd" or without an extension) is
// started with the parameters, as CreateProcess would; any other file, a folder or a URL goes to
// the opener, the program that LARKSPAN_OPENER names (default xdg-open), with the native path
// (file: URLs that hold Windows paths become native paths) or the URL as its one argument. The
// opener is not waited for.
//
// As on Windows the result is a value above 32 on success, else an SE_ERR_ code (or 0, or
// ERROR_BAD_FORMAT), with the last error set.
#pragma once

#include "Platform/Base/Handle.h"
#include "Platform/Base/ShowCommands.h"
#include "Platform/Base/Types.h"

inline constexpr int SE_ERR_FNF = 2;
inline constexpr int SE_ERR_PNF = 3;
inline constexpr int SE_ERR_ACCESSDENIED = 5;
inline constexpr int SE_ERR_OOM = 8;
inline constexpr int SE_ERR_SHARE = 26;
inline constexpr int SE_ERR_ASSOCINCOMPLETE = 27;
inline constexpr int SE_ERR_DDETIMEOUT = 28;
inline constexpr int SE_ERR_DDEFAIL = 29;
inline constexpr int SE_ERR_DDEBUSY = 30;
inline constexpr int SE_ERR_NOASSOC = 31;
inline constexpr int SE_ERR_DLLNOTFOUND = 32;

// verb null means "open"; folder, when given, is where a relative file is found and the
// started program's current folder. show is accepted and means nothing without a display.
HINSTANCE ShellExecuteA(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR folder, INT show);
HINSTANCE ShellExecuteW(HWND owner, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters, LPCWSTR folder, INT show);
