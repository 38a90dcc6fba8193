// The Spanish (modern sort) texts of the configuration store: the name a new configuration is given (the
// store adds a number to make it unique).
#include "ConfigStore/StoreStrings.h"
#include "LinkSupport/LanguageResources.h"

namespace {

const LanguageResources kSpanish{LANG_SPANISH_MODERN,
                                 {{lk::config::kIdsNewConfiguration, u"Nueva configuración"}}};

}  // namespace
