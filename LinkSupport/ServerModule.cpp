#include "LinkSupport/ServerModule.h"

#include "Platform/Base/Locale.h"
#include "Platform/Base/Module.h"
#include "Platform/Base/Resources.h"
#include "Platform/Com/Libraries.h"
#include "Platform/Com/TypeLib.h"

namespace lk::link {
namespace {

constexpr DWORD kAppIdScript = 101;
constexpr DWORD kTypeLibResource = 1;

// Keeps the system default locale on the thread while a body runs, so that registered
// strings do not depend on the caller's locale.
class SystemLocaleScope {
  public:
    SystemLocaleScope() : saved_(GetThreadLocale()) { SetThreadLocale(LOCALE_SYSTEM_DEFAULT); }
    ~SystemLocaleScope() { SetThreadLocale(saved_); }
    SystemLocaleScope(const SystemLocaleScope&) = delete;
    SystemLocaleScope& operator=(const SystemLocaleScope&) = delete;

  private:
    LCID saved_;
};

bool IsUserSwitch(LPCWSTR commandLine) {
    static constexpr WCHAR kUser[] = u"user";  // the word and its terminator: five characters
    if (!commandLine)
        return false;
    for (size_t k = 0; k < 5; ++k) {
        WCHAR c = commandLine[k];
        WCHAR lower = c >= u'A' && c <= u'Z' ? static_cast<WCHAR>(c + 32) : c;
        if (lower != kUser[k])
            return false;
        if (c == u'\0')
            break;
    }
    return true;
}

}  // namespace

WString AppIdScriptText(WStringView name) {
    const WString n(name);
    return u"HKCR\n{\n  NoRemove AppID\n  {\n    '%APPID%' = s '" + n + u"'\n    '" + n +
           u".DLL'\n    {\n      val AppID = s '%APPID%'\n    }\n  }\n}";
}

ServerModule::ServerModule(const ServerModuleInfo& info) : info_(info) {}

LONG ServerModule::Lock() {
    return com::module_local::Lock();
}
LONG ServerModule::Unlock() {
    return com::module_local::Unlock();
}
LONG ServerModule::GetLockCount() {
    return com::module_local::LockCount();
}

HRESULT ServerModule::AddAppIdReplacement(com::Registrar& registrar) {
    return registrar.AddReplacement(u"APPID", info_.appId);
}

HMODULE ServerModule::Module() const {
    return this_module::Handle();
}

HRESULT ServerModule::DllGetClassObject(REFCLSID clsid, REFIID riid, void** object) {
    return com::module_local::GetClassObject(info_.classes, clsid, riid, object);
}

HRESULT ServerModule::DllCanUnloadNow() {
    return GetLockCount() == 0 ? S_OK : S_FALSE;
}

HRESULT ServerModule::DllRegisterServer(bool registerTypeLib) {
    return Run(true, registerTypeLib);
}
HRESULT ServerModule::DllUnregisterServer(bool unregisterTypeLib) {
    return Run(false, unregisterTypeLib);
}

HRESULT ServerModule::DllInstall(BOOL install, LPCWSTR commandLine) {
    if (IsUserSwitch(commandLine))
        perUser_ = true;
    if (!install)
        return DllUnregisterServer(true);
    HRESULT hr = DllRegisterServer(true);
    if (FAILED(hr))
        DllUnregisterServer(true);  // undo what the failed install wrote; its own failure is not reported
    return hr;
}

HRESULT ServerModule::Run(bool registering, bool typeLib) {
    SystemLocaleScope locale;
    com::Registrar registrar;
    registrar.SetPerUser(perUser_);
    HRESULT hr = AddAppIdReplacement(registrar);
    if (SUCCEEDED(hr))
        hr = registrar.AddReplacement(u"MODULE", com::ModuleFileName(Module()));
    const bool hasAppId = !info_.appId.empty();
    // Registering: the AppID first, then what belongs to it; unregistering the other way round.
    if (SUCCEEDED(hr) && registering && hasAppId)
        hr = registrar.RegisterResource(Module(), kAppIdScript);
    if (SUCCEEDED(hr))
        hr = RunClasses(registrar, registering);
    if (SUCCEEDED(hr) && typeLib && info_.hasTypeLib)
        hr = RunTypeLib(registering);
    if (SUCCEEDED(hr) && !registering && hasAppId)
        hr = registrar.UnregisterResource(Module(), kAppIdScript);
    return hr;
}

HRESULT ServerModule::RunClasses(com::Registrar& registrar, bool registering) {
    for (const com::ClassEntry& entry : info_.classes) {
        if (entry.script == 0)
            continue;
        HRESULT hr = registering ? registrar.RegisterResource(Module(), entry.script)
                                 : registrar.UnregisterResource(Module(), entry.script);
        if (FAILED(hr))
            return hr;
    }
    return S_OK;
}

HRESULT ServerModule::RunTypeLib(bool registering) {
    const auto* desc = FindResource<com::TypeLibDesc>(Module(), kTypeLibResource);
    if (!desc)
        return TYPE_E_CANTLOADLIBRARY;
    if (!registering) {
        // The per-user calls stand beside the machine-wide ones in this layer.
        auto unregister = perUser_ ? &UnRegisterTypeLibForUser : &UnRegisterTypeLib;
        HRESULT hr = unregister(desc->libid, desc->major, desc->minor, desc->lcid, SYS_WIN64);
        // A library that is not registered has nothing left to remove.
        return hr == TYPE_E_LIBNOTREGISTERED ? S_OK : hr;
    }
    WString path = com::ModuleFileName(Module());
    ComPtr<ITypeLib> lib;
    if (HRESULT hr = com::CreateTypeLib(*desc, lib.ReleaseAndGetAddressOf()); FAILED(hr))
        return hr;
    auto registerLib = perUser_ ? &RegisterTypeLibForUser : &RegisterTypeLib;
    return registerLib(lib.Get(), path.c_str(), nullptr);
}

}  // namespace lk::link
