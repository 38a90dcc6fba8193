#include "LinkStorage/StoragePage.h"

#include <array>

#include "LinkStorage/StorageIds.h"
#include "LinkStorage/StorageSettings.h"
#include "LinkStorage/StorageStrings.h"
#include "LinkSupport/FieldChecks.h"
#include "LinkSupport/FolderPath.h"
#include "LinkSupport/TreeItems.h"
#include "Platform/Base/Text.h"
#include "Platform/Files/Paths.h"
#include "Platform/Ui/CommonDialogs.h"
#include "Platform/Ui/ImageList.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Window.h"

namespace {

constexpr char kInvalidCharacters[] = "/*?\"<>|";
constexpr char kSelectedLayout[] = "lkStorage_SelectedLayout";
constexpr char kNotify5Inch[] = "lkStorage_NotifyReadyToBurn5inch";

// Tree images: check box on and off, radio on and off, the layout group, the CD group.
enum TreeImage : int { CheckOn = 0, CheckOff = 1, RadioOn = 2, RadioOff = 3, LayoutGroup = 4, CdGroup = 10 };

// The layout choices in the order the tree shows them.
constexpr std::array<UINT, 4> kLayoutChoices{IDS_LAYOUT_ROOT, IDS_LAYOUT_MONTH, IDS_LAYOUT_WEEK,
                                             IDS_LAYOUT_TYPE};

const CPageHelp::Topic kTopics[] = {{IDC_LOCATION, 4702},
                                    {IDC_OPEN_FOLDER, 4703},
                                    {IDC_BROWSE, 4709},
                                    {IDC_PROMPT, 4710},
                                    {IDC_FILE_LOCK, 4711}};

WString Wide(const std::string& text) {
    return AnsiToWide(text);
}

bool Written(LONG result) {
    return result == ERROR_SUCCESS;
}

int BrowseCallback(HWND window, UINT message, LPARAM, LPARAM data) {
    if (message == BFFM_INITIALIZED)
        SendMessageW(window, BFFM_SETSELECTIONA, TRUE, data);
    return 0;
}

}  // namespace

const void* StoragePageTemplates();

StoragePage::StoragePage() : help_("LK4Help\\LK4Help.htm", "#transfer_to_storage.htm", "LK4Help", kTopics) {
    static const void* templates = StoragePageTemplates();
    (void)templates;
}

StoragePage::~StoragePage() {
    if (images_)
        ImageList_Destroy(images_);
}

HRESULT StoragePage::Help(LPCOLESTR) {
    help_.OpenTopic();
    SetFocus(Item(IDC_LAYOUT_TREE));
    return S_OK;
}

HRESULT StoragePage::TranslateAccelerator(MSG* msg) {
    return help_.TranslateAccelerator(Window(), msg);
}

INT_PTR StoragePage::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            ThemeDialog(Window());
            OnInit();
            return TRUE;
        case WM_HELP:
            help_.OnHelp(reinterpret_cast<const HELPINFO*>(lParam));
            return TRUE;
        case WM_NOTIFY: {
            const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
            if (header->idFrom == IDC_LAYOUT_TREE && header->code == NM_CLICK) {
                OnTreeClick();
                return TRUE;
            }
            return FALSE;
        }
        case WM_COMMAND: {
            const int id = LOWORD(static_cast<DWORD>(wParam));
            const WORD code = HIWORD(static_cast<DWORD>(wParam));
            if (id == IDC_LOCATION && code == EN_CHANGE)
                OnLocationChanged();
            else if (id == IDC_LOCATION && code == EN_KILLFOCUS)
                SetDlgItemTextA(Window(), IDC_LOCATION, QualifyPath(FieldText()).c_str());
            else if (code == BN_CLICKED && id == IDC_OPEN_FOLDER)
                OnSwitch(id, openFolder_);
            else if (code == BN_CLICKED && id == IDC_PROMPT)
                OnSwitch(id, prompt_);
            else if (code == BN_CLICKED && id == IDC_FILE_LOCK)
                OnSwitch(id, fileLock_);
            else if (code == BN_CLICKED && id == IDC_BROWSE)
                Browse();
            else
                return FALSE;
            return TRUE;
        }
        default:
            return FALSE;
    }
}

HTREEITEM StoragePage::InsertItem(HTREEITEM parent, const std::string& text, int image, LPARAM record) {
    return InsertTreeItem(Item(IDC_LAYOUT_TREE), parent, text, image, record);
}

