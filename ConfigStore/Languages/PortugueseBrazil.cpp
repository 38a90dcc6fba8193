// The Brazilian Portuguese texts of the configuration store: the name a new configuration is given (the
// store adds a number to make it unique).
#include "ConfigStore/StoreStrings.h"
#include "LinkSupport/LanguageResources.h"

namespace {

const LanguageResources kPortugueseBrazil{LANG_PORTUGUESE_BRAZIL,
                                          {{lk::config::kIdsNewConfiguration, u"Nova configuração"}}};

}  // namespace
