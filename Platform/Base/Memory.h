// LocalAlloc and LocalFree: the local heap that CommandLineToArgvW and FormatMessage's
// FORMAT_MESSAGE_ALLOCATE_BUFFER hand their blocks out from.
#pragma once

#include "Platform/Base/Types.h"

using HLOCAL = void*;

inline constexpr UINT LMEM_FIXED = 0x0000;
inline constexpr UINT LMEM_ZEROINIT = 0x0040;
inline constexpr UINT LPTR = LMEM_FIXED | LMEM_ZEROINIT;

// A block of bytes, zeroed with LMEM_ZEROINIT; null with ERROR_NOT_ENOUGH_MEMORY.
HLOCAL LocalAlloc(UINT flags, SIZE_T bytes);
// Frees a block; returns null on success, as Windows does.
HLOCAL LocalFree(HLOCAL block);
