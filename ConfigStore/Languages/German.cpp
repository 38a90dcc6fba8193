// The German texts of the configuration store: the name a new configuration is given (the
// store adds a number to make it unique).
#include "ConfigStore/StoreStrings.h"
#include "LinkSupport/LanguageResources.h"

namespace {

const LanguageResources kGerman{LANG_GERMAN_GERMANY,
                                {{lk::config::kIdsNewConfiguration, u"Neue Konfiguration"}}};

}  // namespace
