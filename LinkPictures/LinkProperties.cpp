#include "LinkPictures/LinkProperties.h"

#include "LinkContract/HostInterfaces.h"
#include "LinkPictures/PictureLinkTable.h"
#include "LinkPictures/PicturesIds.h"
#include "LinkSupport/LinkItem.h"
#include "LinkSupport/ResourceString.h"
#include "LinkSupport/TreeItems.h"
#include "Platform/Base/Module.h"
#include "Platform/Base/Text.h"
#include "Platform/Registry/RegKey.h"
#include "Platform/Ui/ImageList.h"
#include "Platform/Ui/ShellIcons.h"
#include "Platform/Ui/Window.h"

namespace {

// Tree images of an option: ticked and not.
constexpr int kTicked = 0;
constexpr int kUnticked = 1;
constexpr LPARAM kNoOption = -1;

const std::span<const CPageHelp::Topic> kNoTopics;

WString Wide(const std::string& text) {
    return AnsiToWide(text);
}
}  // namespace

const void* PicturesResources();

CLinkProperties::CLinkProperties()
    : help_("LK4Help\\LK4Help.htm", "#image_documents_properties.htm", "LK4Help", kNoTopics) {
    static const void* resources = PicturesResources();
    (void)resources;
}

lk::ui::PropertyPageBase::PageResources CLinkProperties::Resources() const {
    return {lk::this_module::Handle(), IDD_LINK_PROPERTIES, IDS_PAGE_TITLE, 0, 0};
}

HRESULT CLinkProperties::SetObjects(ULONG count, IUnknown** objects) {
    ComPtr<ILinkTransferSource> source;
    if (count > 0 && objects &&
        (!objects[0] || FAILED(objects[0]->QueryInterface(ILinkTransferSource::iid, source.AsOut()))))
        return E_NOINTERFACE;
    return PropertyPageBase::SetObjects(count, objects);
}

HRESULT CLinkProperties::Activate(HWND parent, LPCRECT rect, BOOL modal) {
    if (const HRESULT hr = HostLinkKeyPath(Objects().empty() ? nullptr : Objects()[0].Get(), entriesPath_,
                                           PictureEntriesSuffix);
        FAILED(hr))
        return hr;
    return PropertyPageBase::Activate(parent, rect, modal);
}

HRESULT CLinkProperties::Help(LPCOLESTR) {
    help_.OpenTopic();
    return S_OK;
}

HRESULT CLinkProperties::TranslateAccelerator(MSG* msg) {
    return help_.TranslateAccelerator(Window(), msg);
}

INT_PTR CLinkProperties::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            ThemeDialog(Window());
            if (HWND frame = GetParent(GetParent(Window())))
                SetWindowTextA(frame, LoadResourceString(IDS_FRAME_CAPTION).c_str());
            FillApplications();
            FillOptions();
            return TRUE;
        case WM_HELP:
            help_.OnHelp(reinterpret_cast<const HELPINFO*>(lParam));
            return TRUE;
        case WM_NOTIFY: {
            const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
            if (header->idFrom == IDC_APPLICATIONS && header->code == LVN_ITEMCHANGED)
                OnSelectApplication();
            else if (header->idFrom == IDC_OPTIONS && header->code == NM_CLICK)
                OnOptionClick();
            else
                return FALSE;
            return TRUE;
        }
        case WM_COMMAND: {
            const int id = LOWORD(static_cast<DWORD>(wParam));
            if (HIWORD(static_cast<DWORD>(wParam)) != BN_CLICKED)
                return FALSE;
            if (id == IDC_DELETE_APPLICATION)
                OnDelete();
            else if (id == IDC_ADD_APPLICATION)
                OnAdd();
            else
                return FALSE;
            return TRUE;
        }
        default:
            return FALSE;
    }
}

