#include "Platform/Ui/Driver.h"

#include <cstring>

#include "Platform/Base/Text.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/WindowRecord.h"

namespace lk::ui::driver {
namespace {

// A control a person can use: there, visible and enabled.
HWND Usable(HWND dialog, int id) {
    HWND control = GetDlgItem(dialog, id);
    return control && IsWindowVisible(control) && IsWindowEnabled(control) ? control : HWND();
}

bool IsListBox(HWND control) {
    WCHAR name[32];
    GetClassNameW(control, name, 32);
    return WStringView(name) == WC_LISTBOX;
}

// A message as the thread's loop hands it on: the filters, the dialog, the window.
void Deliver(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG msg;
    msg.hwnd = hwnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    GetCursorPos(&msg.pt);
    ProcessMessage(msg);
    PumpPending();
}

void TypeInto(HWND control, WStringView text) {
    for (WCHAR c : text)
        Deliver(control, WM_CHAR, c, 1);
}

// The person clicks into the control; in a text field the caret lands after the text.
bool FocusOn(HWND control) {
    if (GetFocus() != control) {
        SetFocus(control);
        if (SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) {
            LPARAM end = GetWindowTextLengthW(control);
            SendMessageW(control, EM_SETSEL, static_cast<WPARAM>(end), end);
        }
        PumpPending();
    }
    return GetFocus() == control;
}

// A mouse click at a point of the control, the cursor moved there first.
void ClickAt(HWND control, POINT client) {
    POINT screen = client;
    ClientToScreen(control, &screen);
    SetCursorPos(screen.x, screen.y);
    LPARAM where = MAKELPARAM(static_cast<WORD>(client.x), static_cast<WORD>(client.y));
    Deliver(control, WM_LBUTTONDOWN, MK_LBUTTON, where);
    Deliver(control, WM_LBUTTONUP, 0, where);
}

template <typename Item>
bool Read(HWND control, UINT message, WPARAM wParam, Item& item) {
    return control && SendMessageW(control, message, wParam, reinterpret_cast<LPARAM>(&item));
}

UINT TreeState(HWND dialog, int id, HTREEITEM item) {
    TVITEMW record;
    record.mask = TVIF_HANDLE | TVIF_STATE;
    record.hItem = item;
    record.stateMask = 0xFFFFFFFF;
    return Read(GetDlgItem(dialog, id), TVM_GETITEMW, 0, record) ? record.state : 0;
}

HTREEITEM FindIn(HWND tree, HTREEITEM first, WStringView text) {
    for (HTREEITEM at = first; at; at = reinterpret_cast<HTREEITEM>(SendMessageW(
                                       tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(at)))) {
        WCHAR buffer[260];
        TVITEMW record;
        record.mask = TVIF_HANDLE | TVIF_TEXT;
        record.hItem = at;
        record.pszText = buffer;
        record.cchTextMax = 260;
        if (Read(tree, TVM_GETITEMW, 0, record) && text == buffer)
            return at;
        auto child = reinterpret_cast<HTREEITEM>(
            SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(at)));
        if (HTREEITEM found = FindIn(tree, child, text))
            return found;
    }
    return nullptr;
}

UINT HitFlag(TreePart part) {
    switch (part) {
        case TreePart::icon:
            return TVHT_ONITEMICON;
        case TreePart::stateIcon:
            return TVHT_ONITEMSTATEICON;
        case TreePart::button:
            return TVHT_ONITEMBUTTON;
        default:
            return TVHT_ONITEMLABEL;
    }
}

}  // namespace

bool Focus(HWND dialog, int id) {
    HWND control = Usable(dialog, id);
    return control && FocusOn(control);
}

bool Type(HWND dialog, int id, std::string_view text) {
    HWND control = Usable(dialog, id);
    if (!control)
        return false;
    if (!FocusOn(control))
        return false;
    TypeInto(control, Utf8ToWide(text));
    return true;
}

bool Replace(HWND dialog, int id, std::string_view text) {
    HWND control = Usable(dialog, id);
    if (!control || !FocusOn(control))
        return false;
    SendMessageW(control, EM_SETSEL, 0, -1);
    if (text.empty())
        TypeInto(control, u"\b");
    else
        TypeInto(control, Utf8ToWide(text));
    return true;
}

