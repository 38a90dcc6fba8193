// Inside the window layer: what the common controls (list view, tree view) share: the text
// fields of their A and W records and their default message handling.
#pragma once

#include "Platform/Base/Text.h"
#include "Platform/Ui/WindowRecord.h"

namespace lk::ui::detail {

// LPSTR_TEXTCALLBACK: the parent supplies the text later; kept as no text.
template <typename Char>
bool IsCallbackText(const Char* text) {
    return reinterpret_cast<ULONG_PTR>(text) == static_cast<ULONG_PTR>(-1);
}

template <typename Char>
WString TextIn(const Char* text) {
    if (!text || IsCallbackText(text))
        return WString();
    if constexpr (sizeof(Char) == 1)
        return AnsiToWide(text);
    else
        return WString(text);
}

// Copies an item's text into a record's buffer of `max` characters; the count copied.
template <typename Char>
int TextOut(WStringView text, Char* buffer, int max) {
    if constexpr (sizeof(Char) == 1)
        return CopyOut(WideToAnsi(text), buffer, max);
    else
        return CopyOut(text, buffer, max);
}

// Focus changes as NM_SETFOCUS and NM_KILLFOCUS to the parent, the keys a list wants in a
// dialog, and DefWindowProc for the rest.
inline LRESULT CommonControlDefault(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SETFOCUS:
        case WM_KILLFOCUS: {
            NMHDR header;
            NotifyParent(hwnd, message == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS, &header);
            return 0;
        }
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        default:
            return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

}  // namespace lk::ui::detail
