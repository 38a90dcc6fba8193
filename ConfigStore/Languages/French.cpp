// The French texts of the configuration store: the name a new configuration is given (the
// store adds a number to make it unique).
#include "ConfigStore/StoreStrings.h"
#include "LinkSupport/LanguageResources.h"

namespace {

const LanguageResources kFrench{LANG_FRENCH_FRANCE,
                                {{lk::config::kIdsNewConfiguration, u"Nouvelle configuration"}}};

}  // namespace
