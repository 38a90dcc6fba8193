// The pickers of the common dialogs and the shell: GetOpenFileNameA/W, GetSaveFileNameA/W,
// CommDlgExtendedError, SHBrowseForFolderA/W with its callback, SHGetPathFromIDListA/W,
// ILCreateFromPathW and ILFree. The responder (Platform/Ui/Responder.h) chooses. Item lists are
// allocated with malloc, so ILFree, CoTaskMemFree or the shell allocator's Free release them.
#pragma once

#include "Platform/Ui/Messages.h"

// Bits for OPENFILENAMET::Flags; several are joined with |, for example OFN_PATHMUSTEXIST |
// OFN_FILEMUSTEXIST = 0x00001800.
inline constexpr DWORD OFN_READONLY = 0x00000001;
inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
inline constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
inline constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
inline constexpr DWORD OFN_SHOWHELP = 0x00000010;
inline constexpr DWORD OFN_ENABLEHOOK = 0x00000020;
inline constexpr DWORD OFN_NOVALIDATE = 0x00000100;
inline constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200;
inline constexpr DWORD OFN_EXTENSIONDIFFERENT = 0x00000400;
inline constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
inline constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
inline constexpr DWORD OFN_CREATEPROMPT = 0x00002000;
inline constexpr DWORD OFN_NOREADONLYRETURN = 0x00008000;
inline constexpr DWORD OFN_EXPLORER = 0x00080000;
inline constexpr DWORD OFN_NODEREFERENCELINKS = 0x00100000;
inline constexpr DWORD OFN_LONGNAMES = 0x00200000;
inline constexpr DWORD OFN_ENABLESIZING = 0x00800000;
inline constexpr DWORD OFN_DONTADDTORECENT = 0x02000000;
// Codes for CommDlgExtendedError, not flags: compare them with ==.
inline constexpr DWORD FNERR_BUFFERTOOSMALL = 0x3003;
inline constexpr DWORD CDERR_STRUCTSIZE = 0x0001;

using LPOFNHOOKPROC = UINT_PTR (*)(HWND, UINT, WPARAM, LPARAM);

// One layout serves the A and the W calls. Char changes just the type that the text pointers point
// to, so both instances have the same size.
template <typename Char>
struct OPENFILENAMET {
    // Clearing the whole record with memset also wipes this default, and the size must then be set
    // again.
    DWORD lStructSize = sizeof(OPENFILENAMET);
    HWND hwndOwner;
    HINSTANCE hInstance = nullptr;
    // An empty string ends the list, so the last pattern is followed by two NULs:
    // "Text\0*.txt\0\0".
    const Char* lpstrFilter = nullptr;  // pairs of display text and patterns, each NUL-ended
    Char* lpstrCustomFilter = nullptr;
    DWORD nMaxCustFilter = 0;
    DWORD nFilterIndex = 0;
    // In and out: the caller's buffer holds the proposed name, or an empty string, and receives
    // the chosen path. nMaxFile counts characters, not bytes, with the NUL included.
    Char* lpstrFile = nullptr;
    DWORD nMaxFile = 0;
    Char* lpstrFileTitle = nullptr;
    DWORD nMaxFileTitle = 0;
    const Char* lpstrInitialDir = nullptr;
    const Char* lpstrTitle = nullptr;
    DWORD Flags = 0;
    // Both offsets count characters from the start of lpstrFile. For C:\dir\a.txt the name starts
    // at 7 and the extension, after its dot, at 9.
    WORD nFileOffset = 0;
    WORD nFileExtension = 0;
    const Char* lpstrDefExt = nullptr;
    LPARAM lCustData = 0;
    LPOFNHOOKPROC lpfnHook = nullptr;
    const Char* lpTemplateName = nullptr;
    void* pvReserved = nullptr;
    DWORD dwReserved = 0;
    DWORD FlagsEx = 0;
};
using OPENFILENAMEA = OPENFILENAMET<CHAR>;
using OPENFILENAMEW = OPENFILENAMET<WCHAR>;

