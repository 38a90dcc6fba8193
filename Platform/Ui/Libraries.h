// The system libraries that components load at run time by name: LoadLibraryA/W,
// LoadLibraryExA/W, GetProcAddress (by name or by ordinal) and FreeLibrary over built-in export
// tables: "uxtheme.dll" (Platform/Ui/Theme.h) and "hhctrl.ocx" (Platform/Ui/HtmlHelp.h, export 14
// HtmlHelpA, 15 HtmlHelpW). A name is matched by its file name without regard to case or folder
// ("C:\Windows\System32\hhctrl.ocx" is the control), ".dll" taken when there is no extension.
// Tests make a library absent: loading it then fails with ERROR_MOD_NOT_FOUND, as on a system
// without it.
#pragma once

#include <string_view>

#include "Platform/Ui/Handles.h"

// Declared as the function type that converts to any other without a warning, since every
// caller casts it to the export's own type.
using FARPROC = void (*)();

HMODULE LoadLibraryW(LPCWSTR name);
HMODULE LoadLibraryA(LPCSTR name);
HMODULE LoadLibraryExW(LPCWSTR name, void* reserved, DWORD flags);
HMODULE LoadLibraryExA(LPCSTR name, void* reserved, DWORD flags);
// `name` is an export name or MAKEINTRESOURCEA(ordinal).
FARPROC GetProcAddress(HMODULE module, LPCSTR name);
BOOL FreeLibrary(HMODULE module);

namespace lk::ui {
// Makes a built-in system library present (the default) or absent for the process.
void SetSystemLibraryPresent(std::string_view name, bool present);
// How many loads of the library have not been freed yet.
int SystemLibraryReferences(std::string_view name);
}  // namespace lk::ui
