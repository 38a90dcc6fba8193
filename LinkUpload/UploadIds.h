// The numbers of the upload component: its classes, type library and AppID, and the names it
// shares with the host and the agent.
#pragma once

#include <string_view>

#include "Platform/Base/Guid.h"

inline constexpr CLSID CLSID_UploadLinkBase = MakeGuid("{57CC9CAC-13B8-4776-A1A2-F2FF75FCBDD6}");
inline constexpr CLSID CLSID_UploadLinkProperty = MakeGuid("{0E260DD0-DF41-4CEE-B48D-1AD848D0A324}");
inline constexpr CLSID CLSID_UploadLinkConfiguration = MakeGuid("{7E995E6C-48DF-430B-BDCB-873AA4E8CBE3}");
inline constexpr GUID LIBID_UploadLinkLib = MakeGuid("{0AD70A63-7903-44D9-9024-1954D87D0D63}");
inline constexpr WStringView UploadAppId = u"{E156AB8E-6DD5-42BA-812E-C014ABFD3CB0}";

// The link's subkey below the host's base key; it holds no values.
inline constexpr std::string_view UploadLinkKeySuffix = "\\LK4 Upload Link";

// The module's strings: its name, and the one destination's.
inline constexpr UINT IDS_UPLOAD_MODULE = 100;
inline constexpr UINT IDS_UPLOAD_DESTINATION = 1000;

inline constexpr std::string_view UploadNativeExtensions =
    "BMP,TIF,GIF,PNG,JPG,TXT,DOC,DOCX,CSV,PDF,SPDF,IPDF,XLS,RTF";

// The agent, found in this folder beside the host's program file.
inline constexpr std::string_view UploadAgentRelativePath = "\\Links\\UploadLinkAgent.exe";

// The link's icon resource.
inline constexpr DWORD UploadIconId = 201;
