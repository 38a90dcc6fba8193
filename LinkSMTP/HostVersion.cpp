#include "LinkSMTP/HostVersion.h"

#include <cstdio>

#include "LinkSMTP/SMTPIds.h"
#include "Platform/Com/Unknown.h"
#include "Platform/Files/Module.h"
#include "Platform/Ui/MessageBox.h"

std::optional<VS_FIXEDFILEINFO> ReadFixedFileInfo(const std::string& path) {
    // A buffer of 256 bytes holds the fixed part of the block.
    alignas(DWORD) BYTE block[256];
    LPVOID fixed = nullptr;
    UINT length = 0;
    if (GetFileVersionInfoSizeA(path.c_str(), nullptr) == 0 ||
        !GetFileVersionInfoA(path.c_str(), 0, sizeof block, block) ||
        !VerQueryValueA(block, "\\", &fixed, &length) || length < sizeof(VS_FIXEDFILEINFO))
        return std::nullopt;
    return *static_cast<const VS_FIXEDFILEINFO*>(fixed);
}

bool IsLinkManagerTooOld(const VS_FIXEDFILEINFO& info) {
    const ULONGLONG version = static_cast<ULONGLONG>(info.dwFileVersionMS) << 32 | info.dwFileVersionLS;
    return version <= NewestRefusedLinkManager;
}

std::string FileVersionText(const VS_FIXEDFILEINFO& info) {
    char text[64];
    std::snprintf(text, sizeof text, "%u.%u.%u.%u", info.dwFileVersionMS >> 16, info.dwFileVersionMS & 0xFFFF,
                  info.dwFileVersionLS >> 16, info.dwFileVersionLS & 0xFFFF);
    return text;
}

bool LinkManagerVersionAcceptable(IUnknown* host) {
    if (!host)
        return false;
    char program[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, program, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return false;
    const std::optional<VS_FIXEDFILEINFO> info = ReadFixedFileInfo(program);
    if (!info || !IsLinkManagerTooOld(*info))
        return true;
    const std::string link(SMTPLinkName), version = FileVersionText(*info);
    const std::string text = link + " - This Link Manager Version (" + version +
                             ") is too old to run this link. Please update Larkspan before using this link.";
    const std::string caption = "Qelvane Larkspan 4.0 - " + link + " - Version Warning (" + version + ")";
    MessageBoxA(nullptr, text.c_str(), caption.c_str(), MB_OK);
    return false;
}
