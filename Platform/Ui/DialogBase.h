// A dialog as a C++ object, in the manner of the class libraries' dialog classes: the object
// makes its window from a template (modeless Create, or modal DoModal) and receives the
// window's messages in OnMessage. The property pages and the modal dialogs of the components
// derive from it.
#pragma once

#include "Platform/Ui/Dialog.h"

namespace lk::ui {

class DialogBase {
  public:
    DialogBase() = default;
    virtual ~DialogBase();
    DialogBase(const DialogBase&) = delete;
    DialogBase& operator=(const DialogBase&) = delete;

    // The window while it exists, else null.
    HWND Window() const { return hwnd_; }
    HWND Item(int id) const { return GetDlgItem(hwnd_, id); }

    // A modeless dialog (a child dialog when the template says WS_CHILD); null on failure.
    HWND Create(HINSTANCE module, DWORD templateId, HWND parent);
    // A modal dialog: its EndDialog result, or -1 when it cannot be made.
    INT_PTR DoModal(HINSTANCE module, DWORD templateId, HWND owner);
    BOOL EndDialog(INT_PTR result) { return ::EndDialog(hwnd_, result); }
    BOOL DestroyWindow();

  protected:
    // A message of the window: TRUE when handled. The result of a handled WM_NOTIFY and kin
    // goes through SetResult; WM_INITDIALOG returns TRUE to give the first control the focus.
    virtual INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    void SetResult(LRESULT result) { SetWindowLongPtrW(hwnd_, DWLP_MSGRESULT, result); }

  private:
    static INT_PTR Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    HWND hwnd_;
};

}  // namespace lk::ui
