#include "Platform/Ui/Controls.h"
#include "Platform/Ui/WindowRecord.h"

namespace lk::ui::detail {
namespace {

struct StaticState : ControlState {
    HICON icon;
    HBITMAP bitmap;
};

}  // namespace

// Static text, pictures (an icon or a bitmap, named by the template's text) and frames.
LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_NCCREATE: {
            auto& state = EnsureControl<StaticState>(hwnd);
            auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
            DWORD type = static_cast<DWORD>(create->style) & SS_TYPEMASK;
            if ((type == SS_ICON || type == SS_BITMAP) && create->lpszName && *create->lpszName) {
                if (type == SS_ICON)
                    state.icon = LoadIconW(create->hInstance, create->lpszName);
                else
                    state.bitmap = LoadBitmapW(create->hInstance, create->lpszName);
                return TRUE;
            }
            return DefWindowProcW(hwnd, message, wParam, lParam);
        }
        case STM_SETICON:
        case STM_SETIMAGE: {
            auto& state = EnsureControl<StaticState>(hwnd);
            bool bitmap = message == STM_SETIMAGE && wParam == IMAGE_BITMAP;
            std::uint32_t old = bitmap ? state.bitmap.value : state.icon.value;
            std::uint32_t handle =
                static_cast<std::uint32_t>(message == STM_SETICON ? wParam : static_cast<WPARAM>(lParam));
            if (bitmap)
                state.bitmap = HBITMAP(handle);
            else
                state.icon = HICON(handle);
            return static_cast<LRESULT>(old);
        }
        case STM_GETICON:
            return static_cast<LRESULT>(EnsureControl<StaticState>(hwnd).icon.value);
        case STM_GETIMAGE: {
            auto& state = EnsureControl<StaticState>(hwnd);
            return static_cast<LRESULT>(wParam == IMAGE_BITMAP ? state.bitmap.value : state.icon.value);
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
