#include "Platform/Ui/DialogBase.h"

namespace lk::ui {

// The derived part is gone by now: the window, if still there, no longer reaches OnMessage.
DialogBase::~DialogBase() {
    if (HWND hwnd = hwnd_) {
        SetWindowLongPtrW(hwnd, DWLP_USER, 0);
        hwnd_ = nullptr;
        ::DestroyWindow(hwnd);
    }
}

HWND DialogBase::Create(HINSTANCE module, DWORD templateId, HWND parent) {
    return CreateDialogParamW(module, MAKEINTRESOURCEW(static_cast<WORD>(templateId)), parent, Proc,
                              reinterpret_cast<LPARAM>(this));
}

INT_PTR DialogBase::DoModal(HINSTANCE module, DWORD templateId, HWND owner) {
    return DialogBoxParamW(module, MAKEINTRESOURCEW(static_cast<WORD>(templateId)), owner, Proc,
                           reinterpret_cast<LPARAM>(this));
}

BOOL DialogBase::DestroyWindow() {
    HWND hwnd = hwnd_;
    return hwnd ? ::DestroyWindow(hwnd) : FALSE;
}

// The object comes with WM_INITDIALOG and stays in DWLP_USER until the window goes.
INT_PTR DialogBase::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
        reinterpret_cast<DialogBase*>(lParam)->hwnd_ = hwnd;
    }
    auto* self = reinterpret_cast<DialogBase*>(GetWindowLongPtrW(hwnd, DWLP_USER));
    if (!self)
        return FALSE;
    INT_PTR handled = self->OnMessage(message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, DWLP_USER, 0);
        self->hwnd_ = nullptr;
    }
    return handled;
}

}  // namespace lk::ui
