/*
 * Keeps a static control's picture handles and answers the messages that set, read or click it.
 * The icon and the bitmap have separate slots, so setting one leaves the other as it was. A
 * replaced handle goes back to the sender and is not destroyed here.
 */
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/WindowRecord.h"

namespace lk::ui::detail {
namespace {

// The picture's handles as the messages carry them.
struct StaticState : ControlState {
    ULONG_PTR icon = 0;
    ULONG_PTR bitmap = 0;
};

}  // namespace

// Static text, pictures (an icon or a bitmap, named by the template's text) and frames.
LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_NCCREATE: {
            auto& state = EnsureControl<StaticState>(hwnd);
            auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
            DWORD type = static_cast<DWORD>(create->style) & SS_TYPEMASK;
            // For a picture, the window name is the resource's name, so creation ends here and the
            // default procedure does not get it as text. An empty name takes the default path.
            if ((type == SS_ICON || type == SS_BITMAP) && create->lpszName && *create->lpszName) {
                if (type == SS_ICON)
                    state.icon = reinterpret_cast<ULONG_PTR>(LoadIconW(create->hInstance, create->lpszName));
                else
                    state.bitmap = LoadBitmapW(create->hInstance, create->lpszName).value;
                return TRUE;
            }
            return DefWindowProcW(hwnd, message, wParam, lParam);
        }
        case STM_SETICON:
        case STM_SETIMAGE: {
            auto& state = EnsureControl<StaticState>(hwnd);
            // STM_SETICON carries its handle in wParam; STM_SETIMAGE has the image type there and
            // the handle in lParam. Types other than IMAGE_BITMAP share the icon slot.
            bool bitmap = message == STM_SETIMAGE && wParam == IMAGE_BITMAP;
            ULONG_PTR& slot = bitmap ? state.bitmap : state.icon;
            ULONG_PTR old = slot;
            slot = message == STM_SETICON ? wParam : static_cast<ULONG_PTR>(lParam);
            return static_cast<LRESULT>(old);
        }
        case STM_GETICON:
            return static_cast<LRESULT>(EnsureControl<StaticState>(hwnd).icon);
        case STM_GETIMAGE: {
            auto& state = EnsureControl<StaticState>(hwnd);
            return static_cast<LRESULT>(wParam == IMAGE_BITMAP ? state.bitmap : state.icon);
        }
        case WM_LBUTTONDOWN:
            if (StyleOf(hwnd) & SS_NOTIFY)
                NotifyCommand(hwnd, STN_CLICKED);
            return 0;
        case WM_GETDLGCODE:
            return DLGC_STATIC;
        default:
            return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

}  // namespace lk::ui::detail
