// The version of the link manager's program file, as the link checks it before it offers its
// destination or transfers.
//
// GetFileVersionInfo and VerQueryValue of the root stand-in: a program carries its fixed file version
// information (VS_FIXEDFILEINFO) in an ELF section named ".lk_version"; a file without that
// section has no version information. LK_DECLARE_FILE_VERSION puts one into a program.
#pragma once

#include <optional>
#include <string>

#include "Platform/Com/Unknown.h"

struct VS_FIXEDFILEINFO {
    DWORD dwSignature;  // 0xFEEF04BD
    DWORD dwStrucVersion;
    DWORD dwFileVersionMS;
    DWORD dwFileVersionLS;
    DWORD dwProductVersionMS;
    DWORD dwProductVersionLS;
    DWORD dwFileFlagsMask;
    DWORD dwFileFlags;
    DWORD dwFileOS;
    DWORD dwFileType;
    DWORD dwFileSubtype;
    DWORD dwFileDateMS;
    DWORD dwFileDateLS;
};
inline constexpr DWORD VS_FFI_SIGNATURE = 0xFEEF04BD;

#define LK_DECLARE_FILE_VERSION(a, b, c, d)                      \
    extern "C" __attribute__((section(".lk_version"), used))     \
    const VS_FIXEDFILEINFO lk_file_version = {VS_FFI_SIGNATURE,  \
                                              0x10000,           \
                                              ((a) << 16) | (b), \
                                              ((c) << 16) | (d), \
                                              ((a) << 16) | (b), \
                                              ((c) << 16) | (d), \
                                              0x3F,              \
                                              0,                 \
                                              0x40004,           \
                                              1,                 \
                                              0,                 \
                                              0,                 \
                                              0}

// The fixed file information of a file (a Windows path); nothing when the file cannot be read
// or carries none.
std::optional<VS_FIXEDFILEINFO> ReadFixedFileInfo(const std::string& path);

// The oldest link manager the link refuses: this version and all before it, compared whole.
inline constexpr ULONGLONG NewestRefusedLinkManager = 0x0004000600070000;
bool IsLinkManagerTooOld(const VS_FIXEDFILEINFO& info);

// "a.b.c.d" of the file version.
std::string FileVersionText(const VS_FIXEDFILEINFO& info);

// Whether the host's program may run the link: false without a host object, or (after the
// Version Warning box) for a host program of an old version; a program without version
// information passes.
bool LinkManagerVersionAcceptable(IUnknown* host);
