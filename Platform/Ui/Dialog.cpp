#include "Platform/Ui/Dialog.h"

#include <cstdio>
#include <string>

#include "Platform/Base/Errors.h"
#include "Platform/Base/Text.h"
#include "Platform/Ui/Responder.h"
#include "Platform/Ui/WindowRecord.h"

namespace lk::ui {
namespace {

using detail::DialogState;

// Dialog units of an 8-point dialog font: four units across an average character of 6 pixels,
// eight units down a line of 13 pixels.
constexpr int kBaseX = 6;
constexpr int kBaseY = 13;

DialogState* StateOf(HWND hwnd) {
    auto window = detail::Peek(hwnd);
    return window ? window->dialog.get() : nullptr;
}

bool ReturnsDirectly(UINT message) {
    return message == WM_INITDIALOG || (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) ||
           message == WM_GETDLGCODE;
}

WORD DefaultId(HWND dialog) {
    DialogState* state = StateOf(dialog);
    return state && state->defaultId ? state->defaultId : static_cast<WORD>(IDOK);
}

LRESULT DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto proc = reinterpret_cast<DLGPROC>(GetWindowLongPtrW(hwnd, DWLP_DLGPROC));
    if (proc) {
        INT_PTR handled = proc(hwnd, message, wParam, lParam);
        if (handled)
            return ReturnsDirectly(message) ? handled : GetWindowLongPtrW(hwnd, DWLP_MSGRESULT);
        if (!IsWindow(hwnd))
            return 0;
    }
    return DefDlgProcW(hwnd, message, wParam, lParam);
}

std::vector<HWND> TabOrder(HWND dialog) {
    std::vector<HWND> order;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!(detail::StyleOf(child) & WS_VISIBLE) || !IsWindowEnabled(child))
            continue;
        if (GetWindowLongPtrW(child, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) {
            auto inner = TabOrder(child);
            order.insert(order.end(), inner.begin(), inner.end());
        } else if (detail::StyleOf(child) & WS_TABSTOP) {
            order.push_back(child);
        }
    }
    return order;
}

HWND Create(HINSTANCE instance, const DialogTemplate& dialog, HWND parent, DLGPROC proc, LPARAM param,
            bool modal, bool ansi) {
    detail::EnsureControlClasses();
    RECT frame{dialog.x, dialog.y, dialog.x + dialog.cx, dialog.y + dialog.cy};
    MapDialogRect(nullptr, &frame);
    DWORD style = dialog.style & ~WS_VISIBLE;
    // A control dialog (a page inside another dialog) is part of its parent's tab order.
    DWORD exStyle = dialog.exStyle | ((dialog.style & DS_CONTROL) ? WS_EX_CONTROLPARENT : 0);
    HWND hwnd = CreateWindowExW(exStyle, WC_DIALOG, dialog.caption.c_str(), style, frame.left, frame.top,
                                frame.right - frame.left, frame.bottom - frame.top, parent, nullptr, instance,
                                nullptr);
    if (!hwnd)
        return nullptr;
    {
        auto window = detail::Peek(hwnd);
        std::lock_guard lock(detail::TableLock());
        window->dialog = std::make_unique<DialogState>();
        window->dialog->modal = modal;
        window->dialog->module = instance;
        window->ansi = ansi;
    }
    SetWindowLongPtrW(hwnd, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(proc));
    for (const DialogItem& item : dialog.items) {
        RECT r{item.x, item.y, item.x + item.cx, item.y + item.cy};
        MapDialogRect(hwnd, &r);
        DWORD itemStyle = item.style | WS_CHILD | (item.visible ? WS_VISIBLE : 0);
        HWND control = CreateWindowExW(item.exStyle, item.windowClass, item.text.c_str(), itemStyle, r.left,
                                       r.top, r.right - r.left, r.bottom - r.top, hwnd,
                                       HMENU(static_cast<std::uint32_t>(item.id)), instance, nullptr);
        if (!control && !(dialog.style & DS_NOFAILCREATE)) {
            DestroyWindow(hwnd);
            return nullptr;
        }
        if (control && (itemStyle & BS_TYPEMASK) == BS_DEFPUSHBUTTON && item.windowClass == WC_BUTTON)
            StateOf(hwnd)->defaultId = static_cast<WORD>(item.id);
    }
    auto order = TabOrder(hwnd);
    HWND first = order.empty() ? HWND() : order.front();
    if (SendMessageW(hwnd, WM_INITDIALOG, static_cast<WPARAM>(first.value), param) && IsWindow(first))
        SetFocus(first);
    if (IsWindow(hwnd) && (dialog.style & WS_VISIBLE) && !modal)
        ShowWindow(hwnd, SW_SHOW);
    return IsWindow(hwnd) ? hwnd : HWND();
}

template <typename Char>
const DialogTemplate* FindTemplate(HINSTANCE instance, const Char* name) {
    auto number = ResourceNumber(name);
    return number ? FindLocalised<DialogTemplate>(instance, *number) : nullptr;
}