void CLinkProperties::FillApplications() {
    HWND list = Item(IDC_APPLICATIONS);
    SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
    if (!icons_) {
        icons_ = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 4, 4);
        SendMessageW(list, LVM_SETIMAGELIST, LVSIL_SMALL, static_cast<LPARAM>(icons_.value));
        SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
        LVCOLUMNW column;
        column.mask = LVCF_WIDTH;
        column.cx = 300;
        SendMessageW(list, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
    }
    lk::RegKey entries;
    std::vector<WString> names;
    if (entries.Open(HKEY_CURRENT_USER, Wide(entriesPath_)) != ERROR_SUCCESS ||
        entries.SubkeyNames(names) != ERROR_SUCCESS)
        return;
    for (WString& name : names) {
        lk::RegKey entry;
        if (entry.Open(entries.Handle(), name) != ERROR_SUCCESS)
            continue;
        WString program;
        DWORD icon = 0, custom = 0;
        entry.ReadString(u"ExecutablePath", program);
        entry.ReadDword(u"PresentationID", icon);
        entry.ReadDword(u"CustomLink", custom);
        HICON small = nullptr;
        int image = -1;
        if (ExtractIconExW(program.c_str(), static_cast<int>(icon), nullptr, &small, 1) == 1 && small) {
            image = ImageList_AddIcon(icons_, small);
            DestroyIcon(small);
        }
        LVITEMW item;
        item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
        item.iItem = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
        item.pszText = name.data();
        item.iImage = image;
        item.lParam = custom == 1 ? 1 : 0;
        SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
}

void CLinkProperties::FillOptions() {
    HWND tree = Item(IDC_OPTIONS);
    SendMessageW(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    options_ = {{OptionOn, false, UseScreenDpiValue}, {OptionOn, false, ConvertToJpegValue}};
    lk::RegKey entries;
    entries.Open(HKEY_CURRENT_USER, Wide(entriesPath_));
    HTREEITEM root = InsertTreeItem(tree, TVI_ROOT, LoadResourceString(IDS_OPTIONS_ROOT), kTicked, kNoOption);
    const UINT texts[] = {IDS_OPTION_SCREEN_DPI, IDS_OPTION_JPEG};
    for (size_t k = 0; k < options_.size(); ++k) {
        DWORD stored = OptionOn;
        // Shown ticked unless the stored value says off.
        if (entries.Valid() && entries.ReadDword(Wide(options_[k].valueName), stored) == ERROR_SUCCESS &&
            stored == OptionOff)
            options_[k].value = OptionOff;
        InsertTreeItem(tree, root, LoadResourceString(texts[k]),
                       options_[k].value == OptionOff ? kUnticked : kTicked, static_cast<LPARAM>(k));
    }
    SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(root));
}

void CLinkProperties::OnSelectApplication() {
    HWND list = Item(IDC_APPLICATIONS);
    LVITEMW item;
    item.mask = LVIF_PARAM;
    item.iItem =
        static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    const bool custom = item.iItem >= 0 &&
                        SendMessageW(list, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item)) &&
                        item.lParam == 1;
    EnableWindow(Item(IDC_DELETE_APPLICATION), custom);
}

void CLinkProperties::OnDelete() {
    HWND list = Item(IDC_APPLICATIONS);
    const int selected =
        static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    if (selected < 0)
        return;
    WCHAR name[PictureNameSize] = {};
    LVITEMW item;
    item.iSubItem = 0;
    item.pszText = name;
    item.cchTextMax = static_cast<int>(std::size(name));
    SendMessageW(list, LVM_GETITEMTEXTW, selected, reinterpret_cast<LPARAM>(&item));
    lk::RegKey entries;
    if (entries.Open(HKEY_CURRENT_USER, Wide(entriesPath_), KEY_READ | KEY_WRITE) == ERROR_SUCCESS)
        RegDeleteKeyW(entries.Handle(), name);
    EnableWindow(Item(IDC_DELETE_APPLICATION), FALSE);
    OnListChanged();
}

void CLinkProperties::OnAdd() {
    CAddApplication dialog(entriesPath_);
    if (dialog.Run(Window()) != IDOK)
        return;
    OnListChanged();
}

void CLinkProperties::OnListChanged() {
    listChanged_ = true;
    // Apply tells the host, so the change must make the page dirty.
    SetDirty(true);
    FillApplications();
}

void CLinkProperties::OnOptionClick() {
    HWND tree = Item(IDC_OPTIONS);
    HTREEITEM item = nullptr;
    LPARAM index = kNoOption;
    if (!TreeItemUnderCursor(tree, item, index) || index < 0 || static_cast<size_t>(index) >= options_.size())
        return;
    Option& option = options_[index];
    option.value = option.value == OptionOff ? OptionOn : OptionOff;
    option.changed = true;
    SetTreeItemImage(tree, item, option.value == OptionOff ? kUnticked : kTicked);
    SetDirty(true);
}

HRESULT CLinkProperties::Apply() {
    if (!IsDirty())
        return S_OK;
    lk::RegKey entries;
    if (entries.Open(HKEY_CURRENT_USER, Wide(entriesPath_), KEY_READ | KEY_SET_VALUE | KEY_CREATE_SUB_KEY) ==
        ERROR_SUCCESS) {
        for (Option& option : options_)
            if (option.changed && entries.WriteDword(Wide(option.valueName), option.value) == ERROR_SUCCESS)
                option.changed = false;
    }
    if (listChanged_ && Objects().size() == 1) {
        ComPtr<ILinkTransferSource> source;
        if (SUCCEEDED(Objects()[0]->QueryInterface(ILinkTransferSource::iid, source.AsOut())))
            source->RefreshLinks();
    }
    listChanged_ = false;
    SetDirty(false);
    return S_OK;
}
