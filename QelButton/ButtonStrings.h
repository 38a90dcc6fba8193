// The texts of the button tool's message boxes in the user's UI language (English where a
// language lacks one). The captions "QelButton" and "QelButton.exe" are the program's name and
// the same in every language; the command words of the usage text are not translated.
#pragma once

#include "Platform/Base/Types.h"

namespace lk::qelbutton {

enum ButtonString : UINT {
    IDS_USAGE = 101,
    IDS_USAGE_CAPTION = 102,
    IDS_UNKNOWN_COMMAND = 103,
    IDS_UNKNOWN_MODEL = 104,
    IDS_PARSE_FAILED = 105,
    IDS_NO_HWSTATUS = 106,
    IDS_NO_TRAY_HANDLER = 107,
    IDS_NO_BUTTON_EVENT = 108,
    IDS_NO_DRIVER = 109,
    IDS_BUTTON_EVENTS = 110,  // "%s": the model code
    IDS_EVENTS_FAILED = 111,
    IDS_KNOWN_MODELS = 112,
    IDS_NO_INSTALLED = 113,
    IDS_INSTALLED = 114,
    IDS_BAD_NAME = 115,
};

WString ButtonText(UINT id);

}  // namespace lk::qelbutton
