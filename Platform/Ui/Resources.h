// Resources compiled into their module: FindResourceW/A, FindResourceExW, LoadResource,
// LockResource, SizeofResource, LoadStringA/W, LoadIconA/W, LoadImageA/W, LoadBitmapA/W,
// DestroyIcon, GetModuleHandleW/A(NULL) for the program's own module.
//
// Each module (program or shared library) declares one table of its resources as data, in one of
// its source files:
//
//     const lk::ui::ModuleResources resources(lk::ui::ThisModule(), {
//         lk::ui::Dialog(103, {...}),                        // Platform/Ui/Dialog.h
//         lk::ui::Menu(202, {...}),                          // Platform/Ui/Menu.h
//         lk::ui::Icon(201), lk::ui::Bitmap(204, 80, 15),
//         lk::ui::Strings(LANG_ENGLISH_US, {{101, u"All documents are in the root"}, ...}),
//         lk::ui::Strings(LANG_GERMAN_GERMANY, {{101, u"..."}}),
//         lk::ui::Data(u"REGISTRY", 101, "HKCR { ... }"),
//     });
//
// The table is found by the module's handle (the address the module is loaded at, as on
// Windows), the resource type, the name (a number or a text) and the language. Without a
// language the user's UI language is looked for, then the same primary language, neutral, US
// English, and at last any language the resource has; so English is the fallback of every text.
#pragma once

#include <dlfcn.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Ui/Handles.h"
#include "Platform/Ui/Language.h"

inline const LPCWSTR RT_CURSOR = MAKEINTRESOURCEW(1);
inline const LPCWSTR RT_BITMAP = MAKEINTRESOURCEW(2);
inline const LPCWSTR RT_ICON = MAKEINTRESOURCEW(3);
inline const LPCWSTR RT_MENU = MAKEINTRESOURCEW(4);
inline const LPCWSTR RT_DIALOG = MAKEINTRESOURCEW(5);
inline const LPCWSTR RT_STRING = MAKEINTRESOURCEW(6);
inline const LPCWSTR RT_RCDATA = MAKEINTRESOURCEW(10);
inline const LPCWSTR RT_GROUP_ICON = MAKEINTRESOURCEW(14);
inline const LPCWSTR RT_VERSION = MAKEINTRESOURCEW(16);

namespace lk::ui {

// A resource type or name: a number, or a text compared without regard to case.
struct ResourceName {
    WORD id = 0;
    WString text;

    ResourceName() = default;
    ResourceName(WORD number) : id(number) {}
    ResourceName(const char16_t* name) : text(name) {}
    // The forms that FindResource takes (MAKEINTRESOURCE numbers, or "#101" for 101).
    static ResourceName FromParameter(LPCWSTR name);
    static ResourceName FromParameter(LPCSTR name);
    bool operator==(const ResourceName& other) const;
};

// One resource of a module: its data lives as long as the table.
struct Resource {
    ResourceName type;
    ResourceName name;
    LANGID language = LANG_NEUTRAL;
    std::shared_ptr<const void> data;
    DWORD size = 0;
};

// Registers a module's resources while the object lives (a static object lives as long as its
// module is loaded).
class ModuleResources {
  public:
    ModuleResources(HMODULE module, std::vector<Resource> resources);
    ~ModuleResources();
    ModuleResources(const ModuleResources&) = delete;
    ModuleResources& operator=(const ModuleResources&) = delete;

  private:
    HMODULE module_;
};

// The handle of the module the calling code is compiled into. Each module gets its own copy of
// this function (it has internal linkage), whose anchor lies in that module.
namespace {
[[maybe_unused]] HMODULE ThisModule() {
    static const char anchor = 0;
    Dl_info info{};
    return ::dladdr(&anchor, &info) ? static_cast<HMODULE>(info.dli_fbase) : nullptr;
}
}  // namespace

// Raw data of any type (registrar scripts, version records, ...).
Resource Data(ResourceName type, ResourceName name, std::string bytes, LANGID language = LANG_NEUTRAL);
// One language's string table.
std::vector<Resource> Strings(LANGID language,
                              std::initializer_list<std::pair<UINT, const char16_t*>> strings);

// Icons and bitmaps have no pixels here; what is known is their size, and which resource a
// handle was loaded from.
struct ImageInfo {
    HMODULE module = nullptr;
    WORD resourceId = 0;
    int width = 0;
    int height = 0;
};
Resource Icon(WORD id, int size = 32);
Resource Bitmap(WORD id, int width, int height);
// The record behind an icon or bitmap handle; empty for a handle that names none.
ImageInfo IconInfo(HICON icon);
ImageInfo BitmapInfo(HBITMAP bitmap);
HICON MakeIcon(const ImageInfo& info);
HBITMAP MakeBitmap(const ImageInfo& info);

// Finds a resource by the language rule above, or (FindResourceEx) in exactly one language;
// null when there is none.
const Resource* FindModuleResource(HMODULE module, const ResourceName& type, const ResourceName& name);
const Resource* FindModuleResource(HMODULE module, const ResourceName& type, const ResourceName& name,
                                   LANGID language);

}  // namespace lk::ui

// Resources through the Windows calls. HRSRC and HGLOBAL point at the table's entry and data.
using HRSRC = const lk::ui::Resource*;
using HGLOBAL = const void*;
HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type);
HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type);
HRSRC FindResourceExW(HMODULE module, LPCWSTR type, LPCWSTR name, WORD language);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
LPVOID LockResource(HGLOBAL data);
DWORD SizeofResource(HMODULE module, HRSRC resource);

// The program's module for a null name; other names are not known here.
HMODULE GetModuleHandleW(LPCWSTR name);
HMODULE GetModuleHandleA(LPCSTR name);

// A string of the module's table in the user's UI language. With a buffer of `max` characters
// the string is copied, cut to max - 1 characters and terminated, and the count copied is
// returned; LoadStringW with max 0 stores a read-only pointer to the string in *buffer and
// returns its length. A string that does not exist gives 0 (the buffer holds an empty string)
// with ERROR_RESOURCE_NAME_NOT_FOUND, or ERROR_RESOURCE_TYPE_NOT_FOUND when the module has no
// strings at all.
int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int max);
int LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int max);

HICON LoadIconW(HINSTANCE instance, LPCWSTR name);
HICON LoadIconA(HINSTANCE instance, LPCSTR name);
HBITMAP LoadBitmapW(HINSTANCE instance, LPCWSTR name);
HBITMAP LoadBitmapA(HINSTANCE instance, LPCSTR name);
inline constexpr UINT IMAGE_BITMAP = 0;
inline constexpr UINT IMAGE_ICON = 1;
// IMAGE_ICON or IMAGE_BITMAP from the module; the result converts to the handle of the image.
struct ImageHandle {
    std::uint32_t value = 0;
    operator HICON() const { return HICON(value); }
    operator HBITMAP() const { return HBITMAP(value); }
    explicit operator bool() const { return value != 0; }
};
ImageHandle LoadImageW(HINSTANCE instance, LPCWSTR name, UINT type, int cx, int cy, UINT flags);
ImageHandle LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int cx, int cy, UINT flags);
BOOL DestroyIcon(HICON icon);
