#include "ConfigStore/StoreStrings.h"

namespace lk::config {

std::string DefaultConfigName() {
    return "New configuration";
}

}  // namespace lk::config
