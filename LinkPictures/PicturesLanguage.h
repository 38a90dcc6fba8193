// What a translation of the picture links gives: the texts of the page (dialog 108), of the
// add-application dialog 114 and of the context menu 202, and the string table as pairs of ids
// (PicturesIds.h) and texts. The translations are LinkPictures/Languages/*.cpp; the name of the
// detected paint program is a registry name and stays in the neutral table.
#pragma once

#include <utility>
#include <vector>

#include "LinkSupport/LanguageResources.h"

struct PicturesDialogTexts {
    const char16_t* pageText;  // 108: what the group is for, two lines
    const char16_t* deleteApplication;
    const char16_t* addApplication;
    const char16_t* addCaption;  // 114, as string 1025
    const char16_t* intro;       // two lines
    const char16_t* step1;
    const char16_t* browse;
    const char16_t* step2;
    const char16_t* step3;
    const char16_t* step4;
    const char16_t* cancel;
    const char16_t* add;
    const char16_t* help;
    const char16_t* sendTo;  // 202
    const char16_t* properties;
};

// One language of the component: its strings, dialogs 108 and 114 and menu 202.
LanguageResources PicturesLanguage(LANGID language, std::vector<std::pair<UINT, const char16_t*>> strings,
                                   const PicturesDialogTexts& texts);
