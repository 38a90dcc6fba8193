// The Russian texts of the configuration store: the name a new configuration is given (the
// store adds a number to make it unique).
#include "ConfigStore/StoreStrings.h"
#include "LinkSupport/LanguageResources.h"

namespace {

const LanguageResources kRussian{LANG_RUSSIAN_RUSSIA,
                                 {{lk::config::kIdsNewConfiguration, u"Новая конфигурация"}}};

}  // namespace