bool Ended(HWND dialog) {
    DialogState* state = StateOf(dialog);
    return !state || state->ended;
}

// The person's turn: the responder acts; a dialog still open afterwards is closed with its
// default button, then with Cancel, then by force.
void Drive(HWND dialog) {
    PumpPending();
    if (!Ended(dialog))
        CurrentResponder().DriveDialog(dialog);
    PumpPending();
    for (WORD id : {DefaultId(dialog), static_cast<WORD>(IDCANCEL)}) {
        if (Ended(dialog))
            return;
        std::fprintf(stderr, "larkspan: dialog \"%s\" left open; pressing %u\n",
                     WideToUtf8(detail::TextOf(dialog)).c_str(), id);
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), HandleParam(GetDlgItem(dialog, id)));
        PumpPending();
    }
    if (!Ended(dialog))
        EndDialog(dialog, IDCANCEL);
}

INT_PTR RunModal(HINSTANCE instance, const DialogTemplate* dialog, HWND owner, DLGPROC proc, LPARAM param,
                 bool ansi = false) {
    if (!dialog)
        return -1;
    HWND root = owner ? GetAncestor(owner, GA_ROOT) : HWND();
    bool ownerWasEnabled = root && IsWindowEnabled(root);
    HWND hwnd = Create(instance, *dialog, owner, proc, param, true, ansi);
    if (!hwnd)
        return -1;
    if (ownerWasEnabled)
        EnableWindow(root, FALSE);
    if (!Ended(hwnd))
        ShowWindow(hwnd, SW_SHOW);
    Drive(hwnd);
    INT_PTR result = StateOf(hwnd) ? StateOf(hwnd)->result : IDCANCEL;
    if (ownerWasEnabled)
        EnableWindow(root, TRUE);
    DestroyWindow(hwnd);
    return result;
}

}  // namespace

Resource Dialog(DWORD id, const DialogTemplate& dialog) {
    return Resource::Of(id, dialog, dialog.language);
}

bool IsDialogWindow(HWND hwnd) {
    return StateOf(hwnd) != nullptr;
}

bool DialogEnded(HWND hwnd) {
    return Ended(hwnd);
}

namespace detail {
void RegisterDialogClass() {
    RegisterBuiltInClass(WC_DIALOG, DialogProc);
}
}  // namespace detail

}  // namespace lk::ui

using namespace lk::ui;

HWND CreateDialogIndirectParamW(HINSTANCE instance, const DialogTemplate* dialog, HWND parent, DLGPROC proc,
                                LPARAM param) {
    if (!dialog) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return Create(instance, *dialog, parent, proc, param, false, false);
}

HWND CreateDialogParamW(HINSTANCE instance, LPCWSTR name, HWND parent, DLGPROC proc, LPARAM param) {
    const DialogTemplate* dialog = FindTemplate(instance, name);
    return dialog ? Create(instance, *dialog, parent, proc, param, false, false) : HWND();
}

HWND CreateDialogParamA(HINSTANCE instance, LPCSTR name, HWND parent, DLGPROC proc, LPARAM param) {
    const DialogTemplate* dialog = FindTemplate(instance, name);
    return dialog ? Create(instance, *dialog, parent, proc, param, false, true) : HWND();
}

INT_PTR DialogBoxIndirectParamW(HINSTANCE instance, const DialogTemplate* dialog, HWND owner, DLGPROC proc,
                                LPARAM param) {
    return RunModal(instance, dialog, owner, proc, param);
}

INT_PTR DialogBoxParamW(HINSTANCE instance, LPCWSTR name, HWND owner, DLGPROC proc, LPARAM param) {
    return RunModal(instance, FindTemplate(instance, name), owner, proc, param);
}

INT_PTR DialogBoxParamA(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC proc, LPARAM param) {
    return RunModal(instance, FindTemplate(instance, name), owner, proc, param, true);
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
    DialogState* state = StateOf(dialog);
    if (!state) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    state->ended = true;
    state->result = result;
    if (!state->modal)
        ShowWindow(dialog, SW_HIDE);
    return TRUE;
}

LRESULT DefDlgProcW(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CLOSE:
            SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                         HandleParam(GetDlgItem(dialog, IDCANCEL)));
            return 0;
        case DM_GETDEFID:
            return MAKELRESULT(DefaultId(dialog), DC_HASDEFID);
        case DM_SETDEFID:
            if (DialogState* state = StateOf(dialog))
                state->defaultId = static_cast<WORD>(wParam);
            return TRUE;
        case WM_NEXTDLGCTL:
            if (LOWORD(static_cast<DWORD>(lParam)))
                SetFocus(HwndFromParam(static_cast<LPARAM>(wParam)));
            else
                SetFocus(GetNextDlgTabItem(dialog, GetFocus(), wParam != 0));
            return 0;
        default:
            return DefWindowProcW(dialog, message, wParam, lParam);
    }
}

