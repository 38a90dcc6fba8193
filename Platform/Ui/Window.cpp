/*
 * Keeps a window system inside one process: a single table holds the windows, their classes and
 * the message queue of each thread that uses it, and the Win32 calls read and change that table. A
 * message sent to a window of the calling thread runs its procedure at once; one sent to another
 * thread's window waits in that thread's queue while the sender blocks. Posted messages stay
 * queued until GetMessageW or PeekMessageW takes them. Functions change a record under the table
 * lock and release it before they run a window procedure, since the procedure may call back into
 * any function here.
 */
#include "Platform/Ui/Window.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

#include "Platform/Base/Errors.h"
#include "Platform/Base/Text.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/WindowRecord.h"

namespace lk::ui::detail {
namespace {

// Win32 errors of the window manager.
constexpr DWORD kTopLevelWithChildStyle = 1406;  // ERROR_TLW_WITH_WSCHILD
constexpr DWORD kCannotFindWindowClass = 1407;   // ERROR_CANNOT_FIND_WND_CLASS
constexpr DWORD kClassAlreadyExists = 1410;      // ERROR_CLASS_ALREADY_EXISTS
constexpr DWORD kInvalidIndex = 1413;            // ERROR_INVALID_INDEX
constexpr DWORD kInvalidThreadId = 1444;         // ERROR_INVALID_THREAD_ID

}  // namespace

struct SentMessage;

// The message queue of one thread: posted messages, messages sent from other threads, the quit
// request and the thread's focus window.
struct Queue {
    // Guards both deques, quit, quitCode and closed, and also result and done of the messages this
    // thread has sent. The focus field is left out because just the owning thread uses it.
    std::mutex mutex;
    // Shared by several kinds of waiting: for a posted or sent message, for an answer, for quit
    // and for WakeWaits. A woken thread therefore has to test its own condition again.
    std::condition_variable wake;
    std::deque<MSG> posted;
    std::deque<std::shared_ptr<SentMessage>> sent;
    // A flag and not an entry in posted, so that TakePosted can hold WM_QUIT back until the posted
    // messages are gone.
    bool quit = false;
    int quitCode = 0;
    // Set under the mutex when the thread ends; from then on PostTo and SendMessageW refuse the
    // queue.
    bool closed = false;
    DWORD threadId = 0;
    HWND focus;
};

// One send across threads, shared by the waiting sender and the receiver's queue. The message is
// filled in before it is queued; result and done are written later under the sender's mutex.
struct SentMessage {
    MSG msg;
    // Holding the queue here keeps its mutex alive until Answer has unlocked it, even if the
    // sender wakes and its thread ends at once.
    std::shared_ptr<Queue> sender;
    LRESULT result = 0;
    bool done = false;
};

namespace {

struct Table {
    // Recursive because functions that hold it call others that take it again, as GetWindowRect
    // does through ScreenOrigin and Peek.
    std::recursive_mutex lock;
    std::unordered_map<std::uint32_t, std::shared_ptr<Window>> windows;
    std::map<WString, std::shared_ptr<const WindowClass>> classes;  // by folded name
    // Weak, so the table does not keep a queue alive; the thread's QueueHolder and the windows of
    // the thread do that.
    std::unordered_map<DWORD, std::weak_ptr<Queue>> queues;
    // Goes up by 2 for each window: 0x00010010, then 0x00010012. A larger handle means a later
    // window, which the sort in FindWindowExW depends on.
    std::uint32_t nextHandle = 0x00010010;
    POINT cursor;
    HWND foreground;
};

Table& TheTable() {
    static Table* table = new Table;  // outlives every thread's queue
    return *table;
}

// Null for a thread that has not used its queue yet, since OwnQueue enters it in the table on
// first use, and for one whose queue is gone.
std::shared_ptr<Queue> QueueOf(DWORD threadId) {
    std::lock_guard lock(TheTable().lock);
    auto it = TheTable().queues.find(threadId);
    return it == TheTable().queues.end() ? nullptr : it->second.lock();
}

void CloseQueue(Queue& queue);

// The queue of the calling thread, made on first use and closed when the thread ends: messages
// still waiting for it are answered with 0, and the thread's windows go away with it.
struct QueueHolder {
    std::shared_ptr<Queue> queue;
    ~QueueHolder() {
        if (queue)
            CloseQueue(*queue);
    }
};

std::shared_ptr<Queue> OwnQueue() {
    thread_local QueueHolder holder;
    if (!holder.queue) {
        holder.queue = std::make_shared<Queue>();
        // The kernel's thread id is the key, so the number from GetCurrentThreadId can be given to
        // PostThreadMessageW by another thread.
        holder.queue->threadId = static_cast<DWORD>(::syscall(SYS_gettid));
        std::lock_guard lock(TheTable().lock);
        TheTable().queues[holder.queue->threadId] = holder.queue;
    }
    return holder.queue;
}

// Sets done under the sender's mutex: the sender tests done with that mutex held, so it cannot go
// to sleep between its test and this wake-up.
void Answer(SentMessage& sent, LRESULT result) {
    std::lock_guard lock(sent.sender->mutex);
    sent.result = result;
    sent.done = true;
    sent.sender->wake.notify_all();
}

void CloseQueue(Queue& queue) {
    // The waiting messages are moved out under the mutex and answered after it is released. Answer
    // locks the sender's mutex, so no thread holds two queue mutexes at once.
    std::deque<std::shared_ptr<SentMessage>> pending;
    {
        std::lock_guard lock(queue.mutex);
        queue.closed = true;
        pending.swap(queue.sent);
    }
    for (auto& sent : pending)
        Answer(*sent, 0);
    // These windows leave the table without WM_DESTROY or WM_NCDESTROY. A parent that belongs to
    // another thread still has their handles in its children list, so a handle from such a list
    // has to be looked up before use.
    std::lock_guard lock(TheTable().lock);
    auto& windows = TheTable().windows;
    for (auto it = windows.begin(); it != windows.end();)
        it = it->second->queue.get() == &queue ? windows.erase(it) : std::next(it);
    TheTable().queues.erase(queue.threadId);
}

// Reads the procedure anew for each message, so one replaced through SetWindowLongPtrW takes
// effect with the next message. The lock is released before the call, and the caller's shared
// pointer keeps the record alive even if the procedure destroys the window. A null procedure
// answers 0.
LRESULT CallProc(const std::shared_ptr<Window>& window, UINT message, WPARAM wParam, LPARAM lParam) {
    WNDPROC proc;
    {
        std::lock_guard lock(TheTable().lock);
        proc = window->proc;
    }
    return proc ? proc(window->handle, message, wParam, lParam) : 0;
}

// Handles the messages other threads have sent to this one.
void ProcessSent(Queue& queue) {
    // The message is popped before its procedure runs, with the mutex released. The procedure may
    // itself send and so enter ProcessSent again; the nested run then goes on with the next
    // message and cannot handle this one twice.
    for (;;) {
        std::shared_ptr<SentMessage> sent;
        {
            std::lock_guard lock(queue.mutex);
            if (queue.sent.empty())
                return;
            sent = queue.sent.front();
            queue.sent.pop_front();
        }
        // The window may have been destroyed since the send. It is answered with 0 all the same,
        // or the sender would go on waiting.
        auto window = Peek(sent->msg.hwnd);
        Answer(*sent, window ? CallProc(window, sent->msg.message, sent->msg.wParam, sent->msg.lParam) : 0);
    }
}

// The keys held down as this thread's messages tell it. GetKeyState reads this set, not a
// keyboard.
thread_local std::set<WPARAM> t_keysDown;

// Runs when a message is removed from the queue and again in ProcessMessage. Because the keys form
// a set, counting the same message twice or an auto-repeated key changes nothing.
void TrackKeys(const MSG& msg) {
    if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN)
        t_keysDown.insert(msg.wParam);
    else if (msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP)
        t_keysDown.erase(msg.wParam);
}

// A window filter also lets through messages for the window's descendants, but not messages
// without a window. With min and max both 0 there is no range; min and max both WM_CHAR let just
// that message through.
bool Matches(const MSG& msg, HWND filter, UINT min, UINT max) {
    if (filter && msg.hwnd != filter && !IsChild(filter, msg.hwnd))
        return false;
    return (min == 0 && max == 0) || (msg.message >= min && msg.message <= max);
}

// Takes the first posted message that passes the filter; WM_QUIT once the queue has no other.
bool TakePosted(Queue& queue, MSG* msg, HWND hwnd, UINT min, UINT max, bool remove) {
    std::lock_guard lock(queue.mutex);
    auto it = std::find_if(queue.posted.begin(), queue.posted.end(),
                           [&](const MSG& m) { return Matches(m, hwnd, min, max); });
    if (it != queue.posted.end()) {
        *msg = *it;
        // A message that is merely looked at stays in its place and leaves the key state alone.
        if (remove) {
            queue.posted.erase(it);
            TrackKeys(*msg);
        }
        return true;
    }
    // The whole queue must be empty, not just free of matches: while a message the filter rejects
    // is waiting, the result is false even with quit set. WM_QUIT itself is not filtered.
    if (queue.quit && queue.posted.empty()) {
        *msg = MSG{};
        msg->message = WM_QUIT;
        msg->wParam = static_cast<WPARAM>(queue.quitCode);
        // Taking WM_QUIT clears the request, so it is delivered once per PostQuitMessage; peeking
        // leaves it pending.
        if (remove)
            queue.quit = false;
        return true;
    }
    return false;
}

// A child's rect is relative to its parent, so the offsets are summed up the chain: a child at
// (10, 20) in a window at (100, 50) starts at (110, 70). Callers hold the table lock, so that no
// rect changes between two steps.
POINT ScreenOrigin(const std::shared_ptr<Window>& window) {
    POINT origin{window->rect.left, window->rect.top};
    for (auto parent = Peek(window->parent); parent; parent = Peek(parent->parent)) {
        origin.x += parent->rect.left;
        origin.y += parent->rect.top;
    }
    return origin;
}

// The last step of Destroy. Until it runs the handle can still be looked up, so the procedure can
// use it during WM_NCDESTROY.
void Unlink(const std::shared_ptr<Window>& window) {
    std::lock_guard lock(TheTable().lock);
    if (auto parent = Peek(window->parent))
        std::erase(parent->children, window->handle);
    TheTable().windows.erase(window->handle.value);
}

// The window and its descendants, WM_DESTROY from the top down and WM_NCDESTROY bottom up.
void Destroy(const std::shared_ptr<Window>& window) {
    {
        std::lock_guard lock(TheTable().lock);
        // A procedure that calls DestroyWindow on the same window while it handles WM_DESTROY ends
        // up here; without the flag it would recurse for ever.
        if (window->destroying)
            return;
        window->destroying = true;
    }
    auto own = OwnQueue();
    // Focus inside the doomed tree is dropped without WM_KILLFOCUS.
    if (own->focus == window->handle || IsChild(window->handle, own->focus))
        own->focus = nullptr;
    // The owned windows are collected first and destroyed afterwards, because each destruction
    // removes entries from the map being walked. They go before this window gets its own
    // WM_DESTROY.
    std::vector<std::shared_ptr<Window>> owned;
    {
        std::lock_guard lock(TheTable().lock);
        for (auto& [id, other] : TheTable().windows)
            if (other->owner == window->handle)
                owned.push_back(other);
    }
    for (auto& other : owned)
        Destroy(other);
    CallProc(window, WM_DESTROY, 0, 0);
    // A copy, since Unlink erases each child from the parent's list as it goes. The copy is made
    // after WM_DESTROY, so children which that handler destroyed or created are accounted for.
    std::vector<HWND> children;
    {
        std::lock_guard lock(TheTable().lock);
        children = window->children;
    }
    for (HWND child : children)
        if (auto record = Peek(child))
            Destroy(record);
    CallProc(window, WM_NCDESTROY, 0, 0);
    Unlink(window);
}

}  // namespace

