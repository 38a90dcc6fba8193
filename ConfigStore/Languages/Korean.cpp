// The Korean texts of the configuration store: the name a new configuration is given (the
// store adds a number to make it unique).
#include "ConfigStore/StoreStrings.h"
#include "LinkSupport/LanguageResources.h"

namespace {

const LanguageResources kKorean{LANG_KOREAN_KOREA, {{lk::config::kIdsNewConfiguration, u"새 구성"}}};

}  // namespace
