#include "LinkSupport/LanguageResources.h"

namespace {

template <typename Entries>
Entries InLanguage(Entries entries, LANGID language) {
    for (auto& entry : entries)
        entry.second.language = language;
    return entries;
}

}  // namespace

LanguageResources::LanguageResources(LANGID language, std::vector<std::pair<UINT, const char16_t*>> strings,
                                     Dialogs dialogs, Menus menus)
    : strings_{language, std::move(strings)},
      dialogs_(InLanguage(std::move(dialogs), language)),
      menus_(InLanguage(std::move(menus), language)),
      resources_(Entries()) {}

std::vector<lk::Resource> LanguageResources::Entries() const {
    std::vector<lk::Resource> entries{lk::ui::Strings(strings_)};
    for (const auto& [id, dialog] : dialogs_)
        entries.push_back(lk::ui::Dialog(id, dialog));
    for (const auto& [id, menu] : menus_)
        entries.push_back(lk::ui::Menu(id, menu));
    return entries;
}
