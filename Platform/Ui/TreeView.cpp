/*
 * Keeps a tree of items, answers the TVM_ messages about it, and turns mouse and key input into
 * selection, expansion and check changes. Items live in one map keyed by number; parent links,
 * child lists, the selection and the handles given to callers are all such numbers, so inserting
 * and deleting must keep them in step. Row positions are not stored: the list of visible rows is
 * rebuilt from the expanded flags when a hit test, a rectangle or a step to the next visible row
 * needs it. Selecting, and expanding by hand, first ask the parent, which can refuse.
 */
#include <algorithm>
#include <cstring>
#include <map>

#include "Platform/Ui/CommonText.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/ImageList.h"

namespace lk::ui::detail {
namespace {

// Text is not measured: a character counts as 6 pixels, whatever the font, so labels have
// predictable widths.
constexpr int kCharWidth = 6;
constexpr int kStateImageWidth = 16;

// An item's parent and that parent's kids must agree: an item stands in exactly one list, its
// parent's kids or the roots.
struct Node {
    std::uint32_t parent = 0;  // 0: a root item
    std::vector<std::uint32_t> kids;
    WString text;
    int image = 0;
    int selectedImage = 0;
    UINT state = 0;
    LPARAM param = 0;
    // What the caller said about children. It counts only while kids is empty, and lets an item
    // show a button before its children are inserted.
    int children = 0;
};

struct TreeState : ControlState {
    std::map<std::uint32_t, Node> nodes;
    std::vector<std::uint32_t> roots;
    // 0 stands for no item here, in parent links and in pressedItem; numbering starts at 1 to keep
    // it free.
    std::uint32_t selected = 0;
    // Only counts up, so the handle of a deleted item is not given to the next one inserted.
    std::uint32_t next = 1;
    HIMAGELIST normal;
    HIMAGELIST stateImages;
    int indent = 19;
    int itemHeight = 16;
    COLORREF background = CLR_NONE;
    COLORREF textColour = CLR_NONE;
    DWORD extendedStyle = 0;
    UINT pressed = 0;  // hit-test flags of the last button press
    // The item under the last button press; the release compares it with its own to decide about
    // the check box.
    std::uint32_t pressedItem = 0;
};

// The handle is the item's number in pointer form, not an address, and must not be dereferenced.
HTREEITEM ToHandle(std::uint32_t id) {
    return id ? reinterpret_cast<HTREEITEM>(static_cast<ULONG_PTR>(id)) : nullptr;
}

// Handles from callers are checked here, and null or the handle of a deleted item comes out as 0.
// The range test has to come before the narrowing: without it 0x100000005 would be cut to 5 and
// match item 5.
std::uint32_t IdOf(const TreeState& state, HTREEITEM item) {
    auto value = reinterpret_cast<ULONG_PTR>(item);
    return value < 0xFFFFFFFF && state.nodes.count(static_cast<std::uint32_t>(value))
               ? static_cast<std::uint32_t>(value)
               : 0;
}

// Gives the live list, so changes through it change the tree; parent 0 means the roots. Other
// values must be existing items, because operator[] would add an empty node for an unknown number.
std::vector<std::uint32_t>& SiblingsOf(TreeState& state, std::uint32_t parent) {
    return parent ? state.nodes[parent].kids : state.roots;
}

bool Expanded(const TreeState& state, std::uint32_t id) {
    return state.nodes.at(id).state & TVIS_EXPANDED;
}

// Walks depth first, an item before its kids, so an index in out is a row number. With roots A and
// D, and A open over B and C, the result is A, B, C, D. A closed item hides its whole subtree,
// even descendants that are themselves marked expanded.
void CollectVisible(const TreeState& state, const std::vector<std::uint32_t>& level,
                    std::vector<std::uint32_t>& out) {
    for (std::uint32_t id : level) {
        out.push_back(id);
        if (Expanded(state, id))
            CollectVisible(state, state.nodes.at(id).kids, out);
    }
}

std::vector<std::uint32_t> Visible(const TreeState& state) {
    std::vector<std::uint32_t> out;
    CollectVisible(state, state.roots, out);
    return out;
}

// Counts the steps up to a root, which is level 0. The walk ends because a parent is set once, at
// insertion, and had to exist by then.
int LevelOf(const TreeState& state, std::uint32_t id) {
    int level = 0;
    for (std::uint32_t at = state.nodes.at(id).parent; at; at = state.nodes.at(at).parent)
        ++level;
    return level;
}

// Where an item's parts lie on its row, from the left: indent, state image, image, label.
struct Layout {
    // Right edges in client pixels, each part starting where the one before ends. A part that is
    // absent has zero width, so its edge equals the previous one.
    int indentEnd, stateEnd, iconEnd, labelEnd;
};

Layout LayoutOf(HWND hwnd, const TreeState& state, std::uint32_t id) {
    // With an indent of 19 and TVS_LINESATROOT, an item at level 1 starts at 19 + 19 = 38. If it
    // has check boxes, no normal image list and the text "Docs", the state image ends at 54 and
    // the label at 54 + 4 * 6 + 4 = 82.
    int start = LevelOf(state, id) * state.indent + ((StyleOf(hwnd) & TVS_LINESATROOT) ? state.indent : 0);
    int stateWidth = state.stateImages ? kStateImageWidth : 0;
    int iconWidth = 0;
    if (state.normal)
        ImageList_GetIconSize(state.normal, &iconWidth, nullptr);
    int labelWidth = static_cast<int>(state.nodes.at(id).text.size()) * kCharWidth + 4;
    return {start, start + stateWidth, start + stateWidth + iconWidth,
            start + stateWidth + iconWidth + labelWidth};
}

TVHITTESTINFO HitTest(HWND hwnd, const TreeState& state, POINT pt) {
    TVHITTESTINFO hit;
    hit.pt = pt;
    RECT client;
    GetClientRect(hwnd, &client);
    // Above wins over left when both hold; a point outside on these sides names no item.
    if (pt.y < 0 || pt.x < 0) {
        hit.flags = pt.y < 0 ? TVHT_ABOVE : TVHT_TOLEFT;
        return hit;
    }
    auto visible = Visible(state);
    // Rows start at the top of the client area with no scroll offset: with a height of 16, y = 40
    // falls in row 2. The height must stay above 0 for this division, which TVM_SETITEMHEIGHT sees
    // to.
    size_t row = static_cast<size_t>(pt.y / state.itemHeight);
    if (row >= visible.size()) {
        hit.flags = TVHT_NOWHERE;
        return hit;
    }
    std::uint32_t id = visible[row];
    hit.hItem = ToHandle(id);
    Layout layout = LayoutOf(hwnd, state, id);
    const Node& node = state.nodes.at(id);
    bool hasChildren = !node.kids.empty() || node.children;
    // The tests run from left to right and rely on the edges not decreasing. The button is the
    // last indent-wide strip before indentEnd: with an indent of 19 and indentEnd at 38, x from 19
    // to 37 hits it, given children and TVS_HASBUTTONS. Further left is plain indent.
    if (pt.x < layout.indentEnd)
        hit.flags = hasChildren && (StyleOf(hwnd) & TVS_HASBUTTONS) && pt.x >= layout.indentEnd - state.indent
                        ? TVHT_ONITEMBUTTON
                        : TVHT_ONITEMINDENT;
    else if (pt.x < layout.stateEnd)
        hit.flags = TVHT_ONITEMSTATEICON;
    else if (pt.x < layout.iconEnd)
        hit.flags = TVHT_ONITEMICON;
    else if (pt.x < layout.labelEnd)
        hit.flags = TVHT_ONITEMLABEL;
    else
        hit.flags = TVHT_ONITEMRIGHT;
    return hit;
}

// Copies out just the fields named in the mask, apart from the handle, which is set regardless.
// The caller must therefore fill in mask, stateMask and, for text, the buffer and its size
// beforehand.
template <typename Char>
void FillRecord(const TreeState& state, std::uint32_t id, TVITEMT<Char>& item) {
    const Node& node = state.nodes.at(id);
    item.hItem = ToHandle(id);
    if (item.mask & TVIF_TEXT)
        TextOut(node.text, item.pszText, item.cchTextMax);
    if (item.mask & TVIF_IMAGE)
        item.iImage = node.image;
    if (item.mask & TVIF_SELECTEDIMAGE)
        item.iSelectedImage = node.selectedImage;
    if (item.mask & TVIF_STATE)
        item.state = node.state & item.stateMask;
    if (item.mask & TVIF_PARAM)
        item.lParam = node.param;
    // Real kids override the caller's value and are reported as 1, however many there are.
    if (item.mask & TVIF_CHILDREN)
        item.cChildren = node.kids.empty() ? node.children : 1;
}

// Changes the node and nothing else: no notification is sent. Setting TVIS_EXPANDED through a
// record thus opens the item without asking the parent.
template <typename Char>
void ApplyRecord(Node& node, const TVITEMT<Char>& item) {
    if (item.mask & TVIF_TEXT)
        node.text = TextIn(item.pszText);
    if (item.mask & TVIF_IMAGE)
        node.image = item.iImage;
    if (item.mask & TVIF_SELECTEDIMAGE)
        node.selectedImage = item.iSelectedImage;
    if (item.mask & TVIF_STATE)
        node.state = (node.state & ~item.stateMask) | (item.state & item.stateMask);
    if (item.mask & TVIF_PARAM)
        node.param = item.lParam;
    if (item.mask & TVIF_CHILDREN)
        node.children = item.cChildren;
}

// Sends a tree notification with the old and the new item described as far as they exist; pass 0
// for a side that does not apply. The parent's answer is stored only if result is given.
void Notify(HWND hwnd, TreeState& state, UINT ansiCode, UINT wideCode, UINT action, std::uint32_t oldId,
            std::uint32_t newId, LRESULT* result = nullptr) {
    NMTREEVIEWW info;
    info.action = action;
    for (auto [record, id] : {std::pair{&info.itemOld, oldId}, std::pair{&info.itemNew, newId}})
        if (id && state.nodes.count(id)) {
            // The masks have to be set before FillRecord reads them. Text is not among the fields,
            // so the wide record serves an ANSI parent as well; only the code differs.
            record->mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM;
            record->stateMask = 0xFFFFFFFF;
            FillRecord(state, id, *record);
        }
    GetCursorPos(&info.ptDrag);
    LRESULT answer = NotifyParent(hwnd, ParentWantsAnsi(hwnd) ? ansiCode : wideCode, &info.hdr);
    if (result)
        *result = answer;
}

// Moves the selection to id, or clears it when id is 0. Choosing the item already selected
// succeeds without a word to the parent.
bool Select(HWND hwnd, TreeState& state, std::uint32_t id, UINT action) {
    if (id == state.selected)
        return true;
    LRESULT refused = 0;
    std::uint32_t old = state.selected;
    Notify(hwnd, state, TVN_SELCHANGINGA, TVN_SELCHANGINGW, action, old, id, &refused);
    // The parent's handler may have destroyed the window, so this test comes before state is
    // touched again.
    if (refused || !IsWindow(hwnd))
        return false;
    // The old item may be 0 or may have been deleted by the parent's handler; operator[] would
    // then create an empty node.
    if (state.nodes.count(old))
        state.nodes[old].state &= ~TVIS_SELECTED;
    state.selected = id;
    if (id)
        state.nodes[id].state |= TVIS_SELECTED;
    // Sent after the flags and the selection are updated, so a parent that asks for the caret now
    // gets the new item.
    Notify(hwnd, state, TVN_SELCHANGEDA, TVN_SELCHANGEDW, action, old, id);
    return true;
}

// Opens, closes or toggles one item. With byPerson the parent is asked before and told after; a
// change made by TVM_EXPAND skips both notices.
bool Expand(HWND hwnd, TreeState& state, std::uint32_t id, UINT how, bool byPerson) {
    if (!id)
        return false;
    Node& node = state.nodes[id];
    // The action sits in the low two bits of how, and other flags are ignored. A toggle always
    // differs from the current state, so it passes the next test.
    bool open = (how & 3) == TVE_TOGGLE ? !(node.state & TVIS_EXPANDED) : (how & 3) == TVE_EXPAND;
    // Nothing to change: the result is true for an item already open and false for one already
    // closed.
    if (open == ((node.state & TVIS_EXPANDED) != 0))
        return open;
    UINT action = open ? TVE_EXPAND : TVE_COLLAPSE;
    if (byPerson) {
        LRESULT refused = 0;
        Notify(hwnd, state, TVN_ITEMEXPANDINGA, TVN_ITEMEXPANDINGW, action, 0, id, &refused);
        if (refused)
            return false;
    }
    // TVIS_EXPANDEDONCE stays set when the item closes again, so it records that the item was
    // opened before.
    node.state = open ? node.state | TVIS_EXPANDED | TVIS_EXPANDEDONCE : node.state & ~TVIS_EXPANDED;
    if (byPerson)
        Notify(hwnd, state, TVN_ITEMEXPANDEDA, TVN_ITEMEXPANDEDW, action, 0, id);
    return true;
}

void Delete(HWND hwnd, TreeState& state, std::uint32_t id) {
    // Descendants go first, and each gets its own delete notice. The loop runs over a copy because
    // the nested call erases from this very list.
    for (std::uint32_t kid : std::vector<std::uint32_t>(state.nodes[id].kids))
        Delete(hwnd, state, kid);
    // Must come before the node is removed, since the record is filled from it; the parent gets
    // param back and can release what it stands for.
    Notify(hwnd, state, TVN_DELETEITEMA, TVN_DELETEITEMW, 0, id, 0);
    // Unlinking reads the parent from the node, so it has to happen before the node leaves the
    // map.
    std::erase(SiblingsOf(state, state.nodes[id].parent), id);
    // Deleting the selected item leaves nothing selected, without selection notices.
    if (state.selected == id)
        state.selected = 0;
    state.nodes.erase(id);
}

// Adds an item and returns its handle, or 0 with the tree unchanged when the record is null or the
// parent is unknown. A null parent and TVI_ROOT both mean the top level.
template <typename Char>
LRESULT Insert(HWND hwnd, TreeState& state, const TVINSERTSTRUCTT<Char>* insert) {
    if (!insert)
        return 0;
    std::uint32_t parent = 0;
    if (insert->hParent && insert->hParent != TVI_ROOT) {
        parent = IdOf(state, insert->hParent);
        if (!parent)
            return 0;
    }
    Node node;
    node.parent = parent;
    ApplyRecord(node, insert->item);
    // State image 1 is the unchecked box. A state image the caller supplied is kept, so an item
    // can be inserted already checked.
    if ((StyleOf(hwnd) & TVS_CHECKBOXES) && !(node.state & TVIS_STATEIMAGEMASK))
        node.state |= INDEXTOSTATEIMAGEMASK(1);
    std::uint32_t id = state.next++;
    // The node enters the map before the place is searched, because the sorted search looks up the
    // new text by id.
    state.nodes[id] = node;
    auto& siblings = SiblingsOf(state, parent);
    // The end is the fallback: TVI_LAST, null and a handle that names no sibling all lead here.
    auto at = siblings.end();
    if (insert->hInsertAfter == TVI_FIRST) {
        at = siblings.begin();
    } else if (insert->hInsertAfter == TVI_SORT) {
        // Finds the first sibling that sorts after the new text, so equal texts keep their order
        // of insertion. Among "a", "c", "d", a new "C" lands between "c" and "d". This gives a
        // sorted list only if the siblings were sorted before.
        at = std::find_if(siblings.begin(), siblings.end(), [&](std::uint32_t other) {
            return CompareNoCase(state.nodes[other].text, state.nodes[id].text) > 0;
        });
    } else if (std::uint32_t after = IdOf(state, insert->hInsertAfter)) {
        // The item may exist under another parent; it is then not found here and the new one goes
        // to the end.
        auto found = std::find(siblings.begin(), siblings.end(), after);
        if (found != siblings.end())
            at = found + 1;
    }
    siblings.insert(at, id);
    return reinterpret_cast<LRESULT>(ToHandle(id));
}

// Answers the TVGN_ relations with an item number, or 0 when there is no such item. The id must be
// 0 or an existing item, because at() throws for others.
std::uint32_t NextItem(const TreeState& state, UINT relation, std::uint32_t id) {
    auto neighbour = [&](int step) -> std::uint32_t {
        if (!id)
            return 0;
        const auto& siblings =
            state.nodes.at(id).parent ? state.nodes.at(state.nodes.at(id).parent).kids : state.roots;
        // The arithmetic is signed, so a step back from the first sibling gives -1 and fails the
        // range test instead of wrapping.
        auto at = std::find(siblings.begin(), siblings.end(), id) - siblings.begin() + step;
        return at >= 0 && at < static_cast<std::ptrdiff_t>(siblings.size())
                   ? siblings[static_cast<size_t>(at)]
                   : 0;
    };
    auto visibleStep = [&](int step) -> std::uint32_t {
        auto visible = Visible(state);
        auto at = std::find(visible.begin(), visible.end(), id) - visible.begin() + step;
        return id && at >= 0 && at < static_cast<std::ptrdiff_t>(visible.size())
                   ? visible[static_cast<size_t>(at)]
                   : 0;
    };
    switch (relation) {
        // Rows do not scroll, so the first visible item is the first root.
        case TVGN_ROOT:
        case TVGN_FIRSTVISIBLE:
            return state.roots.empty() ? 0 : state.roots.front();
        case TVGN_NEXT:
            return neighbour(1);
        case TVGN_PREVIOUS:
            return neighbour(-1);
        case TVGN_PARENT:
            return id ? state.nodes.at(id).parent : 0;
        case TVGN_CHILD:
            // Without an item, the child asked for is the first root, which lets callers start a
            // walk from null.
            if (!id)
                return state.roots.empty() ? 0 : state.roots.front();
            return state.nodes.at(id).kids.empty() ? 0 : state.nodes.at(id).kids.front();
        case TVGN_NEXTVISIBLE:
            return visibleStep(1);
        case TVGN_PREVIOUSVISIBLE:
            return visibleStep(-1);
        case TVGN_CARET:
            return state.selected;
        // The last row of the expanded tree, whether or not the window is tall enough to show it.
        case TVGN_LASTVISIBLE: {
            auto visible = Visible(state);
            return visible.empty() ? 0 : visible.back();
        }
        default:
            return 0;
    }
}

void ToggleCheck(TreeState& state, std::uint32_t id) {
    if (!id)
        return;
    // The state image number sits from bit 12 up: 0x1000 is image 1, unchecked, and becomes
    // 0x2000, image 2, checked. Image 2 goes back to 1; other values become 2. The parent gets no
    // notice from here.
    UINT image = (state.nodes[id].state & TVIS_STATEIMAGEMASK) >> 12;
    state.nodes[id].state =
        (state.nodes[id].state & ~TVIS_STATEIMAGEMASK) | INDEXTOSTATEIMAGEMASK(image == 2 ? 1 : 2);
}

POINT PointOf(LPARAM lParam) {
    // The coordinates are read as signed values, so a point left of or above the window stays
    // negative for the hit test.
    return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

LRESULT Mouse(HWND hwnd, TreeState& state, UINT message, LPARAM lParam) {
    // The hit is taken before any notification goes out, so it describes the tree as it was when
    // the message came.
    TVHITTESTINFO hit = HitTest(hwnd, state, PointOf(lParam));
    std::uint32_t id = IdOf(state, hit.hItem);
    NMHDR header;
    switch (message) {
        case WM_LBUTTONDOWN:
            SetFocus(hwnd);
            // Kept for WM_LBUTTONUP, which needs to know where the press began.
            state.pressed = hit.flags;
            state.pressedItem = id;
            // The button strip expands, the icon and the label select, and TVS_FULLROWSELECT adds
            // the space to the right of the label. A press on the state image does neither and
            // waits for the release.
            if (hit.flags & TVHT_ONITEMBUTTON)
                Expand(hwnd, state, id, TVE_TOGGLE, true);
            else if ((hit.flags & (TVHT_ONITEMICON | TVHT_ONITEMLABEL)) ||
                     ((StyleOf(hwnd) & TVS_FULLROWSELECT) && (hit.flags & TVHT_ONITEMRIGHT)))
                Select(hwnd, state, id, TVC_BYMOUSE);
            return 0;
        case WM_LBUTTONUP: {
            // The check box changes after the parent has heard NM_CLICK, as on Windows, so that a
            // page that reads it at once still sees the old state.
            LRESULT handled = NotifyParent(hwnd, NM_CLICK, &header);
            // A nonzero answer from the parent suppresses the toggle. The press must have been on
            // the state image and the release on the same item, so dragging to another row changes
            // nothing. IsWindow comes first because the handler may have destroyed the window.
            if (!handled && IsWindow(hwnd) && (StyleOf(hwnd) & TVS_CHECKBOXES) &&
                (state.pressed & TVHT_ONITEMSTATEICON) && state.pressedItem == id)
                ToggleCheck(state, id);
            return 0;
        }
        case WM_LBUTTONDBLCLK:
            // A nonzero answer to NM_DBLCLK tells the tree to leave the item as it is; otherwise a
            // double click on the item's image, label or state image toggles it.
            if (!NotifyParent(hwnd, NM_DBLCLK, &header) && IsWindow(hwnd) && (hit.flags & TVHT_ONITEM))
                Expand(hwnd, state, id, TVE_TOGGLE, true);
            return 0;
        case WM_RBUTTONUP:
            NotifyParent(hwnd, NM_RCLICK, &header);
            return 0;
        default:
            return 0;
    }
}

LRESULT Key(HWND hwnd, TreeState& state, WPARAM key) {
    NMTVKEYDOWN info;
    info.wVKey = static_cast<WORD>(key);
    // The parent hears of the key before the tree acts. Its answer is not used, but it may have
    // destroyed the window, hence the test that follows.
    NotifyParent(hwnd, TVN_KEYDOWN, &info.hdr);
    if (!IsWindow(hwnd))
        return 0;
    switch (key) {
        case VK_SPACE:
            if (StyleOf(hwnd) & TVS_CHECKBOXES)
                ToggleCheck(state, state.selected);
            return 0;
        case VK_UP:
        case VK_DOWN:
            // With no selection the step gives 0 and the first root is selected instead. At the
            // top or bottom row the step gives 0 as well, and the selection stays put.
            if (std::uint32_t next =
                    NextItem(state, key == VK_UP ? TVGN_PREVIOUSVISIBLE : TVGN_NEXTVISIBLE, state.selected))
                Select(hwnd, state, next, TVC_BYKEYBOARD);
            else if (!state.selected && !state.roots.empty())
                Select(hwnd, state, state.roots.front(), TVC_BYKEYBOARD);
            return 0;
        case VK_RIGHT:
        case VK_LEFT:
            // With nothing selected this passes 0, which Expand turns away.
            Expand(hwnd, state, state.selected, key == VK_RIGHT ? TVE_EXPAND : TVE_COLLAPSE, true);
            return 0;
        default:
            return DefWindowProcW(hwnd, WM_KEYDOWN, key, 0);
    }
}

// The former list goes back to the sender and is not destroyed here.
HIMAGELIST SwapImages(HIMAGELIST& slot, LPARAM lParam) {
    HIMAGELIST old = slot;
    slot = HIMAGELIST(static_cast<std::uint32_t>(lParam));
    return old;
}

template <typename Char>
LRESULT GetItem(const TreeState& state, LPARAM lParam) {
    auto* item = reinterpret_cast<TVITEMT<Char>*>(lParam);
    // A null record and an unknown handle both give 0, so the caller gets FALSE and its record is
    // left alone.
    std::uint32_t id = item ? IdOf(state, item->hItem) : 0;
    if (!id)
        return FALSE;
    FillRecord(state, id, *item);
    return TRUE;
}

template <typename Char>
LRESULT SetItem(TreeState& state, LPARAM lParam) {
    auto* item = reinterpret_cast<const TVITEMT<Char>*>(lParam);
    std::uint32_t id = item ? IdOf(state, item->hItem) : 0;
    // This test also keeps operator[] below from adding a node for an unknown item.
    if (!id)
        return FALSE;
    ApplyRecord(state.nodes[id], *item);
    return TRUE;
}

}  // namespace

LRESULT TreeViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto& state = EnsureControl<TreeState>(hwnd);
        // The state image column has width only while this list is set, so a tree with check boxes
        // needs it before the first hit test.
        if (reinterpret_cast<const CREATESTRUCTW*>(lParam)->style & TVS_CHECKBOXES) {
            state.stateImages = ImageList_Create(kStateImageWidth, kStateImageWidth, ILC_COLOR32, 3, 0);
            ImageList_SetImageCount(state.stateImages, 3);  // none, unchecked, checked
        }
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    auto* found = ControlOf<TreeState>(hwnd);
    if (!found)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    TreeState& state = *found;
    auto item = [&](LPARAM p) { return IdOf(state, reinterpret_cast<HTREEITEM>(p)); };
    switch (message) {
        case TVM_INSERTITEMA:
            return Insert(hwnd, state, reinterpret_cast<const TVINSERTSTRUCTA*>(lParam));
        case TVM_INSERTITEMW:
            return Insert(hwnd, state, reinterpret_cast<const TVINSERTSTRUCTW*>(lParam));
        case TVM_DELETEITEM:
            // Both TVI_ROOT and null empty the whole tree. The loop uses a copy of the roots
            // because Delete removes entries from the original.
            if (reinterpret_cast<HTREEITEM>(lParam) == TVI_ROOT || !lParam) {
                for (std::uint32_t root : std::vector<std::uint32_t>(state.roots))
                    Delete(hwnd, state, root);
                return TRUE;
            }
            if (std::uint32_t id = item(lParam)) {
                Delete(hwnd, state, id);
                return TRUE;
            }
            return FALSE;
        case TVM_EXPAND:
            return Expand(hwnd, state, item(lParam), static_cast<UINT>(wParam), false);
        case TVM_GETNEXTITEM:
            return reinterpret_cast<LRESULT>(
                ToHandle(NextItem(state, static_cast<UINT>(wParam), item(lParam))));
        case TVM_SELECTITEM:
            // Other relations are accepted and change nothing.
            if (wParam == TVGN_CARET)
                return Select(hwnd, state, item(lParam), TVC_UNKNOWN);
            return TRUE;
        case TVM_GETITEMA:
            return GetItem<CHAR>(state, lParam);
        case TVM_GETITEMW:
            return GetItem<WCHAR>(state, lParam);
        case TVM_SETITEMA:
            return SetItem<CHAR>(state, lParam);
        case TVM_SETITEMW:
            return SetItem<WCHAR>(state, lParam);
        case TVM_GETITEMSTATE: {
            // Unlike most messages here, this one has the item in wParam and the wanted state bits
            // in lParam.
            std::uint32_t id = IdOf(state, reinterpret_cast<HTREEITEM>(wParam));
            return id ? state.nodes[id].state & static_cast<UINT>(lParam) : 0;
        }
        case TVM_GETCOUNT:
            return static_cast<LRESULT>(state.nodes.size());
        case TVM_GETVISIBLECOUNT: {
            RECT client;
            GetClientRect(hwnd, &client);
            // Counts the whole rows that fit, not the items present: a height of 100 with rows of
            // 16 gives 6.
            return (client.bottom - client.top) / state.itemHeight;
        }
        case TVM_SETIMAGELIST:
            return static_cast<LRESULT>(
                SwapImages(wParam == TVSIL_STATE ? state.stateImages : state.normal, lParam).value);
        case TVM_GETIMAGELIST:
            return static_cast<LRESULT>((wParam == TVSIL_STATE ? state.stateImages : state.normal).value);
        case TVM_GETINDENT:
            return state.indent;
        case TVM_SETINDENT:
            state.indent = std::max(static_cast<int>(wParam), 1);
            return 0;
        case TVM_GETITEMHEIGHT:
            return state.itemHeight;
        case TVM_SETITEMHEIGHT: {
            int old = state.itemHeight;
            // A height of 0 or less, such as -1, brings back the default of 16, so the divisions
            // by itemHeight stay valid.
            state.itemHeight = static_cast<int>(wParam) > 0 ? static_cast<int>(wParam) : 16;
            return old;
        }
        case TVM_HITTEST: {
            auto* hit = reinterpret_cast<TVHITTESTINFO*>(lParam);
            if (!hit)
                return 0;
            *hit = HitTest(hwnd, state, hit->pt);
            return reinterpret_cast<LRESULT>(hit->hItem);
        }
        case TVM_GETITEMRECT: {
            auto* rect = reinterpret_cast<RECT*>(lParam);
            HTREEITEM asked = nullptr;
            // On entry the rectangle's first bytes hold the handle of the item asked about, so
            // they must be read before the result overwrites them. A null rectangle leaves the
            // handle null and ends in FALSE.
            if (rect)
                std::memcpy(&asked, rect, sizeof(asked));
            std::uint32_t id = IdOf(state, asked);
            auto visible = Visible(state);
            auto at = std::find(visible.begin(), visible.end(), id);
            // An item under a closed ancestor has no row and so no rectangle.
            if (!id || at == visible.end())
                return FALSE;
            // Row 3 with a height of 16 spans 48 to 64. A nonzero wParam asks for the label alone;
            // otherwise the rectangle covers the client width.
            LONG top = static_cast<LONG>(at - visible.begin()) * state.itemHeight;
            Layout layout = LayoutOf(hwnd, state, id);
            RECT client;
            GetClientRect(hwnd, &client);
            *rect = wParam ? RECT{layout.iconEnd, top, layout.labelEnd, top + state.itemHeight}
                           : RECT{0, top, client.right, top + state.itemHeight};
            return TRUE;
        }
        case TVM_ENSUREVISIBLE: {
            std::uint32_t id = item(lParam);
            // Opens the ancestors but not the item itself, and sends no expansion notices. The
            // result tells whether the item exists.
            for (std::uint32_t at = id ? state.nodes[id].parent : 0; at; at = state.nodes[at].parent)
                state.nodes[at].state |= TVIS_EXPANDED;
            return id != 0;
        }
        case TVM_SORTCHILDREN: {
            std::uint32_t parent = item(lParam);
            // Null or an unknown handle gives parent 0 and so sorts the roots. One level is
            // sorted, without its descendants, and equal texts keep their order.
            auto& kids = SiblingsOf(state, parent);
            std::stable_sort(kids.begin(), kids.end(), [&](std::uint32_t a, std::uint32_t b) {
                return CompareNoCase(state.nodes[a].text, state.nodes[b].text) < 0;
            });
            return TRUE;
        }
        case TVM_SETBKCOLOR:
        case TVM_SETTEXTCOLOR: {
            COLORREF& slot = message == TVM_SETBKCOLOR ? state.background : state.textColour;
            COLORREF old = slot;
            slot = static_cast<COLORREF>(lParam);
            // The step through LONG makes CLR_NONE, which is 0xFFFFFFFF, come back as -1 and not
            // as 4294967295 in a wider result.
            return static_cast<LRESULT>(static_cast<LONG>(old));
        }
        case TVM_SETEXTENDEDSTYLE: {
            DWORD old = state.extendedStyle;
            // A mask of 0 means that lParam replaces the whole style. Otherwise bits outside the
            // mask stay: old style 5, mask 4 and value 0 give 1.
            DWORD mask = wParam ? static_cast<DWORD>(wParam) : 0xFFFFFFFF;
            state.extendedStyle = (old & ~mask) | (static_cast<DWORD>(lParam) & mask);
            return old;
        }
        case TVM_GETEXTENDEDSTYLE:
            return state.extendedStyle;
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
