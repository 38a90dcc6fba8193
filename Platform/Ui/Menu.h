// Menus: LoadMenuA/W, CreateMenu, CreatePopupMenu, DestroyMenu, IsMenu, AppendMenuA/W,
// DeleteMenu, RemoveMenu, GetSubMenu, GetMenuItemCount, GetMenuItemID, GetMenuState,
// GetMenuStringA/W, EnableMenuItem, CheckMenuItem, TrackPopupMenu and TrackPopupMenuEx.
// A popup menu is shown to the responder (Platform/Ui/Responder.h), which picks a command; a
// command that is greyed, or not in the menu, cannot be picked.
#pragma once

#include <vector>

#include "Platform/Ui/Messages.h"
#include "Platform/Ui/Resources.h"

inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_UNCHECKED = 0x0000;
inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_DISABLED = 0x0002;
inline constexpr UINT MF_CHECKED = 0x0008;
inline constexpr UINT MF_POPUP = 0x0010;
inline constexpr UINT MF_BYPOSITION = 0x0400;
inline constexpr UINT MF_SEPARATOR = 0x0800;
inline constexpr UINT MF_DEFAULT = 0x1000;
inline constexpr UINT TPM_LEFTBUTTON = 0x0000;
inline constexpr UINT TPM_RIGHTBUTTON = 0x0002;
inline constexpr UINT TPM_LEFTALIGN = 0x0000;
inline constexpr UINT TPM_CENTERALIGN = 0x0004;
inline constexpr UINT TPM_RIGHTALIGN = 0x0008;
inline constexpr UINT TPM_TOPALIGN = 0x0000;
inline constexpr UINT TPM_VCENTERALIGN = 0x0010;
inline constexpr UINT TPM_BOTTOMALIGN = 0x0020;
inline constexpr UINT TPM_NONOTIFY = 0x0080;
inline constexpr UINT TPM_RETURNCMD = 0x0100;

namespace lk::ui {

// One entry of a menu template: a command, a separator (MF_SEPARATOR) or a popup with items.
struct MenuEntry {
    WString text = {};
    UINT id = 0;
    UINT flags = MF_STRING;
    std::vector<MenuEntry> items = {};
};

// A menu bar template; LoadMenu makes a menu of it.
struct MenuTemplate {
    static constexpr std::string_view resourceType = "MENU";
    std::vector<MenuEntry> bar = {};
    LANGID language = LANG_NEUTRAL;
};
// The entry of a menu in a module's resource table (lk::ModuleResources).
Resource Menu(DWORD id, const MenuTemplate& menu);

}  // namespace lk::ui

HMENU LoadMenuW(HINSTANCE instance, LPCWSTR name);
HMENU LoadMenuA(HINSTANCE instance, LPCSTR name);
HMENU CreateMenu();
HMENU CreatePopupMenu();
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);
// For MF_POPUP the item is the submenu's handle number, as UINT_PTR.
BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR item, LPCWSTR text);
BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR item, LPCSTR text);
BOOL DeleteMenu(HMENU menu, UINT item, UINT flags);
BOOL RemoveMenu(HMENU menu, UINT item, UINT flags);
HMENU GetSubMenu(HMENU menu, int position);
int GetMenuItemCount(HMENU menu);
UINT GetMenuItemID(HMENU menu, int position);
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
int GetMenuStringW(HMENU menu, UINT item, LPWSTR buffer, int max, UINT flags);
int GetMenuStringA(HMENU menu, UINT item, LPSTR buffer, int max, UINT flags);
// Returns the item's previous MF_GRAYED / MF_DISABLED state, or -1 (as DWORD) when it is not there.
DWORD EnableMenuItem(HMENU menu, UINT item, UINT enable);
DWORD CheckMenuItem(HMENU menu, UINT item, UINT check);
// With TPM_RETURNCMD the chosen command (0 for none); otherwise TRUE, and the command goes to
// the owner as a posted WM_COMMAND unless TPM_NONOTIFY.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT* rect);
BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, const void* params);
