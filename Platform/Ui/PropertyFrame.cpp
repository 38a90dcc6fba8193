#include "Platform/Ui/PropertyFrame.h"

#include <map>
#include <vector>

#include "Platform/Com/Activation.h"
#include "Platform/Com/Memory.h"
#include "Platform/Com/Object.h"

namespace {

constexpr UINT kSelectPage = WM_APP + 0x301;  // the frame's own message: wParam is the page

struct Frame;

class PageSite : public lk::com::ComObject<PageSite, IPropertyPageSite> {
  public:
    static constexpr bool locksModule = false;
    PageSite(Frame* frame) : frame_(frame) {}
    HRESULT OnStatusChange(DWORD flags) override;
    HRESULT GetLocaleID(LCID* locale) override;
    HRESULT GetPageContainer(IUnknown** container) override {
        if (container)
            *container = nullptr;
        return E_NOTIMPL;
    }
    HRESULT TranslateAccelerator(MSG*) override { return S_FALSE; }

  private:
    Frame* frame_;
};

struct FramePage {
    ComPtr<IPropertyPage> page;
    ComPtr<PageSite> site;
    WString title;
    SIZE size;
    bool activated = false;
};

struct Frame {
    std::vector<FramePage> pages;
    size_t active = 0;
    HWND window;
    LCID locale = 0;

    HWND Area() const { return GetDlgItem(window, kPropertyFramePageArea); }

