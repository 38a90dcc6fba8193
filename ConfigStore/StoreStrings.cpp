#include "ConfigStore/StoreStrings.h"

#include "Platform/Base/Text.h"
#include "Platform/Ui/Resources.h"

namespace lk::config {
namespace {

const lk::ui::ModuleResources kStrings(lk::ui::ThisModule(),
                                       lk::ui::Strings(LANG_ENGLISH_US,
                                                       {{kIdsNewConfiguration, u"New configuration"}}));

}  // namespace

std::string DefaultConfigName() {
    const WCHAR* text = nullptr;
    int length = LoadStringW(lk::ui::ThisModule(), kIdsNewConfiguration, reinterpret_cast<LPWSTR>(&text), 0);
    return length > 0 ? WideToAnsi(WStringView(text, static_cast<size_t>(length))) : std::string();
}

}  // namespace lk::config
