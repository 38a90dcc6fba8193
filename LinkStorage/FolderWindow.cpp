/*
 * Brings up a window on a folder. OpenDestinationFolder claims the folder in a list shared by the
 * whole process, runs the window steps and releases it. Those steps look through the shell's open
 * windows for one whose URL matches, and otherwise have the shell explore the folder and poll
 * until its window appears. COM must be initialised on the thread during the search, which
 * OpenFolderWindow sees to for itself and for WaitForFolderWindow.
 */
#include "LinkStorage/FolderWindow.h"

#include <algorithm>
#include <vector>

#include "LinkStorage/ShellInterfaces.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Process/Clock.h"
#include "Platform/Process/Shell.h"
#include "Platform/Process/Sync.h"

namespace {

constexpr DWORD kWaitForWindowMs = 1000;
constexpr DWORD kPollMs = 50;

// The folders being opened, with their lock: an auto-reset event, signalled while free, made
// when the module loads and closed when it unloads.
class OpeningFolderList {
  public:
    OpeningFolderList() : lock_(CreateEventA(nullptr, FALSE, TRUE, nullptr)) {}
    ~OpeningFolderList() {
        if (lock_)
            CloseHandle(lock_);
    }
    OpeningFolderList(const OpeningFolderList&) = delete;
    OpeningFolderList& operator=(const OpeningFolderList&) = delete;

    // Adds the folder; false when it is in the list already.
    bool Add(const std::string& folder) {
        // Search and insertion happen under one hold of the lock; otherwise two threads could both
        // find the folder absent and both open it.
        Take();
        bool added = std::find(folders_.begin(), folders_.end(), folder) == folders_.end();
        if (added)
            folders_.push_back(folder);
        Give();
        return added;
    }
    void Remove(const std::string& folder) {
        Take();
        folders_.erase(std::remove(folders_.begin(), folders_.end(), folder), folders_.end());
        Give();
    }

  private:
    void Take() { WaitForSingleObject(lock_, INFINITE); }
    void Give() { SetEvent(lock_); }

    HANDLE lock_;
    std::vector<std::string> folders_;
};

OpeningFolderList openingFolders;

// Enters a single-threaded apartment for the scope.
struct Apartment {
    Apartment() : hr(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~Apartment() {
        // S_FALSE, for a thread already in such an apartment, also needs its CoUninitialize. A
        // failed call, as on a thread in another apartment type, must not get one.
        if (SUCCEEDED(hr))
            CoUninitialize();
    }
    HRESULT hr;
};

ComPtr<IShellWindows> ShellWindows() {
    ComPtr<IShellWindows> windows;
    // The collection is the shell's local server; CLSCTX_INPROC_SERVER lets a stand-in serve it
    // from a library.
    CoCreateInstance(CLSID_ShellWindows, nullptr, CLSCTX_LOCAL_SERVER | CLSCTX_INPROC_SERVER,
                     IShellWindows::iid, windows.AsOut());
    // Null when the shell's collection cannot be reached; callers test for it.
    return windows;
}

// Looks for a window showing the URL, from the highest index down; brings it to the front.
bool RaiseWindowShowing(IShellWindows* windows, const std::string& url) {
    LONG count = 0;
    if (FAILED(windows->get_Count(&count)))
        return false;
    WString wanted = AnsiToWide(url);
    for (LONG index = count - 1; index >= 0; --index) {
        VARIANT item{};
        item.vt = VT_I4;
        item.lVal = index;
        ComPtr<IDispatch> dispatch;
        // A window may close between get_Count and this call, and an entry may not be a browser;
        // such entries are skipped rather than ending the search.
        if (FAILED(windows->Item(item, dispatch.ReleaseAndGetAddressOf())) || !dispatch)
            continue;
        ComPtr<IWebBrowser2> browser;
        if (FAILED(dispatch.As(&browser)))
            continue;
        BSTR location = nullptr;
        if (FAILED(browser->get_LocationURL(&location)))
            continue;
        bool match = EqualsNoCase(WStringView(location ? location : u""), wanted);
        SysFreeString(location);
        if (!match)
            continue;
        LONG_PTR window = 0;
        if (SUCCEEDED(browser->get_HWND(&window)))
            BringWindowToFront(window);
        // Found counts as success even if the window handle could not be read, so the caller does
        // not open a second window.
        return true;
    }
    return false;
}

}  // namespace

std::string FolderUrl(std::string_view folder) {
    std::string url;
    for (char c : folder) {
        if (c == '\\')
            url += '/';
        else if (c == ' ')
            url += "%20";
        else
            url += c;
    }
    return (url.starts_with('/') ? "file:" : "file:///") + url;
}

void OpenDestinationFolder(const std::string& folder, const FolderWindowLog& log) {
    if (!openingFolders.Add(folder))
        return;
    OpenFolderWindow(folder, log);
    openingFolders.Remove(folder);
}

void OpenFolderWindow(const std::string& folder, const FolderWindowLog& log) {
    // Declared first so that it is destroyed last, after the COM pointers of this function are
    // released.
    Apartment apartment;
    if (ComPtr<IShellWindows> windows = ShellWindows();
        windows && RaiseWindowShowing(windows.Get(), FolderUrl(folder))) {
        log("The folder was already open; setting it to foreground.");
        return;
    }
    HINSTANCE result = ShellExecuteA(nullptr, "explore", folder.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    // ShellExecute's result is no real handle: values up to 32 are errors.
    if (reinterpret_cast<INT_PTR>(result) <= 32) {
        log("We were unable to open the folder.");
        return;
    }
    if (WaitForFolderWindow(folder, log))
        log("The folder has been opened.");
}

bool WaitForFolderWindow(const std::string& folder, const FolderWindowLog& log) {
    ComPtr<IShellWindows> windows = ShellWindows();
    if (!windows)
        return false;
    const std::string url = FolderUrl(folder);
    const ULONGLONG start = GetTickCount64();
    // At 50 ms a pause this makes about 20 looks in the second. A window found is also brought to
    // the front.
    while (GetTickCount64() - start < kWaitForWindowMs) {
        if (RaiseWindowShowing(windows.Get(), url))
            return true;
        Sleep(kPollMs);
    }
    log("We were unable to open the folder.");
    return false;
}