std::recursive_mutex& TableLock() {
    return TheTable().lock;
}

// Looks a handle up without touching the last error, for places where a missing window is an
// ordinary case; a null handle also gives null. The shared pointer keeps the record usable even if
// the window is destroyed meanwhile.
std::shared_ptr<Window> Peek(HWND hwnd) {
    std::lock_guard lock(TheTable().lock);
    auto it = TheTable().windows.find(hwnd.value);
    return it == TheTable().windows.end() ? nullptr : it->second;
}

// Peek for the entry points of the API, where an unknown handle is the caller's error and has to
// be reported.
std::shared_ptr<Window> Find(HWND hwnd) {
    auto window = Peek(hwnd);
    if (!window)
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return window;
}

void RegisterBuiltInClass(const WString& name, WNDPROC proc, UINT style) {
    auto windowClass = std::make_shared<WindowClass>();
    windowClass->name = name;
    windowClass->proc = proc;
    windowClass->style = style;
    std::lock_guard lock(TheTable().lock);
    // emplace keeps an entry that is already there, so registering a name a second time changes
    // nothing.
    TheTable().classes.emplace(FoldCase(name), windowClass);
}

// Copies the stored text without sending a message, so it needs no answer from the window's
// thread; GetWindowTextW asks the procedure instead.
WString TextOf(HWND hwnd) {
    auto window = Peek(hwnd);
    std::lock_guard lock(TheTable().lock);
    return window ? window->text : WString();
}

void StoreText(HWND hwnd, WStringView text) {
    auto window = Peek(hwnd);
    std::lock_guard lock(TheTable().lock);
    if (window)
        window->text = WString(text);
}

DWORD StyleOf(HWND hwnd) {
    return static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE));
}

// The low word of wParam is the control's id and the high word the code: id 5 with code 2 gives
// 0x00020005. It is sent, not posted, so the parent has handled it on return.
void NotifyCommand(HWND control, WORD code) {
    SendMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(control)), code),
                 HandleParam(control));
}

// DefWindowProcW answers 1 for a window made by CreateWindowExA and 2 for others. A control
// without a parent gets 0, which counts as wide.
bool ParentWantsAnsi(HWND control) {
    constexpr LPARAM kQuery = 3;  // NF_QUERY
    return SendMessageW(GetParent(control), WM_NOTIFYFORMAT, HandleParam(control), kQuery) == 1;
}

// Fills in the header and passes its address as lParam. The send returns only after the parent is
// done with it, so the header may live on the caller's stack.
LRESULT NotifyParent(HWND control, UINT code, NMHDR* header) {
    header->hwndFrom = control;
    header->idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(control));
    header->code = code;
    return SendMessageW(GetParent(control), WM_NOTIFY, header->idFrom, reinterpret_cast<LPARAM>(header));
}

// max counts the terminator, the result does not: "hello" with max 4 stores "hel" and returns 3.
// With no buffer or no room nothing is written.
int CopyOut(WStringView text, LPWSTR buffer, int max) {
    if (!buffer || max <= 0)
        return 0;
    size_t n = std::min(text.size(), static_cast<size_t>(max - 1));
    std::copy_n(text.data(), n, buffer);
    buffer[n] = 0;
    return static_cast<int>(n);
}

