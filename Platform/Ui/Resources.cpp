/*
 * Finds a module's strings, icons and bitmaps by number and puts the Win32 loading calls on top.
 * For icons and bitmaps the A and W forms share templates that first turn the name into a number
 * and stop there if it has none. Strings go through FindString, which tries the preferred
 * languages in order until a table has the id. Bitmap handles come from a process-wide map under a
 * lock, and BitmapData turns them back into their data.
 */
#include "Platform/Ui/Resources.h"

#include <map>
#include <mutex>

#include "Platform/Base/Errors.h"
#include "Platform/Base/Text.h"
#include "Platform/Ui/WindowRecord.h"

namespace lk::ui {
namespace {

// Every table is entered under this number; a module has one table per language.
constexpr DWORD kStringTableId = 1;

// Handles start at 0x00020000 and go up by 4, so the second bitmap gets 0x00020004. Entries are
// not removed, so a BitmapResource must outlive every use of its handle.
struct Bitmaps {
    std::mutex lock;
    std::map<std::uint32_t, const BitmapResource*> handles;
    std::uint32_t next = 0x00020000;
};

Bitmaps& TheBitmaps() {
    static Bitmaps* bitmaps = new Bitmaps;
    return *bitmaps;
}

HMODULE Resolve(HINSTANCE instance) {
    return instance ? instance : GetModuleHandleW(nullptr);
}

HBITMAP BitmapHandle(const BitmapResource* data) {
    if (!data)
        return nullptr;
    // One lock covers the search and the insertion; otherwise two threads could each give the same
    // bitmap a handle of its own.
    std::lock_guard lock(TheBitmaps().lock);
    for (auto& [handle, known] : TheBitmaps().handles)
        if (known == data)  // shared, as LoadBitmap's are
            return HBITMAP(handle);
    std::uint32_t handle = TheBitmaps().next;
    TheBitmaps().next += 4;
    TheBitmaps().handles[handle] = data;
    return HBITMAP(handle);
}

template <typename Char>
std::optional<DWORD> NumberOf(const Char* name) {
    if (IS_INTRESOURCE(name))
        return RESOURCE_ID(name);
    auto unreadable = [] {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return std::nullopt;
    };
    if (!name || name[0] != '#' || !name[1])
        return unreadable();
    DWORD value = 0;
    for (const Char* at = name + 1; *at; ++at) {
        // The range is tested before the digit is added: at most 65535 becomes at most 655359,
        // which cannot wrap a DWORD. "#101" goes 1, 10, 101; "#10a" is refused at the letter.
        if (*at < '0' || *at > '9' || value > 0xFFFF)
            return unreadable();
        value = value * 10 + static_cast<DWORD>(*at - '0');
    }
    return value;
}

template <typename Char>
HICON IconOf(HINSTANCE instance, const Char* name) {
    auto number = NumberOf(name);
    return number ? LoadIcon(Resolve(instance), *number) : nullptr;
}

template <typename Char>
HBITMAP BitmapOf(HINSTANCE instance, const Char* name) {
    auto number = NumberOf(name);
    return number ? BitmapHandle(FindResource<BitmapResource>(Resolve(instance), *number)) : HBITMAP();
}

template <typename Char>
ImageHandle ImageOf(HINSTANCE instance, const Char* name, UINT type) {
    if (type == IMAGE_ICON)
        return ImageHandle{static_cast<std::uint32_t>(reinterpret_cast<ULONG_PTR>(IconOf(instance, name)))};
    if (type == IMAGE_BITMAP)
        return ImageHandle{BitmapOf(instance, name).value};
    SetLastError(ERROR_INVALID_PARAMETER);
    return ImageHandle{};
}

// The string in the user's language; null (with the last error) when there is none or it is
// empty, since an empty string is stored as no string at all.
const char16_t* FindString(HINSTANCE instance, UINT id) {
    HMODULE module = Resolve(instance);
    const char16_t* text = nullptr;
    bool tableSeen = false;
    for (LANGID language : PreferredLanguages()) {
        const StringTable* table = FindResource<StringTable>(module, kStringTableId, language);
        if (!table)
            return nullptr;  // no strings in the module at all
        tableSeen = true;
        // The lookup can answer with a table in another language; taking it here would put that
        // language ahead of better ones still to be tried.
        if (table->language != language)
            continue;
        for (const auto& [number, string] : table->strings)
            if (number == id)
                text = string;
        // A table without the id does not end the search, so a text absent in German can still
        // come from US English. An entry with an empty string does end it, and the result is then
        // null.
        if (text)
            break;
    }
    if (!text && tableSeen)  // the neutral table, or any the module has
        if (const StringTable* table = FindResource<StringTable>(module, kStringTableId, LANG_NEUTRAL))
            for (const auto& [number, string] : table->strings)
                if (number == id)
                    text = string;
    if (!text || !*text) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    return text;
}

}  // namespace

Resource Strings(const StringTable& table) {
    return Resource::Of(kStringTableId, table, table.language);
}

const BitmapResource* BitmapData(HBITMAP bitmap) {
    std::lock_guard lock(TheBitmaps().lock);
    auto it = TheBitmaps().handles.find(bitmap.value);
    return it == TheBitmaps().handles.end() ? nullptr : it->second;
}

std::vector<LANGID> PreferredLanguages() {
    LANGID user = GetUserDefaultUILanguage();
    std::vector<LANGID> order{user};
    WORD primary = PRIMARYLANGID(user);
    if (primary == LANG_CHINESE) {  // the script first: Traditional or Simplified
        WORD sub = SUBLANGID(user);
        // The loop below starts at sublanguage 1, Taiwan, so without this entry a Singapore user
        // (sublanguage 4) would be offered Traditional before Simplified.
        order.push_back(sub == 1 || sub == 3 || sub == 5 ? LANG_CHINESE_TRADITIONAL
                                                         : LANG_CHINESE_SIMPLIFIED);
    }
    // For Swiss German, 0x0807, this adds 0x0407, 0x0807 and so on up to 0x7C07; the repeated user
    // language does not change the order.
    for (WORD sub = SUBLANG_DEFAULT; sub < 0x20; ++sub)  // the same language in any country
        order.push_back(MAKELANGID(primary, sub));
    order.push_back(LANG_NEUTRAL);
    order.push_back(LANG_ENGLISH_US);
    return order;
}

std::optional<DWORD> ResourceNumber(LPCWSTR name) {
    return NumberOf(name);
}
std::optional<DWORD> ResourceNumber(LPCSTR name) {
    return NumberOf(name);
}

WString ModuleString(HMODULE module, UINT id) {
    const char16_t* text = FindString(module, id);
    return text ? WString(text) : WString();
}

}  // namespace lk::ui

