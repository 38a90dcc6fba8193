#include "Platform/Ui/Resources.h"

#include <link.h>

#include <algorithm>
#include <map>
#include <mutex>

#include "Platform/Base/Errors.h"
#include "Platform/Base/Text.h"
#include "Platform/Ui/WindowRecord.h"

namespace lk::ui {
namespace {

struct Registration {
    const ModuleResources* owner;
    HMODULE module;
    std::vector<Resource> resources;
};

struct Images {
    std::map<std::uint32_t, ImageInfo> icons;
    std::map<std::uint32_t, ImageInfo> bitmaps;
    std::uint32_t next = 0x00020000;
};

struct Store {
    std::mutex lock;
    std::vector<Registration> registrations;
    Images images;
};

Store& TheStore() {
    static Store* store = new Store;  // in use until the last module is unloaded
    return *store;
}

// Candidate languages in the order of preference for a lookup without a language.
std::vector<LANGID> Preferences() {
    LANGID user = GetUserDefaultUILanguage();
    std::vector<LANGID> order{user};
    if (PRIMARYLANGID(user) == LANG_CHINESE) {  // the script first: Traditional or Simplified
        WORD sub = SUBLANGID(user);
        order.push_back(sub == 1 || sub == 3 || sub == 5 ? LANG_CHINESE_TRADITIONAL
                                                         : LANG_CHINESE_SIMPLIFIED);
    }
    order.push_back(MAKELANGID(PRIMARYLANGID(user), SUBLANG_DEFAULT));
    order.push_back(LANG_NEUTRAL);
    order.push_back(LANG_ENGLISH_US);
    return order;
}

template <typename Pick>
const Resource* Search(HMODULE module, const ResourceName& type, const ResourceName& name, Pick pick) {
    std::vector<const Resource*> found;
    bool typeKnown = false;
    std::lock_guard lock(TheStore().lock);
    for (const auto& registration : TheStore().registrations) {
        if (registration.module != module)
            continue;
        for (const auto& resource : registration.resources) {
            if (!(resource.type == type))
                continue;
            typeKnown = true;
            if (resource.name == name)
                found.push_back(&resource);
        }
    }
    if (found.empty()) {
        SetLastError(typeKnown ? ERROR_RESOURCE_NAME_NOT_FOUND : ERROR_RESOURCE_TYPE_NOT_FOUND);
        return nullptr;
    }
    const Resource* chosen = pick(found);
    if (!chosen)
        SetLastError(1815);  // ERROR_RESOURCE_LANG_NOT_FOUND
    return chosen;
}

HMODULE Resolve(HMODULE module) {
    return module ? module : GetModuleHandleW(nullptr);
}

std::uint32_t AddImage(std::map<std::uint32_t, ImageInfo>& table, const ImageInfo& info) {
    std::lock_guard lock(TheStore().lock);
    std::uint32_t handle = TheStore().images.next;
    TheStore().images.next += 4;
    table[handle] = info;
    return handle;
}

ImageInfo FindImage(const std::map<std::uint32_t, ImageInfo>& table, std::uint32_t handle) {
    std::lock_guard lock(TheStore().lock);
    auto it = table.find(handle);
    return it == table.end() ? ImageInfo{} : it->second;
}

// A module's icon or bitmap as a handle: the same handle on every load (shared images).
std::uint32_t LoadImageHandle(HINSTANCE instance, const ResourceName& name, LPCWSTR type,
                              std::map<std::uint32_t, ImageInfo>& table) {
    HMODULE module = Resolve(instance);
    const Resource* resource = FindModuleResource(module, ResourceName::FromParameter(type), name);
    if (!resource)
        return 0;
    auto info = *static_cast<const ImageInfo*>(resource->data.get());
    {
        std::lock_guard lock(TheStore().lock);
        for (auto& [handle, known] : table)
            if (known.module == info.module && known.resourceId == info.resourceId)
                return handle;
    }
    return AddImage(table, info);
}

Resource Image(LPCWSTR type, WORD id, int width, int height) {
    auto info = std::make_shared<ImageInfo>();
    info->resourceId = id;
    info->width = width;
    info->height = height;
    return Resource{ResourceName::FromParameter(type), id, LANG_NEUTRAL, info, sizeof(ImageInfo)};
}

template <typename Char>
ResourceName NameOf(const Char* name) {
    if (IS_INTRESOURCE(name))
        return ResourceName(RESOURCE_ID(name));
    WString text;
    if constexpr (std::is_same_v<Char, char>)
        text = AnsiToWide(name);
    else
        text = name;
    if (text.size() > 1 && text[0] == u'#') {
        unsigned value = 0;
        for (size_t i = 1; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
            value = value * 10 + (text[i] - u'0');
        return ResourceName(static_cast<WORD>(value));
    }
    return ResourceName(text.c_str());
}

}  // namespace

ResourceName ResourceName::FromParameter(LPCWSTR name) {
    return NameOf(name);
}
ResourceName ResourceName::FromParameter(LPCSTR name) {
    return NameOf(name);
}

bool ResourceName::operator==(const ResourceName& other) const {
    if (text.empty() != other.text.empty())
        return false;
    return text.empty() ? id == other.id : EqualsNoCase(text, other.text);
}

ModuleResources::ModuleResources(HMODULE module, std::vector<Resource> resources) : module_(module) {
    for (auto& resource : resources)
        if (resource.type == ResourceName(RESOURCE_ID(RT_ICON)) ||
            resource.type == ResourceName(RESOURCE_ID(RT_BITMAP))) {
            auto info = std::make_shared<ImageInfo>(*static_cast<const ImageInfo*>(resource.data.get()));
            info->module = module;
            resource.data = info;
        }
    std::lock_guard lock(TheStore().lock);
    TheStore().registrations.push_back(Registration{this, module, std::move(resources)});
}

ModuleResources::~ModuleResources() {
    std::lock_guard lock(TheStore().lock);
    std::erase_if(TheStore().registrations, [this](const Registration& r) { return r.owner == this; });
}

Resource Data(ResourceName type, ResourceName name, std::string bytes, LANGID language) {
    auto data = std::make_shared<std::string>(std::move(bytes));
    DWORD size = static_cast<DWORD>(data->size());
    return Resource{std::move(type), std::move(name), language,
                    std::shared_ptr<const void>(data, data->data()), size};
}

std::vector<Resource> Strings(LANGID language,
                              std::initializer_list<std::pair<UINT, const char16_t*>> strings) {
    std::vector<Resource> table;
    for (const auto& [id, text] : strings) {
        auto data = std::make_shared<WString>(text);
        DWORD size = static_cast<DWORD>(data->size() * sizeof(WCHAR));
        table.push_back(Resource{RESOURCE_ID(RT_STRING), static_cast<WORD>(id), language,
                                 std::shared_ptr<const void>(data, data.get()), size});
    }
    return table;
}

Resource Icon(WORD id, int size) {
    return Image(RT_ICON, id, size, size);
}
Resource Bitmap(WORD id, int width, int height) {
    return Image(RT_BITMAP, id, width, height);
}

ImageInfo IconInfo(HICON icon) {
    return FindImage(TheStore().images.icons, icon.value);
}
ImageInfo BitmapInfo(HBITMAP bitmap) {
    return FindImage(TheStore().images.bitmaps, bitmap.value);
}
HICON MakeIcon(const ImageInfo& info) {
    return HICON(AddImage(TheStore().images.icons, info));
}
HBITMAP MakeBitmap(const ImageInfo& info) {
    return HBITMAP(AddImage(TheStore().images.bitmaps, info));
}

const Resource* FindModuleResource(HMODULE module, const ResourceName& type, const ResourceName& name) {
    auto order = Preferences();
    return Search(Resolve(module), type, name, [&](const std::vector<const Resource*>& found) {
        for (LANGID language : order)
            for (const Resource* resource : found)
                if (resource->language == language)
                    return resource;
        for (const Resource* resource : found)  // the same primary language, any country
            if (PRIMARYLANGID(resource->language) == PRIMARYLANGID(order.front()))
                return resource;
        return found.front();
    });
}

const Resource* FindModuleResource(HMODULE module, const ResourceName& type, const ResourceName& name,
                                   LANGID language) {
    return Search(Resolve(module), type, name,
                  [&](const std::vector<const Resource*>& found) -> const Resource* {
                      for (const Resource* resource : found)
                          if (resource->language == language)
                              return resource;
                      return nullptr;
                  });
}

}  // namespace lk::ui

using lk::ui::FindModuleResource;
using lk::ui::ResourceName;

HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type) {
    return FindModuleResource(module, ResourceName::FromParameter(type), ResourceName::FromParameter(name));
}

HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type) {
    return FindModuleResource(module, ResourceName::FromParameter(type), ResourceName::FromParameter(name));
}

HRSRC FindResourceExW(HMODULE module, LPCWSTR type, LPCWSTR name, WORD language) {
    return FindModuleResource(module, ResourceName::FromParameter(type), ResourceName::FromParameter(name),
                              language);
}

HGLOBAL LoadResource(HMODULE, HRSRC resource) {
    return resource ? resource->data.get() : nullptr;
}
LPVOID LockResource(HGLOBAL data) {
    return const_cast<void*>(data);
}
DWORD SizeofResource(HMODULE, HRSRC resource) {
    return resource ? resource->size : 0;
}

HMODULE GetModuleHandleW(LPCWSTR name) {
    if (name) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    // The program is the first object the dynamic linker lists; its handle is where its first
    // segment lies, as dladdr reports it for the program's own code.
    HMODULE program = nullptr;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            ElfW(Addr) lowest = ~ElfW(Addr)(0);
            for (int i = 0; i < info->dlpi_phnum; ++i)
                if (info->dlpi_phdr[i].p_type == PT_LOAD)
                    lowest = std::min(lowest, info->dlpi_phdr[i].p_vaddr & ~ElfW(Addr)(0xFFF));
            *static_cast<HMODULE*>(out) = reinterpret_cast<HMODULE>(info->dlpi_addr + lowest);
            return 1;
        },
        &program);
    return program;
}

