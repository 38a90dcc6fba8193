// One interface language of a component: its string table and its dialog templates, in the
// module's resources while the object lives. Each translation is a file of its own under the
// component's Languages/ folder holding one static object of this kind, so that a translator
// works on one file:
//
//     const LanguageResources kGerman{LANG_GERMAN_GERMANY, {{IDS_TITLE, u"Speicher"}, ...},
//                                     {{103, PropertiesDialog(kGermanDialogTexts)}}};
//
// A text that the system fixes (a file name, a registry name, a text another program reads)
// stays out of the translations: it lives in the component's neutral table, which serves every
// language.
#pragma once

#include <utility>
#include <vector>

#include "Platform/Base/Resources.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/Resources.h"

class LanguageResources {
  public:
    using Dialogs = std::vector<std::pair<DWORD, lk::ui::DialogTemplate>>;
    using Menus = std::vector<std::pair<DWORD, lk::ui::MenuTemplate>>;

    // The dialogs and menus take the language too, so that the fallback chain finds them as it
    // finds the strings.
    LanguageResources(LANGID language, std::vector<std::pair<UINT, const char16_t*>> strings,
                      Dialogs dialogs = {}, Menus menus = {});
    LanguageResources(const LanguageResources&) = delete;
    LanguageResources& operator=(const LanguageResources&) = delete;

  private:
    std::vector<lk::Resource> Entries() const;

    lk::ui::StringTable strings_;
    Dialogs dialogs_;
    Menus menus_;
    lk::ModuleResources resources_;
};