int CopyOut(std::string_view text, LPSTR buffer, int max) {
    if (!buffer || max <= 0)
        return 0;
    size_t n = std::min(text.size(), static_cast<size_t>(max - 1));
    // text[n] is the first byte left out; if it has the form 10xxxxxx the cut lies inside a
    // character. For the bytes 61 C3 A9 and max 3, n starts at 2, A9 moves it back to 1, and C3
    // starts a character, so only 61 is kept. The test against text.size() skips this when
    // everything fits.
    if (GetACP() == CP_UTF8)  // never cut a character in two
        while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
            --n;
    std::copy_n(text.data(), n, buffer);
    buffer[n] = 0;
    return static_cast<int>(n);
}

// The messages whose lParam points to a string going in, which SendMessageA has to widen. One that
// is not listed keeps its narrow pointer, and the receiver would read those bytes as UTF-16.
bool IsTextInMessage(HWND, UINT message) {
    switch (message) {
        case WM_SETTEXT:
        case EM_REPLACESEL:
        case CB_ADDSTRING:
        case CB_INSERTSTRING:
        case CB_FINDSTRING:
        case CB_FINDSTRINGEXACT:
        case CB_SELECTSTRING:
        case LB_ADDSTRING:
        case LB_INSERTSTRING:
        case LB_FINDSTRING:
        case LB_FINDSTRINGEXACT:
        case LB_SELECTSTRING:
            return true;
        default:
            return false;
    }
}

}  // namespace lk::ui::detail

using namespace lk::ui::detail;

ATOM RegisterClassExW(const WNDCLASSEXW* wc) {
    if (!wc || !wc->lpszClassName || !wc->lpfnWndProc) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    EnsureControlClasses();
    auto windowClass = std::make_shared<WindowClass>();
    windowClass->name = wc->lpszClassName;
    windowClass->proc = wc->lpfnWndProc;
    windowClass->style = wc->style;
    windowClass->instance = wc->hInstance;
    windowClass->background = wc->hbrBackground;
    std::lock_guard lock(TheTable().lock);
    // The key is the folded name, so "Edit" and "EDIT" are the same class. The record keeps the
    // spelling as registered, which GetClassNameW returns.
    auto [it, added] = TheTable().classes.emplace(FoldCase(windowClass->name), windowClass);
    if (!added) {
        SetLastError(kClassAlreadyExists);
        return 0;
    }
    // Counted after the insertion, so a class that brings the table to three entries gets 0xC003.
    // It is not zero, which tells it from failure.
    return static_cast<ATOM>(0xC000 + TheTable().classes.size());
}

// Windows of the class live on: each holds the class record through its own shared pointer, and
// just the name is freed for a new registration.
BOOL UnregisterClassW(LPCWSTR className, HINSTANCE) {
    std::lock_guard lock(TheTable().lock);
    return className && TheTable().classes.erase(FoldCase(WStringView(className))) ? TRUE : FALSE;
}

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID param) {
    // Comes before the lookup, so that the classes it provides can be found by name.
    EnsureControlClasses();
    std::shared_ptr<const WindowClass> windowClass;
    {
        std::lock_guard lock(TheTable().lock);
        auto it =
            className ? TheTable().classes.find(FoldCase(WStringView(className))) : TheTable().classes.end();
        if (it != TheTable().classes.end())
            windowClass = it->second;
    }
    if (!windowClass) {
        SetLastError(kCannotFindWindowClass);
        return nullptr;
    }
    // A message-only window is kept as a plain window without a parent. Combined with WS_CHILD it
    // is therefore refused just below.
    if (parent == HWND_MESSAGE)
        parent = nullptr;
    else if (parent && !Find(parent))
        return nullptr;
    if ((style & WS_CHILD) && !parent) {
        SetLastError(kTopLevelWithChildStyle);
        return nullptr;
    }
    auto window = std::make_shared<Window>();
    // The window belongs to the creating thread from here on: messages sent or posted to it go
    // through this queue.
    window->queue = OwnQueue();
    window->windowClass = windowClass;
    // A copy of the class procedure, so replacing it later affects this window alone.
    window->proc = windowClass->proc;
    window->instance = instance;
    window->style = style;
    window->exStyle = exStyle;
    // CW_USEDEFAULT becomes 0 for the size as well as the position, so a window with default width
    // has right equal to left.
    auto coordinate = [](int v) { return v == CW_USEDEFAULT ? 0 : v; };
    window->rect = RECT{coordinate(x), coordinate(y), coordinate(x) + coordinate(width),
                        coordinate(y) + coordinate(height)};
    // For a child, menuOrId is its control id. For other windows it is passed on in the creation
    // data but not stored in the record.
    if (style & WS_CHILD) {
        window->parent = parent;
        window->id = static_cast<LONG_PTR>(menuOrId.value);
    } else {
        // The owner is raised to a top-level window: given a button as parent, a popup is owned by
        // the window the button sits in.
        window->owner = parent ? GetAncestor(parent, GA_ROOT) : HWND();
    }
    {
        // The record enters the table and the parent's list before the first message, because the
        // procedure already uses the handle; DefWindowProcW stores the title by it during
        // WM_NCCREATE.
        std::lock_guard lock(TheTable().lock);
        window->handle = HWND(TheTable().nextHandle);
        TheTable().nextHandle += 2;
        TheTable().windows[window->handle.value] = window;
        if (auto parentRecord = Peek(window->parent))
            parentRecord->children.push_back(window->handle);
    }
    // Lives on this stack frame, so a procedure may use the pointer in lParam during the two
    // creation messages but must not keep it.
    CREATESTRUCTW create;
    create.lpCreateParams = param;
    create.hInstance = instance;
    create.hMenu = menuOrId;
    create.hwndParent = parent;
    create.x = window->rect.left;
    create.y = window->rect.top;
    create.cx = window->rect.right - window->rect.left;
    create.cy = window->rect.bottom - window->rect.top;
    create.style = static_cast<LONG>(style);
    create.lpszName = windowName;
    create.lpszClass = className;
    create.dwExStyle = exStyle;
    // The procedure can refuse the window with 0 from WM_NCCREATE or -1 from WM_CREATE. Destroy
    // then runs in full, so even a refused window receives WM_DESTROY and WM_NCDESTROY.
    if (!CallProc(window, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create)) ||
        CallProc(window, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        Destroy(window);
        return nullptr;
    }
    return window->handle;
}

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID param) {
    WString wideClass = className ? AnsiToWide(className) : WString();
    WString wideName = windowName ? AnsiToWide(windowName) : WString();
    HWND hwnd = CreateWindowExW(exStyle, className ? wideClass.c_str() : nullptr,
                                windowName ? wideName.c_str() : nullptr, style, x, y, width, height, parent,
                                menuOrId, instance, param);
    // The flag decides the answer to WM_NOTIFYFORMAT. It is set once creation has returned; a
    // failed creation gives a null handle, for which Peek finds nothing.
    if (auto window = Peek(hwnd))
        window->ansi = true;
    return hwnd;
}

