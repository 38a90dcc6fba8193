// The dialog of a link's properties page: the link's icon, what the link does, that it has no
// link-wide settings, and the "View log file" button.
#pragma once

#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/Resources.h"

// Its texts; a translation gives all three.
struct LinkPropertiesTexts {
    const char16_t* explanation;
    const char16_t* noSettings =
        u"This link has no global configuration properties. Please configure the destination server "
        u"settings using the Scan Configuration Properties window.";
    const char16_t* viewLog = u"View log file";
};

inline lk::ui::DialogTemplate LinkPropertiesDialog(const LinkPropertiesTexts& texts, int viewLogButton) {
    return {.style = WS_CHILD | DS_CONTROL,
            .cx = 216,
            .cy = 120,
            .items = {{.text = u"#201", .style = SS_ICON, .x = 7, .y = 7, .cx = 20, .cy = 20},
                      {.text = texts.explanation, .x = 34, .y = 7, .cx = 175, .cy = 20},
                      {.text = texts.noSettings, .x = 34, .y = 32, .cx = 175, .cy = 30},
                      {.text = texts.viewLog,
                       .id = viewLogButton,
                       .windowClass = WC_BUTTON,
                       .style = BS_PUSHBUTTON | WS_TABSTOP,
                       .x = 34,
                       .y = 70,
                       .cx = 80,
                       .cy = 14}}};
}
