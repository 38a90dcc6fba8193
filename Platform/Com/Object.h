// COM objects without macros: class CFoo : public ComObject<CFoo, IFoo, IBar> gives CFoo an
// atomic reference count and a QueryInterface over IFoo, IBar, their bases and IUnknown.
// Objects are created with MakeObject<CFoo>(args...) or, from a class factory,
// CreateObject<CFoo>(outer, riid, out); each live object holds a lock on the module that
// contains its code, so DllCanUnloadNow answers S_FALSE while one lives.
//
// Bases: an interface may name its base with `using Base = IFoo;` (IDispatch and IUnknown are
// found without it). Aggregation: a class with `static constexpr bool aggregatable = true;`
// can be created inside an outer object; its interfaces then pass IUnknown to the outer one.
// A class with `static constexpr bool locksModule = false;` (class factories) holds no lock.
#pragma once

#include <atomic>
#include <new>
#include <tuple>
#include <type_traits>
#include <utility>

#include "Platform/Com/Automation.h"
#include "Platform/Com/Unknown.h"

// The lock count of the module this code is compiled into (objects alive plus LockServer
// locks): hidden, so every shared library and program has its own.
namespace lk::com {
namespace module_local __attribute__((visibility("hidden"))) {
    inline std::atomic<LONG> lockCount{0};
    inline LONG Lock() {
        return ++lockCount;
    }
    inline LONG Unlock() {
        return --lockCount;
    }
    inline LONG LockCount() {
        return lockCount.load();
    }
}  // namespace module_local
}  // namespace lk::com

namespace lk::com {

namespace detail {

template <typename I>
concept NamesBase = requires {
    typename I::Base;
};

// Finds riid among I and its bases; gives the pointer cast to that interface.
template <typename I>
void* MatchInterface(I* p, REFIID riid) {
    if (riid == uuidof<I>())
        return p;
    if constexpr (NamesBase<I>)
        return MatchInterface<typename I::Base>(p, riid);
    else if constexpr (std::is_base_of_v<IDispatch, I> && !std::is_same_v<I, IDispatch>)
        return MatchInterface<IDispatch>(p, riid);
    else
        return nullptr;
}

}  // namespace detail

template <typename Derived, typename... Interfaces>
class ComObject : public Interfaces... {
    static_assert(sizeof...(Interfaces) > 0, "a COM object implements at least one interface");
    using First = std::tuple_element_t<0, std::tuple<Interfaces...>>;

  public:
    HRESULT QueryInterface(REFIID riid, void** object) override {
        return outer_ ? outer_->QueryInterface(riid, object) : InnerQueryInterface(riid, object);
    }
    ULONG AddRef() override { return outer_ ? outer_->AddRef() : InnerAddRef(); }
    ULONG Release() override { return outer_ ? outer_->Release() : InnerRelease(); }

    // The object's own IUnknown, whatever outer object it lives in.
    IUnknown* InnerUnknown() { return outer_ ? static_cast<IUnknown*>(&inner_) : Identity(); }

  protected:
    ComObject() {
        if (LocksModule())
            module_local::Lock();
    }
    virtual ~ComObject() {
        if (LocksModule())
            module_local::Unlock();
    }
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

    // The outer object's IUnknown while aggregated, else null.
    IUnknown* OuterUnknown() const { return outer_; }

  private:
    template <typename T, typename... Args>
    friend T* MakeObject(Args&&... args);
    template <typename T>
    friend HRESULT CreateObject(IUnknown* outer, REFIID riid, void** object);

    static constexpr bool LocksModule() {
        if constexpr (requires { Derived::locksModule; })
            return Derived::locksModule;
        else
            return true;
    }

    IUnknown* Identity() { return static_cast<First*>(static_cast<Derived*>(this)); }

    HRESULT InnerQueryInterface(REFIID riid, void** object) {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (riid == IID_IUnknown) {
            *object = InnerUnknown();
        } else {
            Derived* self = static_cast<Derived*>(this);
            // The first interface that matches, in the order the class lists them.
            (void)((*object = detail::MatchInterface<Interfaces>(static_cast<Interfaces*>(self), riid)) ||
                   ...);
        }
        if (!*object)
            return E_NOINTERFACE;
        static_cast<IUnknown*>(*object)->AddRef();
        return S_OK;
    }
    ULONG InnerAddRef() { return static_cast<ULONG>(++count_); }
    ULONG InnerRelease() {
        LONG left = --count_;
        if (left == 0)
            delete static_cast<Derived*>(this);
        return static_cast<ULONG>(left);
    }

    // The non-delegating IUnknown of an aggregated object.
    struct Inner final : IUnknown {
        explicit Inner(ComObject* owner) : self(owner) {}
        ComObject* self;
        HRESULT QueryInterface(REFIID riid, void** object) override {
            return self->InnerQueryInterface(riid, object);
        }
        ULONG AddRef() override { return self->InnerAddRef(); }
        ULONG Release() override { return self->InnerRelease(); }
    };

    std::atomic<LONG> count_{0};
    IUnknown* outer_ = nullptr;
    Inner inner_{this};
};

// A new object with a reference count of 1, or null when out of memory.
template <typename T, typename... Args>
T* MakeObject(Args&&... args) {
    T* object = new (std::nothrow) T(std::forward<Args>(args)...);
    if (object)
        object->InnerAddRef();
    return object;
}

// The class-factory form: a new object asked for riid, inside outer when the class is
// aggregatable (then riid must be IID_IUnknown and the inner IUnknown is handed out).
template <typename T>
HRESULT CreateObject(IUnknown* outer, REFIID riid, void** object) {
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (outer) {
        if constexpr (requires { T::aggregatable; }) {
            if (!T::aggregatable || riid != IID_IUnknown)
                return CLASS_E_NOAGGREGATION;
        } else {
            return CLASS_E_NOAGGREGATION;
        }
    }
    T* created = new (std::nothrow) T();
    if (!created)
        return E_OUTOFMEMORY;
    created->outer_ = outer;
    created->InnerAddRef();
    HRESULT hr = created->InnerQueryInterface(riid, object);
    created->InnerRelease();
    return hr;
}

}  // namespace lk::com
