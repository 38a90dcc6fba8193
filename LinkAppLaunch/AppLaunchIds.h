// The numbers of the application launch component: its classes, type library and AppID, its
// strings, and the names of the settings it keeps in the registry.
#pragma once

#include <string_view>

#include "Platform/Base/Guid.h"

inline constexpr CLSID CLSID_AppLaunchLinkBase = MakeGuid("{4481AF30-BB1B-4B7D-ABF2-ABE43741BEDB}");
inline constexpr CLSID CLSID_AppLaunchLinkProperty = MakeGuid("{AFBBF08B-4137-4C33-BE8E-B0D848062ABB}");
inline constexpr CLSID CLSID_AppLaunchLinkConfiguration = MakeGuid("{2C84F71C-09FE-4D2B-8B1F-91C0F912CFCE}");
inline constexpr GUID LIBID_AppLaunchLinkLib = MakeGuid("{882F0C33-8C5A-4902-BB80-2510FCF09C7C}");
inline constexpr WStringView AppLaunchAppId = u"{9882B421-ACB6-4342-B15E-445EBDC1027F}";

// The global settings' key below the host's base key; its default value "Global" marks it.
inline constexpr std::string_view AppLaunchLinkKeySuffix = "\\App Launch Link";
inline constexpr std::string_view GlobalKeyMark = "Global";

// The settings, in the order in which they are written.
inline constexpr const char* ValueAppPath = "ala_appPath";
inline constexpr const char* ValueAppArgs = "ala_appArgs";
inline constexpr const char* ValueUseJobFile = "ala_useJobFile";
inline constexpr const char* ValueEnableAdvancedUI = "ala_enableAdvancedUI";
inline constexpr const char* ValueLaunchEveryImage = "ala_launchEveryImage";
inline constexpr const char* ValueGenerateMetaData = "ala_generateMetaData";
inline constexpr const char* ValueAppendJobStatus = "ala_appendJobStatus";

inline constexpr std::string_view AppLaunchNativeExtensions =
    "BMP,TIF,GIF,PNG,JPG,TXT,DOC,DOCX,CSV,PDF,SPDF,IPDF,XLS,RTF,HTML";

// The strings of the module.
inline constexpr UINT IDS_APPLAUNCH_BROWSE_TITLE = 101;
inline constexpr UINT IDS_APPLAUNCH_FRAME_CAPTION = 104;  // "Larkspan 4.6 Link Properties"
inline constexpr UINT IDS_APPLAUNCH_PROPERTIES_HELPFILE = 105;
inline constexpr UINT IDS_APPLAUNCH_PROPERTIES_DOC = 106;
inline constexpr UINT IDS_APPLAUNCH_NAME = 109;  // "App Launch": the destination and the pages' title
inline constexpr UINT IDS_APPLAUNCH_CONFIGURATION_HELPFILE = 110;
inline constexpr UINT IDS_APPLAUNCH_CONFIGURATION_DOC = 111;

// The module's icon, also the pages' default icon.
inline constexpr DWORD AppLaunchIconId = 201;

// The job-status markers the host gives, and what a transfer hands the program before them.
inline constexpr std::string_view JobStartMarker = "_JobStart";
inline constexpr std::string_view JobContinueMarker = "_JobContinue";
inline constexpr std::string_view JobEndMarker = "_JobEnd";
inline constexpr std::string_view JobStatusSwitch = " /JobStatus ";

// The longest command line a program is started with (CreateProcess's limit).
inline constexpr size_t LongestCommandLine = 32768;
