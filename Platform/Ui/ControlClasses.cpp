/*
 * Registers the control and dialog classes once per process and records which ICC_* bits callers
 * asked for. The bits do not steer the registration: a valid InitCommonControlsEx call registers
 * the whole set, whatever dwICC holds.
 */
#include <atomic>
#include <mutex>

#include "Platform/Ui/Controls.h"
#include "Platform/Ui/WindowRecord.h"

namespace lk::ui::detail {

LRESULT StaticProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ButtonProc(HWND, UINT, WPARAM, LPARAM);
LRESULT EditProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ComboBoxProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ListBoxProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ListViewProc(HWND, UINT, WPARAM, LPARAM);
LRESULT TreeViewProc(HWND, UINT, WPARAM, LPARAM);
LRESULT TrackBarProc(HWND, UINT, WPARAM, LPARAM);
void RegisterDialogClass();

void EnsureControlClasses() {
    static std::once_flag once;
    // Threads that arrive during the first run wait here until the classes exist.
    std::call_once(once, [] {
        RegisterBuiltInClass(WC_STATIC, StaticProc);
        RegisterBuiltInClass(WC_BUTTON, ButtonProc);
        RegisterBuiltInClass(WC_EDIT, EditProc);
        RegisterBuiltInClass(WC_COMBOBOX, ComboBoxProc);
        RegisterBuiltInClass(WC_LISTBOX, ListBoxProc);
        RegisterBuiltInClass(WC_LISTVIEW, ListViewProc);
        RegisterBuiltInClass(WC_TREEVIEW, TreeViewProc);
        RegisterBuiltInClass(TRACKBAR_CLASS, TrackBarProc);
        RegisterDialogClass();
    });
}

}  // namespace lk::ui::detail

namespace {
std::atomic<DWORD> g_initialised{0};
}

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* init) {
    // A null or wrongly sized record fails before anything is registered or recorded.
    if (!init || init->dwSize != sizeof(INITCOMMONCONTROLSEX))
        return FALSE;
    lk::ui::detail::EnsureControlClasses();
    // Bits add up atomically over calls: 0x0001, then 0x0002, leaves 0x0003.
    g_initialised |= init->dwICC;
    return TRUE;
}

namespace lk::ui {
DWORD InitialisedCommonControls() {
    return g_initialised.load();
}
void ResetInitialisedCommonControls() {
    g_initialised = 0;
}
}  // namespace lk::ui