BOOL DestroyWindow(HWND hwnd) {
    auto window = Find(hwnd);
    if (!window)
        return FALSE;
    // Destroy calls the procedures directly on the current thread, so it is left to the thread
    // that owns the window.
    if (window->queue != OwnQueue()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    Destroy(window);
    return TRUE;
}

BOOL IsWindow(HWND hwnd) {
    return Peek(hwnd) != nullptr;
}

// For a window without WS_CHILD the result is its owner, as Win32 has it; GetAncestor with
// GA_PARENT reads the parent link itself.
HWND GetParent(HWND hwnd) {
    auto window = Find(hwnd);
    if (!window)
        return nullptr;
    return (window->style & WS_CHILD) ? window->parent : window->owner;
}

// Changes the links alone: the style stays, no message is sent, and the rect is kept but now
// counts from the new parent. The window becomes the last of its new siblings.
HWND SetParent(HWND child, HWND newParent) {
    auto window = Find(child);
    if (!window || (newParent && !Find(newParent)))
        return nullptr;
    std::lock_guard lock(TheTable().lock);
    HWND old = window->parent;
    if (auto oldRecord = Peek(old))
        std::erase(oldRecord->children, child);
    window->parent = newParent;
    if (auto record = Peek(newParent))
        record->children.push_back(child);
    return old;
}

// Sibling order is the order of the parent's children list, in which new windows are appended, so
// the first sibling is the oldest.
HWND GetWindow(HWND hwnd, UINT relation) {
    auto window = Find(hwnd);
    if (!window)
        return nullptr;
    std::lock_guard lock(TheTable().lock);
    if (relation == GW_CHILD)
        return window->children.empty() ? HWND() : window->children.front();
    if (relation == GW_OWNER)
        return window->owner;
    // Siblings are known through the parent, so a top-level window has no next or previous one
    // here and gives null.
    auto parent = Peek(window->parent);
    if (!parent)
        return nullptr;
    auto& siblings = parent->children;
    auto at = std::find(siblings.begin(), siblings.end(), hwnd);
    switch (relation) {
        case GW_HWNDFIRST:
            return siblings.front();
        case GW_HWNDLAST:
            return siblings.back();
        case GW_HWNDNEXT:
            return at + 1 < siblings.end() ? *(at + 1) : HWND();
        case GW_HWNDPREV:
            return at > siblings.begin() ? *(at - 1) : HWND();
        default:
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
    }
}

HWND GetAncestor(HWND hwnd, UINT flags) {
    auto window = Find(hwnd);
    if (!window)
        return nullptr;
    if (flags == GA_PARENT)
        return window->parent;
    HWND root = hwnd;
    // Climbs while the window is a child that has a parent. For a button in a dialog owned by a
    // main window, GA_ROOT gives the dialog and GA_ROOTOWNER follows the owner link on to the main
    // window.
    for (auto record = window; record && (record->style & WS_CHILD) && record->parent; record = Peek(root))
        root = record->parent;
    if (flags == GA_ROOTOWNER)
        while (auto record = Peek(root)) {
            if (!record->owner)
                break;
            root = record->owner;
        }
    return root;
}

HWND GetTopWindow(HWND hwnd) {
    return hwnd ? GetWindow(hwnd, GW_CHILD) : HWND();
}

// Looks through any depth of nesting but stops at the first window without WS_CHILD, so a popup
// does not count as a child of its owner. A window is not its own child.
BOOL IsChild(HWND parent, HWND hwnd) {
    for (auto window = Peek(hwnd); window && (window->style & WS_CHILD); window = Peek(window->parent))
        if (window->parent == parent)
            return TRUE;
    return FALSE;
}

int GetDlgCtrlID(HWND hwnd) {
    auto window = Find(hwnd);
    return window && (window->style & WS_CHILD) ? static_cast<int>(window->id) : 0;
}

DWORD GetWindowThreadProcessId(HWND hwnd, LPDWORD processId) {
    auto window = Find(hwnd);
    if (!window)
        return 0;
    // The windows in the table all belong to this process, so its own id is the answer for each of
    // them.
    if (processId)
        *processId = static_cast<DWORD>(::getpid());
    return window->queue->threadId;
}

BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM param) {
    // The handles are gathered under the lock and the callback runs after it is released, so the
    // callback may create and destroy windows. New ones are not visited, destroyed ones are
    // skipped by IsWindow.
    std::vector<HWND> list;
    {
        std::lock_guard lock(TheTable().lock);
        // Lists each child directly before its own descendants.
        std::function<void(HWND)> collect = [&](HWND at) {
            if (auto record = Peek(at))
                for (HWND child : record->children) {
                    list.push_back(child);
                    collect(child);
                }
        };
        if (parent)
            collect(parent);
        else
            for (auto& [id, window] : TheTable().windows)
                if (!(window->style & WS_CHILD))
                    list.push_back(window->handle);
    }
    for (HWND hwnd : list)
        if (IsWindow(hwnd) && !proc(hwnd, param))
            break;
    return TRUE;
}

HWND FindWindowExW(HWND parent, HWND childAfter, LPCWSTR className, LPCWSTR windowName) {
    if (parent && !Find(parent))
        return nullptr;
    // Only direct children are candidates, or the top-level windows when parent is null. Those
    // come from an unordered map and need the sort, so that childAfter gives a stable place to go
    // on from.
    std::vector<HWND> candidates;
    {
        std::lock_guard lock(TheTable().lock);
        if (auto record = Peek(parent)) {
            candidates = record->children;
        } else {
            for (auto& [id, window] : TheTable().windows)
                if (!(window->style & WS_CHILD))
                    candidates.push_back(window->handle);
            std::sort(candidates.begin(), candidates.end());  // creation order
        }
    }
    // If childAfter is not among the candidates the search starts at the first one.
    auto at = childAfter ? std::find(candidates.begin(), candidates.end(), childAfter) : candidates.end();
    for (auto it = at == candidates.end() ? candidates.begin() : at + 1; it != candidates.end(); ++it) {
        auto window = Peek(*it);
        if (!window)
            continue;
        // A class given as an atom puts no condition on the class. Names are compared without
        // regard to case, but titles below must match exactly.
        bool classMatches = !className || IS_INTRESOURCE(className) ||
                            EqualsNoCase(WStringView(window->windowClass->name), WStringView(className));
        if (classMatches && (!windowName || TextOf(*it) == windowName))
            return *it;
    }
    return nullptr;
}

HWND FindWindowExA(HWND parent, HWND childAfter, LPCSTR className, LPCSTR windowName) {
    // An atom is turned into a null name, which means the same to FindWindowExW: any class.
    WString wideClass = className && !IS_INTRESOURCE(className) ? AnsiToWide(className) : WString();
    WString wideName = windowName ? AnsiToWide(windowName) : WString();
    return FindWindowExW(parent, childAfter,
                         className && !IS_INTRESOURCE(className) ? wideClass.c_str() : nullptr,
                         windowName ? wideName.c_str() : nullptr);
}

HWND FindWindowW(LPCWSTR className, LPCWSTR windowName) {
    return FindWindowExW(nullptr, nullptr, className, windowName);
}

HWND FindWindowA(LPCSTR className, LPCSTR windowName) {
    return FindWindowExA(nullptr, nullptr, className, windowName);
}

BOOL SetWindowTextW(HWND hwnd, LPCWSTR text) {
    if (!Find(hwnd))
        return FALSE;
    // Goes through WM_SETTEXT, so the window's procedure can react to the new text or handle it in
    // its own way. Null stands for empty text.
    return static_cast<BOOL>(SendMessageW(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : u"")));
}

BOOL SetWindowTextA(HWND hwnd, LPCSTR text) {
    return SetWindowTextW(hwnd, AnsiToWide(text ? text : "").c_str());
}

