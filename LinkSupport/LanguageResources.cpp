#include "LinkSupport/LanguageResources.h"

namespace {

LanguageResources::Dialogs InLanguage(LanguageResources::Dialogs dialogs, LANGID language) {
    for (auto& entry : dialogs)
        entry.second.language = language;
    return dialogs;
}

}  // namespace

LanguageResources::LanguageResources(LANGID language, std::vector<std::pair<UINT, const char16_t*>> strings,
                                     Dialogs dialogs)
    : strings_{language, std::move(strings)},
      dialogs_(InLanguage(std::move(dialogs), language)),
      resources_(Entries()) {}

std::vector<lk::Resource> LanguageResources::Entries() const {
    std::vector<lk::Resource> entries{lk::ui::Strings(strings_)};
    for (const auto& [id, dialog] : dialogs_)
        entries.push_back(lk::ui::Dialog(id, dialog));
    return entries;
}
