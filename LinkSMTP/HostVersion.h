// The version of the link manager's program file, as the link checks it before it offers its
// destination or transfers.
//
// The link manager's program carries its version in its version record (Platform/Files/Version.h);
// a program without one has no version information.
#pragma once

#include <optional>
#include <string>

#include "Platform/Com/Unknown.h"
#include "Platform/Files/Version.h"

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
