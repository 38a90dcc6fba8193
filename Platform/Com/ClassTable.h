// The class objects of a server module: its table of creatable classes, the class factory
// that DllGetClassObject hands out for each, LockServer, and DllCanUnloadNow's answer from
// the module's lock count. All of it is compiled into (and counts for) the module that
// includes it.
#pragma once

#include <span>

#include "Platform/Com/Object.h"

namespace lk::com {

// One creatable class: its CLSID, how to make an instance, and the number of its registrar
// script among the module's REGISTRY resources (0: the class registers nothing).
struct ClassEntry {
    CLSID clsid;
    HRESULT (*create)(IUnknown* outer, REFIID riid, void** object);
    DWORD script;
};

template <typename T>
constexpr ClassEntry Class(REFCLSID clsid, DWORD script = 0) {
    return {clsid, &CreateObject<T>, script};
}

}  // namespace lk::com

namespace lk::com {
namespace module_local __attribute__((visibility("hidden"))) {

    class ClassFactory : public ComObject<ClassFactory, IClassFactory> {
      public:
        // A factory does not keep its module loaded; LockServer does.
        static constexpr bool locksModule = false;

        explicit ClassFactory(const ClassEntry& entry) : entry_(entry) {}

        HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** object) override {
            return entry_.create(outer, riid, object);
        }
        HRESULT LockServer(BOOL lock) override {
            lock ? Lock() : Unlock();
            return S_OK;
        }

      private:
        const ClassEntry& entry_;
    };

    // DllGetClassObject over a class table.
    inline HRESULT GetClassObject(std::span<const ClassEntry> classes, REFCLSID clsid, REFIID riid,
                                  void** object) {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        for (const ClassEntry& entry : classes) {
            if (entry.clsid != clsid)
                continue;
            ClassFactory* factory = MakeObject<ClassFactory>(entry);
            if (!factory)
                return E_OUTOFMEMORY;
            HRESULT hr = factory->QueryInterface(riid, object);
            factory->Release();
            return hr;
        }
        return CLASS_E_CLASSNOTAVAILABLE;
    }

    // DllCanUnloadNow: S_OK only when no object and no server lock of the module is left.
    inline HRESULT CanUnloadNow() {
        return LockCount() == 0 ? S_OK : S_FALSE;
    }

}  // namespace module_local
}  // namespace lk::com
