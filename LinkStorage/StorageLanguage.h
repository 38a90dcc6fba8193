// What a translation of the Storage component gives: the texts of its dialogs, from which the
// templates 103 and 108 are built in the one layout; the string table comes as pairs of ids
// (StorageIds.h) and texts. The translations are LinkStorage/Languages/*.cpp.
#pragma once

#include "LinkSupport/LanguageResources.h"

struct StorageDialogTexts {
    const char16_t* intro;     // 103: what the page is for, two lines
    const char16_t* location;  // the label over the location field
    const char16_t* browse;
    const char16_t* prompt;        // 219
    const char16_t* openFolder;    // 208
    const char16_t* fileLock;      // 220
    const char16_t* waiting;       // 103, 207: documents wait in the CD burning area, two lines
    const char16_t* burn;          // 103, 202
    const char16_t* optionsGroup;  // 108: the group box around everything
};

// Dialogs 103 (the Storage properties page) and 108 (the scan-to-folder options).
LanguageResources::Dialogs StorageDialogs(const StorageDialogTexts& texts);
