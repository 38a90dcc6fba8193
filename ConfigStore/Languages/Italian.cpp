// The Italian texts of the configuration store: the name a new configuration is given (the
// store adds a number to make it unique).
#include "ConfigStore/StoreStrings.h"
#include "LinkSupport/LanguageResources.h"

namespace {

const LanguageResources kItalian{LANG_ITALIAN_ITALY,
                                 {{lk::config::kIdsNewConfiguration, u"Nuova configurazione"}}};

}  // namespace
