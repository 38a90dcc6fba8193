// The root of COM: IUnknown and IClassFactory. An interface is a struct of pure virtual methods
// declared in slot order, with its IID as the static member `iid`; uuidof<I>() names it.
#pragma once

#include "Platform/Base/Errors.h"
#include "Platform/Base/Guid.h"
#include "Platform/Base/Types.h"

template <typename I>
constexpr const IID& uuidof() {
    return I::iid;
}

struct IUnknown {
    static constexpr IID iid = MakeGuid("{00000000-0000-0000-C000-000000000046}");
    virtual HRESULT QueryInterface(REFIID riid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

    // The typed form of QueryInterface.
    template <typename I>
    HRESULT QueryInterface(I** object) {
        return QueryInterface(uuidof<I>(), reinterpret_cast<void**>(object));
    }
};
using LPUNKNOWN = IUnknown*;
inline constexpr IID IID_IUnknown = IUnknown::iid;

struct IClassFactory : IUnknown {
    static constexpr IID iid = MakeGuid("{00000001-0000-0000-C000-000000000046}");
    virtual HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** object) = 0;
    virtual HRESULT LockServer(BOOL lock) = 0;
};
inline constexpr IID IID_IClassFactory = IClassFactory::iid;