int GetWindowTextW(HWND hwnd, LPWSTR buffer, int maxCount) {
    // Emptied first, so the caller finds a terminated string even if the window is gone or its
    // procedure ignores the message.
    if (buffer && maxCount > 0)
        buffer[0] = 0;
    if (!Find(hwnd))
        return 0;
    return static_cast<int>(
        SendMessageW(hwnd, WM_GETTEXT, static_cast<WPARAM>(maxCount), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextA(HWND hwnd, LPSTR buffer, int maxCount) {
    if (buffer && maxCount > 0)
        buffer[0] = 0;
    if (!Find(hwnd))
        return 0;
    return static_cast<int>(
        SendMessageA(hwnd, WM_GETTEXT, static_cast<WPARAM>(maxCount), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthW(HWND hwnd) {
    return Find(hwnd) ? static_cast<int>(SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0)) : 0;
}
// Counts bytes after conversion: with UTF-8 as the ANSI code page, one "é" has length 2 here and 1
// in the wide call.
int GetWindowTextLengthA(HWND hwnd) {
    return Find(hwnd) ? static_cast<int>(SendMessageA(hwnd, WM_GETTEXTLENGTH, 0, 0)) : 0;
}

int GetClassNameW(HWND hwnd, LPWSTR buffer, int maxCount) {
    auto window = Find(hwnd);
    return window ? CopyOut(window->windowClass->name, buffer, maxCount) : 0;
}

int GetClassNameA(HWND hwnd, LPSTR buffer, int maxCount) {
    auto window = Find(hwnd);
    return window ? CopyOut(WideToAnsi(window->windowClass->name), buffer, maxCount) : 0;
}

// Returns whether the window was disabled before, not whether the call succeeded.
BOOL EnableWindow(HWND hwnd, BOOL enable) {
    auto window = Find(hwnd);
    if (!window)
        return FALSE;
    bool wasDisabled;
    {
        std::lock_guard lock(TheTable().lock);
        wasDisabled = (window->style & WS_DISABLED) != 0;
        if (enable)
            window->style &= ~WS_DISABLED;
        else
            window->style |= WS_DISABLED;
    }
    // Nothing changed: enabling an enabled window has wasDisabled false and !enable false, so it
    // leaves without a message.
    if (wasDisabled == !enable)
        return wasDisabled;
    // A disabled window must not keep the focus. WM_KILLFOCUS is sent here, before WM_ENABLE, with
    // the style already changed.
    if (!enable && GetFocus() == hwnd)
        SetFocus(nullptr);
    SendMessageW(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd) {
    auto window = Find(hwnd);
    return window && !(window->style & WS_DISABLED);
}

// Returns the earlier visibility. The minimised state is kept apart from it: SW_HIDE and SW_SHOW
// leave iconic as it was.
BOOL ShowWindow(HWND hwnd, int command) {
    auto window = Find(hwnd);
    if (!window)
        return FALSE;
    bool wasVisible;
    bool show = command != SW_HIDE;
    {
        std::lock_guard lock(TheTable().lock);
        wasVisible = (window->style & WS_VISIBLE) != 0;
        if (show)
            window->style |= WS_VISIBLE;
        else
            window->style &= ~WS_VISIBLE;
        if (command == SW_MINIMIZE || command == SW_SHOWMINIMIZED || command == SW_SHOWMINNOACTIVE)
            window->iconic = true;
        else if (command == SW_RESTORE || command == SW_SHOWNORMAL || command == SW_SHOWMAXIMIZED)
            window->iconic = false;
    }
    // Sent only when visibility changes, so minimising a visible window produces no WM_SHOWWINDOW.
    if (wasVisible != show)
        SendMessageW(hwnd, WM_SHOWWINDOW, show, 0);
    return wasVisible;
}

BOOL IsWindowVisible(HWND hwnd) {
    auto window = Peek(hwnd);
    if (!window)
        return FALSE;
    // A window counts as visible when it and all its parents have WS_VISIBLE; a hidden parent
    // hides its children without changing their styles. Owners play no part.
    for (; window; window = Peek(window->parent))
        if (!(window->style & WS_VISIBLE))
            return FALSE;
    return TRUE;
}

BOOL IsIconic(HWND hwnd) {
    auto window = Peek(hwnd);
    return window && window->iconic;
}

// Records the top-level window that holds hwnd. Focus does not move and no message is sent.
BOOL SetForegroundWindow(HWND hwnd) {
    if (!Find(hwnd))
        return FALSE;
    std::lock_guard lock(TheTable().lock);
    TheTable().foreground = GetAncestor(hwnd, GA_ROOT);
    return TRUE;
}

HWND GetForegroundWindow() {
    std::lock_guard lock(TheTable().lock);
    return IsWindow(TheTable().foreground) ? TheTable().foreground : HWND();
}

BOOL BringWindowToTop(HWND hwnd) {
    return SetForegroundWindow(hwnd);
}

// Focus belongs to the calling thread and can go just to its own windows; null takes it away. The
// result is the earlier focus window, or null if that has been destroyed.
HWND SetFocus(HWND hwnd) {
    auto own = OwnQueue();
    HWND old = IsWindow(own->focus) ? own->focus : HWND();
    if (hwnd) {
        auto window = Find(hwnd);
        if (!window)
            return nullptr;
        if (window->queue != OwnQueue()) {
            SetLastError(ERROR_ACCESS_DENIED);
            return nullptr;
        }
    }
    if (old == hwnd)
        return old;
    // Set before the messages, so GetFocus already gives the new window while WM_KILLFOCUS is
    // being handled.
    own->focus = hwnd;
    if (old)
        SendMessageW(old, WM_KILLFOCUS, static_cast<WPARAM>(hwnd.value), 0);
    // The WM_KILLFOCUS handler may have moved the focus again or destroyed the window; telling
    // hwnd that it has the focus would then be wrong.
    if (hwnd && own->focus == hwnd)
        SendMessageW(hwnd, WM_SETFOCUS, static_cast<WPARAM>(old.value), 0);
    return old;
}

HWND GetFocus() {
    auto own = OwnQueue();
    return IsWindow(own->focus) ? own->focus : HWND();
}

HWND GetActiveWindow() {
    HWND focus = GetFocus();
    return focus ? GetAncestor(focus, GA_ROOT) : GetForegroundWindow();
}

// 0 can be a stored value as well as a failure; the last error is set for an unknown handle or
// index.
LONG_PTR GetWindowLongPtrW(HWND hwnd, int index) {
    auto window = Find(hwnd);
    if (!window)
        return 0;
    std::lock_guard lock(TheTable().lock);
    switch (index) {
        case GWLP_WNDPROC:
            return reinterpret_cast<LONG_PTR>(window->proc);
        case GWLP_HINSTANCE:
            return reinterpret_cast<LONG_PTR>(window->instance);
        case GWLP_HWNDPARENT:
            return static_cast<LONG_PTR>(((window->style & WS_CHILD) ? window->parent : window->owner).value);
        case GWLP_ID:
            return window->id;
        case GWL_STYLE:
            return static_cast<LONG_PTR>(window->style);
        case GWL_EXSTYLE:
            return static_cast<LONG_PTR>(window->exStyle);
        case GWLP_USERDATA:
            return window->userData;
        case DWLP_MSGRESULT:
            return window->dialogLongs[0];
        case DWLP_DLGPROC:
            return window->dialogLongs[1];
        case DWLP_USER:
            return window->dialogLongs[2];
        default:
            SetLastError(kInvalidIndex);
            return 0;
    }
}

namespace {

// WM_STYLECHANGING gets the address of change, so the procedure can alter styleNew before it is
// stored. The slot reference stays valid across both sends because window holds the record, even
// if a handler destroys it.
LONG_PTR ChangeStyle(HWND hwnd, int index, DWORD wanted) {
    auto window = Peek(hwnd);
    DWORD& slot = index == GWL_STYLE ? window->style : window->exStyle;
    STYLESTRUCT change{slot, wanted};
    SendMessageW(hwnd, WM_STYLECHANGING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&change));
    {
        std::lock_guard lock(TheTable().lock);
        slot = change.styleNew;
    }
    SendMessageW(hwnd, WM_STYLECHANGED, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&change));
    return static_cast<LONG_PTR>(change.styleOld);
}

}  // namespace

LONG_PTR SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value) {
    auto window = Find(hwnd);
    if (!window)
        return 0;
    if (index == GWL_STYLE || index == GWL_EXSTYLE)
        return ChangeStyle(hwnd, index, static_cast<DWORD>(value));
    std::lock_guard lock(TheTable().lock);
    // One lambda serves pointer and integer slots, hence the C-style cast, which converts either
    // kind to LONG_PTR.
    auto swap = [&](auto& slot, auto next) {
        LONG_PTR old = (LONG_PTR)slot;
        slot = next;
        return old;
    };
    switch (index) {
        // The old procedure goes back to the caller, who needs it to pass messages on through
        // CallWindowProcW.
        case GWLP_WNDPROC:
            return swap(window->proc, reinterpret_cast<WNDPROC>(value));
        case GWLP_HINSTANCE:
            return swap(window->instance, reinterpret_cast<HINSTANCE>(value));
        // Writes the owner link; the parent link of an existing window is changed in SetParent.
        case GWLP_HWNDPARENT: {
            LONG_PTR old = static_cast<LONG_PTR>(window->owner.value);
            window->owner = HwndFromParam(value);
            return old;
        }
        case GWLP_ID:
            return swap(window->id, value);
        case GWLP_USERDATA:
            return swap(window->userData, value);
        case DWLP_MSGRESULT:
            return swap(window->dialogLongs[0], value);
        case DWLP_DLGPROC:
            return swap(window->dialogLongs[1], value);
        case DWLP_USER:
            return swap(window->dialogLongs[2], value);
        default:
            SetLastError(kInvalidIndex);
            return 0;
    }
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL) {
    return SetWindowPos(hwnd, nullptr, x, y, width, height, SWP_NOZORDER);
}

// The z-order argument is not used. Children need no update when a window moves, as their rects
// count from their parent.
BOOL SetWindowPos(HWND hwnd, HWND, int x, int y, int cx, int cy, UINT flags) {
    auto window = Find(hwnd);
    if (!window)
        return FALSE;
    bool resized = false;
    {
        std::lock_guard lock(TheTable().lock);
        RECT& r = window->rect;
        if (!(flags & SWP_NOMOVE)) {
            // Moves the window and keeps its size: (10, 10, 110, 60) moved to (0, 5) becomes (0,
            // 5, 100, 55).
            r = RECT{x, y, x + (r.right - r.left), y + (r.bottom - r.top)};
        }
        if (!(flags & SWP_NOSIZE)) {
            // Compared before the new size is written, so that WM_SIZE goes out only for a real
            // change and, further down, after the lock is released.
            resized = r.right - r.left != cx || r.bottom - r.top != cy;
            r.right = r.left + cx;
            r.bottom = r.top + cy;
        }
        if (flags & SWP_SHOWWINDOW)
            window->style |= WS_VISIBLE;
        if (flags & SWP_HIDEWINDOW)
            window->style &= ~WS_VISIBLE;
    }
    if (resized)
        SendMessageW(hwnd, WM_SIZE, 0, MAKELPARAM(static_cast<WORD>(cx), static_cast<WORD>(cy)));
    return TRUE;
}

BOOL GetWindowRect(HWND hwnd, LPRECT rect) {
    auto window = Find(hwnd);
    if (!window || !rect)
        return FALSE;
    std::lock_guard lock(TheTable().lock);
    POINT origin = ScreenOrigin(window);
    *rect = RECT{origin.x, origin.y, origin.x + window->rect.right - window->rect.left,
                 origin.y + window->rect.bottom - window->rect.top};
    return TRUE;
}

// Windows have no frame here: the client area is the full rect moved to (0, 0), and its origin on
// screen is that of the window.
BOOL GetClientRect(HWND hwnd, LPRECT rect) {
    auto window = Find(hwnd);
    if (!window || !rect)
        return FALSE;
    std::lock_guard lock(TheTable().lock);
    *rect = RECT{0, 0, window->rect.right - window->rect.left, window->rect.bottom - window->rect.top};
    return TRUE;
}

namespace {

// Moves a point by the window's screen origin, forth (+1) or back (-1).
BOOL ShiftByOrigin(HWND hwnd, LPPOINT point, int direction) {
    auto window = Find(hwnd);
    if (!window || !point)
        return FALSE;
    std::lock_guard lock(TheTable().lock);
    POINT origin = ScreenOrigin(window);
    point->x += direction * origin.x;
    point->y += direction * origin.y;
    return TRUE;
}

}  // namespace

BOOL ScreenToClient(HWND hwnd, LPPOINT point) {
    return ShiftByOrigin(hwnd, point, -1);
}

BOOL ClientToScreen(HWND hwnd, LPPOINT point) {
    return ShiftByOrigin(hwnd, point, 1);
}

// Null stands for the screen, with origin (0, 0). From a window at (100, 50) to one at (30, 20)
// the shift is (70, 30), so (1, 1) becomes (71, 31). The result packs the shift into two words; 0
// means failure or equal origins.
int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
    POINT a{}, b{};
    if ((from && !ClientToScreen(from, &a)) || (to && !ClientToScreen(to, &b)))
        return 0;
    for (UINT i = 0; i < count; ++i) {
        points[i].x += a.x - b.x;
        points[i].y += a.y - b.y;
    }
    return MAKELONG(static_cast<WORD>(a.x - b.x), static_cast<WORD>(a.y - b.y));
}

// No painting takes place, so the answer only tells whether the window exists; null is accepted.
BOOL InvalidateRect(HWND hwnd, const RECT*, BOOL) {
    return !hwnd || IsWindow(hwnd);
}
BOOL UpdateWindow(HWND hwnd) {
    return IsWindow(hwnd);
}

BOOL GetCursorPos(LPPOINT point) {
    if (!point)
        return FALSE;
    std::lock_guard lock(TheTable().lock);
    *point = TheTable().cursor;
    return TRUE;
}

// The cursor is a position kept in the table. Setting it sends no mouse message, and MakeMsg
// stamps it on messages posted later.
BOOL SetCursorPos(int x, int y) {
    std::lock_guard lock(TheTable().lock);
    TheTable().cursor = POINT{x, y};
    return TRUE;
}

// The high bit marks a key as down, which makes the SHORT negative. The low bit, the toggle state
// in Win32, is not reported.
SHORT GetKeyState(int key) {
    return t_keysDown.count(static_cast<WPARAM>(key)) ? static_cast<SHORT>(0x8000) : 0;
}

SHORT GetAsyncKeyState(int key) {
    return GetKeyState(key);
}

LRESULT DefWindowProcW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_NCCREATE: {
            // The title given at creation becomes the window's text here, and the TRUE lets
            // creation go on. A procedure that handles WM_NCCREATE without passing it on must
            // return non-zero itself and gets no stored title.
            auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
            if (create && create->lpszName)
                StoreText(hwnd, create->lpszName);
            return TRUE;
        }
        case WM_SETTEXT:
            StoreText(hwnd, lParam ? reinterpret_cast<LPCWSTR>(lParam) : u"");
            return TRUE;
        case WM_GETTEXT:
            return CopyOut(TextOf(hwnd), reinterpret_cast<LPWSTR>(lParam), static_cast<int>(wParam));
        case WM_GETTEXTLENGTH:
            return static_cast<LRESULT>(TextOf(hwnd).size());
        // Closing destroys the window unless the program's procedure handles WM_CLOSE and does not
        // pass it on.
        case WM_CLOSE:
            DestroyWindow(hwnd);
            return 0;
        // F1 becomes WM_HELP for the same window, which the next case then hands upwards.
        case WM_KEYDOWN:
            if (wParam == VK_F1) {
                HELPINFO help;
                help.iCtrlId = GetDlgCtrlID(hwnd);
                help.hItemHandle = hwnd;
                GetCursorPos(&help.MousePos);
                SendMessageW(hwnd, WM_HELP, 0, reinterpret_cast<LPARAM>(&help));
            }
            return 0;
        // A child passes the message to its parent. If that one leaves it to this function too, it
        // climbs on until a window without WS_CHILD is reached.
        case WM_HELP:
        case WM_CONTEXTMENU:
            if (StyleOf(hwnd) & WS_CHILD)
                return SendMessageW(GetParent(hwnd), message, wParam, lParam);
            return 0;
        case WM_NOTIFYFORMAT: {
            auto window = Peek(hwnd);
            return window && window->ansi ? 1 : 2;  // NFR_ANSI, NFR_UNICODE
        }
        default:
            return 0;
    }
}

