/*
 * Implements a list-view control in memory: ListViewProc makes a ListViewState at WM_NCCREATE, and
 * later messages look it up to read or change its rows, columns, extended style and image lists.
 * Messages with an A and a W form share a template, with TextIn and TextOut standing between the
 * caller's character type and the stored wide text. Selection and check changes made by clicks,
 * keys or LVM_SETITEMSTATE go through ChangeState, which asks the parent first and tells it
 * afterwards. The parent may destroy the window or delete rows while handling a notification, so
 * references and indexes taken earlier may no longer hold.
 */
#include <algorithm>

#include "Platform/Ui/CommonText.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/ImageList.h"

namespace lk::ui::detail {
namespace {

// Sizes are in pixels. TopOf, HitTest and LVM_GETITEMRECT share the header and row heights, which
// keeps hit tests and reported rectangles in agreement.
constexpr int kHeaderHeight = 20;
constexpr int kRowHeight = 17;
constexpr int kCharWidth = 6;
constexpr int kStateImageWidth = 16;

// One item. `texts` starts with one empty string, so texts[0] exists even when no text was given;
// sorting and FindItem read it unchecked. It grows when a sub-item is set, so it can be shorter
// than the column count, and readers take a missing entry as empty.
struct Row {
    std::vector<WString> texts{WString()};  // the item, then its sub-items
    // Holds the LVIS_ flags and, in bits 12 to 15, the one-based state image that serves as the
    // check box.
    UINT state = 0;
    int image = 0;
    LPARAM param = 0;
    int indent = 0;
};

// The defaults stand for whatever an inserted column's mask leaves out: no text, zero width, left
// aligned.
struct Column {
    WString text;
    int width = 0;
    int format = LVCFMT_LEFT;
};

struct ListViewState : ControlState {
    std::vector<Row> rows;
    std::vector<Column> columns;
    DWORD extendedStyle = 0;
    // Indexed by LVSIL_NORMAL, LVSIL_SMALL and LVSIL_STATE (0 to 2). The small list's icon width
    // shapes HitTest.
    HIMAGELIST images[3];
};

// The signed test turns away -1, which callers use for "no item" or "all items"; the second test
// bounds the index by the row count, so an empty list accepts none.
bool Valid(const ListViewState& state, WPARAM index) {
    return static_cast<INT>(index) >= 0 && static_cast<size_t>(index) < state.rows.size();
}

// Client y of a row's top edge; there is no scroll offset. The view type is a field of several
// bits, so it is masked and compared whole. With a header, row 2 starts at 20 + 2 * 17 = 54;
// without one, at 34.
int TopOf(HWND hwnd, size_t row) {
    bool header = (StyleOf(hwnd) & LVS_TYPEMASK) == LVS_REPORT && !(StyleOf(hwnd) & LVS_NOCOLUMNHEADER);
    return (header ? kHeaderHeight : 0) + static_cast<int>(row) * kRowHeight;
}

// Changes an item's state as Windows does: LVN_ITEMCHANGING may refuse, LVN_ITEMCHANGED follows.
void ChangeState(HWND hwnd, ListViewState& state, size_t index, UINT value, UINT mask) {
    if (index >= state.rows.size())
        return;
    // Bits outside `mask` survive. With old 0x1002 (selected, image 1), value 0x2000 and mask
    // 0xF000, the result is 0x2002: still selected, now image 2.
    UINT old = state.rows[index].state;
    UINT next = (old & ~mask) | (value & mask);
    // A change that alters nothing sends no notifications, so SelectOnly can pass over all rows
    // and the parent hears just of those that differ.
    if (next == old)
        return;
    NMLISTVIEW info;
    info.iItem = static_cast<int>(index);
    info.uOldState = old;
    info.uNewState = next;
    info.uChanged = LVIF_STATE;
    info.lParam = state.rows[index].param;
    // A nonzero answer refuses the change. The handler may also have destroyed the window or
    // deleted rows, so both are checked again, the window first, before the row is written.
    if (NotifyParent(hwnd, LVN_ITEMCHANGING, &info.hdr) || !IsWindow(hwnd) || index >= state.rows.size())
        return;
    state.rows[index].state = next;
    NotifyParent(hwnd, LVN_ITEMCHANGED, &info.hdr);
}

// Selects one item as a click does: in a single-selection list the others lose theirs.
void SelectOnly(HWND hwnd, ListViewState& state, size_t index) {
    // The other rows lose their flags before the target gains its own, so the parent sees the old
    // selection go before the new one arrives.
    for (size_t i = 0; i < state.rows.size(); ++i)
        if (i != index)
            ChangeState(hwnd, state, i, 0, LVIS_SELECTED | LVIS_FOCUSED);
    ChangeState(hwnd, state, index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

bool Checkboxes(const ListViewState& state) {
    return state.extendedStyle & LVS_EX_CHECKBOXES;
}

// Finds the row under a client point and which part of it was hit. A point above the first row,
// left of the client area or below the last row gives item -1 with LVHT_NOWHERE. There is no right
// limit: anything past the icon counts as label.
LVHITTESTINFO HitTest(HWND hwnd, const ListViewState& state, POINT pt) {
    LVHITTESTINFO hit;
    hit.pt = pt;
    hit.iItem = -1;
    hit.flags = LVHT_NOWHERE;
    int first = TopOf(hwnd, 0);
    // This must come before the division, which rounds toward zero: with a header, y = 10 gives
    // -10 / 17 = 0 and would name row 0.
    if (pt.y < first || pt.x < 0)
        return hit;
    size_t row = static_cast<size_t>((pt.y - first) / kRowHeight);
    if (row >= state.rows.size())
        return hit;
    hit.iItem = static_cast<int>(row);
    int x = pt.x;
    // The zones run left to right and an absent one has zero width. With check boxes and 16-pixel
    // icons, x 0 to 15 is the state icon, 16 to 31 the icon, and 32 onwards the label. Without
    // check boxes the state icon can't be hit.
    int stateWidth = Checkboxes(state) ? kStateImageWidth : 0;
    int iconWidth = 0;
    if (state.images[LVSIL_SMALL])
        ImageList_GetIconSize(state.images[LVSIL_SMALL], &iconWidth, nullptr);
    if (x < stateWidth)
        hit.flags = LVHT_ONITEMSTATEICON;
    else if (x < stateWidth + iconWidth)
        hit.flags = LVHT_ONITEMICON;
    else
        hit.flags = LVHT_ONITEMLABEL;
    return hit;
}

// Adds an item and returns the index where it landed, or -1 for a null record or one that names a
// sub-item. Sub-item texts are set afterwards by SetItem or SetItemText.
template <typename Char>
LRESULT Insert(HWND hwnd, ListViewState& state, const LVITEMT<Char>* item) {
    if (!item || item->iSubItem != 0)
        return -1;
    Row row;
    if (item->mask & LVIF_TEXT)
        row.texts[0] = TextIn(item->pszText);
    if (item->mask & LVIF_IMAGE)
        row.image = item->iImage;
    if (item->mask & LVIF_PARAM)
        row.param = item->lParam;
    if (item->mask & LVIF_INDENT)
        row.indent = item->iIndent;
    // The initial state is stored directly, so an insertion sends no LVN_ITEMCHANGING or
    // LVN_ITEMCHANGED.
    if (item->mask & LVIF_STATE)
        row.state = item->state & item->stateMask;
    // With check boxes on, a row needs a state image: 1 is unchecked, 2 is checked. One supplied
    // by the caller is kept.
    if (Checkboxes(state) && !(row.state & LVIS_STATEIMAGEMASK))
        row.state |= INDEXTOSTATEIMAGEMASK(1);
    // The requested index is clamped: -5 becomes 0, and 100 in a list of three becomes 3, an
    // append.
    size_t at = std::min(static_cast<size_t>(std::max(item->iItem, 0)), state.rows.size());
    DWORD style = StyleOf(hwnd);
    // A sort style overrides the requested index. The row goes before the first one that sorts
    // strictly after it, so equal texts keep their order of insertion: "b" put into "a", "b", "c"
    // lands at 2. This relies on the rows being in order already; if both styles are set,
    // ascending wins.
    if (style & (LVS_SORTASCENDING | LVS_SORTDESCENDING)) {
        bool ascending = style & LVS_SORTASCENDING;
        at = static_cast<size_t>(std::find_if(state.rows.begin(), state.rows.end(),
                                              [&](const Row& other) {
                                                  int order = CompareNoCase(other.texts[0], row.texts[0]);
                                                  return ascending ? order > 0 : order < 0;
                                              }) -
                                 state.rows.begin());
    }
    // The row is stored before the parent is told, so its handler can already query the new item.
    state.rows.insert(state.rows.begin() + static_cast<std::ptrdiff_t>(at), row);
    NMLISTVIEW info;
    info.iItem = static_cast<int>(at);
    NotifyParent(hwnd, LVN_INSERTITEM, &info.hdr);
    return static_cast<LRESULT>(at);
}

// Text can go to any sub-item, but image, param, indent and state belong to the whole item: for a
// nonzero sub-item they are ignored and the call still succeeds.
template <typename Char>
LRESULT SetItem(HWND hwnd, ListViewState& state, const LVITEMT<Char>* item) {
    if (!item || !Valid(state, static_cast<WPARAM>(item->iItem)) || item->iSubItem < 0)
        return FALSE;
    Row& row = state.rows[static_cast<size_t>(item->iItem)];
    if (item->mask & LVIF_TEXT) {
        size_t sub = static_cast<size_t>(item->iSubItem);
        // Gaps are filled with empty strings: setting sub-item 3 on a new row leaves four texts.
        // The column count sets no limit.
        if (row.texts.size() <= sub)
            row.texts.resize(sub + 1);
        row.texts[sub] = TextIn(item->pszText);
    }
    if (item->iSubItem != 0)
        return TRUE;
    if (item->mask & LVIF_IMAGE)
        row.image = item->iImage;
    if (item->mask & LVIF_PARAM)
        row.param = item->lParam;
    if (item->mask & LVIF_INDENT)
        row.indent = item->iIndent;
    // State comes last because the parent's handler may insert or delete rows, after which `row`
    // could dangle.
    if (item->mask & LVIF_STATE)
        ChangeState(hwnd, state, static_cast<size_t>(item->iItem), item->state, item->stateMask);
    return TRUE;
}

// Fills in just the fields the mask asks for. Image, param, indent and state are the item's own,
// whichever sub-item is named.
template <typename Char>
LRESULT GetItem(const ListViewState& state, LVITEMT<Char>* item) {
    if (!item || !Valid(state, static_cast<WPARAM>(item->iItem)) || item->iSubItem < 0)
        return FALSE;
    const Row& row = state.rows[static_cast<size_t>(item->iItem)];
    size_t sub = static_cast<size_t>(item->iSubItem);
    if (item->mask & LVIF_TEXT)
        TextOut(sub < row.texts.size() ? WStringView(row.texts[sub]) : WStringView(), item->pszText,
                item->cchTextMax);
    if (item->mask & LVIF_IMAGE)
        item->iImage = row.image;
    if (item->mask & LVIF_PARAM)
        item->lParam = row.param;
    if (item->mask & LVIF_INDENT)
        item->iIndent = row.indent;
    if (item->mask & LVIF_STATE)
        item->state = row.state & item->stateMask;
    return TRUE;
}

// The row comes from the message's index, not from the record's iItem, and the mask is not
// consulted. A negative sub-item reads the item's own text, whereas SetItemText refuses it.
template <typename Char>
LRESULT GetItemText(const ListViewState& state, WPARAM index, LVITEMT<Char>* item) {
    if (!item || !Valid(state, index))
        return 0;
    const Row& row = state.rows[index];
    size_t sub = static_cast<size_t>(std::max(item->iSubItem, 0));
    return TextOut(sub < row.texts.size() ? WStringView(row.texts[sub]) : WStringView(), item->pszText,
                   item->cchTextMax);
}

// Writes the text whatever the mask says, sends no notification and leaves the row where it is,
// even in a sorted list.
template <typename Char>
LRESULT SetItemText(ListViewState& state, WPARAM index, const LVITEMT<Char>* item) {
    if (!item || !Valid(state, index) || item->iSubItem < 0)
        return FALSE;
    Row& row = state.rows[index];
    size_t sub = static_cast<size_t>(item->iSubItem);
    if (row.texts.size() <= sub)
        row.texts.resize(sub + 1);
    row.texts[sub] = TextIn(item->pszText);
    return TRUE;
}

template <typename Char>
LRESULT InsertColumn(ListViewState& state, WPARAM index, const LVCOLUMNT<Char>* column) {
    if (!column)
        return -1;
    Column made;
    if (column->mask & LVCF_TEXT)
        made.text = TextIn(column->pszText);
    if (column->mask & LVCF_WIDTH)
        made.width = column->cx;
    if (column->mask & LVCF_FMT)
        made.format = column->fmt;
    // An index past the end appends. So does -1, which becomes a huge unsigned value here.
    size_t at = std::min(static_cast<size_t>(index), state.columns.size());
    state.columns.insert(state.columns.begin() + static_cast<std::ptrdiff_t>(at), made);
    return static_cast<LRESULT>(at);
}

// Serves both directions: `set` copies from the caller's record into the column, otherwise from
// the column into the record. The mask picks the fields, and others stay untouched on either side.
template <typename Char>
LRESULT ColumnRecord(ListViewState& state, WPARAM index, LVCOLUMNT<Char>* column, bool set) {
    if (!column || index >= state.columns.size())
        return FALSE;
    Column& c = state.columns[index];
    if (set) {
        if (column->mask & LVCF_TEXT)
            c.text = TextIn(column->pszText);
        if (column->mask & LVCF_WIDTH)
            c.width = column->cx;
        if (column->mask & LVCF_FMT)
            c.format = column->fmt;
        return TRUE;
    }
    if (column->mask & LVCF_TEXT)
        TextOut(c.text, column->pszText, column->cchTextMax);
    if (column->mask & LVCF_WIDTH)
        column->cx = c.width;
    if (column->mask & LVCF_FMT)
        column->fmt = c.format;
    return TRUE;
}

// Returns the first matching row after `start`, or -1; the search does not wrap. LVFI_PARAM takes
// precedence over any text, then LVFI_PARTIAL matches a prefix, and otherwise the whole text must
// match. Text comparison ignores case.
template <typename Char>
LRESULT FindItem(const ListViewState& state, WPARAM start, const LVFINDINFOT<Char>* find) {
    if (!find)
        return -1;
    WString wanted = (find->flags & (LVFI_STRING | LVFI_PARTIAL)) ? TextIn(find->psz) : WString();
    // `start` itself is excluded: 2 begins at row 3, and -1 begins at row 0.
    for (size_t i = static_cast<INT>(start) < 0 ? 0 : static_cast<size_t>(start) + 1; i < state.rows.size();
         ++i) {
        const Row& row = state.rows[i];
        if (find->flags & LVFI_PARAM) {
            if (row.param == find->lParam)
                return static_cast<LRESULT>(i);
        } else if (find->flags & LVFI_PARTIAL) {
            if (row.texts[0].size() >= wanted.size() &&
                EqualsNoCase(WStringView(row.texts[0]).substr(0, wanted.size()), wanted))
                return static_cast<LRESULT>(i);
        } else if (EqualsNoCase(row.texts[0], wanted)) {
            return static_cast<LRESULT>(i);
        }
    }
    return -1;
}

// The index must be valid on entry, since the row is read before any check. The parent is told
// while the row still exists, so it can still query the item or release what its param refers to.
void Delete(HWND hwnd, ListViewState& state, size_t index) {
    NMLISTVIEW info;
    info.iItem = static_cast<int>(index);
    info.lParam = state.rows[index].param;
    NotifyParent(hwnd, LVN_DELETEITEM, &info.hdr);
    if (IsWindow(hwnd) && index < state.rows.size())
        state.rows.erase(state.rows.begin() + static_cast<std::ptrdiff_t>(index));
}

// Needs a valid index. Image 2 (checked) goes to 1, and anything else, including no image, goes to
// 2. Going through ChangeState lets the parent refuse the click.
void ToggleCheck(HWND hwnd, ListViewState& state, size_t index) {
    UINT image = (state.rows[index].state & LVIS_STATEIMAGEMASK) >> 12;
    ChangeState(hwnd, state, index, INDEXTOSTATEIMAGEMASK(image == 2 ? 1 : 2), LVIS_STATEIMAGEMASK);
}

LRESULT Mouse(HWND hwnd, ListViewState& state, UINT message, LPARAM lParam) {
    POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    // The hit is worked out before anything is sent, so the notifications describe the row that
    // was under the pointer when the message arrived, or -1 for none.
    LVHITTESTINFO hit = HitTest(hwnd, state, pt);
    NMITEMACTIVATE info;
    info.iItem = hit.iItem;
    info.ptAction = pt;
    switch (message) {
        case WM_LBUTTONDOWN:
            // Focus is taken even when the click misses the rows; such a click leaves the
            // selection as it was.
            SetFocus(hwnd);
            if (hit.iItem < 0)
                return 0;
            // A click on the check box toggles it without moving the selection.
            if ((hit.flags & LVHT_ONITEMSTATEICON) && Checkboxes(state))
                ToggleCheck(hwnd, state, static_cast<size_t>(hit.iItem));
            else
                SelectOnly(hwnd, state, static_cast<size_t>(hit.iItem));
            return 0;
        case WM_LBUTTONUP:
            NotifyParent(hwnd, NM_CLICK, &info.hdr);
            return 0;
        case WM_LBUTTONDBLCLK:
            NotifyParent(hwnd, NM_DBLCLK, &info.hdr);
            // The double-click handler may have closed the window, so that is checked before the
            // second notification. Activation also needs a row under the pointer.
            if (IsWindow(hwnd) && hit.iItem >= 0)
                NotifyParent(hwnd, LVN_ITEMACTIVATE, &info.hdr);
            return 0;
        case WM_RBUTTONUP:
            NotifyParent(hwnd, NM_RCLICK, &info.hdr);
            return 0;
        default:
            return 0;
    }
}

int Focused(const ListViewState& state) {
    for (size_t i = 0; i < state.rows.size(); ++i)
        if (state.rows[i].state & LVIS_FOCUSED)
            return static_cast<int>(i);
    return -1;
}

LRESULT Key(HWND hwnd, ListViewState& state, WPARAM key) {
    int focused = Focused(state);
    switch (key) {
        case VK_SPACE:
            if (Checkboxes(state) && focused >= 0)
                ToggleCheck(hwnd, state, static_cast<size_t>(focused));
            return 0;
        case VK_UP:
        case VK_DOWN: {
            // From row 0, up gives -1 and is dropped by the range check below, as is down from the
            // last row. With no focused row either key goes to row 0, which an empty list rejects
            // too.
            int next = focused + (key == VK_UP ? -1 : 1);
            if (focused < 0)
                next = 0;
            if (next >= 0 && static_cast<size_t>(next) < state.rows.size())
                SelectOnly(hwnd, state, static_cast<size_t>(next));
            return 0;
        }
        default:
            return DefWindowProcW(hwnd, WM_KEYDOWN, key, 0);
    }
}

}  // namespace

LRESULT ListViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        EnsureControl<ListViewState>(hwnd);
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    // Messages that arrive while the window has no state, such as those sent before WM_NCCREATE,
    // get the default handling.
    auto* found = ControlOf<ListViewState>(hwnd);
    if (!found)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    ListViewState& state = *found;
    switch (message) {
        case LVM_INSERTITEMA:
            return Insert(hwnd, state, reinterpret_cast<const LVITEMA*>(lParam));
        case LVM_INSERTITEMW:
            return Insert(hwnd, state, reinterpret_cast<const LVITEMW*>(lParam));
        case LVM_SETITEMA:
            return SetItem(hwnd, state, reinterpret_cast<const LVITEMA*>(lParam));
        case LVM_SETITEMW:
            return SetItem(hwnd, state, reinterpret_cast<const LVITEMW*>(lParam));
        case LVM_GETITEMA:
            return GetItem(state, reinterpret_cast<LVITEMA*>(lParam));
        case LVM_GETITEMW:
            return GetItem(state, reinterpret_cast<LVITEMW*>(lParam));
        case LVM_GETITEMTEXTA:
            return GetItemText(state, wParam, reinterpret_cast<LVITEMA*>(lParam));
        case LVM_GETITEMTEXTW:
            return GetItemText(state, wParam, reinterpret_cast<LVITEMW*>(lParam));
        case LVM_SETITEMTEXTA:
            return SetItemText(state, wParam, reinterpret_cast<const LVITEMA*>(lParam));
        case LVM_SETITEMTEXTW:
            return SetItemText(state, wParam, reinterpret_cast<const LVITEMW*>(lParam));
        // This message has a single form for both character types. Reading the record as LVITEMW
        // is enough because just `state` and `stateMask` are used. Index -1 applies the change to
        // all rows.
        case LVM_SETITEMSTATE: {
            auto* item = reinterpret_cast<const LVITEMW*>(lParam);
            if (!item)
                return FALSE;
            if (static_cast<INT>(wParam) == -1) {
                for (size_t i = 0; i < state.rows.size(); ++i)
                    ChangeState(hwnd, state, i, item->state, item->stateMask);
                return TRUE;
            }
            if (!Valid(state, wParam))
                return FALSE;
            ChangeState(hwnd, state, wParam, item->state, item->stateMask);
            return TRUE;
        }
        case LVM_GETITEMSTATE:
            return Valid(state, wParam) ? state.rows[wParam].state & static_cast<UINT>(lParam) : 0;
        case LVM_GETITEMCOUNT:
            return static_cast<LRESULT>(state.rows.size());
        case LVM_GETSELECTEDCOUNT:
            return std::count_if(state.rows.begin(), state.rows.end(),
                                 [](const Row& r) { return r.state & LVIS_SELECTED; });
        case LVM_GETNEXTITEM: {
            UINT flags = LOWORD(static_cast<DWORD>(lParam));
            // The search starts after wParam, or at row 0 for -1. The LVNI_ and LVIS_ values for
            // selected and focused are the same, so flags can be tested on the state directly.
            // With states 2, 1, 2 and LVNI_SELECTED (2), starting from 0 returns 2; with flags 0
            // the next row matches.
            for (size_t i = static_cast<INT>(wParam) < 0 ? 0 : wParam + 1; i < state.rows.size(); ++i)
                if ((state.rows[i].state & flags) == (flags & (LVNI_SELECTED | LVNI_FOCUSED)))
                    return static_cast<LRESULT>(i);
            return -1;
        }
        case LVM_DELETEITEM:
            if (!Valid(state, wParam))
                return FALSE;
            Delete(hwnd, state, wParam);
            return TRUE;
        case LVM_DELETEALLITEMS: {
            NMLISTVIEW info;
            info.iItem = -1;
            // A nonzero answer means the parent wants no LVN_DELETEITEM for the single rows.
            bool quiet = NotifyParent(hwnd, LVN_DELETEALLITEMS, &info.hdr);
            // Rows go from the end, so the indexes of those still present don't shift. The window
            // is checked on each pass because a handler may destroy it.
            while (IsWindow(hwnd) && !state.rows.empty()) {
                if (quiet)
                    state.rows.pop_back();
                else
                    Delete(hwnd, state, state.rows.size() - 1);
            }
            return TRUE;
        }
        case LVM_FINDITEMA:
            return FindItem(state, wParam, reinterpret_cast<const LVFINDINFOA*>(lParam));
        case LVM_FINDITEMW:
            return FindItem(state, wParam, reinterpret_cast<const LVFINDINFOW*>(lParam));
        case LVM_INSERTCOLUMNA:
            return InsertColumn(state, wParam, reinterpret_cast<const LVCOLUMNA*>(lParam));
        case LVM_INSERTCOLUMNW:
            return InsertColumn(state, wParam, reinterpret_cast<const LVCOLUMNW*>(lParam));
        case LVM_GETCOLUMNA:
        case LVM_SETCOLUMNA:
            return ColumnRecord(state, wParam, reinterpret_cast<LVCOLUMNA*>(lParam),
                                message == LVM_SETCOLUMNA);
        case LVM_GETCOLUMNW:
        case LVM_SETCOLUMNW:
            return ColumnRecord(state, wParam, reinterpret_cast<LVCOLUMNW*>(lParam),
                                message == LVM_SETCOLUMNW);
        case LVM_DELETECOLUMN:
            if (wParam >= state.columns.size())
                return FALSE;
            state.columns.erase(state.columns.begin() + static_cast<std::ptrdiff_t>(wParam));
            return TRUE;
        case LVM_SETCOLUMNWIDTH: {
            if (wParam >= state.columns.size())
                return FALSE;
            // The width travels in the low word, so it has to be sign-extended: 0xFFFF becomes -1,
            // LVSCW_AUTOSIZE, rather than 65535.
            int width = static_cast<INT>(LOWORD(static_cast<DWORD>(lParam)));
            width = static_cast<SHORT>(width);
            if (width == LVSCW_AUTOSIZE || width == LVSCW_AUTOSIZE_USEHEADER) {
                // Automatic width is estimated from character counts, not measured: a longest text
                // of 10 gives 10 * 6 + 12 = 72. The header's text counts just for
                // LVSCW_AUTOSIZE_USEHEADER.
                size_t longest = width == LVSCW_AUTOSIZE_USEHEADER ? state.columns[wParam].text.size() : 0;
                for (const Row& row : state.rows)
                    if (wParam < row.texts.size())
                        longest = std::max(longest, row.texts[wParam].size());
                width = static_cast<int>(longest) * kCharWidth + 12;
            }
            state.columns[wParam].width = width;
            return TRUE;
        }
        case LVM_GETCOLUMNWIDTH:
            return wParam < state.columns.size() ? state.columns[wParam].width : 0;
        case LVM_SETEXTENDEDLISTVIEWSTYLE: {
            DWORD old = state.extendedStyle;
            // wParam is a mask of the bits to change, and zero means all of them. Old 0x20 with
            // mask 4 and value 4 gives 0x24.
            DWORD mask = wParam ? static_cast<DWORD>(wParam) : 0xFFFFFFFF;
            state.extendedStyle = (old & ~mask) | (static_cast<DWORD>(lParam) & mask);
            // Rows inserted before check boxes were turned on get the unchecked image here,
            // without notifications. Turning the style off clears no images, so earlier checks
            // return when it is turned on again.
            if (Checkboxes(state))
                for (Row& row : state.rows)
                    if (!(row.state & LVIS_STATEIMAGEMASK))
                        row.state |= INDEXTOSTATEIMAGEMASK(1);
            return old;
        }
        case LVM_GETEXTENDEDLISTVIEWSTYLE:
            return state.extendedStyle;
        case LVM_SETIMAGELIST: {
            if (wParam > LVSIL_STATE)
                return 0;
            // The previous handle goes back to the caller; no image list is destroyed here.
            HIMAGELIST old = state.images[wParam];
            state.images[wParam] = HIMAGELIST(static_cast<std::uint32_t>(lParam));
            return static_cast<LRESULT>(old.value);
        }
        case LVM_GETIMAGELIST:
            return wParam <= LVSIL_STATE ? static_cast<LRESULT>(state.images[wParam].value) : 0;
        // With no scrolling there is nothing to move, so the answer is just whether the row
        // exists.
        case LVM_ENSUREVISIBLE:
            return Valid(state, wParam);
        case LVM_GETITEMRECT: {
            auto* rect = reinterpret_cast<RECT*>(lParam);
            if (!rect || !Valid(state, wParam))
                return FALSE;
            RECT client;
            GetClientRect(hwnd, &client);
            // The rectangle spans the client width: under a header, row 0 runs from y 20 to 37.
            int top = TopOf(hwnd, wParam);
            *rect = RECT{0, top, client.right, top + kRowHeight};
            return TRUE;
        }
        case LVM_HITTEST: {
            auto* hit = reinterpret_cast<LVHITTESTINFO*>(lParam);
            if (!hit)
                return -1;
            *hit = HitTest(hwnd, state, hit->pt);
            return hit->iItem;
        }
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONUP:
            return Mouse(hwnd, state, message, lParam);
        case WM_KEYDOWN:
            return Key(hwnd, state, wParam);
        default:
            return CommonControlDefault(hwnd, message, wParam, lParam);
    }
}

}  // namespace lk::ui::detail