    // The window of the shown page: the visible child of the page area.
    HWND ActiveWindow() const {
        for (HWND child = GetWindow(Area(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            if (IsWindowVisible(child))
                return child;
        return nullptr;
    }

    bool Show(size_t index) {
        if (index >= pages.size())
            return false;
        if (index != active && pages[active].activated)
            pages[active].page->Show(SW_HIDE);
        FramePage& page = pages[index];
        if (!page.activated) {
            RECT area;
            GetClientRect(Area(), &area);
            if (FAILED(page.page->Activate(Area(), &area, TRUE)))
                return false;
            page.activated = true;
        }
        page.page->Show(SW_SHOW);
        active = index;
        return true;
    }

    bool AnyDirty() {
        for (FramePage& page : pages)
            if (page.activated && page.page->IsPageDirty() == S_OK)
                return true;
        return false;
    }

    // Applies every dirty page; false (the frame stays) when a page refuses.
    bool ApplyAll() {
        for (FramePage& page : pages)
            if (page.activated && page.page->IsPageDirty() == S_OK && FAILED(page.page->Apply()))
                return false;
        EnableWindow(GetDlgItem(window, kPropertyFrameApply), AnyDirty());
        return true;
    }

    void Close(INT_PTR result) {
        for (FramePage& page : pages)
            if (std::exchange(page.activated, false))
                page.page->Deactivate();
        EndDialog(window, result);
    }
};

HRESULT PageSite::OnStatusChange(DWORD flags) {
    if (frame_->window && (flags & PROPPAGESTATUS_DIRTY))
        EnableWindow(GetDlgItem(frame_->window, kPropertyFrameApply), TRUE);
    return S_OK;
}

HRESULT PageSite::GetLocaleID(LCID* locale) {
    if (!locale)
        return E_POINTER;
    *locale = frame_->locale;
    return S_OK;
}

// The open frames of the thread.
thread_local std::map<HWND, Frame*> t_frames;

Frame* FrameOf(HWND window) {
    auto it = t_frames.find(window);
    return it == t_frames.end() ? nullptr : it->second;
}

INT_PTR FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* frame = reinterpret_cast<Frame*>(lParam);
        t_frames[window] = frame;
        frame->window = window;
        frame->Show(0);
        return TRUE;
    }
    Frame* frame = FrameOf(window);
    if (!frame)
        return FALSE;
    switch (message) {
        case WM_COMMAND:
            switch (LOWORD(static_cast<DWORD>(wParam))) {
                case IDOK:
                    if (frame->ApplyAll())
                        frame->Close(IDOK);
                    return TRUE;
                case IDCANCEL:
                    frame->Close(IDCANCEL);
                    return TRUE;
                case kPropertyFrameApply:
                    frame->ApplyAll();
                    return TRUE;
                case IDHELP:
                    frame->pages[frame->active].page->Help(nullptr);
                    return TRUE;
                default:
                    return FALSE;
            }
        case kSelectPage:
            SetWindowLongPtrW(window, DWLP_MSGRESULT, frame->Show(wParam));
            return TRUE;
        case WM_DESTROY:
            frame->Close(IDCANCEL);
            t_frames.erase(window);
            return TRUE;
        default:
            return FALSE;
    }
}

// The frame's template: the page area as large as the largest page, the buttons below it.
lk::ui::DialogTemplate FrameTemplate(const Frame& frame, const WString& caption, int x, int y) {
    LONG width = 0, height = 0;
    for (const FramePage& page : frame.pages) {
        width = std::max(width, page.size.cx);
        height = std::max(height, page.size.cy);
    }
    short cx = static_cast<short>(width * 4 / 6 + 1), cy = static_cast<short>(height * 8 / 13 + 1);
    short buttons = static_cast<short>(cy + 14);
    using lk::ui::DialogItem;
    return lk::ui::DialogTemplate{
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
        static_cast<short>(x),
        static_cast<short>(y),
        static_cast<short>(std::max<int>(cx + 14, 220)),
        static_cast<short>(buttons + 21),
        caption,
        u"MS Shell Dlg",
        8,
        {DialogItem{u"", kPropertyFramePageArea, WC_STATIC, 0, 7, 7, cx, cy, WS_EX_CONTROLPARENT},
         DialogItem{u"OK", IDOK, WC_BUTTON, WS_TABSTOP | BS_DEFPUSHBUTTON, 7, buttons, 50, 14},
         DialogItem{u"Cancel", IDCANCEL, WC_BUTTON, WS_TABSTOP, 61, buttons, 50, 14},
         DialogItem{u"&Apply", kPropertyFrameApply, WC_BUTTON, WS_TABSTOP | WS_DISABLED, 115, buttons, 50,
                    14},
         DialogItem{u"Help", IDHELP, WC_BUTTON, WS_TABSTOP, 169, buttons, 50, 14}}};
}

}  // namespace

HRESULT OleCreatePropertyFrameIndirect(OCPFIPARAMS* params) {
    if (!params || params->cbStructSize != sizeof(OCPFIPARAMS) || (params->cPages && !params->lpPages) ||
        (params->cObjects && !params->lplpUnk))
        return E_INVALIDARG;
    Frame frame;
    frame.locale = params->lcid;
    HRESULT failure = S_OK;
    for (ULONG i = 0; i < params->cPages; ++i) {
        FramePage page;
        HRESULT hr = CoCreateInstance(params->lpPages[i], nullptr, CLSCTX_INPROC_SERVER, IID_IPropertyPage,
                                      page.page.AsOut());
        if (FAILED(hr)) {  // a page that cannot be made is left out
            failure = hr;
            continue;
        }
        frame.pages.push_back(std::move(page));
    }
    if (frame.pages.empty())
        return FAILED(failure) ? failure : E_INVALIDARG;
    for (FramePage& page : frame.pages) {
        page.site.Attach(lk::com::MakeObject<PageSite>(&frame));
        page.page->SetPageSite(page.site.Get());
        page.page->SetObjects(params->cObjects, params->lplpUnk);
        PROPPAGEINFO info;
        if (SUCCEEDED(page.page->GetPageInfo(&info))) {
            page.title = info.pszTitle ? info.pszTitle : u"";
            page.size = info.size;
            CoTaskMemFree(info.pszTitle);
            CoTaskMemFree(info.pszDocString);
            CoTaskMemFree(info.pszHelpFile);
        }
    }
    WString caption = params->lpszCaption ? WString(params->lpszCaption) + u" Properties" : u"Properties";
    lk::ui::DialogTemplate layout = FrameTemplate(frame, caption, params->x, params->y);
    lk::ui::MessageFilter toThePage([&frame](MSG& msg) {
        HWND page = frame.window ? frame.ActiveWindow() : HWND();
        bool input = (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST) ||
                     (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST);
        return input && page && (msg.hwnd == page || IsChild(page, msg.hwnd)) &&
               frame.pages[frame.active].page->TranslateAccelerator(&msg) == S_OK;
    });
    INT_PTR result = DialogBoxIndirectParamW(nullptr, &layout, params->hWndOwner, FrameProc,
                                             reinterpret_cast<LPARAM>(&frame));
    for (FramePage& page : frame.pages) {
        if (page.activated)
            page.page->Deactivate();
        page.page->SetObjects(0, nullptr);
        page.page->SetPageSite(nullptr);
    }
    return result == -1 ? E_OUTOFMEMORY : S_OK;
}

HRESULT OleCreatePropertyFrame(HWND owner, UINT x, UINT y, LPCOLESTR caption, ULONG objectCount,
                               IUnknown** objects, ULONG pageCount, CLSID* pages, LCID lcid, DWORD, LPVOID) {
    OCPFIPARAMS params;
    params.hWndOwner = owner;
    params.x = static_cast<int>(x);
    params.y = static_cast<int>(y);
    params.lpszCaption = caption;
    params.cObjects = objectCount;
    params.lplpUnk = objects;
    params.cPages = pageCount;
    params.lpPages = pages;
    params.lcid = lcid;
    return OleCreatePropertyFrameIndirect(&params);
}

namespace lk::ui {

HWND PropertyFramePage(HWND frame) {
    Frame* state = FrameOf(frame);
    return state ? state->ActiveWindow() : HWND();
}

bool SelectPropertyPage(HWND frame, int index) {
    if (!PropertyFramePage(frame) || index < 0)
        return false;
    SendMessageW(frame, kSelectPage, static_cast<WPARAM>(index), 0);
    return GetWindowLongPtrW(frame, DWLP_MSGRESULT) != 0;
}

}  // namespace lk::ui