// By the Windows contract FALSE stands for a cancelled dialog as well as for a failure;
// CommDlgExtendedError tells them apart, with 0 after a cancel.
BOOL GetOpenFileNameW(OPENFILENAMEW* request);
BOOL GetOpenFileNameA(OPENFILENAMEA* request);
BOOL GetSaveFileNameW(OPENFILENAMEW* request);
BOOL GetSaveFileNameA(OPENFILENAMEA* request);
DWORD CommDlgExtendedError();

// Shell item lists: here one item that holds the folder's path.
struct SHITEMID {
    // In a Windows item list cb counts its own two bytes as well as the data, and an item with cb
    // 0 ends the list. abID is declared with one byte but runs on for cb - 2 bytes, so
    // sizeof(SHITEMID) is no measure of an item.
    USHORT cb;
    BYTE abID[1];
};
struct ITEMIDLIST {
    SHITEMID mkid;
};
using LPITEMIDLIST = ITEMIDLIST*;
using LPCITEMIDLIST = const ITEMIDLIST*;
using PIDLIST_ABSOLUTE = LPITEMIDLIST;
using PCIDLIST_ABSOLUTE = LPCITEMIDLIST;

inline constexpr UINT BIF_RETURNONLYFSDIRS = 0x0001;
inline constexpr UINT BIF_DONTGOBELOWDOMAIN = 0x0002;
inline constexpr UINT BIF_STATUSTEXT = 0x0004;
inline constexpr UINT BIF_RETURNFSANCESTORS = 0x0008;
inline constexpr UINT BIF_EDITBOX = 0x0010;
inline constexpr UINT BIF_VALIDATE = 0x0020;
inline constexpr UINT BIF_NEWDIALOGSTYLE = 0x0040;
inline constexpr UINT BIF_USENEWUI = BIF_NEWDIALOGSTYLE | BIF_EDITBOX;
inline constexpr UINT BIF_NONEWFOLDERBUTTON = 0x0200;
inline constexpr UINT BIF_BROWSEINCLUDEFILES = 0x4000;
// The four codes from here are sent to the BFFCALLBACK; the WM_USER messages below go the other
// way, from the callback to the dialog's window.
inline constexpr UINT BFFM_INITIALIZED = 1;
inline constexpr UINT BFFM_SELCHANGED = 2;
inline constexpr UINT BFFM_VALIDATEFAILEDA = 3;
inline constexpr UINT BFFM_VALIDATEFAILEDW = 4;
inline constexpr UINT BFFM_SETSTATUSTEXTA = WM_USER + 100;
inline constexpr UINT BFFM_ENABLEOK = WM_USER + 101;
inline constexpr UINT BFFM_SETSELECTIONA = WM_USER + 102;
inline constexpr UINT BFFM_SETSELECTIONW = WM_USER + 103;
inline constexpr UINT BFFM_SETSTATUSTEXTW = WM_USER + 104;
inline constexpr UINT BFFM_SETOKTEXT = WM_USER + 105;
inline constexpr UINT BFFM_SETEXPANDED = WM_USER + 106;

using BFFCALLBACK = int (*)(HWND, UINT, LPARAM, LPARAM);

template <typename Char>
struct BROWSEINFOT {
    HWND hwndOwner;
    PCIDLIST_ABSOLUTE pidlRoot = nullptr;
    Char* pszDisplayName = nullptr;  // MAX_PATH characters
    const Char* lpszTitle = nullptr;
    UINT ulFlags = 0;
    BFFCALLBACK lpfn = nullptr;
    // Handed to lpfn as its last argument, which lets a plain function pointer reach the caller's
    // data.
    LPARAM lParam = 0;
    int iImage = 0;
};
using BROWSEINFOA = BROWSEINFOT<CHAR>;
using BROWSEINFOW = BROWSEINFOT<WCHAR>;

PIDLIST_ABSOLUTE SHBrowseForFolderW(BROWSEINFOW* info);
PIDLIST_ABSOLUTE SHBrowseForFolderA(BROWSEINFOA* info);
// No size is passed, so path must have room for MAX_PATH characters.
BOOL SHGetPathFromIDListW(PCIDLIST_ABSOLUTE list, LPWSTR path);
BOOL SHGetPathFromIDListA(PCIDLIST_ABSOLUTE list, LPSTR path);
PIDLIST_ABSOLUTE ILCreateFromPathW(LPCWSTR path);
void ILFree(PIDLIST_ABSOLUTE list);