bool Leave(HWND dialog, int id) {
    HWND control = GetDlgItem(dialog, id);
    if (!control || GetFocus() != control)
        return false;
    HWND next = GetNextDlgTabItem(GetParent(control), control, FALSE);
    SetFocus(next && next != control ? next : HWND());
    PumpPending();
    return true;
}

bool Click(HWND dialog, int id) {
    HWND control = Usable(dialog, id);
    if (!control)
        return false;
    Deliver(control, BM_CLICK, 0, 0);
    return true;
}

bool Pick(HWND dialog, int id, int index) {
    HWND control = Usable(dialog, id);
    if (!control || !detail::PersonPicksItem(control, index))
        return false;
    PumpPending();
    return true;
}

bool Pick(HWND dialog, int id, std::string_view text) {
    HWND control = Usable(dialog, id);
    if (!control)
        return false;
    WString wide = Utf8ToWide(text);
    bool list = IsListBox(control);
    LRESULT found = SendMessageW(control, list ? LB_FINDSTRINGEXACT : CB_FINDSTRINGEXACT,
                                 static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(wide.c_str()));
    return found >= 0 && Pick(dialog, id, static_cast<int>(found));
}

bool PressKey(HWND dialog, int id, UINT key) {
    HWND control = Usable(dialog, id);
    if (!control || !FocusOn(control))
        return false;
    Deliver(control, WM_KEYDOWN, key, 1);
    if (IsWindow(control))
        Deliver(control, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001));
    return true;
}

bool PressF1(HWND dialog, int id) {
    HWND target = id ? Usable(dialog, id) : GetFocus();
    if (!target || (id && !FocusOn(target)))
        return false;
    Deliver(target, WM_KEYDOWN, VK_F1, 1);
    if (IsWindow(target))
        Deliver(target, WM_KEYUP, VK_F1, static_cast<LPARAM>(0xC0000001));
    return true;
}

bool AskHelp(HWND dialog, int id) {
    HWND control = GetDlgItem(dialog, id);
    if (!control || !IsWindowVisible(control))
        return false;
    RECT r;
    GetWindowRect(control, &r);
    HELPINFO help;
    help.iCtrlId = id;
    help.hItemHandle = control;
    help.MousePos = POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    SetCursorPos(help.MousePos.x, help.MousePos.y);
    SendMessageW(control, WM_HELP, 0, reinterpret_cast<LPARAM>(&help));
    PumpPending();
    return true;
}

HTREEITEM FindTreeItem(HWND dialog, int id, std::string_view text) {
    HWND tree = GetDlgItem(dialog, id);
    if (!tree)
        return nullptr;
    auto root = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    return FindIn(tree, root, Utf8ToWide(text));
}

