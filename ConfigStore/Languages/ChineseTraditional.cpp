// The Traditional Chinese texts of the configuration store: the name a new configuration is given (the
// store adds a number to make it unique).
#include "ConfigStore/StoreStrings.h"
#include "LinkSupport/LanguageResources.h"

namespace {

const LanguageResources kChineseTraditional{LANG_CHINESE_TRADITIONAL,
                                            {{lk::config::kIdsNewConfiguration, u"新設定"}}};

}  // namespace
