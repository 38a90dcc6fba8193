/*
 * Builds the module's English resources and supplies the shared part of the other languages. The
 * English texts feed one set of dialogs and one menu, built on first use and looked up when a
 * resource is asked for. The string table joins the page's own strings with the status texts and
 * the names of the recognition languages. A translation passes its own texts to OcrLanguage, which
 * runs them through the same dialog and menu builders as the English ones.
 */
#include "Conversion/OcrResources.h"

#include <algorithm>

#include "Conversion/OcrLanguage.h"
#include "Conversion/RecognitionLanguages.h"
#include "Conversion/StatusTexts.h"
#include "Platform/Ui/Language.h"
#include "Platform/Ui/Resources.h"

namespace {

const OcrDialogTexts kEnglishTexts{
    .languages = u"Languages in document:",
    .presets = u"Presets",
    .currentPreset = u"Current preset:",
    .defaults = u"Defaults",
    .orientation = u"Correct orientation",
    .skew = u"Correct skew",
    .discardColors = u"Discard colors",
    .vertical = u"Detect vertical text",
    .matrix = u"Detect matrix printed and porous text",
    .quality = u"Recognition quality:",
    .fast = u"Fast",
    .accurate = u"Accurate",
    .savePreset = u"Save Preset",
    .presetName = u"Preset name:",
    .ok = u"OK",
    .cancel = u"Cancel",
    .save = u"Save",
    .saveAs = u"Save As ...",
    .remove = u"Delete",
};

// The dialogs and the menu in English serve every language without its own (neutral); made on
// first use, as the module's table is made before this file's objects may be.
const LanguageResources::Dialogs& EnglishDialogs() {
    static const LanguageResources::Dialogs dialogs = OcrDialogs(kEnglishTexts);
    return dialogs;
}
const LanguageResources::Menus& EnglishMenus() {
    static const LanguageResources::Menus menus = OcrMenus(kEnglishTexts);
    return menus;
}

}  // namespace

lk::Resource OcrStrings() {
    // Static, so the table is put together once, at the first call. Its three sources share one
    // range of ids and must not overlap: 101 and 1000 to 1022 here, 1100 to 1118 from
    // StatusStrings, 2000 to 2192 from LanguageStrings.
    static const lk::ui::StringTable kEnglish{
        LANG_ENGLISH_US, [] {
            std::vector<std::pair<UINT, const char16_t*>> strings = {
                {101, u"OCR"},
                {1000, u"OCR Properties"},
                {1001, u"File Format"},
                {1002, u"Preset"},
                {1003, u"Simple Text"},
                {1004, u"Rich Text Format"},
                {1005, u"Word Document (DOC)"},
                {1006, u"Word Document (DOCX)"},
                {1007, u"Comma Delimited"},
                {1008, u"Excel Spreadsheet"},
                {1009, u"Searchable PDF"},
                {1010, u"Are you sure you want to delete the preset '%s'?"},
                {1011, u"Confirm Deletion"},
                {1012,
                 u"You have made changes to the current settings.\nWould you like to save these changes?"},
                {1014, u"Global"},
                {1015,
                 u"No languages are selected. At least one option must be selected under 'Languages in "
                 u"document'"},
                {1016, u"Warning"},
                // The preset name dialog's.
                {1017, u"File name cannot be blank."},
                {1018, u"The input exceeds the maximum length allowed for the field."},
                {1019, u"File name cannot contain the following characters: %s"},
                {1020, u"Invalid Input"},
                {1021, u"Do you wish to ovewrite preset \"%s\"?"},
                {1022, u"Overwrite Preset?"},
            };
            const auto& statuses = StatusStrings();
            strings.insert(strings.end(), statuses.begin(), statuses.end());
            const auto& languages = LanguageStrings();
            strings.insert(strings.end(), languages.begin(), languages.end());
            return strings;
        }()};
    return lk::ui::Strings(kEnglish);
}

lk::Resource OcrDialog(DWORD id) {
    const auto dialog =
        std::ranges::find(EnglishDialogs(), id, &LanguageResources::Dialogs::value_type::first);
    return lk::ui::Dialog(id, dialog->second);
}

lk::Resource OcrMenu() {
    // Only the first entry is handed out, so a second menu made by OcrMenus would not reach the
    // English resources through this function.
    const auto& [id, menu] = EnglishMenus().front();
    return lk::ui::Menu(id, menu);
}

LanguageResources OcrLanguage(LANGID language, std::vector<std::pair<UINT, const char16_t*>> strings,
                              const OcrDialogTexts& texts, const OcrLanguageNames& names) {
    // names[i] belongs to rows[i], so a translation lists its names in row order, not in id order:
    // names[99] is the name of Lak and goes under 2105, names[100] is that of Lappish and goes
    // under 2099.
    const auto rows = RecognitionLanguageRows();
    for (size_t i = 0; i < rows.size(); ++i)
        strings.emplace_back(rows[i].stringId, names[i]);
    // The strings came in by value, so the names were added to this function's own list, which can
    // be moved on.
    return LanguageResources(language, std::move(strings), OcrDialogs(texts), OcrMenus(texts));
}
