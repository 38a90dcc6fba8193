// The rows of a destination's server settings page (240 dialog units wide): a label column of a
// width the language chooses, and the fields in the rest.
#pragma once

#include <vector>

#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Dialog.h"

struct DestinationColumns {
    short label;       // the label column's width
    short field;       // where the fields start
    short fieldWidth;  // and their width, to the page's right margin

    static constexpr DestinationColumns For(short labelWidth) {
        return {labelWidth, static_cast<short>(labelWidth + 10), static_cast<short>(220 - labelWidth)};
    }

    // A label and its edit field on one row at y.
    std::vector<lk::ui::DialogItem> Row(short y, const char16_t* text, LONG_PTR labelId, LONG_PTR id,
                                        DWORD style = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP) const {
        return {{.text = text, .id = labelId, .x = 7, .y = static_cast<short>(y + 2), .cx = label, .cy = 8},
                {.id = id,
                 .windowClass = WC_EDIT,
                 .style = style,
                 .x = field,
                 .y = y,
                 .cx = fieldWidth,
                 .cy = 14}};
    }
};
