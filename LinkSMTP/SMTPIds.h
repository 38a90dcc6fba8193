// The numbers of the SMTP component: its classes, type library and AppID, and the names it
// shares with the host and the agent.
#pragma once

#include "Platform/Base/Guid.h"

inline constexpr CLSID CLSID_SMTPBase = MakeGuid("{DFE8BA6C-574D-492D-A780-12CEFAD96505}");
inline constexpr CLSID CLSID_SMTPProperty = MakeGuid("{DA77304A-DC87-472C-AAC9-D8D09A070FCB}");
inline constexpr CLSID CLSID_SMTPConfiguration = MakeGuid("{89C59084-5B3B-4CDF-84EE-448D1FE3C492}");
inline constexpr GUID LIBID_SMTPLib = MakeGuid("{71CFE933-C25C-427F-8B95-B527D4F86E87}");
inline constexpr WStringView SMTPAppId = u"{4C555D39-958F-4D33-BB99-013FC31B997B}";

// The link's subkey below the host's base key, and its name in messages.
inline constexpr std::string_view SMTPLinkKeySuffix = "\\SMTP Link";
inline constexpr std::string_view SMTPLinkName = "SMTP Link";

// The one destination.
inline constexpr std::string_view SMTPDestinationName = "SMTP";
inline constexpr std::string_view SMTPNativeExtensions =
    "BMP,TIF,JPG,PDF,SPDF,IPDF,TXT,RTF,DOC,DOCX,CSV,XLS,PNG,GIF";

// The agent, found in this folder beside the host's program file.
inline constexpr std::string_view SMTPAgentRelativePath = "\\Links\\SMTPAgent.exe";

// The link's icon resource.
inline constexpr DWORD SMTPIconId = 201;
