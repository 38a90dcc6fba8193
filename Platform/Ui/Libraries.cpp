/*
 * Stands in for the system's dynamic libraries with a fixed table whose exports are functions
 * linked into this program. Loading finds an entry by file name, counts a reference and returns
 * the entry's address as the module handle. GetProcAddress and FreeLibrary map that handle back to
 * the entry and refuse it when no reference is held. The presence switch makes a library look
 * missing to later loads.
 */
#include "Platform/Ui/Libraries.h"

#include <atomic>
#include <string>

#include "Platform/Base/Errors.h"
#include "Platform/Base/Text.h"
#include "Platform/Ui/HtmlHelp.h"
#include "Platform/Ui/Theme.h"

namespace {

struct Export {
    const char* name;
    WORD ordinal;
    FARPROC address;
};

// The atomic members make this type neither copyable nor movable, so the table holds pointers. The
// address must also stay fixed because it serves as the module handle.
struct Library {
    const char* fileName;
    std::vector<Export> exports;
    std::atomic<bool> present{true};
    std::atomic<int> references{0};
};

// The result has lost its signature; a caller must cast it back to the function's real type before
// calling it.
template <typename F>
FARPROC Address(F* function) {
    return reinterpret_cast<FARPROC>(
        reinterpret_cast<void (*)()>(function));  // as GetProcAddress hands it out
}

// Built on first use and never freed, so handles stay valid until the process ends. The vector is
// not changed afterwards, which is why lookups take no lock.
std::vector<Library*>& Libraries() {
    static auto* libraries = new std::vector<Library*>{
        new Library{"uxtheme.dll",
                    {{"IsAppThemed", 0, Address(&IsAppThemed)},
                     {"IsThemeActive", 0, Address(&IsThemeActive)},
                     {"EnableThemeDialogTexture", 0, Address(&EnableThemeDialogTexture)},
                     {"IsThemeDialogTextureEnabled", 0, Address(&IsThemeDialogTextureEnabled)},
                     {"OpenThemeData", 0, Address(&OpenThemeData)},
                     {"CloseThemeData", 0, Address(&CloseThemeData)},
                     {"DrawThemeBackground", 0, Address(&DrawThemeBackground)},
                     {"DrawThemeParentBackground", 0, Address(&DrawThemeParentBackground)}}},
        new Library{"hhctrl.ocx",
                    {{"HtmlHelpA", 14, Address(&HtmlHelpA)}, {"HtmlHelpW", 15, Address(&HtmlHelpW)}}},
    };
    return *libraries;
}

Library* Named(std::string_view name) {
    // Drops any directory, and a name without a dot gets ".dll": "C:\Windows\UxTheme" becomes
    // "UxTheme.dll", which matches "uxtheme.dll" because case is ignored.
    std::string file(
        name.substr(name.find_last_of("\\/") == std::string_view::npos ? 0 : name.find_last_of("\\/") + 1));
    if (file.find('.') == std::string::npos)
        file += ".dll";
    for (Library* library : Libraries())
        if (EqualsNoCase(std::string_view(file), std::string_view(library->fileName)))
            return library;
    return nullptr;
}

// Compares addresses without following the given handle, so an unknown or null handle simply
// yields null.
Library* FromHandle(HMODULE module) {
    for (Library* library : Libraries())
        if (reinterpret_cast<HMODULE>(library) == module)
            return library;
    return nullptr;
}

HMODULE Load(std::string_view name) {
    Library* library = Named(name);
    // Presence is checked just here: a library switched off after loading keeps answering
    // GetProcAddress for the references still held.
    if (!library || !library->present) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    // Repeated loads return the same handle, and each successful one needs its own FreeLibrary.
    ++library->references;
    return reinterpret_cast<HMODULE>(library);
}

}  // namespace

HMODULE LoadLibraryA(LPCSTR name) {
    return name ? Load(name) : nullptr;
}
HMODULE LoadLibraryW(LPCWSTR name) {
    return name ? Load(WideToUtf8(name)) : nullptr;
}
HMODULE LoadLibraryExA(LPCSTR name, void*, DWORD) {
    return LoadLibraryA(name);
}
HMODULE LoadLibraryExW(LPCWSTR name, void*, DWORD) {
    return LoadLibraryW(name);
}

FARPROC GetProcAddress(HMODULE module, LPCSTR name) {
    Library* library = FromHandle(module);
    if (!library || library->references == 0) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    for (const Export& entry : library->exports)
        if (IS_INTRESOURCE(name) ? entry.ordinal == RESOURCE_ID(name) : std::string_view(entry.name) == name)
            return entry.address;
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
}

BOOL FreeLibrary(HMODULE module) {
    Library* library = FromHandle(module);
    if (!library || library->references == 0) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return FALSE;
    }
    // Just the count drops; the entry stays in the table and can be loaded again under the same
    // handle.
    --library->references;
    return TRUE;
}

namespace lk::ui {

// Uses the same name matching as loading, so "uxtheme" is enough; a name that is not in the table
// is ignored.
void SetSystemLibraryPresent(std::string_view name, bool present) {
    if (Library* library = Named(name))
        library->present = present;
}

int SystemLibraryReferences(std::string_view name) {
    Library* library = Named(name);
    return library ? library->references.load() : 0;
}

}  // namespace lk::ui
