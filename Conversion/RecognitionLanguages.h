// The recognition languages: the engine's name of each language paired with its display text
// (a string of the component, by id), the stored form of a selection ("Languages": engine names
// joined by ",") and the default selection that follows the user interface language.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Base/Resources.h"
#include "Platform/Base/Types.h"

struct RecognitionLanguage {
    const char* engineName;       // as the engine expects it; never localised
    UINT stringId;                // of the display text
    const char16_t* englishText;  // the display text of the English string table
};

// The 193 languages in their fixed order; a row's index is its position.
std::span<const RecognitionLanguage> RecognitionLanguageRows();

struct LanguageRow {
    std::string engineName;
    std::string displayText;  // "NULL" when the string cannot be loaded
};

// The table with the display texts of the user's interface language.
std::vector<LanguageRow> BuildLanguageTable();

// The row at that index; false outside 0 to 192.
bool LanguageRowAt(const std::vector<LanguageRow>& table, int index, LanguageRow& row);

// The engine name of the default language of a user interface language.
std::string DefaultLanguageFor(LANGID uiLanguage);
// The default language of the user's interface language.
std::string DefaultLanguage();

// The stored text split at ","; names that are no engine name stay in (they tick nothing).
std::vector<std::string> SplitLanguages(std::string_view stored);

// The English string table of the display texts, for the module's resources.
const std::vector<std::pair<UINT, const char16_t*>>& LanguageStrings();
