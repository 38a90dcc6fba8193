/*
 * Offers the file and folder dialogs of the Windows API without drawing them: the caller's
 * structure is turned into a request, the current Responder chooses, and the answer is written
 * back in the caller's form. The A and W entry points share templates that differ only in the
 * character type; the work in between is done in UTF-16. The folder browser also needs a real
 * window, because the caller's callback steers it by messages, and these reach the running call
 * through t_browser. Its result is an item list that holds a path as text, built and read by the
 * functions at the end.
 */
#include "Platform/Ui/CommonDialogs.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "Platform/Base/Errors.h"
#include "Platform/Ui/CommonText.h"
#include "Platform/Ui/Responder.h"

namespace {

// Belongs to the calling thread and is cleared at the start of each file dialog, so a cancelled
// dialog reports 0 and can be told from a failed one.
thread_local DWORD t_dialogError = 0;

template <typename Char>
std::vector<std::pair<WString, WString>> Filters(const Char* filter) {
    std::vector<std::pair<WString, WString>> pairs;
    // The filter is a run of NUL-ended strings in pairs, closed by an empty one: "Text\0*.txt\0\0"
    // gives one pair. A description with no pattern after it ends the list too.
    for (const Char* at = filter; at && *at;) {
        const Char* patterns = at + std::char_traits<Char>::length(at) + 1;
        if (!*patterns)
            break;
        pairs.emplace_back(lk::ui::detail::TextIn(at), lk::ui::detail::TextIn(patterns));
        at = patterns + std::char_traits<Char>::length(patterns) + 1;
    }
    return pairs;
}

template <typename Char>
std::basic_string<Char> Encode(const WString& text) {
    if constexpr (sizeof(Char) == 1)
        return WideToAnsi(text);
    else
        return text;
}

template <typename Char>
BOOL PickFile(OPENFILENAMET<Char>* request, bool save) {
    t_dialogError = 0;
    if (!request || request->lStructSize != sizeof(OPENFILENAMET<Char>) || !request->lpstrFile) {
        t_dialogError = CDERR_STRUCTSIZE;
        return FALSE;
    }
    lk::ui::FileRequest ask;
    ask.owner = request->hwndOwner;
    ask.save = save;
    ask.title = lk::ui::detail::TextIn(request->lpstrTitle);
    ask.filters = Filters(request->lpstrFilter);
    ask.filterIndex = request->nFilterIndex;
    ask.initialFolder = lk::ui::detail::TextIn(request->lpstrInitialDir);
    // With a buffer size of 0 the buffer is not read for a suggested name.
    ask.initialFile = request->nMaxFile ? lk::ui::detail::TextIn(request->lpstrFile) : WString();
    ask.flags = request->Flags;
    ask.defaultExtension = lk::ui::detail::TextIn(request->lpstrDefExt);
    auto chosen = lk::ui::CurrentResponder().PickFile(ask);
    if (!chosen)
        return FALSE;
    WString path = *chosen;
    size_t name = path.find_last_of(u"\\/");
    // From here on, name is the index where the file name starts: 5 for "C:\a\b.txt", or 0 for a
    // path without a separator.
    name = name == WString::npos ? 0 : name + 1;
    size_t dot = path.find_last_of(u'.');
    // A dot before the file name belongs to a folder. In "C:\v1.2\read" the dot is at 5 and the
    // name at 8, so "txt" is still appended, and the dot must then be looked up again.
    if (!ask.defaultExtension.empty() && (dot == WString::npos || dot < name)) {
        path += u"." + ask.defaultExtension;
        dot = path.find_last_of(u'.');
    }
    std::basic_string<Char> encoded = Encode<Char>(path);
    // The size is measured in the caller's characters and counts the closing NUL, since the ANSI
    // form may need more units than the UTF-16 one.
    if (encoded.size() + 1 > request->nMaxFile) {
        if (request->nMaxFile >= 2)  // the size needed, as the first two bytes of the buffer
            *reinterpret_cast<WORD*>(request->lpstrFile) =
                static_cast<WORD>(std::min<size_t>(encoded.size() + 1, 0xFFFF));
        t_dialogError = FNERR_BUFFERTOOSMALL;
        return FALSE;
    }
    std::copy_n(encoded.c_str(), encoded.size() + 1, request->lpstrFile);
    // Offsets count the caller's characters too, so the part before the name is encoded for its
    // length. "C:\a\b.txt" gives 5 here and 7 for the extension, just after the dot.
    request->nFileOffset = static_cast<WORD>(Encode<Char>(path.substr(0, name)).size());
    request->nFileExtension = dot == WString::npos || dot < name
                                  ? 0
                                  : static_cast<WORD>(Encode<Char>(path.substr(0, dot + 1)).size());
    if (request->lpstrFileTitle)
        lk::ui::detail::TextOut(WStringView(path).substr(name), request->lpstrFileTitle,
                                static_cast<int>(request->nMaxFileTitle));
    return TRUE;
}

// The stand-in for the folder browser's window, which the caller's callback talks to.
struct Browser {
    WString selection;
    bool okEnabled = true;
};
// Points at the Browser on the stack of the innermost BrowseForFolder call of this thread; null
// when none is running.
thread_local Browser* t_browser = nullptr;

LRESULT BrowserProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!t_browser)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    switch (message) {
        case BFFM_ENABLEOK:
            t_browser->okEnabled = lParam != 0;
            return 0;
        case BFFM_SETSELECTIONA:
        case BFFM_SETSELECTIONW:
            // A nonzero wParam means lParam is a path, in the width the message names; zero means
            // it is an item list.
            if (wParam) {  // a path
                t_browser->selection = message == BFFM_SETSELECTIONA
                                           ? lk::ui::detail::TextIn(reinterpret_cast<LPCSTR>(lParam))
                                           : lk::ui::detail::TextIn(reinterpret_cast<LPCWSTR>(lParam));
            } else {
                WCHAR path[MAX_PATH];
                if (SHGetPathFromIDListW(reinterpret_cast<PCIDLIST_ABSOLUTE>(lParam), path))
                    t_browser->selection = path;
            }
            return 0;
        case BFFM_SETSTATUSTEXTA:
        case BFFM_SETSTATUSTEXTW:
        case BFFM_SETOKTEXT:
        case BFFM_SETEXPANDED:
            return 0;
        default:
            return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

HWND MakeBrowserWindow(HWND owner) {
    // The class is registered once per process, however many browsers are opened and on whichever
    // thread.
    static std::once_flag once;
    std::call_once(once, [] {
        WNDCLASSEXW wc;
        wc.lpfnWndProc = BrowserProc;
        wc.lpszClassName = u"LarkspanFolderBrowser";
        RegisterClassExW(&wc);
    });
    return CreateWindowExW(0, u"LarkspanFolderBrowser", u"Browse For Folder", WS_POPUP, 0, 0, 0, 0, owner,
                           nullptr, nullptr, nullptr);
}

template <typename Char>
PIDLIST_ABSOLUTE BrowseForFolder(BROWSEINFOT<Char>* info) {
    if (!info)
        return nullptr;
    Browser browser;
    // A callback may open another folder browser, so the outer one is remembered and put back at
    // the end.
    Browser* outer = t_browser;
    t_browser = &browser;
    HWND window = MakeBrowserWindow(info->hwndOwner);
    // t_browser must be set by now: callbacks usually answer BFFM_INITIALIZED with
    // BFFM_SETSELECTION, and that selection becomes the start folder below.
    if (info->lpfn)
        info->lpfn(window, BFFM_INITIALIZED, 0, info->lParam);
    auto acceptable = [&](const WString& folder) {
        // Each folder starts out acceptable, so a refusal of one does not stick to the next. The
        // callback refuses by sending BFFM_ENABLEOK with an lParam of 0 before it returns.
        browser.okEnabled = true;
        if (info->lpfn) {
            PIDLIST_ABSOLUTE item = ILCreateFromPathW(folder.c_str());
            info->lpfn(window, BFFM_SELCHANGED, reinterpret_cast<LPARAM>(item), info->lParam);
            // The item lives only for the length of the callback, which must copy what it wants to
            // keep.
            ILFree(item);
        }
        return browser.okEnabled;
    };
    lk::ui::FolderRequest request;
    request.owner = info->hwndOwner;
    request.title = lk::ui::detail::TextIn(info->lpszTitle);
    request.flags = info->ulFlags;
    request.startFolder = browser.selection;
    auto chosen = lk::ui::CurrentResponder().PickFolder(request, acceptable);
    // The final choice is asked about again here, whether or not the responder used the test
    // itself, so the callback may hear of the same folder twice.
    if (chosen && !acceptable(*chosen)) {
        std::fprintf(stderr, "larkspan: folder picker does not accept that folder; cancelled\n");
        chosen.reset();
    }
    DestroyWindow(window);
    t_browser = outer;
    if (!chosen)
        return nullptr;
    if (info->pszDisplayName) {
        size_t cut = chosen->find_last_of(u'\\');
        // "C:\Data" shows as "Data". For "C:\" nothing follows the last backslash, so the whole
        // path is the name.
        WString name = cut == WString::npos || cut + 1 == chosen->size() ? *chosen : chosen->substr(cut + 1);
        lk::ui::detail::TextOut(name, info->pszDisplayName, static_cast<int>(MAX_PATH));
    }
    // The caller owns the list and releases it with ILFree.
    return ILCreateFromPathW(chosen->c_str());
}

}  // namespace

