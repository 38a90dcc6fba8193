// The Simplified Chinese texts of the configuration store: the name a new configuration is given (the
// store adds a number to make it unique).
#include "ConfigStore/StoreStrings.h"
#include "LinkSupport/LanguageResources.h"

namespace {

const LanguageResources kChineseSimplified{LANG_CHINESE_SIMPLIFIED,
                                           {{lk::config::kIdsNewConfiguration, u"新配置"}}};

}  // namespace
