// The dialog of a link's properties page: the link's icon, what the link does, that it has no
// link-wide settings, and the "View log file" button.
#pragma once

#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/Resources.h"

inline lk::ui::DialogTemplate LinkPropertiesDialog(const char16_t* explanation, int viewLogButton) {
    return {
        .style = WS_CHILD | DS_CONTROL,
        .cx = 216,
        .cy = 120,
        .items = {
            {.text = u"#201", .style = SS_ICON, .x = 7, .y = 7, .cx = 20, .cy = 20},
            {.text = explanation, .x = 34, .y = 7, .cx = 175, .cy = 20},
            {.text = u"This link has no global configuration properties. Please configure the destination "
                     u"server settings using the Scan Configuration Properties window.",
             .x = 34,
             .y = 32,
             .cx = 175,
             .cy = 30},
            {.text = u"View log file",
             .id = viewLogButton,
             .windowClass = WC_BUTTON,
             .style = BS_PUSHBUTTON | WS_TABSTOP,
             .x = 34,
             .y = 70,
             .cx = 80,
             .cy = 14}}};
}
