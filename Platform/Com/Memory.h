// The COM task allocator: CoTaskMemAlloc, CoTaskMemRealloc and CoTaskMemFree. Blocks pass
// between modules (a server allocates, the caller frees), so every module uses this one.
#pragma once

#include "Platform/Base/Types.h"

LPVOID CoTaskMemAlloc(SIZE_T size);
// A null block is allocated; a size of 0 frees the block and gives null.
LPVOID CoTaskMemRealloc(LPVOID block, SIZE_T size);
void CoTaskMemFree(LPVOID block);
