// The OcrBridge module's string table: the settings page's texts, the default preset name and
// the display texts of the recognition languages.
#pragma once

#include "Platform/Base/Resources.h"

lk::Resource OcrStrings();