LRESULT CallWindowProcW(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return proc ? proc(hwnd, message, wParam, lParam) : 0;
}

LRESULT SendMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto window = Find(hwnd);
    if (!window)
        return 0;
    auto own = OwnQueue();
    if (window->queue == own)
        return CallProc(window, message, wParam, lParam);
    // Another thread's window: the message waits in that thread's queue until it pumps, and this
    // thread answers messages sent to it meanwhile, so that two threads sending to each other
    // do not wait for ever.
    auto sent = std::make_shared<SentMessage>();
    sent->msg.hwnd = hwnd;
    sent->msg.message = message;
    sent->msg.wParam = wParam;
    sent->msg.lParam = lParam;
    sent->sender = own;
    {
        std::lock_guard lock(window->queue->mutex);
        // CloseQueue sets closed and takes the waiting messages under this same mutex. A message
        // is thus either refused here or answered there, and the sender is not left waiting on an
        // ended thread.
        if (window->queue->closed)
            return 0;
        window->queue->sent.push_back(sent);
        window->queue->wake.notify_all();
    }
    // The answer is written under this thread's own mutex, so done is tested with it held. It must
    // be released around ProcessSent, which locks the same non-recursive mutex and runs window
    // procedures.
    std::unique_lock lock(own->mutex);
    while (!sent->done) {
        if (!own->sent.empty()) {
            lock.unlock();
            ProcessSent(*own);
            lock.lock();
            continue;
        }
        own->wake.wait(lock);
    }
    return sent->result;
}

