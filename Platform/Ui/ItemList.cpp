/*
 * Answers the item messages that combo boxes and list boxes have in common, working on a vector of
 * items and the index of the current one. The control class passes its own message numbers and
 * error value, so the handler compares against those fields instead of switching on constants.
 * Inserting and deleting adjust the current index so that it stays with its item, and -1 stands
 * for no selection. Searches and sorted insertion ignore case.
 */
#include "Platform/Ui/ItemList.h"

#include <algorithm>

#include "Platform/Base/Text.h"

namespace lk::ui::detail {
namespace {

// The first item at or after `start + 1` (wrapping) whose text matches: by prefix or whole,
// without regard to case.
LRESULT Find(const ItemListState& state, WPARAM start, LPCWSTR text, bool exact, LRESULT error) {
    // Refusing an empty list here also keeps the modulo below from dividing by zero.
    if (!text || state.items.empty())
        return error;
    WStringView wanted(text);
    size_t count = state.items.size();
    // The search begins after start and wraps, so the start item itself is tried last. With 5
    // items, start 1 begins at 2, start 4 wraps to 0, and a start of -1 begins at 0.
    size_t first = static_cast<INT>(start) < 0 ? 0 : (static_cast<size_t>(start) + 1) % count;
    for (size_t k = 0; k < count; ++k) {
        size_t i = (first + k) % count;
        WStringView candidate = state.items[i].text;
        // The size test keeps a candidate shorter than the prefix from matching. An empty prefix
        // matches the first item looked at.
        if (exact ? EqualsNoCase(candidate, wanted)
                  : candidate.size() >= wanted.size() &&
                        EqualsNoCase(candidate.substr(0, wanted.size()), wanted))
            return static_cast<LRESULT>(i);
    }
    return error;
}

// Takes the place after any equal items, so duplicates stay in the order they were added: for
// "Apple", "berry", "Cherry", adding "BERRY" gives 2. The binary search relies on the items
// already being in CompareNoCase order.
size_t SortedPosition(const ItemListState& state, WStringView text) {
    auto at =
        std::upper_bound(state.items.begin(), state.items.end(), text,
                         [](WStringView t, const ListItem& item) { return CompareNoCase(t, item.text) < 0; });
    return static_cast<size_t>(at - state.items.begin());
}

// The cast to INT recognises -1 whether the caller widened it to 64 bits with or without its sign.
bool Valid(const ItemListState& state, WPARAM index) {
    return static_cast<INT>(index) >= 0 && static_cast<size_t>(index) < state.items.size();
}

}  // namespace

// An empty optional means the message is not one of the shared ones, which the caller can tell
// apart from numbers.error, the answer to a shared message that failed.
std::optional<LRESULT> HandleItemMessage(ItemListState& state, const ItemMessages& numbers, bool sorted,
                                         UINT message, WPARAM wParam, LPARAM lParam) {
    auto text = [&] { return WString(lParam ? reinterpret_cast<LPCWSTR>(lParam) : u""); };
    if (message == numbers.addString || message == numbers.insertString) {
        WString item = text();
        size_t at;
        if (message == numbers.addString)
            at = sorted ? SortedPosition(state, item) : state.items.size();
        else if (static_cast<INT>(wParam) < 0)
            at = state.items.size();
        else if (static_cast<size_t>(wParam) > state.items.size())
            return numbers.error;
        else
            at = static_cast<size_t>(wParam);
        state.items.insert(state.items.begin() + static_cast<std::ptrdiff_t>(at), ListItem{item});
        // The selection follows its item: with current 2, inserting at 1 makes it 3, while
        // inserting at 5 leaves it. A current of -1 is below any position and stays.
        if (state.current >= static_cast<int>(at))
            ++state.current;
        return static_cast<LRESULT>(at);
    }
    if (message == numbers.deleteString) {
        if (!Valid(state, wParam))
            return numbers.error;
        state.items.erase(state.items.begin() + static_cast<std::ptrdiff_t>(wParam));
        // Deleting the selected item clears the selection; deleting an earlier one moves the index
        // down with its item.
        if (state.current == static_cast<int>(wParam))
            state.current = -1;
        else if (state.current > static_cast<int>(wParam))
            --state.current;
        return static_cast<LRESULT>(state.items.size());
    }
    if (message == numbers.resetContent) {
        state.items.clear();
        state.current = -1;
        return 0;
    }
    if (message == numbers.getCount)
        return static_cast<LRESULT>(state.items.size());
    if (message == numbers.getCurSel)
        return state.current < 0 ? numbers.error : state.current;
    if (message == numbers.setCurSel) {
        if (!Valid(state, wParam)) {
            state.current = -1;
            // An index of -1 is the request to clear the selection and succeeds with 0. Another
            // invalid index clears it too, but reports the error.
            return static_cast<INT>(wParam) == -1 ? 0 : numbers.error;
        }
        state.current = static_cast<int>(wParam);
        return state.current;
    }
    if (message == numbers.getText) {
        if (!Valid(state, wParam))
            return numbers.error;
        const WString& item = state.items[wParam].text;
        // Copies the terminator as well, so the buffer needs room for one character more than
        // getTextLength reports. The length returned leaves the terminator out.
        if (lParam)
            std::copy_n(item.c_str(), item.size() + 1, reinterpret_cast<LPWSTR>(lParam));
        return static_cast<LRESULT>(item.size());
    }
    if (message == numbers.getTextLength)
        return Valid(state, wParam) ? static_cast<LRESULT>(state.items[wParam].text.size()) : numbers.error;
    if (message == numbers.findString || message == numbers.findStringExact)
        return Find(state, wParam, reinterpret_cast<LPCWSTR>(lParam), message == numbers.findStringExact,
                    numbers.error);
    if (message == numbers.selectString) {
        LRESULT found = Find(state, wParam, reinterpret_cast<LPCWSTR>(lParam), false, numbers.error);
        // Without a match the previous selection stays.
        if (found != numbers.error)
            state.current = static_cast<int>(found);
        return found;
    }
    if (message == numbers.getItemData)
        return Valid(state, wParam) ? state.items[wParam].data : numbers.error;
    if (message == numbers.setItemData) {
        if (!Valid(state, wParam))
            return numbers.error;
        state.items[wParam].data = lParam;
        return 0;
    }
    return std::nullopt;
}

}  // namespace lk::ui::detail