BOOL GetOpenFileNameW(OPENFILENAMEW* request) {
    return PickFile(request, false);
}
BOOL GetOpenFileNameA(OPENFILENAMEA* request) {
    return PickFile(request, false);
}
BOOL GetSaveFileNameW(OPENFILENAMEW* request) {
    return PickFile(request, true);
}
BOOL GetSaveFileNameA(OPENFILENAMEA* request) {
    return PickFile(request, true);
}
DWORD CommDlgExtendedError() {
    return t_dialogError;
}

PIDLIST_ABSOLUTE SHBrowseForFolderW(BROWSEINFOW* info) {
    return BrowseForFolder(info);
}
PIDLIST_ABSOLUTE SHBrowseForFolderA(BROWSEINFOA* info) {
    return BrowseForFolder(info);
}

// The one item of a list: cb, then the path's UTF-16 text with its NUL; a zero cb ends the list.
PIDLIST_ABSOLUTE ILCreateFromPathW(LPCWSTR path) {
    if (!path)
        return nullptr;
    size_t bytes = (std::char_traits<WCHAR>::length(path) + 1) * sizeof(WCHAR);
    // The length field has 16 bits and counts itself, so a longer path cannot be described.
    if (bytes + sizeof(USHORT) > 0xFFFF)
        return nullptr;
    auto* list = static_cast<BYTE*>(std::malloc(sizeof(USHORT) + bytes + sizeof(USHORT)));
    // For "C:\" the text takes 4 * 2 = 8 bytes with its NUL, so cb is 10 and the closing zero lies
    // at offset 10 of 12 bytes.
    USHORT cb = static_cast<USHORT>(sizeof(USHORT) + bytes);
    std::memcpy(list, &cb, sizeof(cb));
    std::memcpy(list + sizeof(USHORT), path, bytes);
    USHORT end = 0;
    std::memcpy(list + cb, &end, sizeof(end));
    return reinterpret_cast<PIDLIST_ABSOLUTE>(list);
}

