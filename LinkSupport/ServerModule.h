// The COM server module every DLL deliverable is built on: one module object per DLL with its
// AppID, its table of creatable classes and its registration scripts (REGISTRY resources:
// 101 the AppID script, then one script per class), the standard exports, and the per-user
// registration of DllInstall.
//
// A deliverable declares its module in one source file:
//
//     const lk::com::ClassEntry kClasses[] = {lk::com::Class<CFolderCopy>(CLSID_FolderCopy, 102),
//                                             lk::com::Class<CStorageProperties>(CLSID_StorageProperties,
//                                             107)};
//     const WString kAppIdText = lk::link::AppIdScriptText(u"Storage");
//     const lk::com::RegistryScript kAppIdScript{kAppIdText};
//     const lk::com::RegistryScript kFolderCopyScript{uR"(HKCR { ... })"};
//     const lk::ModuleResources kResources{lk::Resource::Of(101, kAppIdScript),
//                                          lk::Resource::Of(102, kFolderCopyScript), ...};
//
//     class CStorageModule : public lk::link::ServerModule {
//     public:
//         CStorageModule() : ServerModule({u"{0C5818E4-440B-4120-9AF3-9D24EBA45FF3}", kClasses}) {}
//     };
//     CStorageModule _Module;
//     LK_SERVER_EXPORTS(_Module)          // or LK_SERVER_EXPORTS_WITH_INSTALL(_Module)
//
// and builds with lk_com_server (cmake/Larkspan.cmake), which keeps the module's own symbols
// inside it: only the Dll* exports leave the library.
#pragma once

#include <span>

#include "Platform/Com/ClassTable.h"
#include "Platform/Com/Registrar.h"

namespace lk::link {

// The text of script 101 for a module called name: the AppID (%APPID%) named so, and the key
// "name.DLL" whose AppID value names it.
WString AppIdScriptText(WStringView name);

struct ServerModuleInfo {
    // The AppID text "{...}", registered by script 101; empty for a module without an AppID.
    WStringView appId;
    std::span<const com::ClassEntry> classes;
    // Whether the module carries a type library (resource TYPELIB 1) to register.
    bool hasTypeLib = false;
};

class ServerModule {
  public:
    explicit ServerModule(const ServerModuleInfo& info);
    virtual ~ServerModule() = default;
    ServerModule(const ServerModule&) = delete;
    ServerModule& operator=(const ServerModule&) = delete;

    // The lock count: objects alive plus server locks, changed with interlocked operations.
    virtual LONG Lock();
    virtual LONG Unlock();
    virtual LONG GetLockCount();
    // Adds "APPID" = the module's AppID text to the registrar; the registrar's result.
    virtual HRESULT AddAppIdReplacement(com::Registrar& registrar);

    HMODULE Module() const;
    const ServerModuleInfo& Info() const { return info_; }
    // On once DllInstall was called with "user"; never off again while the module is loaded.
    bool PerUser() const { return perUser_; }

    // The register body: script 101, then each class's script and the type library (when
    // asked); stops at the first failure, keeps what was written; the thread locale is the
    // system default meanwhile and restored on every path.
    HRESULT DllRegisterServer(bool registerTypeLib);
    // The unregister body: each class and the type library, then (when that succeeded)
    // script 101 for removal.
    HRESULT DllUnregisterServer(bool unregisterTypeLib);
    // "user" (exactly that word, in any case) switches to per-user registration first; a
    // failed install is undone by the unregister body.
    HRESULT DllInstall(BOOL install, LPCWSTR commandLine);

    HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** object);
    HRESULT DllCanUnloadNow();

  private:
    HRESULT Run(bool registering, bool typeLib);
    HRESULT RunClasses(com::Registrar& registrar, bool registering);
    HRESULT RunTypeLib(bool registering);

    ServerModuleInfo info_;
    bool perUser_ = false;
};

}  // namespace lk::link

#define LK_SERVER_EXPORT extern "C" __attribute__((visibility("default")))

// The four exports of a COM server module, over the module object `module`.
#define LK_SERVER_EXPORTS(module)                                                                    \
    LK_SERVER_EXPORT HRESULT DllCanUnloadNow() {                                                     \
        return (module).DllCanUnloadNow();                                                           \
    }                                                                                                \
    LK_SERVER_EXPORT HRESULT DllGetClassObject(const CLSID& clsid, const IID& riid, void** object) { \
        return (module).DllGetClassObject(clsid, riid, object);                                      \
    }                                                                                                \
    LK_SERVER_EXPORT HRESULT DllRegisterServer() {                                                   \
        return (module).DllRegisterServer(true);                                                     \
    }                                                                                                \
    LK_SERVER_EXPORT HRESULT DllUnregisterServer() {                                                 \
        return (module).DllUnregisterServer(true);                                                   \
    }

// The four exports and DllInstall, for modules that register per user too.
#define LK_SERVER_EXPORTS_WITH_INSTALL(module)                               \
    LK_SERVER_EXPORTS(module)                                                \
    LK_SERVER_EXPORT HRESULT DllInstall(BOOL install, LPCWSTR commandLine) { \
        return (module).DllInstall(install, commandLine);                    \
    }
