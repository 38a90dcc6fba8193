#include "Platform/Com/Activation.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "Platform/Base/Module.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/ClassesKey.h"
#include "Platform/Com/Libraries.h"
#include "Platform/Com/Memory.h"
#include "Platform/Files/Module.h"
#include "Platform/Files/Paths.h"
#include "Platform/Registry/Registry.h"

// ---- Libraries -------------------------------------------------------------------------------

namespace lk::com {

struct LoadedLibrary {
    std::filesystem::path file;
    void* handle;
    HMODULE module;
    DllGetClassObjectFunction getClassObject;
    DllCanUnloadNowFunction canUnloadNow;
    int pins;
};

namespace {

std::mutex librariesLock;
std::vector<std::unique_ptr<LoadedLibrary>> libraries;

}  // namespace

LibraryPin::~LibraryPin() {
    if (library_) {
        std::lock_guard guard(librariesLock);
        --library_->pins;
    }
}

LibraryPin::LibraryPin(LibraryPin&& other) noexcept : library_(std::exchange(other.library_, nullptr)) {}

LibraryPin& LibraryPin::operator=(LibraryPin&& other) noexcept {
    std::swap(library_, other.library_);
    return *this;
}

HMODULE LibraryPin::Module() const {
    return library_ ? library_->module : nullptr;
}
DllGetClassObjectFunction LibraryPin::GetClassObject() const {
    return library_ ? library_->getClassObject : nullptr;
}

HRESULT LoadLibraryPinned(const std::filesystem::path& file, LibraryPin* pin) {
    std::error_code ec;
    if (file.empty() || !std::filesystem::is_regular_file(file, ec))
        return CO_E_DLLNOTFOUND;
    std::filesystem::path canonical = std::filesystem::canonical(file, ec);
    std::lock_guard guard(librariesLock);
    auto found =
        std::find_if(libraries.begin(), libraries.end(), [&](auto& l) { return l->file == canonical; });
    if (found == libraries.end()) {
        void* handle = dlopen(canonical.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return CO_E_ERRORINDLL;
        link_map* map = nullptr;
        dlinfo(handle, RTLD_DI_LINKMAP, &map);
        auto library = std::make_unique<LoadedLibrary>(
            LoadedLibrary{canonical, handle, map ? ModuleFromAddress(map->l_ld) : nullptr,
                          reinterpret_cast<DllGetClassObjectFunction>(dlsym(handle, "DllGetClassObject")),
                          reinterpret_cast<DllCanUnloadNowFunction>(dlsym(handle, "DllCanUnloadNow")), 0});
        libraries.push_back(std::move(library));
        found = std::prev(libraries.end());
    }
    ++(*found)->pins;
    LibraryPin fresh;
    fresh.library_ = found->get();
    *pin = std::move(fresh);
    return S_OK;
}

std::filesystem::path NativeModulePath(WStringView path) {
    std::string text = WideToUtf8(path);
    if (!text.empty() && text[0] == '/')
        return text;
    std::filesystem::path native;
    return NativePath(text, native) == ERROR_SUCCESS ? native : std::filesystem::path();
}

WString WindowsModulePath(const std::filesystem::path& file) {
    return Utf8ToWide(WindowsPath(file));
}

WString ModuleFileName(HMODULE module) {
    WString name(MAX_PATH, u'\0');
    for (;;) {
        DWORD length = GetModuleFileNameW(module, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0)
            return {};
        if (length < name.size()) {
            name.resize(length);
            return name;
        }
        name.resize(name.size() * 2);
    }
}

}  // namespace lk::com

void CoFreeUnusedLibraries() {
    using namespace lk::com;
    std::vector<void*> unload;
    {
        std::lock_guard guard(librariesLock);
        std::erase_if(libraries, [&](const std::unique_ptr<LoadedLibrary>& l) {
            if (l->pins > 0 || (l->canUnloadNow && l->canUnloadNow() != S_OK))
                return false;
            unload.push_back(l->handle);
            return true;
        });
    }
    for (void* handle : unload)
        dlclose(handle);
}

// ---- Apartments ------------------------------------------------------------------------------

namespace {

thread_local int apartmentInits = 0;

std::mutex builtInLock;
std::map<CLSID, lk::com::BuiltInFactory, GuidLess>& BuiltIns() {
    static std::map<CLSID, lk::com::BuiltInFactory, GuidLess> classes;
    return classes;
}

HRESULT CopyToTaskMemory(WStringView text, LPOLESTR* out) {
    auto* block = static_cast<LPOLESTR>(CoTaskMemAlloc((text.size() + 1) * sizeof(OLECHAR)));
    if (!block)
        return E_OUTOFMEMORY;
    std::copy(text.begin(), text.end(), block);
    block[text.size()] = u'\0';
    *out = block;
    return S_OK;
}

}  // namespace

HRESULT CoInitialize(void* reserved) {
    return CoInitializeEx(reserved, COINIT_APARTMENTTHREADED);
}

HRESULT CoInitializeEx(void*, DWORD) {
    return apartmentInits++ == 0 ? S_OK : S_FALSE;
}

void CoUninitialize() {
    if (apartmentInits > 0)
        --apartmentInits;
}

void lk::com::AddBuiltInClass(REFCLSID clsid, BuiltInFactory factory) {
    std::lock_guard guard(builtInLock);
    BuiltIns()[clsid] = factory;
}

HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, void*, REFIID riid, void** object) {
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (apartmentInits == 0)
        return CO_E_NOTINITIALIZED;
    {
        std::lock_guard guard(builtInLock);
        if (auto it = BuiltIns().find(clsid); it != BuiltIns().end())
            return it->second(riid, object);
    }
    if (!(context & CLSCTX_INPROC))
        return REGDB_E_CLASSNOTREG;
    auto path = lk::com::ReadClassesText(u"CLSID\\" + GuidToWString(clsid) + u"\\InprocServer32");
    if (!path)
        return REGDB_E_CLASSNOTREG;
    lk::com::LibraryPin pin;
    if (HRESULT hr = lk::com::LoadLibraryPinned(lk::com::NativeModulePath(*path), &pin); FAILED(hr))
        return hr;
    if (!pin.GetClassObject())
        return CO_E_ERRORINDLL;
    return pin.GetClassObject()(clsid, riid, object);
}

HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID riid, void** object) {
    if (!object)
        return E_POINTER;
    *object = nullptr;
    IClassFactory* factory = nullptr;
    HRESULT hr =
        CoGetClassObject(clsid, context, nullptr, IID_IClassFactory, reinterpret_cast<void**>(&factory));
    if (FAILED(hr))
        return hr;
    hr = factory->CreateInstance(outer, riid, object);
    factory->Release();
    return hr;
}

HRESULT CLSIDFromString(LPCOLESTR text, CLSID* clsid) {
    if (!text || !clsid)
        return E_INVALIDARG;
    if (text[0] == u'{') {
        auto guid = GuidFromString(WStringView(text));
        if (!guid)
            return CO_E_CLASSSTRING;
        *clsid = *guid;
        return S_OK;
    }
    HRESULT hr = CLSIDFromProgID(text, clsid);
    return hr == REGDB_E_CLASSNOTREG ? CO_E_CLASSSTRING : hr;
}

HRESULT StringFromCLSID(REFCLSID clsid, LPOLESTR* text) {
    if (!text)
        return E_INVALIDARG;
    return CopyToTaskMemory(GuidToWString(clsid), text);
}

INT StringFromGUID2(REFGUID guid, LPOLESTR buffer, INT count) {
    WString text = GuidToWString(guid);
    if (!buffer || count < static_cast<INT>(text.size() + 1))
        return 0;
    std::copy(text.begin(), text.end(), buffer);
    buffer[text.size()] = u'\0';
    return static_cast<INT>(text.size() + 1);
}

HRESULT CLSIDFromProgID(LPCOLESTR progId, CLSID* clsid) {
    if (!progId || !clsid)
        return E_INVALIDARG;
    WString name(progId);
    // A version-independent ProgID may name its class only through CurVer.
    for (int hops = 0; hops < 2; ++hops) {
        if (auto text = lk::com::ReadClassesText(name + u"\\CLSID")) {
            auto guid = GuidFromString(WStringView(*text));
            if (!guid)
                return CO_E_CLASSSTRING;
            *clsid = *guid;
            return S_OK;
        }
        auto current = lk::com::ReadClassesText(name + u"\\CurVer");
        if (!current)
            break;
        name = *current;
    }
    return REGDB_E_CLASSNOTREG;
}

HRESULT ProgIDFromCLSID(REFCLSID clsid, LPOLESTR* progId) {
    if (!progId)
        return E_INVALIDARG;
    *progId = nullptr;
    auto text = lk::com::ReadClassesText(u"CLSID\\" + GuidToWString(clsid) + u"\\ProgID");
    if (!text)
        return REGDB_E_CLASSNOTREG;
    return CopyToTaskMemory(*text, progId);
}
