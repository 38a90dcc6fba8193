// Help for the dialogs and property pages: a full help page in the user's browser, and (in
// ContextHelp.h) a context-help popup for one control. Both look in a per-language folder,
// <folder>\Help\<language code>\..., first beside the component that calls them, then beside
// the component's parent folder. Every failure ends the call silently.
#pragma once

#include <string>
#include <string_view>

// The three-letter help folder of the user's UI language ("deu", "enu", "cht", ...); "eng"
// for a language without help of its own.
std::string GetHelpLanguageCode();

// Opens a help page (a path relative to the language folder, such as "LK4Help\LK4Help.htm")
// in the browser of the "http" scheme, at the anchor when one is given (with its own "#"). The
// page's "_csh.htm" form is taken when it exists.
void OpenHelpTopic(std::string_view helpFile, std::string_view anchor);