bool ClickTreeItem(HWND dialog, int id, HTREEITEM item, TreePart part) {
    HWND tree = Usable(dialog, id);
    RECT row{};
    std::memcpy(static_cast<void*>(&row), &item,
                sizeof(item));  // TVM_GETITEMRECT takes the item in the rectangle
    if (!tree || !SendMessageW(tree, TVM_GETITEMRECT, FALSE, reinterpret_cast<LPARAM>(&row)))
        return false;
    // The first spot of the row where the wanted part of the item lies.
    for (LONG x = row.left; x < row.right; ++x) {
        TVHITTESTINFO hit;
        hit.pt = POINT{x, (row.top + row.bottom) / 2};
        SendMessageW(tree, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
        if (hit.hItem == item && (hit.flags & HitFlag(part))) {
            ClickAt(tree, hit.pt);
            return true;
        }
    }
    return false;
}

bool ClickListItem(HWND dialog, int id, int index, bool checkBox) {
    HWND list = Usable(dialog, id);
    RECT row{};
    if (!list ||
        !SendMessageW(list, LVM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&row)))
        return false;
    for (LONG x = row.left; x < row.right; ++x) {
        LVHITTESTINFO hit;
        hit.pt = POINT{x, (row.top + row.bottom) / 2};
        SendMessageW(list, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
        if (hit.iItem == index && (hit.flags & (checkBox ? LVHT_ONITEMSTATEICON : LVHT_ONITEMLABEL))) {
            ClickAt(list, hit.pt);
            return true;
        }
    }
    return false;
}

std::string ReadText(HWND window) {
    WString text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, u'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return WideToUtf8(text);
}

std::string ReadText(HWND dialog, int id) {
    return ReadText(GetDlgItem(dialog, id));
}

bool IsChecked(HWND dialog, int id) {
    return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}
bool IsEnabled(HWND dialog, int id) {
    return IsWindowEnabled(GetDlgItem(dialog, id));
}
bool IsVisible(HWND dialog, int id) {
    return IsWindowVisible(GetDlgItem(dialog, id));
}
bool HasFocus(HWND dialog, int id) {
    return GetFocus() == GetDlgItem(dialog, id) && GetFocus();
}

int Selection(HWND dialog, int id) {
    HWND control = GetDlgItem(dialog, id);
    LRESULT combo = SendMessageW(control, CB_GETCURSEL, 0, 0);
    WCHAR name[32];
    GetClassNameW(control, name, 32);
    if (WStringView(name) == WC_LISTBOX)
        return static_cast<int>(SendMessageW(control, LB_GETCURSEL, 0, 0));
    return static_cast<int>(combo);
}

std::vector<std::string> Items(HWND dialog, int id) {
    HWND control = GetDlgItem(dialog, id);
    bool list = IsListBox(control);
    LRESULT count = SendMessageW(control, list ? LB_GETCOUNT : CB_GETCOUNT, 0, 0);
    std::vector<std::string> items;
    for (LRESULT i = 0; i < count; ++i) {
        WString text(
            static_cast<size_t>(SendMessageW(control, list ? LB_GETTEXTLEN : CB_GETLBTEXTLEN, i, 0)) + 1,
            u'\0');
        text.resize(static_cast<size_t>(SendMessageW(control, list ? LB_GETTEXT : CB_GETLBTEXT, i,
                                                     reinterpret_cast<LPARAM>(text.data()))));
        items.push_back(WideToUtf8(text));
    }
    return items;
}

std::pair<int, int> EditSelection(HWND dialog, int id) {
    DWORD start = 0, end = 0;
    SendDlgItemMessageW(dialog, id, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                        reinterpret_cast<LPARAM>(&end));
    return {static_cast<int>(start), static_cast<int>(end)};
}

BalloonTip Balloon(HWND dialog, int id) {
    return BalloonTipOf(GetDlgItem(dialog, id));
}

std::string TreeItemText(HWND dialog, int id, HTREEITEM item) {
    WCHAR buffer[260] = {};
    TVITEMW record;
    record.mask = TVIF_HANDLE | TVIF_TEXT;
    record.hItem = item;
    record.pszText = buffer;
    record.cchTextMax = 260;
    Read(GetDlgItem(dialog, id), TVM_GETITEMW, 0, record);
    return WideToUtf8(buffer);
}

int TreeItemImage(HWND dialog, int id, HTREEITEM item) {
    TVITEMW record;
    record.mask = TVIF_HANDLE | TVIF_IMAGE;
    record.hItem = item;
    record.iImage = -1;
    Read(GetDlgItem(dialog, id), TVM_GETITEMW, 0, record);
    return record.iImage;
}

int TreeItemStateImage(HWND dialog, int id, HTREEITEM item) {
    return static_cast<int>((TreeState(dialog, id, item) & TVIS_STATEIMAGEMASK) >> 12);
}

std::string ListItemText(HWND dialog, int id, int index, int subItem) {
    WCHAR buffer[260] = {};
    LVITEMW record;
    record.iSubItem = subItem;
    record.pszText = buffer;
    record.cchTextMax = 260;
    SendDlgItemMessageW(dialog, id, LVM_GETITEMTEXTW, static_cast<WPARAM>(index),
                        reinterpret_cast<LPARAM>(&record));
    return WideToUtf8(buffer);
}

int ListItemStateImage(HWND dialog, int id, int index) {
    auto state =
        SendDlgItemMessageW(dialog, id, LVM_GETITEMSTATE, static_cast<WPARAM>(index), LVIS_STATEIMAGEMASK);
    return static_cast<int>(state >> 12);
}

bool ListItemSelected(HWND dialog, int id, int index) {
    return SendDlgItemMessageW(dialog, id, LVM_GETITEMSTATE, static_cast<WPARAM>(index), LVIS_SELECTED) != 0;
}

}  // namespace lk::ui::driver
