// The OcrBridge module's English resources: the settings page's strings, the default preset
// name, the texts of the last status (Conversion/StatusTexts.h) and the display texts of the
// recognition languages; the page's dialogs and menu. The
// other languages are Conversion/Languages/*.cpp (Conversion/OcrLanguage.h).
#pragma once

#include "Platform/Base/Resources.h"

lk::Resource OcrStrings();
lk::Resource OcrDialog(DWORD id);
lk::Resource OcrMenu();