namespace {

// SendMessageA for the messages that hand text out: the wide text, converted.
std::optional<LRESULT> SendTextOutA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Asks for the length first to size the buffer, with one place more for the terminator. A
    // negative answer is the control's error value and is handed on as -1.
    auto wideItem = [&](UINT lengthMessage, UINT textMessage) -> std::optional<WString> {
        LRESULT length = SendMessageW(hwnd, lengthMessage, wParam, 0);
        if (length < 0)
            return std::nullopt;
        WString text(static_cast<size_t>(length) + 1, u'\0');
        LRESULT got = SendMessageW(hwnd, textMessage, wParam, reinterpret_cast<LPARAM>(text.data()));
        if (got < 0)
            return std::nullopt;
        text.resize(static_cast<size_t>(got));
        return text;
    };
    auto item = [&](UINT lengthMessage, UINT textMessage, bool copy) -> LRESULT {
        auto text = wideItem(lengthMessage, textMessage);
        if (!text)
            return -1;
        std::string ansi = WideToAnsi(*text);
        // These messages carry no buffer size, so the text is copied whole with its terminator.
        // The caller has to size the buffer by the matching length message sent through
        // SendMessageA, which counts converted bytes.
        if (copy && lParam)
            std::copy_n(ansi.c_str(), ansi.size() + 1, reinterpret_cast<LPSTR>(lParam));
        return static_cast<LRESULT>(ansi.size());
    };
    switch (message) {
        // The whole wide text is fetched and converted before CopyOut cuts it, so wParam limits
        // bytes and not wide characters.
        case WM_GETTEXT: {
            WString text(static_cast<size_t>(SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0)) + 1, u'\0');
            text.resize(static_cast<size_t>(
                SendMessageW(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
            return CopyOut(WideToAnsi(text), reinterpret_cast<LPSTR>(lParam), static_cast<int>(wParam));
        }
        case WM_GETTEXTLENGTH: {
            WString text(static_cast<size_t>(SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0)) + 1, u'\0');
            text.resize(static_cast<size_t>(
                SendMessageW(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
            return static_cast<LRESULT>(WideToAnsi(text).size());
        }
        case CB_GETLBTEXT:
            return item(CB_GETLBTEXTLEN, CB_GETLBTEXT, true);
        // The length message also fetches and converts the text, as the byte count cannot be told
        // from the wide length.
        case CB_GETLBTEXTLEN:
            return item(CB_GETLBTEXTLEN, CB_GETLBTEXT, false);
        case LB_GETTEXT:
            return item(LB_GETTEXTLEN, LB_GETTEXT, true);
        case LB_GETTEXTLEN:
            return item(LB_GETTEXTLEN, LB_GETTEXT, false);
        default:
            // No result means that the message hands out no text; SendMessageA then forwards it
            // unchanged.
            return std::nullopt;
    }
}

}  // namespace

LRESULT SendMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!Find(hwnd))
        return 0;
    if (IsTextInMessage(hwnd, message) && lParam) {
        // The wide copy has to live until the send returns. SendMessageW blocks until the receiver
        // has answered, even across threads.
        WString wide = AnsiToWide(reinterpret_cast<LPCSTR>(lParam));
        return SendMessageW(hwnd, message, wParam, reinterpret_cast<LPARAM>(wide.c_str()));
    }
    if (auto result = SendTextOutA(hwnd, message, wParam, lParam))
        return *result;
    return SendMessageW(hwnd, message, wParam, lParam);
}

namespace {

// False if the owning thread has ended; the message is then dropped.
BOOL PostTo(const std::shared_ptr<Queue>& queue, const MSG& msg) {
    std::lock_guard lock(queue->mutex);
    if (queue->closed)
        return FALSE;
    queue->posted.push_back(msg);
    queue->wake.notify_all();
    return TRUE;
}

MSG MakeMsg(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG msg;
    msg.hwnd = hwnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    // Milliseconds of a clock that does not jump back, cut to 32 bits. The value wraps after about
    // 49.7 days, so times should be compared by unsigned difference.
    msg.time = static_cast<DWORD>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                      std::chrono::steady_clock::now().time_since_epoch())
                                      .count());
    GetCursorPos(&msg.pt);
    return msg;
}

}  // namespace

BOOL PostMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Without a window the message goes to the calling thread's own queue. DispatchMessageW
    // ignores such a message, so the loop that takes it has to act on it.
    if (!hwnd)
        return PostTo(OwnQueue(), MakeMsg(hwnd, message, wParam, lParam));
    auto window = Find(hwnd);
    return window ? PostTo(window->queue, MakeMsg(hwnd, message, wParam, lParam)) : FALSE;
}

BOOL PostThreadMessageW(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam) {
    auto queue = QueueOf(threadId);
    if (!queue) {
        SetLastError(kInvalidThreadId);
        return FALSE;
    }
    return PostTo(queue, MakeMsg(nullptr, message, wParam, lParam));
}

// Stores the request without queueing a message. A second call before WM_QUIT is taken replaces
// the exit code.
void PostQuitMessage(int exitCode) {
    auto own = OwnQueue();
    std::lock_guard lock(own->mutex);
    own->quit = true;
    own->quitCode = exitCode;
    own->wake.notify_all();
}

DWORD GetCurrentThreadId() {
    // Asking for the id also creates the queue, so the thread can receive thread messages from
    // then on.
    return OwnQueue()->threadId;
}

BOOL GetMessageW(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax) {
    auto own = OwnQueue();
    for (;;) {
        // Sent messages come first: a blocked thread is waiting for each of them. They run inside
        // this call and are not returned to the caller.
        ProcessSent(*own);
        if (TakePosted(*own, msg, hwnd, filterMin, filterMax, true))
            return msg->message == WM_QUIT ? FALSE : TRUE;
        std::unique_lock lock(own->mutex);
        // The condition is tested with the mutex held, so a message that arrived after TakePosted
        // looked is noticed at once. The wait ends after 50 ms at the latest and the loop looks
        // again.
        own->wake.wait_for(lock, std::chrono::milliseconds(50),
                           [&] { return !own->sent.empty() || !own->posted.empty() || own->quit; });
    }
}

