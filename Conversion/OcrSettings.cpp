/*
 * Keeps text settings under one per-user registry key and maps an output type to the value that
 * holds its preset. A failed read ends in the caller's fallback, so a reader needs no error path,
 * while a write reports whether it succeeded.
 */
#include "Conversion/OcrSettings.h"

#include "ConfigStore/ConfigEnums.h"
#include "Platform/Base/Text.h"
#include "Platform/Registry/RegKey.h"

std::string ReadOcrSetting(const char* name, const std::string& fallback) {
    lk::RegKey key;
    if (key.Open(HKEY_CURRENT_USER, kOcrSettingsKey, KEY_READ | KEY_CREATE_SUB_KEY | KEY_SET_VALUE) !=
        ERROR_SUCCESS)
        return fallback;
    lk::RegValue value;
    // The data must be whole UTF-16 units ending in a zero unit before it is viewed as text. "A"
    // is stored as the bytes 41 00 00 00, so 4 / 2 - 1 = 1 character is taken.
    if (key.ReadValue(AnsiToWide(name), value) != ERROR_SUCCESS ||
        (value.type != REG_SZ && value.type != REG_EXPAND_SZ) || value.data.size() < 2 ||
        value.data.size() % 2 != 0 || value.data[value.data.size() - 1] != 0 ||
        value.data[value.data.size() - 2] != 0)
        return fallback;
    WStringView text(reinterpret_cast<const char16_t*>(value.data.data()), value.data.size() / 2 - 1);
    return WideToAnsi(text);
}

bool WriteOcrSetting(const char* name, const std::string& text) {
    lk::RegKey key;
    return key.Create(HKEY_CURRENT_USER, kOcrSettingsKey) == ERROR_SUCCESS &&
           key.WriteString(AnsiToWide(name), AnsiToWide(text)) == ERROR_SUCCESS;
}

const char* PresetValueOf(LONG transferType) {
    switch (transferType) {
        case LKTRANSFER_TXT:
            return "TXTPreset";
        case LKTRANSFER_RTF:
            return "RTFPreset";
        case LKTRANSFER_DOC:
            return "DOCPreset";
        case LKTRANSFER_CSV:
            return "CSVPreset";
        case LKTRANSFER_XLS:
            return "XLSPreset";
        case LKTRANSFER_SPDF:
            return "PDFPreset";
        case LKTRANSFER_DOCX:
            return "DOCXPreset";
        default:
            return nullptr;
    }
}
