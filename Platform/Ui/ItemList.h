// Inside the window layer: the string items that combo boxes and list boxes share, and the
// messages both answer with their own numbers.
#pragma once

#include <optional>
#include <vector>

#include "Platform/Ui/WindowRecord.h"

namespace lk::ui::detail {

struct ListItem {
    WString text;
    LPARAM data = 0;
    bool selected = false;  // list boxes with several selections
};

// The message numbers of one control class for the shared item operations.
struct ItemMessages {
    UINT addString, insertString, deleteString, resetContent, getCount, getCurSel, setCurSel, getText,
        getTextLength, findString, findStringExact, selectString, getItemData, setItemData;
    LRESULT error;
};

struct ItemListState : ControlState {
    std::vector<ListItem> items;
    int current = -1;
};

// Answers one of the shared messages; nothing for any other. `sorted`: CBS_SORT or LBS_SORT.
// Selection changes made here send no notification, as on Windows.
std::optional<LRESULT> HandleItemMessage(ItemListState& state, const ItemMessages& numbers, bool sorted,
                                         UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace lk::ui::detail