void StoragePage::SetTreeImages() {
    if (!images_)
        images_ = ImageList_LoadImageW(lk::this_module::Handle(), MAKEINTRESOURCEW(kTreeImagesBitmap), 16, 0,
                                       RGB(0xFF, 0x00, 0xFF), IMAGE_BITMAP, LR_CREATEDIBSECTION);
    SendDlgItemMessageW(Window(), IDC_LAYOUT_TREE, TVM_SETIMAGELIST, TVSIL_NORMAL,
                        static_cast<LPARAM>(images_.value));
}

void StoragePage::FillLayouts(lk::RegKey& key) {
    // The window is new at every activation, so the tree is filled anew each time.
    records_.clear();
    SetTreeImages();
    SendDlgItemMessageW(Window(), IDC_LAYOUT_TREE, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    HTREEITEM root = InsertItem(TVI_ROOT, LoadStorageString(IDS_LAYOUT_GROUP), LayoutGroup, -1);
    if (key.Valid()) {
        WString stored;
        if (key.ReadString(Wide(kSelectedLayout), stored) != ERROR_SUCCESS) {
            stored = Wide(LoadStorageString(IDS_LAYOUT_TYPE));
            if (!stored.empty())
                key.WriteString(Wide(kSelectedLayout), stored);
        }
        for (UINT id : kLayoutChoices) {
            std::string text = LoadStorageString(id);
            if (text.empty())
                continue;
            // Chosen only by its own text: a stored text that merely occurs in another one (or an
            // empty one) chooses nothing.
            bool on = EqualsNoCase(text, WideToAnsi(stored));
            records_.push_back({on ? SwitchOn : SwitchOff, GroupRadio, kSelectedLayout, text});
            InsertItem(root, text, on ? RadioOn : RadioOff, static_cast<LPARAM>(records_.size() - 1));
        }
    }
    SendDlgItemMessageW(Window(), IDC_LAYOUT_TREE, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(root));
}

void StoragePage::FillCdOptions(const lk::RegKey& key) {
    DWORD state = SwitchOn;
    if (key.Valid())
        key.ReadDword(Wide(kNotify5Inch), state);
    HTREEITEM group = InsertItem(TVI_ROOT, LoadStorageString(IDS_CD_GROUP), CdGroup, -1);
    records_.push_back({state, GroupCheck, kNotify5Inch, LoadStorageString(IDS_CD_NOTICE)});
    InsertItem(group, records_.back().text, state == SwitchOff ? CheckOff : CheckOn,
               static_cast<LPARAM>(records_.size() - 1));
    SendDlgItemMessageW(Window(), IDC_LAYOUT_TREE, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(group));
    SetFocus(Item(IDC_LAYOUT_TREE));
}

void StoragePage::ShowFields(const std::string& location, bool openFolder, bool prompt, bool fileLock) {
    loaded_ = location;
    openFolder_ = openFolder;
    prompt_ = prompt;
    fileLock_ = fileLock;
    SetDlgItemTextA(Window(), IDC_LOCATION, location.c_str());
    CheckDlgButton(Window(), IDC_OPEN_FOLDER, openFolder ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(Window(), IDC_PROMPT, prompt ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(Window(), IDC_FILE_LOCK, fileLock ? BST_CHECKED : BST_UNCHECKED);
}

void StoragePage::OnTreeClick() {
    HWND tree = Item(IDC_LAYOUT_TREE);
    HTREEITEM clicked = nullptr;
    LPARAM index = -1;
    if (!TreeItemUnderCursor(tree, clicked, index) || index < 0 ||
        static_cast<size_t>(index) >= records_.size())
        return;
    TreeRecord& record = records_[index];
    if (record.group == GroupCheck) {
        record.state = record.state == SwitchOn ? SwitchOff : SwitchOn;
        SetTreeItemImage(tree, clicked, record.state == SwitchOn ? CheckOn : CheckOff);
        MarkDirty();
        return;
    }
    if (record.state == SwitchOn)
        return;
    HTREEITEM parent = reinterpret_cast<HTREEITEM>(
        SendMessageW(tree, TVM_GETNEXTITEM, TVGN_PARENT, reinterpret_cast<LPARAM>(clicked)));
    for (HTREEITEM sibling = reinterpret_cast<HTREEITEM>(
             SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(parent)));
         sibling; sibling = reinterpret_cast<HTREEITEM>(
                      SendMessageW(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(sibling)))) {
        TVITEMW other;
        other.mask = TVIF_PARAM | TVIF_HANDLE;
        other.hItem = sibling;
        SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&other));
        if (other.lParam >= 0 && static_cast<size_t>(other.lParam) < records_.size()) {
            records_[other.lParam].state = sibling == clicked ? SwitchOn : SwitchOff;
            SetTreeItemImage(tree, sibling, sibling == clicked ? RadioOn : RadioOff);
        }
    }
    MarkDirty();
}

