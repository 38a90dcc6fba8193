// Module file names: GetModuleFileName, GetModuleHandle and GetModuleHandleEx (from an
// address), in ANSI and UTF-16 forms. A module is named by its load address; the program's own
// file is /proc/self/exe, a shared library's comes from dladdr, and both are seen through the
// drive map (Z:\..., or C:\... for a file under drive_c).
#pragma once

#include "Platform/Base/Handle.h"
#include "Platform/Base/Module.h"
#include "Platform/Base/Types.h"

inline constexpr DWORD GET_MODULE_HANDLE_EX_FLAG_PIN = 0x1;
inline constexpr DWORD GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT = 0x2;
inline constexpr DWORD GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS = 0x4;

// The module's file (null: the program's); the length copied, or size with
// ERROR_INSUFFICIENT_BUFFER when the path was cut to fit; 0 and ERROR_MOD_NOT_FOUND for an
// address that is no module.
DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size);
DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD size);

// Null gives the program; a name finds a loaded module by its file name (without regard to case).
HMODULE GetModuleHandleA(LPCSTR name);
HMODULE GetModuleHandleW(LPCWSTR name);
// With GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, name is an address inside the module.
BOOL GetModuleHandleExA(DWORD flags, LPCSTR name, HMODULE* module);
BOOL GetModuleHandleExW(DWORD flags, LPCWSTR name, HMODULE* module);
