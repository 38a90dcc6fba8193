// The OCR settings values under HKEY_CURRENT_USER\SOFTWARE\Qelvane\FR11SDK: "Languages" and
// the preset of each text output format ("TXTPreset", ...), all REG_SZ.
#pragma once

#include <string>

#include "Platform/Base/Types.h"

inline constexpr char16_t kOcrSettingsKey[] = u"SOFTWARE\\Qelvane\\FR11SDK";

// The value's text when it is REG_SZ or REG_EXPAND_SZ ending with its terminator, else the
// fallback (also when the key is missing).
std::string ReadOcrSetting(const char* name, const std::string& fallback);
// Stores the text with its terminator, creating the key; false when that fails.
bool WriteOcrSetting(const char* name, const std::string& text);

// The preset value of an output type (an _LKTRANSFER value without the PDF/A bit); null for
// the types that read none.
const char* PresetValueOf(LONG transferType);
