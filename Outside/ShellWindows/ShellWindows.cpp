/*
 * Serves the registry's list of folder windows through COM. A caller creates CShellWindows, asks
 * for the count and then for items by index; an item is a CBrowserWindow holding its own copy of
 * one entry. Both calls read the registry afresh through OpenWindows, so the list may change
 * between them. Asking an item for its handle makes or finds a real window in the calling process
 * through WindowFor.
 */
#include "Outside/ShellWindows/ShellWindows.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "LinkStorage/ShellInterfaces.h"
#include "LinkSupport/ServerModule.h"
#include "Platform/Base/Resources.h"
#include "Platform/Base/Text.h"
#include "Platform/Registry/RegKey.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Window.h"

namespace {

using namespace lk::com;

struct FolderWindow {
    WString url;
    bool minimized = false;
};

// A subkey that cannot be opened or has no readable LocationURL is left out, so the count can be
// lower than the number of subkeys and the indices run over the readable ones only.
std::vector<FolderWindow> OpenWindows() {
    std::vector<FolderWindow> windows;
    lk::RegKey root;
    std::vector<WString> names;
    if (root.Open(HKEY_CURRENT_USER, AnsiToWide(ShellWindowsKey)) != ERROR_SUCCESS || root.SubkeyNames(names))
        return windows;
    for (const WString& name : names) {
        lk::RegKey key;
        FolderWindow window;
        DWORD minimized = 0;
        if (key.Open(root.Handle(), name) != ERROR_SUCCESS || key.ReadString(u"LocationURL", window.url))
            continue;
        window.minimized = key.ReadDword(u"Minimized", minimized) == ERROR_SUCCESS && minimized == 1;
        windows.push_back(window);
    }
    return windows;
}

// The headless window that stands for a folder window in this process, made on first use.
HWND WindowFor(const FolderWindow& folder) {
    static std::mutex lock;
    static std::map<WString, HWND> windows;
    std::lock_guard hold(lock);
    // The key is the case-folded URL, so two entries whose URLs differ only in case share one
    // window.
    HWND& window = windows[FoldCase(folder.url)];
    // A new map entry holds no window, and a destroyed one is no longer a window; both are created
    // here. The minimized flag counts only at that moment, so later calls do not minimise a window
    // the caller has restored.
    if (!IsWindow(window)) {
        window = CreateWindowExW(0, WC_STATIC, folder.url.c_str(), WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                 640, 480, HWND(), HMENU(), nullptr, nullptr);
        if (folder.minimized)
            ShowWindow(window, SW_MINIMIZE);
    }
    return window;
}

// IDispatch without a type library: the link calls the vtable.
template <typename Derived, typename I>
class NoTypeInfo : public ComObject<Derived, I> {
  public:
    HRESULT GetTypeInfoCount(UINT* count) override { return count ? (*count = 0, S_OK) : E_POINTER; }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }
};

class CBrowserWindow : public NoTypeInfo<CBrowserWindow, IWebBrowser2> {
  public:
    explicit CBrowserWindow(FolderWindow folder) : folder_(std::move(folder)) {}
    HRESULT get_LocationURL(BSTR* url) override {
        if (!url)
            return E_POINTER;
        *url = SysAllocString(folder_.url.c_str());
        return *url ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT get_HWND(LONG_PTR* window) override {
        if (!window)
            return E_POINTER;
        *window = static_cast<LONG_PTR>(static_cast<std::uint32_t>(WindowFor(folder_)));
        return S_OK;
    }

  private:
    FolderWindow folder_;
};

class CShellWindows : public NoTypeInfo<CShellWindows, IShellWindows> {
  public:
    HRESULT get_Count(LONG* count) override {
        if (!count)
            return E_POINTER;
        *count = static_cast<LONG>(OpenWindows().size());
        return S_OK;
    }
    HRESULT Item(VARIANT index, IDispatch** folder) override {
        if (!folder)
            return E_POINTER;
        *folder = nullptr;
        // The index is checked against the list just read, not against an earlier get_Count. With
        // two entries, 0 and 1 give objects, while 2, -1 or an index that is not VT_I4 gives
        // S_FALSE and a null folder.
        std::vector<FolderWindow> windows = OpenWindows();
        if (index.vt != VT_I4 || index.lVal < 0 || static_cast<size_t>(index.lVal) >= windows.size())
            return S_FALSE;
        *folder = MakeObject<CBrowserWindow>(windows[index.lVal]);
        return *folder ? S_OK : E_OUTOFMEMORY;
    }
};

const RegistryScript kClassScript{
    uR"(HKCR
{
  NoRemove CLSID
  {
    ForceRemove {9BA05972-F6A8-11CF-A442-00A0C90A8F39} = s 'Shell windows stand-in'
    {
      InprocServer32 = s '%MODULE%'
      {
        val ThreadingModel = s 'Apartment'
      }
    }
  }
})"};

// The 102 here and in kResources must stay equal, as it ties the class to its registration script.
const ClassEntry kClasses[] = {Class<CShellWindows>(CLSID_ShellWindows, 102)};
const lk::ModuleResources kResources{lk::Resource::Of(102, kClassScript)};

class CShellWindowsModule : public lk::link::ServerModule {
  public:
    CShellWindowsModule() : ServerModule({u"", kClasses}) {}
};
CShellWindowsModule _Module;

}  // namespace

LK_SERVER_EXPORTS(_Module)
