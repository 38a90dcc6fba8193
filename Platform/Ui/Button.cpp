/*
 * Answers the messages of the button window class, telling push buttons, check boxes, radio
 * buttons and group boxes apart by the type bits of the window style as they stand when a message
 * arrives. The check, pushed and image values live in a ButtonState attached to the window, apart
 * from the style. Mouse, Space and BM_CLICK all meet in Click, which changes the automatic types
 * and then notifies the parent. A radio button reaches its siblings by BM_SETCHECK rather than by
 * touching their state.
 */
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/WindowRecord.h"

namespace lk::ui::detail {
namespace {

struct ButtonState : ControlState {
    UINT check = BST_UNCHECKED;
    bool pushed = false;
    std::uint32_t image = 0;
};

DWORD TypeOf(HWND hwnd) {
    return StyleOf(hwnd) & BS_TYPEMASK;
}

// A group may hold controls of other classes, whose low style bits mean something else, so the
// class name is compared as well as the type.
bool IsAutoRadio(HWND hwnd) {
    WCHAR name[16];
    GetClassNameW(hwnd, name, 16);
    return WStringView(name) == WC_BUTTON && TypeOf(hwnd) == BS_AUTORADIOBUTTON;
}

// Checks an automatic radio button and clears the others of its group: the siblings from the
// control with WS_GROUP before it to the next control with WS_GROUP.
void CheckInGroup(HWND button) {
    HWND first = button;
    while (!(StyleOf(first) & WS_GROUP)) {
        HWND previous = GetWindow(first, GW_HWNDPREV);
        if (!previous)
            break;
        first = previous;
    }
    for (HWND at = first; at; at = GetWindow(at, GW_HWNDNEXT)) {
        // The first control usually carries WS_GROUP itself, so it is exempt; otherwise the walk
        // would end before it checked anything.
        if (at != first && (StyleOf(at) & WS_GROUP))
            break;
        if (IsAutoRadio(at))
            SendMessageW(at, BM_SETCHECK, at == button ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}

// A click as the person makes it: the button takes the focus, an automatic check box or radio
// button changes, and the parent hears BN_CLICKED.
void Click(HWND hwnd) {
    if (!IsWindowEnabled(hwnd) || TypeOf(hwnd) == BS_GROUPBOX)
        return;
    SetFocus(hwnd);
    auto& state = EnsureControl<ButtonState>(hwnd);
    switch (TypeOf(hwnd)) {
        case BS_AUTOCHECKBOX:
            state.check = state.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
            break;
        case BS_AUTO3STATE:
            // Goes round unchecked 0, checked 1 and indeterminate 2: from 2, (2 + 1) % 3 is 0
            // again.
            state.check = (state.check + 1) % 3;
            break;
        case BS_AUTORADIOBUTTON:
            CheckInGroup(hwnd);
            break;
        default:
            break;
    }
    // Sent after the change, so a parent that asks BM_GETCHECK on BN_CLICKED gets the new value.
    // Types without automatic behaviour arrive here with their check untouched.
    NotifyCommand(hwnd, BN_CLICKED);
}

}  // namespace

LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_NCCREATE:
            EnsureControl<ButtonState>(hwnd);
            return DefWindowProcW(hwnd, message, wParam, lParam);
        case BM_GETCHECK:
            return EnsureControl<ButtonState>(hwnd).check;
        case BM_SETCHECK: {
            DWORD type = TypeOf(hwnd);
            bool checkable = type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON ||
                             type == BS_AUTORADIOBUTTON || type == BS_3STATE || type == BS_AUTO3STATE;
            // Push buttons and group boxes ignore the request. No BN_CLICKED goes out from here,
            // so CheckInGroup can clear siblings without the parent hearing a click for each.
            if (checkable)
                EnsureControl<ButtonState>(hwnd).check = static_cast<UINT>(wParam) & 3;
            return 0;
        }
        case BM_GETSTATE: {
            auto& state = EnsureControl<ButtonState>(hwnd);
            // The flags share no bits: checked (1), pushed (4) and focused (8) together give 13.
            return state.check | (state.pushed ? BST_PUSHED : 0) | (GetFocus() == hwnd ? BST_FOCUS : 0);
        }
        case BM_SETSTATE:
            EnsureControl<ButtonState>(hwnd).pushed = wParam != 0;
            return 0;
        case BM_SETSTYLE:
            // Replaces only the low 16 bits, which hold the button's own styles: 0x50010000 with
            // wParam 1 becomes 0x50010001, and the general window styles above them survive.
            SetWindowLongPtrW(hwnd, GWL_STYLE,
                              static_cast<LONG_PTR>((StyleOf(hwnd) & ~0xFFFFu) | (wParam & 0xFFFF)));
            return 0;
        case BM_CLICK:
        case WM_LBUTTONUP:
            Click(hwnd);
            return 0;
        case WM_KEYDOWN:
            if (wParam == VK_SPACE) {
                Click(hwnd);
                return 0;
            }
            return DefWindowProcW(hwnd, message, wParam, lParam);
        case BM_SETIMAGE: {
            auto& state = EnsureControl<ButtonState>(hwnd);
            std::uint32_t old = state.image;
            state.image = static_cast<std::uint32_t>(lParam);
            return static_cast<LRESULT>(old);
        }
        case BM_GETIMAGE:
            return static_cast<LRESULT>(EnsureControl<ButtonState>(hwnd).image);
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            if (StyleOf(hwnd) & BS_NOTIFY)
                NotifyCommand(hwnd, message == WM_SETFOCUS ? BN_SETFOCUS : BN_KILLFOCUS);
            return 0;
        case WM_GETDLGCODE:
            switch (TypeOf(hwnd)) {
                case BS_PUSHBUTTON:
                    return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
                case BS_DEFPUSHBUTTON:
                    return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
                case BS_RADIOBUTTON:
                case BS_AUTORADIOBUTTON:
                    return DLGC_BUTTON | DLGC_RADIOBUTTON;
                case BS_GROUPBOX:
                    return DLGC_STATIC;
                default:
                    return DLGC_BUTTON;
            }
        default:
            return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

}  // namespace lk::ui::detail
