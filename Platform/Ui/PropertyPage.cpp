#include "Platform/Ui/PropertyPage.h"

#include "Platform/Com/Memory.h"

namespace lk::ui {
namespace {

// A string of the module as a task-allocator block; null for none.
LPOLESTR StringBlock(HINSTANCE module, UINT id) {
    LPCWSTR text = nullptr;
    int length = id ? LoadStringW(module, id, reinterpret_cast<LPWSTR>(&text), 0) : 0;
    if (!length)
        return nullptr;
    auto* block = static_cast<LPOLESTR>(CoTaskMemAlloc((static_cast<size_t>(length) + 1) * sizeof(OLECHAR)));
    if (block) {
        std::copy_n(text, length, block);
        block[length] = 0;
    }
    return block;
}

}  // namespace

PropertyPageBase::~PropertyPageBase() = default;

HRESULT PropertyPageBase::SetPageSite(IPropertyPageSite* site) {
    if (site && site_)
        return E_UNEXPECTED;
    site_ = site;
    return S_OK;
}

HRESULT PropertyPageBase::Activate(HWND parent, LPCRECT rect, BOOL) {
    if (!rect)
        return E_POINTER;
    PageResources resources = Resources();
    if (!Window() && !Create(resources.module, resources.dialog, parent))
        return E_FAIL;
    MoveWindow(Window(), rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, TRUE);
    return S_OK;
}

HRESULT PropertyPageBase::Deactivate() {
    DestroyWindow();
    return S_OK;
}

HRESULT PropertyPageBase::GetPageInfo(PROPPAGEINFO* info) {
    if (!info)
        return E_POINTER;
    PageResources resources = Resources();
    const auto* dialog = FindLocalised<DialogTemplate>(resources.module, resources.dialog);
    if (!dialog)
        return E_UNEXPECTED;
    RECT size{0, 0, dialog->cx, dialog->cy};
    MapDialogRect(nullptr, &size);
    info->cb = sizeof(PROPPAGEINFO);
    info->pszTitle = StringBlock(resources.module, resources.title);
    info->size = SIZE{size.right, size.bottom};
    info->pszDocString = StringBlock(resources.module, resources.docString);
    info->pszHelpFile = StringBlock(resources.module, resources.helpFile);
    info->dwHelpContext = 0;
    return S_OK;
}

HRESULT PropertyPageBase::SetObjects(ULONG count, IUnknown** objects) {
    if (count && !objects)
        return E_POINTER;
    objects_.clear();
    for (ULONG i = 0; i < count; ++i)
        objects_.emplace_back(objects[i]);
    return S_OK;
}

HRESULT PropertyPageBase::Show(UINT command) {
    if (!Window())
        return E_UNEXPECTED;
    ShowWindow(Window(), static_cast<int>(command));
    return S_OK;
}

HRESULT PropertyPageBase::Move(LPCRECT rect) {
    if (!rect)
        return E_POINTER;
    if (!Window())
        return E_UNEXPECTED;
    MoveWindow(Window(), rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, TRUE);
    return S_OK;
}

HRESULT PropertyPageBase::IsPageDirty() {
    return dirty_ ? S_OK : S_FALSE;
}

HRESULT PropertyPageBase::Apply() {
    dirty_ = false;
    return S_OK;
}

HRESULT PropertyPageBase::Help(LPCOLESTR) {
    return E_NOTIMPL;
}

HRESULT PropertyPageBase::TranslateAccelerator(MSG* msg) {
    if (!msg)
        return E_POINTER;
    bool input = (msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST) ||
                 (msg->message >= WM_MOUSEFIRST && msg->message <= WM_MOUSELAST);
    return input && Window() && IsDialogMessageW(Window(), msg) ? S_OK : S_FALSE;
}

void PropertyPageBase::SetDirty(bool dirty) {
    if (dirty_ == dirty)
        return;
    dirty_ = dirty;
    if (site_)
        site_->OnStatusChange(dirty ? PROPPAGESTATUS_DIRTY : PROPPAGESTATUS_CLEAN);
}

}  // namespace lk::ui
