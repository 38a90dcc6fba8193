// Dialogs from templates: CreateDialogParamA/W, CreateDialogIndirectParamW, DialogBoxParamA/W,
// DialogBoxIndirectParamW, EndDialog, DefDlgProcW, IsDialogMessageA/W, GetDlgItem,
// Get/SetDlgItemTextA/W, Get/SetDlgItemInt, SendDlgItemMessageA/W, CheckDlgButton,
// IsDlgButtonChecked, CheckRadioButton, GetNextDlgTabItem, MapDialogRect, GetDialogBaseUnits.
//
// A template is data: the dialog's style, rectangle (dialog units), caption and font, and one
// item per control with its text, id, class, style and rectangle, in the order of the template
// (which is the tab order). A modal dialog has no person to wait for: once WM_INITDIALOG has run,
// the responder (Platform/Ui/Responder.h) acts on it; when the responder leaves it open, the
// default button is pressed, then Cancel, and a line on standard error says so.
#pragma once

#include <vector>

#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Resources.h"

namespace lk::ui {

struct DialogItem {
    WString text = {};  // for an icon or bitmap picture: its resource, "#201"
    LONG_PTR id = IDC_STATIC;
    const char16_t* windowClass = WC_STATIC;
    DWORD style = 0;  // WS_CHILD is implied
    short x = 0;
    short y = 0;
    short cx = 0;
    short cy = 0;
    DWORD exStyle = 0;
    bool visible = true;  // as in a resource script, controls are visible unless said otherwise
};

struct DialogTemplate {
    static constexpr std::string_view resourceType = "DIALOG";
    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    short x = 0;
    short y = 0;
    short cx = 0;
    short cy = 0;
    WString caption = {};
    WString font = u"Tahoma";
    WORD pointSize = 8;
    std::vector<DialogItem> items = {};
    DWORD exStyle = 0;
    LANGID language = LANG_NEUTRAL;
};

// The entry of a dialog template in a module's resource table (lk::ModuleResources), in the
// template's language.
Resource Dialog(DWORD id, const DialogTemplate& dialog);

// True for a window made from a dialog template.
bool IsDialogWindow(HWND hwnd);
// True once EndDialog was called for the dialog, or when the window is gone.
bool DialogEnded(HWND hwnd);

}  // namespace lk::ui

HWND CreateDialogParamW(HINSTANCE instance, LPCWSTR name, HWND parent, DLGPROC proc, LPARAM param);
HWND CreateDialogParamA(HINSTANCE instance, LPCSTR name, HWND parent, DLGPROC proc, LPARAM param);
HWND CreateDialogIndirectParamW(HINSTANCE instance, const lk::ui::DialogTemplate* dialog, HWND parent,
                                DLGPROC proc, LPARAM param);
// Returns the EndDialog result, or -1 (with the last error) when the dialog cannot be made.
INT_PTR DialogBoxParamW(HINSTANCE instance, LPCWSTR name, HWND owner, DLGPROC proc, LPARAM param);
INT_PTR DialogBoxParamA(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC proc, LPARAM param);
INT_PTR DialogBoxIndirectParamW(HINSTANCE instance, const lk::ui::DialogTemplate* dialog, HWND owner,
                                DLGPROC proc, LPARAM param);
BOOL EndDialog(HWND dialog, INT_PTR result);
LRESULT DefDlgProcW(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

BOOL IsDialogMessageW(HWND dialog, LPMSG msg);
inline BOOL IsDialogMessageA(HWND dialog, LPMSG msg) {
    return IsDialogMessageW(dialog, msg);
}

HWND GetDlgItem(HWND dialog, int id);
UINT GetDlgItemTextW(HWND dialog, int id, LPWSTR buffer, int max);
UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int max);
BOOL SetDlgItemTextW(HWND dialog, int id, LPCWSTR text);
BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text);
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId);
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
BOOL MapDialogRect(HWND dialog, LPRECT rect);
LONG GetDialogBaseUnits();
