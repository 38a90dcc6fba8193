/*
 * Serves local-heap calls from the C heap; a request for zero bytes takes one, so null always
 * means failure.
 */
#include "Platform/Base/Memory.h"

#include <cstdlib>

#include "Platform/Base/Errors.h"

HLOCAL LocalAlloc(UINT flags, SIZE_T bytes) {
    void* block =
        (flags & LMEM_ZEROINIT) ? std::calloc(1, bytes ? bytes : 1) : std::malloc(bytes ? bytes : 1);
    if (!block)
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return block;
}

HLOCAL LocalFree(HLOCAL block) {
    std::free(block);
    return nullptr;
}
