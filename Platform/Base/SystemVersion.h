// The system's version: GetVersionExA/W with OSVERSIONINFO and OSVERSIONINFOEX. This layer
// reports itself as Windows 7 Service Pack 1 on the NT platform, the system the suite was made
// for and later than any version the components tell apart.
#pragma once

#include "Platform/Base/Types.h"

inline constexpr DWORD VER_PLATFORM_WIN32s = 0;
inline constexpr DWORD VER_PLATFORM_WIN32_WINDOWS = 1;
inline constexpr DWORD VER_PLATFORM_WIN32_NT = 2;
inline constexpr BYTE VER_NT_WORKSTATION = 1;

namespace lk::detail {
template <typename Char, bool Ex>
struct OsVersionInfo {
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    Char szCSDVersion[128];
};
template <typename Char>
struct OsVersionInfo<Char, true> : OsVersionInfo<Char, false> {
    WORD wServicePackMajor;
    WORD wServicePackMinor;
    WORD wSuiteMask;
    BYTE wProductType;
    BYTE wReserved;
};
}  // namespace lk::detail
using OSVERSIONINFOA = lk::detail::OsVersionInfo<CHAR, false>;
using OSVERSIONINFOW = lk::detail::OsVersionInfo<WCHAR, false>;
using OSVERSIONINFOEXA = lk::detail::OsVersionInfo<CHAR, true>;
using OSVERSIONINFOEXW = lk::detail::OsVersionInfo<WCHAR, true>;
using LPOSVERSIONINFOA = OSVERSIONINFOA*;
using LPOSVERSIONINFOW = OSVERSIONINFOW*;

// dwOSVersionInfoSize must be the size of OSVERSIONINFO or OSVERSIONINFOEX (of the same
// character width), else FALSE with ERROR_INSUFFICIENT_BUFFER.
BOOL GetVersionExA(LPOSVERSIONINFOA info);
BOOL GetVersionExW(LPOSVERSIONINFOW info);
