// One registry transaction around several registry calls: they commit together when `work`
// returns ERROR_SUCCESS and are rolled back otherwise. `work` may run more than once (after a
// lock conflict with another process), so it must only read and write the registry and its own
// results.
#pragma once

#include "Platform/Registry/Transaction.h"

namespace lk::config {

template <typename Work>
LONG InOneTransaction(Work work) {
    return lk::RegRunInTransaction([&]() -> LONG { return work(); });
}

}  // namespace lk::config
