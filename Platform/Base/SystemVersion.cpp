/*
 * Answers version queries with fixed numbers. The narrow and wide entry points share one template,
 * which tells the plain structure from the extended one by the size the caller has written into it
 * beforehand. A refused call sets the last error and leaves the structure as it was.
 */
#include "Platform/Base/SystemVersion.h"

#include "Platform/Base/Errors.h"

namespace {

constexpr DWORD kMajor = 6;
constexpr DWORD kMinor = 1;
constexpr DWORD kBuild = 7601;
constexpr char kServicePack[] = "Service Pack 1";

BOOL Fail(DWORD error) {
    SetLastError(error);
    return FALSE;
}

template <typename Char>
BOOL Fill(lk::detail::OsVersionInfo<Char, false>* info) {
    using Ex = lk::detail::OsVersionInfo<Char, true>;
    if (!info)
        return Fail(ERROR_INVALID_PARAMETER);
    const DWORD size = info->dwOSVersionInfoSize;
    if (size != sizeof(lk::detail::OsVersionInfo<Char, false>) && size != sizeof(Ex))
        return Fail(ERROR_INSUFFICIENT_BUFFER);
    info->dwMajorVersion = kMajor;
    info->dwMinorVersion = kMinor;
    info->dwBuildNumber = kBuild;
    info->dwPlatformId = VER_PLATFORM_WIN32_NT;
    size_t k = 0;
    // The text is ASCII, so widening each character is enough; its 14 characters and the null fit
    // in the 128 places.
    for (; kServicePack[k]; ++k)
        info->szCSDVersion[k] = static_cast<Char>(kServicePack[k]);
    info->szCSDVersion[k] = 0;
    if (size == sizeof(Ex)) {
        // The downcast rests on the size check: only an extended structure, which derives from the
        // plain one, has room for these fields.
        Ex* ex = static_cast<Ex*>(info);
        ex->wServicePackMajor = 1;
        ex->wServicePackMinor = 0;
        ex->wSuiteMask = 0x0100;  // VER_SUITE_SINGLEUSERTS
        ex->wProductType = VER_NT_WORKSTATION;
        ex->wReserved = 0;
    }
    return TRUE;
}

}  // namespace

BOOL GetVersionExA(LPOSVERSIONINFOA info) {
    return Fill(info);
}

BOOL GetVersionExW(LPOSVERSIONINFOW info) {
    return Fill(info);
}
