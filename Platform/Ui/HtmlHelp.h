// The HTML Help control's entry points HtmlHelpA/W (exports 14 and 15 of "hhctrl.ocx", see
// Platform/Ui/Libraries.h). Only text popups are shown: HH_DISPLAY_TEXT_POPUP hands the popup
// (file, topic or text, position, colours, margins, font, owner) to the responder, which records
// or prints it; the compiled help file itself is not read.
#pragma once

#include "Platform/Ui/Messages.h"

inline constexpr UINT HH_DISPLAY_TOPIC = 0x0000;
inline constexpr UINT HH_DISPLAY_TEXT_POPUP = 0x000E;
inline constexpr UINT HH_HELP_CONTEXT = 0x000F;
inline constexpr UINT HH_TP_HELP_CONTEXTMENU = 0x0010;
inline constexpr UINT HH_TP_HELP_WM_HELP = 0x0011;
inline constexpr UINT HH_CLOSE_ALL = 0x0012;

template <typename Char>
struct HH_POPUPT {
    int cbStruct = sizeof(HH_POPUPT);
    HINSTANCE hinst = nullptr;
    UINT idString = 0;
    const Char* pszText = nullptr;
    POINT pt;
    COLORREF clrForeground = 0;
    COLORREF clrBackground = 0;
    RECT rcMargins;
    const Char* pszFont = nullptr;
};
using HH_POPUPA = HH_POPUPT<CHAR>;
using HH_POPUPW = HH_POPUPT<WCHAR>;

// Returns the popup's window for a shown popup (a window of its own, owned by the caller), else
// null: other commands and a missing record show nothing.
HWND HtmlHelpA(HWND caller, LPCSTR file, UINT command, DWORD_PTR data);
HWND HtmlHelpW(HWND caller, LPCWSTR file, UINT command, DWORD_PTR data);
