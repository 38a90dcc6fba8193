// What a translation of the OCR bridge gives: the texts of the settings page (dialog 300), of
// the preset name dialog 203 and of the preset menu 202, the page's strings and the texts of the
// last status by id, and the display texts of the 193 recognition languages in the order of
// their table (the engine's names never change). The translations are Conversion/Languages/*.cpp.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "LinkSupport/LanguageResources.h"

struct OcrDialogTexts {
    const char16_t* languages;  // 300: the label over the language tree
    const char16_t* presets;    // the group box
    const char16_t* currentPreset;
    const char16_t* defaults;
    const char16_t* orientation;    // 201
    const char16_t* skew;           // 202
    const char16_t* discardColors;  // 204
    const char16_t* vertical;       // 205
    const char16_t* matrix;         // 203
    const char16_t* quality;
    const char16_t* fast;
    const char16_t* accurate;
    const char16_t* savePreset;  // 203: the caption
    const char16_t* presetName;
    const char16_t* ok;
    const char16_t* cancel;
    const char16_t* save;  // 202
    const char16_t* saveAs;
    const char16_t* remove;
};

using OcrLanguageNames = std::array<const char16_t*, 193>;

// Dialogs 300 and 203 and menu 202 in those texts.
LanguageResources::Dialogs OcrDialogs(const OcrDialogTexts& texts);
LanguageResources::Menus OcrMenus(const OcrDialogTexts& texts);

// One language of the component: the page's strings (101 to 1022) and the texts of the last
// status (1100 and up, Conversion/StatusTexts.h) by id, the language names under their ids, and
// the dialogs and menu.
LanguageResources OcrLanguage(LANGID language, std::vector<std::pair<UINT, const char16_t*>> strings,
                              const OcrDialogTexts& texts, const OcrLanguageNames& names);
