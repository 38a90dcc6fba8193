// Several registry calls as one transaction: our own extension of the registry (Windows has
// RegCreateKeyTransacted and its kin for this).
#pragma once

#include <functional>

#include "Platform/Base/Types.h"

namespace lk {

// Runs `work`, whose registry calls (on this thread) then commit together when it returns
// ERROR_SUCCESS and are rolled back otherwise; returns work's result, or the registry's error
// when the transaction failed. Other threads' registry calls wait until it ends. `work` may run
// more than once (again after a lock conflict with another process), so it must only read and
// write the registry and its own results. A call inside `work` joins the transaction.
LONG RegRunInTransaction(const std::function<LONG()>& work);

}  // namespace lk