std::string StoragePage::FieldText() const {
    std::array<char, 4 * MAX_PATH> text{};
    GetDlgItemTextA(Window(), IDC_LOCATION, text.data(), static_cast<int>(text.size()));
    return text.data();
}

void StoragePage::OnLocationChanged() {
    std::string text = FieldText();
    if (text == loaded_)
        return;
    DWORD start = 0, end = 0;
    SendDlgItemMessageW(Window(), IDC_LOCATION, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                        reinterpret_cast<LPARAM>(&end));
    WString message = Wide(LoadStorageString(IDS_INVALID_CHARACTERS));
    if (CheckInvalidCharacters(Window(), IDC_LOCATION, text, kInvalidCharacters, message.c_str())) {
        edited_ = text;
        MarkDirty();
        return;
    }
    const std::string& back = edited_.empty() ? loaded_ : edited_;
    if (RestoresSelection() && edited_.empty())
        edited_ = loaded_;
    SetDlgItemTextA(Window(), IDC_LOCATION, back.c_str());
    if (RestoresSelection()) {
        // The caret goes back to where it stood before the refused character.
        DWORD caret = start > 0 ? start - 1 : 0;
        SendDlgItemMessageW(Window(), IDC_LOCATION, EM_SETSEL, caret, caret);
    }
}

void StoragePage::OnSwitch(int id, bool& value) {
    bool checked = IsDlgButtonChecked(Window(), id) == BST_CHECKED;
    if (checked == value)
        return;
    value = checked;
    MarkDirty();
}

void StoragePage::Browse() {
    std::string start = edited_.empty() ? loaded_ : edited_;
    std::string title = LoadStorageString(IDS_SELECT_LOCATION);
    std::array<char, MAX_PATH> display{};
    BROWSEINFOA info;
    info.hwndOwner = Window();
    info.pszDisplayName = display.data();
    info.lpszTitle = title.c_str();
    info.ulFlags = BIF_RETURNFSANCESTORS | BIF_EDITBOX | BIF_NEWDIALOGSTYLE;
    info.lpfn = &BrowseCallback;
    info.lParam = reinterpret_cast<LPARAM>(start.c_str());
    PIDLIST_ABSOLUTE chosen = SHBrowseForFolderA(&info);
    if (!chosen)
        return;
    std::array<char, MAX_PATH> path{};
    bool ok = SHGetPathFromIDListA(chosen, path.data());
    ILFree(chosen);
    if (!ok ||
        GetDriveTypeA(std::string(path.data(), std::min<size_t>(3, std::strlen(path.data()))).c_str()) ==
            DRIVE_CDROM)
        return;
    edited_ = path.data();
    SetDlgItemTextA(Window(), IDC_LOCATION, edited_.c_str());
    MarkDirty();
}

void StoragePage::MarkDirty() {
    SetDirty(true);
}

bool StoragePage::SaveRecords(lk::RegKey& key) const {
    bool ok = true;
    for (const TreeRecord& record : records_) {
        if (record.group == GroupCheck)
            ok = Written(key.WriteDword(Wide(record.valueName), record.state)) && ok;
        else if (record.state == SwitchOn)
            ok = Written(key.WriteString(Wide(record.valueName), Wide(record.text))) && ok;
    }
    return ok;
}

std::string StoragePage::ConfirmedLocation() {
    if (edited_.empty()) {
        SetDlgItemTextA(Window(), IDC_LOCATION, loaded_.c_str());
        return loaded_;
    }
    std::string location = QualifyPath(edited_);
    if (!ConfirmCreateFolder(location, LoadStorageString(IDS_CREATE_QUESTION),
                             LoadStorageString(IDS_CREATE_CAPTION))) {
        if (GetLastError() == ERROR_INVALID_NAME)
            MessageBoxA(Window(), LoadStorageString(IDS_INVALID_CHARACTERS).c_str(),
                        LoadStorageString(IDS_ERROR_CAPTION).c_str(), MB_OK);
        location = loaded_;
    }
    edited_ = location;
    SetDlgItemTextA(Window(), IDC_LOCATION, location.c_str());
    return location;
}

bool StoragePage::SaveLocation(lk::RegKey& key, const std::string& location) const {
    return Written(key.WriteString(u"lkStorage_Location", Wide(location)));
}

bool StoragePage::SaveSwitches(lk::RegKey& key) const {
    return Written(key.WriteDword(u"lkStorage_OpenFolder", openFolder_ ? 1 : 0)) &&
           Written(key.WriteDword(u"lkStorage_PromptForLocation", prompt_ ? 1 : 0)) &&
           Written(key.WriteDword(u"lkStorage_UseMove", fileLock_ ? 1 : 0));
}
