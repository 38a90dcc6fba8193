/*
 * Answers the messages of combo boxes and list boxes, and plays a person's choice of an item in
 * either. Both window procedures first offer a message to the shared HandleItemMessage, with a
 * table that maps their own message numbers to the common item operations, and handle the rest
 * themselves. State is attached at WM_NCCREATE; until then messages go to the default procedure. A
 * combo box also keeps its window text in step with the selected item, which ShowSelection does
 * after a change of selection.
 */
#include <functional>
#include <vector>

#include "Platform/Ui/Controls.h"
#include "Platform/Ui/ItemList.h"

namespace lk::ui::detail {
namespace {

// The entries are matched by position, so this table and the one below must name the same
// operation in the same place, with the error value last.
constexpr ItemMessages kComboMessages{
    CB_ADDSTRING,       CB_INSERTSTRING, CB_DELETESTRING, CB_RESETCONTENT, CB_GETCOUNT,
    CB_GETCURSEL,       CB_SETCURSEL,    CB_GETLBTEXT,    CB_GETLBTEXTLEN, CB_FINDSTRING,
    CB_FINDSTRINGEXACT, CB_SELECTSTRING, CB_GETITEMDATA,  CB_SETITEMDATA,  CB_ERR};
constexpr ItemMessages kListMessages{
    LB_ADDSTRING,       LB_INSERTSTRING, LB_DELETESTRING, LB_RESETCONTENT, LB_GETCOUNT,
    LB_GETCURSEL,       LB_SETCURSEL,    LB_GETTEXT,      LB_GETTEXTLEN,   LB_FINDSTRING,
    LB_FINDSTRINGEXACT, LB_SELECTSTRING, LB_GETITEMDATA,  LB_SETITEMDATA,  LB_ERR};

struct ComboState : ItemListState {
    bool dropped = false;
};
struct ListBoxState : ItemListState {};

bool IsDropDownList(HWND hwnd) {
    // Both bits must be compared: CBS_DROPDOWNLIST is 3, which contains CBS_SIMPLE (1) and
    // CBS_DROPDOWN (2), so testing for a single bit would mix up the kinds.
    return (StyleOf(hwnd) & 3) == CBS_DROPDOWNLIST;
}

// The text of a combo box shows its selected item (a drop-down list has no other text).
void ShowSelection(HWND hwnd, const ComboState& state) {
    // With nothing selected, a combo box that can be edited keeps what was typed, while a
    // drop-down list becomes empty.
    if (state.current >= 0)
        StoreText(hwnd, state.items[static_cast<size_t>(state.current)].text);
    else if (IsDropDownList(hwnd))
        StoreText(hwnd, u"");
}

}  // namespace

LRESULT ComboBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        EnsureControl<ComboState>(hwnd);
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    auto* found = ControlOf<ComboState>(hwnd);
    if (!found)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    ComboState& state = *found;
    // Taken before the call because adding, deleting or finding items may move the selection as a
    // side effect.
    int before = state.current;
    if (auto result =
            HandleItemMessage(state, kComboMessages, StyleOf(hwnd) & CBS_SORT, message, wParam, lParam)) {
        // CB_SETCURSEL refreshes even when the index stays the same: if item 2 is selected and the
        // person typed over its text, selecting 2 again must bring the item's text back.
        if (state.current != before || message == CB_SETCURSEL || message == CB_RESETCONTENT)
            ShowSelection(hwnd, state);
        return *result;
    }
    switch (message) {
        case WM_SETTEXT:
            // Nothing is stored or selected here; the result only tells whether an item has
            // exactly this text. Starting at -1 searches from the first item.
            if (IsDropDownList(hwnd))  // only an item's text can stand there
                return HandleItemMessage(state, kComboMessages, false, CB_FINDSTRINGEXACT,
                                         static_cast<WPARAM>(-1), lParam) != CB_ERR;
            StoreText(hwnd, lParam ? reinterpret_cast<LPCWSTR>(lParam) : u"");
            return TRUE;
        case WM_CHAR:
            // Codes below 0x20, such as Backspace (8), are dropped; other characters go to the end
            // of the text.
            if (!IsDropDownList(hwnd) && wParam >= 0x20) {
                StoreText(hwnd, TextOf(hwnd) + static_cast<WCHAR>(wParam));
                NotifyCommand(hwnd, CBN_EDITUPDATE);
                NotifyCommand(hwnd, CBN_EDITCHANGE);
            }
            return 0;
        case CB_SHOWDROPDOWN:
            // The parent is notified on every such message, even if the list was already in that
            // state.
            state.dropped = wParam != 0;
            NotifyCommand(hwnd, state.dropped ? CBN_DROPDOWN : CBN_CLOSEUP);
            return TRUE;
        case CB_GETDROPPEDSTATE:
            return state.dropped;
        case CB_LIMITTEXT:
            return TRUE;
        case WM_SETFOCUS:
            NotifyCommand(hwnd, CBN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            NotifyCommand(hwnd, CBN_KILLFOCUS);
            return 0;
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        default:
            return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

LRESULT ListBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        EnsureControl<ListBoxState>(hwnd);
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    auto* found = ControlOf<ListBoxState>(hwnd);
    if (!found)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    ListBoxState& state = *found;
    if (auto result =
            HandleItemMessage(state, kListMessages, StyleOf(hwnd) & LBS_SORT, message, wParam, lParam))
        return *result;
    switch (message) {
        case LB_SETSEL:  // several selections: wParam selects, lParam is the item (-1 all)
            // An lParam of 1 changes only the second item, and -1 changes them all. An index past
            // the end matches nothing, and the answer is still 0.
            for (size_t i = 0; i < state.items.size(); ++i)
                if (static_cast<INT>(lParam) == -1 || static_cast<size_t>(lParam) == i)
                    state.items[i].selected = wParam != 0;
            return 0;
        case LB_GETSEL:
            // The unsigned comparison also turns away -1, which becomes a huge index.
            if (static_cast<size_t>(wParam) >= state.items.size())
                return LB_ERR;
            // Either mark counts, so this answers for an item chosen through LB_SETSEL and for the
            // current item alike.
            return state.items[wParam].selected || static_cast<int>(wParam) == state.current;
        case LB_GETSELCOUNT:
            return std::count_if(state.items.begin(), state.items.end(),
                                 [](const ListItem& i) { return i.selected; });
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            if (StyleOf(hwnd) & LBS_NOTIFY)
                NotifyCommand(hwnd, message == WM_SETFOCUS ? LBN_SETFOCUS : LBN_KILLFOCUS);
            return 0;
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        default:
            return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

// Each step tells the parent something, which may close the dialog: the record stays alive
// meanwhile, and the steps stop once the window is gone.
bool PersonPicksItem(HWND control, int index) {
    auto window = Peek(control);
    auto* combo = ControlOf<ComboState>(control);
    auto* list = ControlOf<ListBoxState>(control);
    // Exactly one of the two kinds of state is needed; a control with neither leaves this null and
    // the pick is refused.
    ItemListState* items = combo ? static_cast<ItemListState*>(combo) : list;
    if (!items || index < 0 || static_cast<size_t>(index) >= items->items.size())
        return false;
    auto steps =
        combo ? std::vector<std::function<void()>>{[&] { SetFocus(control); },
                                                   [&] { SendMessageW(control, CB_SHOWDROPDOWN, TRUE, 0); },
                                                   [&] {
                                                       // The index is set directly, before any notice of
                                                       // the choice, so a parent that asks for the
                                                       // selection while handling CBN_SELENDOK or
                                                       // CBN_SELCHANGE finds the new item. The parent hears
                                                       // CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP and
                                                       // CBN_SELCHANGE in that order.
                                                       combo->current = index;
                                                       ShowSelection(control, *combo);
                                                       NotifyCommand(control, CBN_SELENDOK);
                                                   },
                                                   [&] { SendMessageW(control, CB_SHOWDROPDOWN, FALSE, 0); },
                                                   // also when the person picks the same item again
                                                   [&] { NotifyCommand(control, CBN_SELCHANGE); }}
              : std::vector<std::function<void()>>{[&] { SetFocus(control); },
                                                   [&] {
                                                       list->current = index;
                                                       if (StyleOf(control) & LBS_NOTIFY)
                                                           NotifyCommand(control, LBN_SELCHANGE);
                                                   }};
    for (const auto& step : steps) {
        // Tested before each step: if the parent destroys the dialog on CBN_CLOSEUP, for instance,
        // CBN_SELCHANGE is not sent.
        if (!IsWindow(control))
            break;
        step();
    }
    // Also true when the steps were cut short, since the item itself could be picked.
    return true;
}

}  // namespace lk::ui::detail
