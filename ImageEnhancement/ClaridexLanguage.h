// What a translation of the enhancement page gives: the texts of dialog 102, built in the one
// layout, and its string table (103, the page's title, and 2000 to 2014, the lists' entries).
// The translations are ImageEnhancement/Languages/*.cpp.
#pragma once

#include "LinkSupport/LanguageResources.h"

struct ClaridexDialogTexts {
    const char16_t* features;  // the group box
    const char16_t* autoCrop;
    const char16_t* straighten;
    const char16_t* autoColor;
    const char16_t* skipBlank;
    const char16_t* rotate;  // the rotation list's label
    const char16_t* edgeCleanup;
    const char16_t* despeckle;
    const char16_t* dropout;  // the check box before the dropout colours
    const char16_t* bitDepth;
    const char16_t* flip;
    // The widths of the rotation label and the dropout check box; their lists take the rest.
    short rotateWidth = 50;
    short dropoutWidth = 60;
};

lk::ui::DialogTemplate ClaridexDialog(const ClaridexDialogTexts& texts);