BOOL IsDialogMessageW(HWND dialog, LPMSG msg) {
    if (!msg || !IsWindow(dialog) || (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)))
        return FALSE;
    LRESULT code = SendMessageW(msg->hwnd, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg));
    bool wantsAll = (code & DLGC_WANTALLKEYS) != 0;
    if (msg->message == WM_KEYDOWN && !wantsAll) {
        switch (msg->wParam) {
            case VK_TAB:
                if (code & DLGC_WANTTAB)
                    break;
                SetFocus(GetNextDlgTabItem(dialog, GetFocus(), FALSE));
                return TRUE;
            case VK_RETURN: {
                HWND focus = GetFocus();
                WORD id =
                    (SendMessageW(focus, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))
                        ? static_cast<WORD>(GetDlgCtrlID(focus))
                        : DefaultId(dialog);
                SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                             HandleParam(GetDlgItem(dialog, id)));
                return TRUE;
            }
            case VK_ESCAPE:
                SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                             HandleParam(GetDlgItem(dialog, IDCANCEL)));
                return TRUE;
            default:
                break;
        }
    }
    if (msg->message == WM_CHAR && !wantsAll &&
        (msg->wParam == u'\t' || msg->wParam == u'\r' || msg->wParam == 0x1B))
        return TRUE;
    TranslateMessage(msg);
    DispatchMessageW(msg);
    return TRUE;
}

HWND GetDlgItem(HWND dialog, int id) {
    if (!detail::Find(dialog))
        return nullptr;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (GetDlgCtrlID(child) == id)
            return child;
    SetLastError(1421);  // ERROR_CONTROL_ID_NOT_FOUND
    return nullptr;
}

UINT GetDlgItemTextW(HWND dialog, int id, LPWSTR buffer, int max) {
    if (buffer && max > 0)
        buffer[0] = 0;
    return static_cast<UINT>(GetWindowTextW(GetDlgItem(dialog, id), buffer, max));
}

UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int max) {
    if (buffer && max > 0)
        buffer[0] = 0;
    return static_cast<UINT>(GetWindowTextA(GetDlgItem(dialog, id), buffer, max));
}

BOOL SetDlgItemTextW(HWND dialog, int id, LPCWSTR text) {
    return SetWindowTextW(GetDlgItem(dialog, id), text);
}
BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text) {
    return SetWindowTextA(GetDlgItem(dialog, id), text);
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
    if (translated)
        *translated = FALSE;
    WString text = detail::TextOf(GetDlgItem(dialog, id));
    size_t i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = isSigned && i < text.size() && text[i] == u'-';
    if (negative)
        ++i;
    if (i == text.size())
        return 0;
    unsigned long long value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return 0;
        value = value * 10 + static_cast<unsigned>(text[i] - u'0');
        if (value > (isSigned ? 0x80000000ull : 0xFFFFFFFFull))
            return 0;
    }
    if (isSigned && !negative && value > 0x7FFFFFFF)
        return 0;
    if (translated)
        *translated = TRUE;
    return negative ? static_cast<UINT>(-static_cast<long long>(value)) : static_cast<UINT>(value);
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
    std::string text = isSigned ? std::to_string(static_cast<INT>(value)) : std::to_string(value);
    return SetDlgItemTextA(dialog, id, text.c_str());
}

LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND control = GetDlgItem(dialog, id);
    return control ? SendMessageW(control, message, wParam, lParam) : 0;
}

LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND control = GetDlgItem(dialog, id);
    return control ? SendMessageA(control, message, wParam, lParam) : 0;
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
    HWND control = GetDlgItem(dialog, id);
    if (!control)
        return FALSE;
    SendMessageW(control, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    return static_cast<UINT>(SendDlgItemMessageW(dialog, id, BM_GETCHECK, 0, 0));
}

BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId) {
    if (!IsWindow(dialog))
        return FALSE;
    for (int id = firstId; id <= lastId; ++id)
        if (HWND control = GetDlgItem(dialog, id))
            SendMessageW(control, BM_SETCHECK, id == checkId ? BST_CHECKED : BST_UNCHECKED, 0);
    return TRUE;
}

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    auto order = TabOrder(dialog);
    if (order.empty())
        return nullptr;
    auto at = std::find(order.begin(), order.end(), control);
    if (at == order.end())
        return previous ? order.back() : order.front();
    size_t index = static_cast<size_t>(at - order.begin());
    return order[previous ? (index + order.size() - 1) % order.size() : (index + 1) % order.size()];
}

BOOL MapDialogRect(HWND, LPRECT rect) {
    if (!rect)
        return FALSE;
    rect->left = rect->left * kBaseX / 4;
    rect->right = rect->right * kBaseX / 4;
    rect->top = rect->top * kBaseY / 8;
    rect->bottom = rect->bottom * kBaseY / 8;
    return TRUE;
}

LONG GetDialogBaseUnits() {
    return static_cast<LONG>(MAKELONG(kBaseX, kBaseY));
}
