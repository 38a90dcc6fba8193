#include "Conversion/OcrResources.h"

#include "Conversion/RecognitionLanguages.h"
#include "Platform/Ui/Language.h"
#include "Platform/Ui/Resources.h"

lk::Resource OcrStrings() {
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
            };
            const auto& languages = LanguageStrings();
            strings.insert(strings.end(), languages.begin(), languages.end());
            return strings;
        }()};
    return lk::ui::Strings(kEnglish);
}
