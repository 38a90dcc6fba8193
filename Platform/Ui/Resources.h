// The user-interface resources of a module: LoadStringA/W, LoadIconA/W, LoadBitmapA/W and
// LoadImageA/W, over the module resource tables of Platform/Base/Resources.h (the one mechanism
// that also carries registrar scripts and type libraries). The kinds of this layer are string
// tables ("STRING"), dialog templates ("DIALOG", Platform/Ui/Dialog.h), menus ("MENU",
// Platform/Ui/Menu.h) and bitmaps ("BITMAP"); icons are Platform/Base/Icon.h's "ICON".
//
// A module declares its resources as static data in one of its source files:
//
//     const lk::ui::StringTable kEnglish{LANG_ENGLISH_US, {{101, u"All documents are in the root"}}};
//     const lk::ui::StringTable kGerman{LANG_GERMAN_GERMANY, {{101, u"..."}}};
//     const lk::ui::DialogTemplate kPage{...};                      // language LANG_NEUTRAL
//     const lk::ui::MenuTemplate kMenu{{{u"", 0, MF_POPUP, {{u"Send To", 32768}}}}};
//     const lk::IconResource kIcon{32, 32, kIconPixels};
//     const lk::ui::BitmapResource kTreeImages{80, 15};
//     const lk::ModuleResources kResources{
//         lk::ui::Strings(kEnglish), lk::ui::Strings(kGerman), lk::ui::Dialog(103, kPage),
//         lk::ui::Menu(202, kMenu), lk::Resource::Of(201, kIcon), lk::Resource::Of(204, kTreeImages)};
//
// Texts, dialogs and menus are looked for in the user's UI language (Platform/Ui/Language.h),
// then Chinese in the same script, the same primary language in any country, neutral, US
// English, and at last any language the module has: English is the fallback of every text.
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Base/Icon.h"
#include "Platform/Base/Resources.h"
#include "Platform/Files/Module.h"
#include "Platform/Ui/Handles.h"
#include "Platform/Ui/Language.h"

namespace lk::ui {

// One language's strings of a module (one table per language).
struct StringTable {
    static constexpr std::string_view resourceType = "STRING";
    LANGID language = LANG_NEUTRAL;
    std::vector<std::pair<UINT, const char16_t*>> strings = {};
};
Resource Strings(const StringTable& table);

// A bitmap has no pixels here: there is nothing to draw on. Its size tells how many images an
// image list cuts from it, and `pictures` what each of them shows, left to right ("check box
// on"), so that a listing of a window can say what a person would see.
struct BitmapResource {
    static constexpr std::string_view resourceType = "BITMAP";
    LONG width = 0;
    LONG height = 0;
    std::vector<std::string_view> pictures = {};
};
// The bitmap behind a handle, null for a handle that names none.
const BitmapResource* BitmapData(HBITMAP bitmap);

// The preferred languages, best first, for the user's UI language now.
std::vector<LANGID> PreferredLanguages();

// The entry of kind T (which has a `language` member) and number in the module, chosen by the
// language rule above; null (and the last error) when there is none. A null module is the
// program.
template <typename T>
const T* FindLocalised(HMODULE module, DWORD id) {
    if (!module)
        module = GetModuleHandleW(nullptr);
    for (LANGID language : PreferredLanguages())
        if (const T* found = FindResource<T>(module, id, language); found && found->language == language)
            return found;
    return FindResource<T>(module, id, LANG_NEUTRAL);
}

// The number of a resource name (MAKEINTRESOURCE, or "#101"); nothing, with
// ERROR_RESOURCE_NAME_NOT_FOUND, for a text name: resources are numbered here.
std::optional<DWORD> ResourceNumber(LPCWSTR name);
std::optional<DWORD> ResourceNumber(LPCSTR name);

// The string of that number in the module's table in the user's UI language (as LoadStringW
// finds it), empty when there is none. A component passes lk::this_module::Handle().
WString ModuleString(HMODULE module, UINT id);

}  // namespace lk::ui

// A string of the module's table in the user's UI language. With a buffer of `max` characters
// the string is copied, cut to max - 1 characters and terminated, and the count copied is
// returned; LoadStringW with max 0 stores a read-only pointer to the string in *buffer and
// returns its length. A string that does not exist (or is empty) gives 0, an empty buffer and
// ERROR_RESOURCE_NAME_NOT_FOUND, or ERROR_RESOURCE_TYPE_NOT_FOUND when the module has no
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
    operator HICON() const { return reinterpret_cast<HICON>(static_cast<ULONG_PTR>(value)); }
    operator HBITMAP() const { return HBITMAP(value); }
    explicit operator bool() const { return value != 0; }
};
ImageHandle LoadImageW(HINSTANCE instance, LPCWSTR name, UINT type, int cx, int cy, UINT flags);
ImageHandle LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int cx, int cy, UINT flags);
