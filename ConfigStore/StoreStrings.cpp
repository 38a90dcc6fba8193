#include "ConfigStore/StoreStrings.h"

#include "Platform/Base/Module.h"
#include "Platform/Base/Text.h"
#include "Platform/Ui/Resources.h"

namespace lk::config {
namespace {

// The store's own language; the translations are Languages/*.cpp.
const lk::ui::StringTable kEnglish{LANG_ENGLISH_US, {{kIdsNewConfiguration, u"New configuration"}}};
const lk::ModuleResources kStrings{lk::ui::Strings(kEnglish)};

}  // namespace

std::string DefaultConfigName() {
    const WCHAR* text = nullptr;
    int length =
        LoadStringW(lk::this_module::Handle(), kIdsNewConfiguration, reinterpret_cast<LPWSTR>(&text), 0);
    return length > 0 ? WideToAnsi(WStringView(text, static_cast<size_t>(length))) : std::string();
}

}  // namespace lk::config