void ILFree(PIDLIST_ABSOLUTE list) {
    std::free(list);
}

BOOL SHGetPathFromIDListW(PCIDLIST_ABSOLUTE list, LPWSTR path) {
    if (!list || !path)
        return FALSE;
    USHORT cb;
    std::memcpy(&cb, list, sizeof(cb));
    // A cb of 0 is the empty list and 2 leaves no room for text; either way the path comes back
    // empty.
    if (cb <= sizeof(USHORT)) {
        path[0] = 0;
        return FALSE;
    }
    WString text((cb - sizeof(USHORT)) / sizeof(WCHAR), u'\0');
    std::memcpy(text.data(), reinterpret_cast<const BYTE*>(list) + sizeof(USHORT),
                text.size() * sizeof(WCHAR));
    // Cuts at the first NUL: the 8 bytes stored for "C:\" are 4 units, of which 3 are the path.
    text.resize(std::char_traits<WCHAR>::length(text.c_str()));
    return lk::ui::detail::CopyOut(text, path, static_cast<int>(MAX_PATH)) == static_cast<int>(text.size());
}

BOOL SHGetPathFromIDListA(PCIDLIST_ABSOLUTE list, LPSTR path) {
    WCHAR wide[MAX_PATH];
    if (!path || !SHGetPathFromIDListW(list, wide)) {
        // The caller's buffer is emptied when the list gives no path, so it holds no old text.
        if (path)
            path[0] = 0;
        return FALSE;
    }
    return lk::ui::detail::TextOut(WStringView(wide), path, static_cast<int>(MAX_PATH)) >= 0;
}
