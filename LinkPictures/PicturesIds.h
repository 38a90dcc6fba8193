// The numbers of the picture links component: the entries key, its option values, the image
// converter's class and interface, and the resources (strings, menu, dialogs, controls).
#pragma once

#include <string_view>

#include "Platform/Base/Guid.h"

// The entries key below the host's registry base, and the two conversion options in it.
inline constexpr std::string_view PictureEntriesSuffix = "\\Plain Pictures";
inline constexpr char UseScreenDpiValue[] = "UseScreenDpi";
inline constexpr char ConvertToJpegValue[] = "ConvertToJpeg";
inline constexpr DWORD OptionOn = 0x77;
inline constexpr DWORD OptionOff = 0x99;

// The outside image converter.
inline constexpr CLSID CLSID_ImageConverter = MakeGuid("{5BF3BAA1-0524-43D9-91A5-ED42883464D4}");
inline constexpr IID IID_IImageConverter = MakeGuid("{B6521579-0F7D-477E-A65B-8146EF588AE0}");
// ConvertImage's flags.
inline constexpr LONG ConvertScreenDpi = 4;
inline constexpr LONG ConvertJpeg = 2;

// Strings.
inline constexpr UINT IDS_SELECT_APPLICATION = 1000;
inline constexpr UINT IDS_OPTIONS_ROOT = 1001;
inline constexpr UINT IDS_OPTION_SCREEN_DPI = 1002;
inline constexpr UINT IDS_OPTION_JPEG = 1003;
inline constexpr UINT IDS_FRAME_CAPTION = 1004;
inline constexpr UINT IDS_PAINT = 1010;
inline constexpr UINT IDS_PAGE_TITLE = 1011;
inline constexpr UINT IDS_NAME_EMPTY = 1020;
inline constexpr UINT IDS_NAME_INVALID = 1021;
inline constexpr UINT IDS_NAME_TOO_LONG = 1022;
inline constexpr UINT IDS_NAME_EXISTS = 1023;
inline constexpr UINT IDS_PATH_INVALID = 1024;
inline constexpr UINT IDS_ADD_CAPTION = 1025;
inline constexpr UINT IDS_ADD_FAILED = 1026;

// The context menu and its commands.
inline constexpr DWORD IDR_LINK_MENU = 202;
inline constexpr UINT ID_SEND_TO = 32768;
inline constexpr UINT ID_PROPERTIES = 32769;

// The page (dialog 108) and the add-application dialog (114).
inline constexpr DWORD IDD_LINK_PROPERTIES = 108;
inline constexpr DWORD IDD_ADD_APPLICATION = 114;
inline constexpr int IDC_ADD_APPLICATION = 206;
inline constexpr int IDC_DELETE_APPLICATION = 207;
inline constexpr int IDC_PAGE_TEXT = 208;
inline constexpr int IDC_APPLICATIONS = 215;
inline constexpr int IDC_BROWSE = 216;
inline constexpr int IDC_PATH = 217;
inline constexpr int IDC_ICONS = 218;
inline constexpr int IDC_NAME = 219;
inline constexpr int IDC_FORMATS = 220;
inline constexpr int IDC_OPTIONS = 220;
