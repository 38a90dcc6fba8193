/*
 * Makes the root folder first, then ends the transaction with ERROR_CANCELLED so the writes are
 * undone.
 */
#include "fuzz/FuzzRegistry.h"

#include "Platform/Base/Errors.h"
#include "Platform/Registry/Transaction.h"

namespace lk::fuzz {

void RunRolledBack(const std::function<void()>& work) {
    Root();
    RegRunInTransaction([&] {
        work();
        return static_cast<LONG>(ERROR_CANCELLED);
    });
}

}  // namespace lk::fuzz
