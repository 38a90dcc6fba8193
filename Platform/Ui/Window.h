// Headless windows: RegisterClassExW, CreateWindowExA/W, DestroyWindow, IsWindow, GetParent,
// SetParent, GetWindow, GetAncestor, GetTopWindow, IsChild, GetDlgCtrlID, Set/GetWindowTextA/W,
// GetWindowTextLengthA/W, EnableWindow, IsWindowEnabled, ShowWindow, IsWindowVisible, IsIconic,
// SetForegroundWindow, GetForegroundWindow, SetFocus, GetFocus, Get/SetWindowLongPtrA/W,
// GetClassNameA/W, MoveWindow, SetWindowPos, GetWindowRect, GetClientRect, ScreenToClient,
// ClientToScreen, MapWindowPoints, GetCursorPos, SetCursorPos, GetWindowThreadProcessId,
// DefWindowProcA/W, CallWindowProcA/W, SendMessageA/W, PostMessageA/W, GetMessageA/W,
// PeekMessageA/W, TranslateMessage, DispatchMessageA/W, PostQuitMessage, GetQueueStatus and a
// message-pumping wait in the manner of MsgWaitForMultipleObjects.
//
// There is no display. A window is a record with a 32-bit handle, its class's procedure, a
// parent, children in creation order (the Z order), text, styles, a rectangle and the state of
// its control. A window belongs to the thread that created it: SendMessage from that thread
// calls the procedure at once; from another thread it waits until the owner's thread pumps.
// PostMessage queues on the owner's thread. Any call on a handle that names no window (never
// made, or destroyed) fails with ERROR_INVALID_WINDOW_HANDLE and does nothing else.
#pragma once

#include <functional>

#include "Platform/Process/Sync.h"
#include "Platform/Ui/Messages.h"

struct WNDCLASSEXW {
    UINT cbSize = sizeof(WNDCLASSEXW);
    UINT style = 0;
    WNDPROC lpfnWndProc = nullptr;
    int cbClsExtra = 0;
    int cbWndExtra = 0;
    HINSTANCE hInstance = nullptr;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCWSTR lpszMenuName = nullptr;
    LPCWSTR lpszClassName = nullptr;
    HICON hIconSm;
};
using ATOM = WORD;

ATOM RegisterClassExW(const WNDCLASSEXW* wc);
BOOL UnregisterClassW(LPCWSTR className, HINSTANCE instance);

inline constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000);
// The parent of message-only windows.
inline const HWND HWND_MESSAGE = HWND(0xFFFFFFFDu);

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID param);
HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID param);
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);

HWND GetParent(HWND hwnd);
HWND SetParent(HWND child, HWND newParent);
HWND GetWindow(HWND hwnd, UINT relation);
HWND GetAncestor(HWND hwnd, UINT flags);
HWND GetTopWindow(HWND hwnd);
BOOL IsChild(HWND parent, HWND hwnd);
int GetDlgCtrlID(HWND hwnd);
DWORD GetWindowThreadProcessId(HWND hwnd, LPDWORD processId);
// Children of a window (or the top-level windows for a null parent), depth first.
using WNDENUMPROC = BOOL (*)(HWND, LPARAM);
BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM param);
// The next child of parent (top-level windows for a null parent) after childAfter whose class
// (without regard to case) and text match; a null class or text matches any.
HWND FindWindowExW(HWND parent, HWND childAfter, LPCWSTR className, LPCWSTR windowName);
HWND FindWindowExA(HWND parent, HWND childAfter, LPCSTR className, LPCSTR windowName);
HWND FindWindowW(LPCWSTR className, LPCWSTR windowName);
HWND FindWindowA(LPCSTR className, LPCSTR windowName);

BOOL SetWindowTextW(HWND hwnd, LPCWSTR text);
BOOL SetWindowTextA(HWND hwnd, LPCSTR text);
int GetWindowTextW(HWND hwnd, LPWSTR buffer, int maxCount);
int GetWindowTextA(HWND hwnd, LPSTR buffer, int maxCount);
int GetWindowTextLengthW(HWND hwnd);
int GetWindowTextLengthA(HWND hwnd);
int GetClassNameW(HWND hwnd, LPWSTR buffer, int maxCount);
int GetClassNameA(HWND hwnd, LPSTR buffer, int maxCount);

BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsWindowEnabled(HWND hwnd);
BOOL ShowWindow(HWND hwnd, int command);
BOOL IsWindowVisible(HWND hwnd);
BOOL IsIconic(HWND hwnd);
BOOL SetForegroundWindow(HWND hwnd);
HWND GetForegroundWindow();
BOOL BringWindowToTop(HWND hwnd);
HWND SetFocus(HWND hwnd);
HWND GetFocus();
HWND GetActiveWindow();

LONG_PTR GetWindowLongPtrW(HWND hwnd, int index);
LONG_PTR SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value);
inline LONG_PTR GetWindowLongPtrA(HWND hwnd, int index) {
    return GetWindowLongPtrW(hwnd, index);
}
inline LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value) {
    return SetWindowLongPtrW(hwnd, index, value);
}
inline LONG GetWindowLongW(HWND hwnd, int index) {
    return static_cast<LONG>(GetWindowLongPtrW(hwnd, index));
}
inline LONG SetWindowLongW(HWND hwnd, int index, LONG value) {
    return static_cast<LONG>(SetWindowLongPtrW(hwnd, index, value));
}
inline LONG GetWindowLongA(HWND hwnd, int index) {
    return GetWindowLongW(hwnd, index);
}
inline LONG SetWindowLongA(HWND hwnd, int index, LONG value) {
    return SetWindowLongW(hwnd, index, value);
}

