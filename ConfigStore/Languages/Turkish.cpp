// The Turkish texts of the configuration store: the name a new configuration is given (the
// store adds a number to make it unique).
#include "ConfigStore/StoreStrings.h"
#include "LinkSupport/LanguageResources.h"

namespace {

const LanguageResources kTurkish{LANG_TURKISH_TURKEY,
                                 {{lk::config::kIdsNewConfiguration, u"Yeni yapılandırma"}}};

}  // namespace
