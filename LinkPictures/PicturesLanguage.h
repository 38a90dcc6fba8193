// What a translation of the picture links gives: the texts of the page's dialog 108, of the
// add-application dialog 114 and of the context menu 202, built in the one layout, and its string
// table as pairs of ids (PicturesIds.h) and texts. The translations are LinkPictures/Languages/*.cpp.
#pragma once

#include "LinkSupport/LanguageResources.h"

struct PicturesTexts {
    // 108
    const char16_t* pageText;
    const char16_t* deleteApplication;
    const char16_t* addApplication;
    // 114
    const char16_t* addCaption;
    const char16_t* addIntro;
    const char16_t* step1;
    const char16_t* browse;
    const char16_t* step2;
    const char16_t* step3;
    const char16_t* step4;
    const char16_t* cancel;
    const char16_t* add;
    const char16_t* help;
    // 202
    const char16_t* sendTo;
    const char16_t* properties;
};

LanguageResources::Dialogs PicturesDialogs(const PicturesTexts& texts);
LanguageResources::Menus PicturesMenus(const PicturesTexts& texts);
