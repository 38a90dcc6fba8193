// Inside the window layer: the record behind each window handle, shared by the window core, the
// dialogs and the controls. Not for use outside Platform/Ui.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Platform/Ui/Window.h"

namespace lk::ui::detail {

// Per-window state of a control class (edit text selection, list items, ...).
struct ControlState {
    virtual ~ControlState() = default;
};

// What a window made from a dialog template knows besides its window record.
struct DialogState {
    bool modal = false;
    bool ended = false;
    INT_PTR result = 0;
    WORD defaultId = 0;
    HINSTANCE module = nullptr;
};

struct Queue;  // the message queue of a thread

struct WindowClass {
    WString name;
    WNDPROC proc = nullptr;
    UINT style = 0;
    HINSTANCE instance = nullptr;
    HBRUSH background;
};

struct Window {
    HWND handle;
    std::shared_ptr<Queue> queue;  // of the owner thread
    std::shared_ptr<const WindowClass> windowClass;
    WNDPROC proc = nullptr;
    HINSTANCE instance = nullptr;
    HWND parent;
    HWND owner;
    std::vector<HWND> children;  // first = top of the Z order
    LONG_PTR id = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    WString text;
    RECT rect;  // relative to the parent's client area (screen for top-level windows)
    bool iconic = false;
    bool ansi = false;  // made by an A function: its notifications use the A codes
    bool destroying = false;
    LONG_PTR userData = 0;
    LONG_PTR dialogLongs[3] = {0, 0, 0};  // DWLP_MSGRESULT, DWLP_DLGPROC, DWLP_USER
    DWORD themeTextureFlags = 0;
    std::unique_ptr<ControlState> control;
    std::unique_ptr<DialogState> dialog;
};

// The lock around every window record; never held while a window procedure runs.
std::recursive_mutex& TableLock();
// The record of a live window, or null (ERROR_INVALID_WINDOW_HANDLE set) for any other handle.
std::shared_ptr<Window> Find(HWND hwnd);
// Like Find, without touching the last error.
std::shared_ptr<Window> Peek(HWND hwnd);

template <typename State>
State* ControlOf(HWND hwnd) {
    auto window = Peek(hwnd);
    return window ? dynamic_cast<State*>(window->control.get()) : nullptr;
}

// The control state of a window, made on first use (controls make it in WM_NCCREATE); for a
// window gone meanwhile, a fresh state that nobody keeps.
template <typename State>
State& EnsureControl(HWND hwnd) {
    auto window = Peek(hwnd);
    if (!window) {  // destroyed by whom it just told something: its state no longer matters
        thread_local State gone;
        gone = State();
        return gone;
    }
    std::lock_guard lock(TableLock());
    if (!dynamic_cast<State*>(window->control.get()))
        window->control = std::make_unique<State>();
    return static_cast<State&>(*window->control);
}

void RegisterBuiltInClass(const WString& name, WNDPROC proc, UINT style = 0);
// Registers the classes of the controls once (Static, Button, Edit, ComboBox, ListBox,
// SysListView32, SysTreeView32, msctls_trackbar32, #32770).
void EnsureControlClasses();

// Tells the parent: WM_COMMAND with the control's id and the code.
void NotifyCommand(HWND control, WORD code);
// Whether the parent wants notifications with ANSI text (WM_NOTIFYFORMAT).
bool ParentWantsAnsi(HWND control);
// Tells the parent: WM_NOTIFY with the record, whose header is filled here.
LRESULT NotifyParent(HWND control, UINT code, NMHDR* header);

WString TextOf(HWND hwnd);
// Sets the window text without messages (the controls keep their text in the record).
void StoreText(HWND hwnd, WStringView text);
DWORD StyleOf(HWND hwnd);

// Copies text into a caller's buffer of `max` units, truncated and NUL-terminated (the rule of
// WM_GETTEXT, GetDlgItemText, CB_GETLBTEXT); returns the units copied.
int CopyOut(WStringView text, LPWSTR buffer, int max);
int CopyOut(std::string_view text, LPSTR buffer, int max);

// Text messages whose LPARAM carries a string in (SendMessageA converts them).
bool IsTextInMessage(HWND hwnd, UINT message);

}  // namespace lk::ui::detail

namespace lk::ui::detail {
// What the person does with a combo box or list box: opens it and picks the item at `index`.
// False when the window is neither or the index names no item.
bool PersonPicksItem(HWND control, int index);
}  // namespace lk::ui::detail