int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int max) {
    if (!buffer) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const char16_t* text = lk::ui::FindString(instance, id);
    // Here buffer is the address of a pointer, so it needs room for an LPCWSTR; null is stored
    // when no string is found.
    if (max == 0) {  // a pointer to the string itself
        *reinterpret_cast<LPCWSTR*>(buffer) = text;
        return text ? static_cast<int>(std::char_traits<char16_t>::length(text)) : 0;
    }
    return lk::ui::detail::CopyOut(text ? WStringView(text) : WStringView(), buffer, max);
}

int LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int max) {
    // Zero is refused, unlike in LoadStringW: the ANSI text is only a temporary, so there is no
    // lasting string to point to.
    if (!buffer || max <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const char16_t* text = lk::ui::FindString(instance, id);
    return lk::ui::detail::CopyOut(text ? WideToAnsi(text) : std::string(), buffer, max);
}

HICON LoadIconW(HINSTANCE instance, LPCWSTR name) {
    return lk::ui::IconOf(instance, name);
}
HICON LoadIconA(HINSTANCE instance, LPCSTR name) {
    return lk::ui::IconOf(instance, name);
}
HBITMAP LoadBitmapW(HINSTANCE instance, LPCWSTR name) {
    return lk::ui::BitmapOf(instance, name);
}
HBITMAP LoadBitmapA(HINSTANCE instance, LPCSTR name) {
    return lk::ui::BitmapOf(instance, name);
}

ImageHandle LoadImageW(HINSTANCE instance, LPCWSTR name, UINT type, int, int, UINT) {
    return lk::ui::ImageOf(instance, name, type);
}

ImageHandle LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int, int, UINT) {
    return lk::ui::ImageOf(instance, name, type);
}