// Handles sent messages even when nothing is posted, so window procedures can run inside a plain
// peek. WM_QUIT is returned as an ordinary message with TRUE.
BOOL PeekMessageW(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags) {
    auto own = OwnQueue();
    ProcessSent(*own);
    return TakePosted(*own, msg, hwnd, filterMin, filterMax, (removeFlags & PM_REMOVE) != 0);
}

// Characters reach the windows as WM_CHAR from whoever types (the test driver, the terminal):
// there is no keyboard layout to translate key strokes with.
BOOL TranslateMessage(const MSG* msg) {
    return msg && (msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN);
}

LRESULT DispatchMessageW(const MSG* msg) {
    if (!msg || !msg->hwnd)
        return 0;
    auto window = Peek(msg->hwnd);  // a window destroyed since the message was posted drops it
    return window ? CallProc(window, msg->message, msg->wParam, msg->lParam) : 0;
}

DWORD GetQueueStatus(UINT flags) {
    auto own = OwnQueue();
    std::lock_guard lock(own->mutex);
    DWORD status = 0;
    // A pending quit counts as a posted message, since TakePosted can deliver it as one.
    if (!own->posted.empty() || own->quit)
        status |= QS_POSTMESSAGE;
    if (!own->sent.empty())
        status |= QS_SENDMESSAGE;
    status &= flags;
    return MAKELONG(static_cast<WORD>(status), static_cast<WORD>(status));
}

DWORD MsgWaitForMultipleObjectsEx(DWORD count, const HANDLE* handles, DWORD milliseconds, DWORD wakeMask,
                                  DWORD flags) {
    if (count > MAXIMUM_WAIT_OBJECTS || (count && !handles)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return WAIT_FAILED;
    }
    // With no handles it keeps this value, so the wait can end only by a message or the timeout.
    DWORD got = WAIT_TIMEOUT;
    // Polls the handles with timeout 0 and leaves the waiting to MsgWaitFor, which serves sent
    // messages meanwhile. The answer is kept in got because the caller needs to know which handle
    // it was.
    auto signalled = [&] {
        if (count)
            got = WaitForMultipleObjects(count, handles, (flags & MWMO_WAITALL) ? TRUE : FALSE, 0);
        return got != WAIT_TIMEOUT;
    };
    DWORD result = lk::ui::MsgWaitFor(signalled, milliseconds, wakeMask);
    if (result == WAIT_OBJECT_0)
        return got;  // a handle's own result: WAIT_OBJECT_0 + i, WAIT_ABANDONED_0 + i or WAIT_FAILED
    // MsgWaitFor reports a message as WAIT_OBJECT_0 + 1, but the Win32 result is one past the last
    // handle: with 3 handles, WAIT_OBJECT_0 + 3.
    return result == WAIT_OBJECT_0 + 1 ? WAIT_OBJECT_0 + count : result;
}

DWORD MsgWaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds,
                                DWORD wakeMask) {
    return MsgWaitForMultipleObjectsEx(count, handles, milliseconds, wakeMask, waitAll ? MWMO_WAITALL : 0);
}

namespace lk::ui {

namespace {
// The newest filter of this thread; older ones follow through previous_.
thread_local MessageFilter* t_filters = nullptr;
}

// Waits for ready, for a posted message if wakeMask asks for it, or for the timeout, in that order
// of precedence. A timeout of 0 still tests ready once. ready runs with no queue mutex held, so it
// may call functions of this file.
DWORD MsgWaitFor(const std::function<bool()>& ready, DWORD timeoutMs, UINT wakeMask) {
    auto own = OwnQueue();
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (ready && ready())
            return WAIT_OBJECT_0;
        // Sent messages are handled whatever the mask says, so a thread waiting here still answers
        // others.
        ProcessSent(*own);
        std::unique_lock lock(own->mutex);
        if ((wakeMask & QS_POSTMESSAGE) && (!own->posted.empty() || own->quit))
            return WAIT_OBJECT_0 + 1;
        auto now = std::chrono::steady_clock::now();
        if (timeoutMs != INFINITE && now >= deadline)
            return WAIT_TIMEOUT;
        // ready may depend on something that does not signal wake, such as a handle, so it is
        // tested again at least about every 5 ms.
        auto slice = std::chrono::milliseconds(5);
        if (timeoutMs != INFINITE)
            slice = std::min<std::chrono::milliseconds>(
                slice, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now) +
                           std::chrono::milliseconds(1));
        own->wake.wait_for(lock, slice);
    }
}

// Runs the message loop until ready holds. The deadline is fixed at the start, so a stream of
// messages does not prolong the wait; a quit request ends it early.
DWORD PumpUntil(const std::function<bool()>& ready, DWORD timeoutMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        DWORD left = INFINITE;
        if (timeoutMs != INFINITE) {
            auto now = std::chrono::steady_clock::now();
            left = now >= deadline
                       ? 0
                       : static_cast<DWORD>(
                             std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count());
        }
        DWORD result = MsgWaitFor(ready, left);
        if (result != WAIT_OBJECT_0 + 1)
            return result;
        MSG msg;
        // Empties the queue before ready is tested again.
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                PostQuitMessage(static_cast<int>(msg.wParam));  // left for the outer loop
                // With quit set again, a further wait for messages would return at once. Mask 0
                // keeps the flag out of this last poll, which tells whether ready holds after all.
                return MsgWaitFor(ready, 0, 0) == WAIT_OBJECT_0 ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
            }
            ProcessMessage(msg);
        }
    }
}

// For code that has changed something a ready function looks at: threads in MsgWaitFor test it
// again now and not at the end of their slice. Other waits see their condition unmet and go on.
void WakeWaits() {
    std::lock_guard lock(TheTable().lock);
    for (auto& [id, weak] : TheTable().queues)
        if (auto queue = weak.lock()) {
            std::lock_guard queueLock(queue->mutex);
            queue->wake.notify_all();
        }
}

MessageFilter::MessageFilter(std::function<bool(MSG&)> filter)
    : filter_(std::move(filter)), previous_(t_filters) {
    t_filters = this;
}

// Walks the links by address, so the head and a middle entry are taken out in the same way and
// filters may end in any order. It must run on the thread that made the filter, because the list
// is per thread.
MessageFilter::~MessageFilter() {
    MessageFilter** at = &t_filters;
    while (*at && *at != this)
        at = &(*at)->previous_;
    if (*at)
        *at = previous_;
}

// The newest filter is asked first, and the first to return true keeps the message from the
// others. A filter may alter msg for those after it, but must not be destroyed during its own
// call, as previous_ is read afterwards.
bool FilterMessage(MSG& msg) {
    for (MessageFilter* filter = t_filters; filter; filter = filter->previous_)
        if (filter->filter_(msg))
            return true;
    return false;
}

void ProcessMessage(MSG& msg) {
    // Repeats what TakePosted did for a message from the queue, and records the key for a message
    // that was handed in directly. It comes before the filters, so a key they swallow still
    // counts.
    detail::TrackKeys(msg);
    if (FilterMessage(msg))
        return;
    // A modeless dialog gets its keyboard handling, as the loop of its program provides it.
    HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : HWND();
    // Dialog navigation is tried before dispatch; a key the dialog uses does not reach the focused
    // control a second time.
    if (root && IsDialogWindow(root) && IsDialogMessageW(root, &msg))
        return;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}

// Runs what is posted, including messages that handlers add on the way, and returns once the queue
// is empty.
void PumpPending() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // The request is put back for the main loop. Returning right after it is needed, as
            // the next peek would take the same WM_QUIT again without end.
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        ProcessMessage(msg);
    }
}

}  // namespace lk::ui
