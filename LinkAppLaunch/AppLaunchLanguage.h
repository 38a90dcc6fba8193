// What a translation of the application launch component gives: the texts of its dialogs (103,
// the global settings, and 108, one destination's, which show the same controls), built in the
// one layout, and its string table as pairs of ids (AppLaunchIds.h) and texts. The translations
// are LinkAppLaunch/Languages/*.cpp.
#pragma once

#include "LinkSupport/LanguageResources.h"

struct AppLaunchDialogTexts {
    const char16_t* explanation;
    const char16_t* pathLabel;
    const char16_t* browse;
    const char16_t* advanced;
    const char16_t* everyImage;
    const char16_t* metadata;
    const char16_t* jobStatus;
    const char16_t* argumentsLabel;
    const char16_t* fileNames;
    const char16_t* jobFile;
};

LanguageResources::Dialogs AppLaunchDialogs(const AppLaunchDialogTexts& texts);