HMODULE GetModuleHandleA(LPCSTR name) {
    return name ? GetModuleHandleW(u"?") : GetModuleHandleW(nullptr);
}

namespace {

const WString* FindString(HINSTANCE instance, UINT id) {
    const auto* resource = FindModuleResource(instance, ResourceName(RESOURCE_ID(RT_STRING)),
                                              ResourceName(static_cast<WORD>(id)));
    if (!resource)
        return nullptr;
    const auto* text = static_cast<const WString*>(resource->data.get());
    if (text->empty()) {  // an empty string is stored as no string at all
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    return text;
}

}  // namespace

int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int max) {
    if (!buffer) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const WString* text = FindString(instance, id);
    if (max == 0) {  // a pointer to the string itself
        *reinterpret_cast<LPCWSTR*>(buffer) = text ? text->c_str() : nullptr;
        return text ? static_cast<int>(text->size()) : 0;
    }
    return lk::ui::detail::CopyOut(text ? WStringView(*text) : WStringView(), buffer, max);
}

int LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int max) {
    if (!buffer || max <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const WString* text = FindString(instance, id);
    return lk::ui::detail::CopyOut(text ? WideToAnsi(*text) : std::string(), buffer, max);
}

HICON LoadIconW(HINSTANCE instance, LPCWSTR name) {
    auto& icons = lk::ui::TheStore().images.icons;
    return HICON(lk::ui::LoadImageHandle(instance, ResourceName::FromParameter(name), RT_ICON, icons));
}

HICON LoadIconA(HINSTANCE instance, LPCSTR name) {
    auto& icons = lk::ui::TheStore().images.icons;
    return HICON(lk::ui::LoadImageHandle(instance, ResourceName::FromParameter(name), RT_ICON, icons));
}

HBITMAP LoadBitmapW(HINSTANCE instance, LPCWSTR name) {
    auto& bitmaps = lk::ui::TheStore().images.bitmaps;
    return HBITMAP(lk::ui::LoadImageHandle(instance, ResourceName::FromParameter(name), RT_BITMAP, bitmaps));
}

HBITMAP LoadBitmapA(HINSTANCE instance, LPCSTR name) {
    auto& bitmaps = lk::ui::TheStore().images.bitmaps;
    return HBITMAP(lk::ui::LoadImageHandle(instance, ResourceName::FromParameter(name), RT_BITMAP, bitmaps));
}

namespace {

ImageHandle LoadImageOf(HINSTANCE instance, const ResourceName& name, UINT type) {
    auto& images = lk::ui::TheStore().images;
    if (type == IMAGE_ICON)
        return ImageHandle{lk::ui::LoadImageHandle(instance, name, RT_ICON, images.icons)};
    if (type == IMAGE_BITMAP)
        return ImageHandle{lk::ui::LoadImageHandle(instance, name, RT_BITMAP, images.bitmaps)};
    SetLastError(ERROR_INVALID_PARAMETER);
    return ImageHandle{};
}

}  // namespace

ImageHandle LoadImageW(HINSTANCE instance, LPCWSTR name, UINT type, int, int, UINT) {
    return LoadImageOf(instance, ResourceName::FromParameter(name), type);
}

ImageHandle LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int, int, UINT) {
    return LoadImageOf(instance, ResourceName::FromParameter(name), type);
}

// Icons loaded from resources are shared by every caller, as LoadIcon's are: destroying one
// is allowed and changes nothing.
BOOL DestroyIcon(HICON icon) {
    return lk::ui::IconInfo(icon).width ? TRUE : FALSE;
}