// Rectangles: a child's window rectangle is kept relative to its parent's client area, which is
// the whole window (there is no frame to draw). Screen coordinates add up the parents.
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
BOOL GetWindowRect(HWND hwnd, LPRECT rect);
BOOL GetClientRect(HWND hwnd, LPRECT rect);
BOOL ScreenToClient(HWND hwnd, LPPOINT point);
BOOL ClientToScreen(HWND hwnd, LPPOINT point);
int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count);
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL UpdateWindow(HWND hwnd);
// The one cursor of the session; tests place it where a person would click.
BOOL GetCursorPos(LPPOINT point);
BOOL SetCursorPos(int x, int y);
// Whether a key is down (the high bit), as the thread's messages have told it so far: a key is
// down from its WM_KEYDOWN being taken from the queue (or handled by ProcessMessage) to its
// WM_KEYUP.
SHORT GetKeyState(int key);
SHORT GetAsyncKeyState(int key);

LRESULT DefWindowProcW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
inline LRESULT DefWindowProcA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(hwnd, message, wParam, lParam);
}
LRESULT CallWindowProcW(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
inline LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcW(proc, hwnd, message, wParam, lParam);
}

// SendMessageA converts the text of the text-carrying messages (WM_SETTEXT, WM_GETTEXT, the
// combo and list box strings, EM_REPLACESEL, ...) between the thread's ANSI code page and the
// UTF-16 that the windows keep; the common controls' records have A and W message numbers.
LRESULT SendMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT SendMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
inline BOOL PostMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return PostMessageW(hwnd, message, wParam, lParam);
}
BOOL PostThreadMessageW(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
DWORD GetCurrentThreadId();

inline constexpr UINT PM_NOREMOVE = 0x0000;
inline constexpr UINT PM_REMOVE = 0x0001;
BOOL GetMessageW(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax);
inline BOOL GetMessageA(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax) {
    return GetMessageW(msg, hwnd, filterMin, filterMax);
}
BOOL PeekMessageW(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags);
inline BOOL PeekMessageA(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags) {
    return PeekMessageW(msg, hwnd, filterMin, filterMax, removeFlags);
}
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessageW(const MSG* msg);
inline LRESULT DispatchMessageA(const MSG* msg) {
    return DispatchMessageW(msg);
}

inline constexpr UINT QS_POSTMESSAGE = 0x0008;
inline constexpr UINT QS_SENDMESSAGE = 0x0040;
inline constexpr UINT QS_ALLINPUT = 0x04FF;
DWORD GetQueueStatus(UINT flags);

inline constexpr DWORD MWMO_WAITALL = 0x0001;
inline constexpr DWORD MWMO_INPUTAVAILABLE = 0x0004;
// Waits for the handles (events, mutexes, processes of Platform/Process/Sync.h) or for a message
// in the thread's queue: WAIT_OBJECT_0 + index for a handle, WAIT_OBJECT_0 + count when a
// message came (messages sent from other threads are handled meanwhile), WAIT_TIMEOUT, or
// WAIT_FAILED for a bad handle.
DWORD MsgWaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds,
                                DWORD wakeMask);
DWORD MsgWaitForMultipleObjectsEx(DWORD count, const HANDLE* handles, DWORD milliseconds, DWORD wakeMask,
                                  DWORD flags);

namespace lk::ui {

// The message-pumping wait: like MsgWaitForMultipleObjects with one object, whose signalled
// state is `ready`. Returns WAIT_OBJECT_0 when ready() holds, WAIT_OBJECT_0 + 1 when a message
// arrived in the thread's queue (messages sent from other threads are handled while waiting),
// WAIT_TIMEOUT after timeoutMs. `ready` is tested again whenever the thread is woken (WakeWaits)
// and at least every few milliseconds.
DWORD MsgWaitFor(const std::function<bool()>& ready, DWORD timeoutMs, UINT wakeMask = QS_ALLINPUT);
// Waits for `ready` while dispatching every message that arrives (the loop that the host runs
// while a worker thread reports to its windows). Returns WAIT_OBJECT_0 or WAIT_TIMEOUT.
DWORD PumpUntil(const std::function<bool()>& ready, DWORD timeoutMs);
// Wakes every pumping wait of the process to test its condition again.
void WakeWaits();

// Filters that a message loop offers each message before it translates and dispatches it (a
// modal dialog's IsDialogMessage, a property frame's page TranslateAccelerator). The newest
// filter of the thread is asked first; one that returns true has handled the message.
class MessageFilter {
  public:
    explicit MessageFilter(std::function<bool(MSG&)> filter);
    ~MessageFilter();
    MessageFilter(const MessageFilter&) = delete;
    MessageFilter& operator=(const MessageFilter&) = delete;

  private:
    std::function<bool(MSG&)> filter_;
    friend bool FilterMessage(MSG& msg);
    MessageFilter* previous_;
};
// Offers a message to the thread's filters; true when one handled it.
bool FilterMessage(MSG& msg);
// Handles one message as the thread's message loop does: the filters, then TranslateMessage and
// DispatchMessage.
void ProcessMessage(MSG& msg);
// Handles every message waiting in the thread's queue, and the ones they post in turn.
void PumpPending();

}  // namespace lk::ui
