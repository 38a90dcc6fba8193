#include <algorithm>

#include "Platform/Base/Text.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/WindowRecord.h"

namespace lk::ui::detail {
namespace {

constexpr size_t kDefaultLimit = 32767;
constexpr size_t kLargestLimit = 0x7FFFFFFE;

struct EditState : ControlState {
    size_t anchor = 0;  // the selection runs from anchor to caret
    size_t caret = 0;
    size_t limit = kDefaultLimit;
    bool modified = false;
    WCHAR passwordChar = 0;
    WString cueBanner;
    BalloonTip balloon;
};

size_t SelStart(const EditState& s) {
    return std::min(s.anchor, s.caret);
}
size_t SelEnd(const EditState& s) {
    return std::max(s.anchor, s.caret);
}

void Changed(HWND hwnd) {
    NotifyCommand(hwnd, EN_UPDATE);
    NotifyCommand(hwnd, EN_CHANGE);
}

// Replaces the selection with `text` as far as the limit allows; false when nothing fits.
bool ReplaceSelection(HWND hwnd, EditState& state, WStringView text, bool byPerson) {
    WString current = TextOf(hwnd);
    size_t start = std::min(SelStart(state), current.size());
    size_t end = std::min(SelEnd(state), current.size());
    size_t room =
        state.limit > current.size() - (end - start) ? state.limit - (current.size() - (end - start)) : 0;
    WStringView fitting = text.substr(0, std::min(text.size(), room));
    if (fitting.size() < text.size())
        NotifyCommand(hwnd, EN_MAXTEXT);
    if (byPerson && fitting.empty() && start == end)
        return false;
    current.replace(start, end - start, fitting);
    StoreText(hwnd, current);
    state.anchor = state.caret = start + fitting.size();
    state.modified = true;
    state.balloon.shown = false;
    Changed(hwnd);
    return true;
}

void ShowBalloon(HWND hwnd, EditState& state, WStringView title, WStringView text, INT icon) {
    state.balloon.shown = true;
    state.balloon.title = WString(title);
    state.balloon.text = WString(text);
    state.balloon.icon = icon;
    ++state.balloon.count;
    (void)hwnd;
}

// A character typed by the person.
void Type(HWND hwnd, EditState& state, WCHAR c) {
    DWORD style = StyleOf(hwnd);
    if (style & ES_READONLY)
        return;
    if (c == VK_BACK) {
        if (SelStart(state) == SelEnd(state) && state.caret > 0)
            state.anchor = state.caret - 1;
        if (SelStart(state) != SelEnd(state))
            ReplaceSelection(hwnd, state, u"", true);
        return;
    }
    if (c == u'\r' && (style & ES_MULTILINE)) {
        ReplaceSelection(hwnd, state, u"\r\n", true);
        return;
    }
    if (c < 0x20)
        return;
    if ((style & ES_NUMBER) && (c < u'0' || c > u'9')) {
        ShowBalloon(hwnd, state, u"Unacceptable Character", u"You can only type a number here.", TTI_ERROR);
        return;
    }
    WString typed(1, c);
    if (style & ES_UPPERCASE)
        typed = ToUpper(typed);
    else if (style & ES_LOWERCASE)
        typed = ToLower(typed);
    ReplaceSelection(hwnd, state, typed, true);
}

void Key(HWND hwnd, EditState& state, WPARAM key) {
    size_t length = TextOf(hwnd).size();
    switch (key) {
        case VK_DELETE:
            if (StyleOf(hwnd) & ES_READONLY)
                return;
            if (SelStart(state) == SelEnd(state) && state.caret < length)
                state.anchor = state.caret + 1;
            if (SelStart(state) != SelEnd(state))
                ReplaceSelection(hwnd, state, u"", true);
            return;
        case VK_LEFT:
            state.anchor = state.caret = state.caret > 0 ? state.caret - 1 : 0;
            return;
        case VK_RIGHT:
            state.anchor = state.caret = std::min(state.caret + 1, length);
            return;
        case VK_HOME:
            state.anchor = state.caret = 0;
            return;
        case VK_END:
            state.anchor = state.caret = length;
            return;
        default:
            DefWindowProcW(hwnd, WM_KEYDOWN, key, 0);
    }
}

size_t Position(LONG_PTR value, size_t length) {
    return value < 0 ? length : std::min(static_cast<size_t>(value), length);
}

}  // namespace

LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto& state = EnsureControl<EditState>(hwnd);
        if (reinterpret_cast<const CREATESTRUCTW*>(lParam)->style & ES_PASSWORD)
            state.passwordChar = u'*';
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    auto* found = ControlOf<EditState>(hwnd);
    if (!found)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    EditState& state = *found;
    switch (message) {
        case WM_SETTEXT:
            StoreText(hwnd, lParam ? reinterpret_cast<LPCWSTR>(lParam) : u"");
            state.anchor = state.caret = 0;
            state.modified = false;
            Changed(hwnd);
            return TRUE;
        case WM_CHAR:
            Type(hwnd, state, static_cast<WCHAR>(wParam));
            return 0;
        case WM_KEYDOWN:
            Key(hwnd, state, wParam);
            return 0;
        case EM_GETSEL: {
            DWORD start = static_cast<DWORD>(SelStart(state));
            DWORD end = static_cast<DWORD>(SelEnd(state));
            if (wParam)
                *reinterpret_cast<DWORD*>(wParam) = start;
            if (lParam)
                *reinterpret_cast<DWORD*>(lParam) = end;
            return MAKELRESULT(static_cast<WORD>(std::min<DWORD>(start, 0xFFFF)),
                               static_cast<WORD>(std::min<DWORD>(end, 0xFFFF)));
        }
        case EM_SETSEL: {
            size_t length = TextOf(hwnd).size();
            auto start = static_cast<LONG_PTR>(static_cast<INT>(wParam));
            if (start < 0) {  // -1: no selection, the caret stays
                state.anchor = state.caret;
                return 0;
            }
            state.anchor = Position(start, length);
            state.caret = Position(static_cast<INT>(lParam), length);
            return 0;
        }
        case EM_REPLACESEL:
            ReplaceSelection(hwnd, state, lParam ? reinterpret_cast<LPCWSTR>(lParam) : u"", false);
            return 0;
        case EM_LIMITTEXT:
            state.limit = wParam == 0 ? kLargestLimit : static_cast<size_t>(wParam);
            return 0;
        case EM_GETLIMITTEXT:
            return static_cast<LRESULT>(state.limit);
        case EM_GETMODIFY:
            return state.modified;
        case EM_SETMODIFY:
            state.modified = wParam != 0;
            return 0;
        case EM_SETPASSWORDCHAR: {
            state.passwordChar = static_cast<WCHAR>(wParam);
            DWORD style = StyleOf(hwnd);
            SetWindowLongPtrW(hwnd, GWL_STYLE,
                              static_cast<LONG_PTR>(wParam ? style | ES_PASSWORD : style & ~ES_PASSWORD));
            return 0;
        }
        case EM_GETPASSWORDCHAR:
            return state.passwordChar;
        case EM_SETREADONLY: {
            DWORD style = StyleOf(hwnd);
            SetWindowLongPtrW(hwnd, GWL_STYLE,
                              static_cast<LONG_PTR>(wParam ? style | ES_READONLY : style & ~ES_READONLY));
            return TRUE;
        }
        case EM_GETLINECOUNT: {
            WString text = TextOf(hwnd);
            return 1 + std::count(text.begin(), text.end(), u'\n');
        }
        case EM_SCROLLCARET:
            return TRUE;
        case EM_CANUNDO:
        case EM_UNDO:
        case EM_EMPTYUNDOBUFFER:
            return FALSE;
        case EM_SETCUEBANNER:
            state.cueBanner = lParam ? reinterpret_cast<LPCWSTR>(lParam) : u"";
            return TRUE;
        case EM_GETCUEBANNER:
            return CopyOut(state.cueBanner, reinterpret_cast<LPWSTR>(wParam), static_cast<int>(lParam)) > 0;
        case EM_SHOWBALLOONTIP: {
            auto* tip = reinterpret_cast<const EDITBALLOONTIP*>(lParam);
            if (!tip || tip->cbStruct < sizeof(EDITBALLOONTIP))
                return FALSE;
            ShowBalloon(hwnd, state, tip->pszTitle ? tip->pszTitle : u"", tip->pszText ? tip->pszText : u"",
                        tip->ttiIcon);
            return TRUE;
        }
        case EM_HIDEBALLOONTIP:
            state.balloon.shown = false;
            return TRUE;
        case WM_SETFOCUS:
            NotifyCommand(hwnd, EN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            state.balloon.shown = false;
            NotifyCommand(hwnd, EN_KILLFOCUS);
            return 0;
        case WM_GETDLGCODE:
            return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS |
                   ((StyleOf(hwnd) & ES_MULTILINE) ? DLGC_WANTALLKEYS : 0);
        default:
            return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

}  // namespace lk::ui::detail

lk::ui::BalloonTip lk::ui::BalloonTipOf(HWND edit) {
    auto* state = detail::ControlOf<detail::EditState>(edit);
    return state ? state->balloon : BalloonTip{};
}
