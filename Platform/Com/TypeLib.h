// Type libraries as descriptions in code, and the OLE Automation calls on them: LoadTypeLib,
// LoadRegTypeLib, RegisterTypeLib, UnRegisterTypeLib, RegisterTypeLibForUser and
// UnRegisterTypeLibForUser (HKCR\TypeLib and HKCR\Interface, as Windows writes them), and
// IDispatch served from the description (Dispatch<I, LIBID> below).
//
// A module carries its library as resource TYPELIB 1: a TypeLibDesc listing interfaces with
// their methods in slot order, records, enumerations and classes. Each method entry is made
// with Method / PropertyGet / PropertyPut from a pointer to the interface member, which gives
// IDispatch::Invoke the very vtable method to call; arguments arrive converted to the C++
// parameter types (VariantChangeType to the parameter's VARTYPE):
//
//     const lk::com::TypeLibDesc kLibrary{
//         .name = u"CalcLib", .libid = LIBID_CalcLib, .help = u"Calc 1.0 Type Library",
//         .types = {{.kind = TKIND_INTERFACE, .name = u"ICalc", .guid = IID_ICalc,
//                    .help = u"ICalc Interface", .flags = TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION,
//                    .base = IID_IDispatch,
//                    .methods = {Method<&ICalc::Add>(u"Add", 1, {In(u"a", VT_I4), In(u"b", VT_I4),
//                                                               RetVal(u"sum", VT_I4)}),
//                                PropertyGet<&ICalc::get_Name>(u"Name", 2, {RetVal(u"name", VT_BSTR)})}}}};
//     const lk::ModuleResources kResources{lk::Resource::Of(1, kLibrary)};
#pragma once

#include <cstring>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "Platform/Com/ComPtr.h"
#include "Platform/Com/TypeInfo.h"

namespace lk::com {

struct ParamDesc {
    WStringView name;
    VARTYPE vt;        // the type the argument is converted to (for out parameters: pointed to)
    USHORT flags;      // PARAMFLAG_FIN, PARAMFLAG_FOUT, PARAMFLAG_FRETVAL
    WStringView type;  // a user-defined type's name (VT_USERDEFINED: a record, an enumeration)
};

constexpr ParamDesc In(WStringView name, VARTYPE vt, WStringView type = {}) {
    return {name, vt, PARAMFLAG_FIN, type};
}
constexpr ParamDesc Out(WStringView name, VARTYPE vt, WStringView type = {}) {
    return {name, vt, PARAMFLAG_FOUT, type};
}
constexpr ParamDesc InOut(WStringView name, VARTYPE vt, WStringView type = {}) {
    return {name, vt, PARAMFLAG_FIN | PARAMFLAG_FOUT, type};
}
constexpr ParamDesc RetVal(WStringView name, VARTYPE vt, WStringView type = {}) {
    return {name, vt, PARAMFLAG_FOUT | PARAMFLAG_FRETVAL, type};
}

struct MethodDesc;
// Calls the member on self (the interface pointer) with the arguments of params.
using Invoker = HRESULT (*)(void* self, const MethodDesc& method, DISPPARAMS* params, VARIANT* result,
                            UINT* argError);

struct MethodDesc {
    WStringView name;
    DISPID dispid;
    INVOKEKIND kind;
    std::vector<ParamDesc> params;
    Invoker invoke;
    WStringView help = {};
};

struct FieldDesc {
    WStringView name;
    VARTYPE vt;
    WStringView type = {};
};

struct ConstantDesc {
    WStringView name;
    LONG value;
};

// One type of the library; which members count depends on kind.
struct TypeDesc {
    TYPEKIND kind;
    WStringView name;
    GUID guid = GUID_NULL;
    WStringView help = {};
    WORD flags = 0;
    IID base = IID_IUnknown;                   // TKIND_INTERFACE: IID_IUnknown or IID_IDispatch
    std::vector<MethodDesc> methods = {};      // TKIND_INTERFACE, in slot order
    std::vector<FieldDesc> fields = {};        // TKIND_RECORD, each field 32 bits unless its VARTYPE is wider
    std::vector<ConstantDesc> constants = {};  // TKIND_ENUM
    IID defaultInterface = GUID_NULL;          // TKIND_COCLASS
};

struct TypeLibDesc {
    static constexpr std::string_view resourceType = "TYPELIB";
    WStringView name;
    GUID libid;
    WStringView help;
    WORD major = 1;
    WORD minor = 0;
    LCID lcid = 0;
    std::vector<TypeDesc> types = {};
};

// ---- The invoker a method entry carries -----------------------------------------------------

namespace detail {

template <typename M>
struct MemberOf;
template <typename I, typename... A>
struct MemberOf<HRESULT (I::*)(A...)> {
    using Interface = I;
    using Args = std::tuple<A...>;
};

template <typename T>
constexpr bool IsInterfacePointer =
    std::is_pointer_v<T>&& std::is_base_of_v<IUnknown, std::remove_pointer_t<T>>;
template <typename T>
constexpr bool IsValue =
    std::is_integral_v<T> || std::is_enum_v<T> || std::is_same_v<T, BSTR> || IsInterfacePointer<T>;

// The VARTYPE an interface pointer travels as.
template <typename T>
constexpr VARTYPE InterfaceType =
    std::is_base_of_v<IDispatch, std::remove_pointer_t<T>> ? VT_DISPATCH : VT_UNKNOWN;

// One argument of a call: converted in, or a slot for an out value.
template <typename T>
class Argument {
  public:
    Argument() { VariantInit(&converted_); }
    ~Argument() { VariantClear(&converted_); }
    Argument(const Argument&) = delete;
    Argument& operator=(const Argument&) = delete;

    // source is null for the return value, which the call writes into a slot of its own.
    HRESULT Load(const ParamDesc& desc, VARIANT* source) {
        if constexpr (IsValue<T>) {
            if (!source)
                return DISP_E_BADPARAMCOUNT;
            VARTYPE vt = IsInterfacePointer<T> ? InterfaceType<T> : desc.vt;
            if (HRESULT hr = VariantChangeType(&converted_, source, 0, vt); FAILED(hr))
                return hr;
            if constexpr (IsInterfacePointer<T> && !std::is_same_v<T, IUnknown*> &&
                          !std::is_same_v<T, IDispatch*>) {
                // A specific interface: ask the object for it.
                IUnknown* unknown = converted_.punkVal;
                converted_.punkVal = nullptr;
                HRESULT hr = unknown ? unknown->QueryInterface(uuidof<std::remove_pointer_t<T>>(),
                                                               reinterpret_cast<void**>(&converted_.punkVal))
                                     : S_OK;
                if (unknown)
                    unknown->Release();
                return FAILED(hr) ? DISP_E_TYPEMISMATCH : S_OK;
            }
            return S_OK;
        } else if constexpr (std::is_pointer_v<T> && IsValue<std::remove_pointer_t<T>>) {
            if (!source) {
                pointer_ = &slot_;
                return S_OK;
            }
            VARTYPE vt = IsInterfacePointer<std::remove_pointer_t<T>>
                             ? InterfaceType<std::remove_pointer_t<T>>
                             : desc.vt;
            if (source->vt != (VT_BYREF | vt) || !source->byref)
                return DISP_E_TYPEMISMATCH;
            pointer_ = static_cast<T>(source->byref);
            return S_OK;
        } else {
            (void)desc;
            (void)source;
            return DISP_E_BADVARTYPE;  // records and GUIDs do not travel through IDispatch
        }
    }

    T Get() {
        if constexpr (IsValue<T>) {
            T value{};
            std::memcpy(&value, &converted_.llVal, sizeof value);
            return value;
        } else if constexpr (std::is_pointer_v<T> && IsValue<std::remove_pointer_t<T>>) {
            return pointer_;
        } else {
            return T{};
        }
    }

    // Hands the out value to the caller's result (which takes it over).
    void Store(const ParamDesc& desc, VARIANT* result) {
        if constexpr (std::is_pointer_v<T> && IsValue<std::remove_pointer_t<T>>) {
            using V = std::remove_pointer_t<T>;
            if (!result) {
                VARIANT drop;
                VariantInit(&drop);
                drop.vt = IsInterfacePointer<V> ? InterfaceType<V> : desc.vt;
                std::memcpy(&drop.llVal, &slot_, sizeof slot_);
                VariantClear(&drop);
                return;
            }
            VariantInit(result);
            result->vt = IsInterfacePointer<V> ? InterfaceType<V> : desc.vt;
            std::memcpy(&result->llVal, &slot_, sizeof slot_);
        } else {
            (void)desc;
            (void)result;
        }
    }

  private:
    VARIANT converted_;
    T pointer_{};
    std::conditional_t<std::is_pointer_v<T> && IsValue<std::remove_pointer_t<T>>, std::remove_pointer_t<T>,
                       int>
        slot_{};
};

template <auto M, size_t... K>
HRESULT InvokeWith(void* self, const MethodDesc& method, DISPPARAMS* params, VARIANT* result, UINT* argError,
                   std::index_sequence<K...>) {
    using Traits = MemberOf<decltype(M)>;
    constexpr size_t count = sizeof...(K);
    if (method.params.size() != count)
        return DISP_E_BADPARAMCOUNT;
    bool hasRetVal = count > 0 && (method.params.back().flags & PARAMFLAG_FRETVAL);
    UINT supplied = static_cast<UINT>(count - (hasRetVal ? 1 : 0));
    if (params->cArgs != supplied)
        return DISP_E_BADPARAMCOUNT;
    std::tuple<Argument<std::tuple_element_t<K, typename Traits::Args>>...> args;
    // Arguments arrive last first: parameter k is rgvarg[cArgs - 1 - k]; the return value has none.
    [[maybe_unused]] auto load = [&](auto& argument, size_t k) {
        HRESULT hr =
            argument.Load(method.params[k], k < supplied ? &params->rgvarg[supplied - 1 - k] : nullptr);
        if (FAILED(hr) && argError && k < supplied)
            *argError = static_cast<UINT>(supplied - 1 - k);
        return hr;
    };
    HRESULT hr = S_OK;
    ((hr = SUCCEEDED(hr) ? load(std::get<K>(args), K) : hr), ...);
    if (FAILED(hr))
        return hr;
    auto* object = static_cast<typename Traits::Interface*>(self);
    hr = (object->*M)(std::get<K>(args).Get()...);
    if constexpr (count > 0)
        if (hasRetVal && SUCCEEDED(hr))
            std::get<count - 1>(args).Store(method.params.back(), result);
    return hr;
}

template <auto M>
HRESULT InvokeMember(void* self, const MethodDesc& method, DISPPARAMS* params, VARIANT* result,
                     UINT* argError) {
    constexpr size_t count = std::tuple_size_v<typename MemberOf<decltype(M)>::Args>;
    return InvokeWith<M>(self, method, params, result, argError, std::make_index_sequence<count>{});
}

}  // namespace detail

template <auto M>
MethodDesc Method(WStringView name, DISPID dispid, std::vector<ParamDesc> params, WStringView help = {}) {
    return {name, dispid, INVOKE_FUNC, std::move(params), &detail::InvokeMember<M>, help};
}
template <auto M>
MethodDesc PropertyGet(WStringView name, DISPID dispid, std::vector<ParamDesc> params,
                       WStringView help = {}) {
    return {name, dispid, INVOKE_PROPERTYGET, std::move(params), &detail::InvokeMember<M>, help};
}
template <auto M>
MethodDesc PropertyPut(WStringView name, DISPID dispid, std::vector<ParamDesc> params,
                       WStringView help = {}) {
    return {name, dispid, INVOKE_PROPERTYPUT, std::move(params), &detail::InvokeMember<M>, help};
}

// An ITypeLib over a description that lives as long as the caller keeps it (static data).
HRESULT CreateTypeLib(const TypeLibDesc& desc, ITypeLib** lib);

}  // namespace lk::com

// The library in a module file (resource TYPELIB 1), given by its Windows or native path.
HRESULT LoadTypeLib(LPCOLESTR file, ITypeLib** lib);
// The registered library of that LIBID and version (HKCR\TypeLib).
HRESULT LoadRegTypeLib(REFGUID libid, WORD major, WORD minor, LCID lcid, ITypeLib** lib);
// Writes HKCR\TypeLib\{libid}\{major.minor} (with the module path and help folder) and
// HKCR\Interface\{iid} for each dual or automation interface of the library.
HRESULT RegisterTypeLib(ITypeLib* lib, LPCOLESTR fullPath, LPCOLESTR helpDir);
HRESULT UnRegisterTypeLib(REFGUID libid, WORD major, WORD minor, LCID lcid, SYSKIND syskind);
// The same under HKCU\Software\Classes.
HRESULT RegisterTypeLibForUser(ITypeLib* lib, LPCOLESTR fullPath, LPCOLESTR helpDir);
HRESULT UnRegisterTypeLibForUser(REFGUID libid, WORD major, WORD minor, LCID lcid, SYSKIND syskind);

namespace lk::com {

// IDispatch of interface I from the registered library libid (version major.minor), which
// must describe I: class CFoo : public ComObject<CFoo, Dispatch<IFoo, LIBID_FooLib>>.
template <typename I, const GUID& libid, WORD major = 1, WORD minor = 0>
class Dispatch : public I {
  public:
    using Base = I;

    HRESULT GetTypeInfoCount(UINT* count) override {
        if (!count)
            return E_POINTER;
        *count = 1;
        return S_OK;
    }
    HRESULT GetTypeInfo(UINT index, LCID, ITypeInfo** info) override {
        if (!info)
            return E_POINTER;
        *info = nullptr;
        if (index != 0)
            return DISP_E_BADINDEX;
        if (HRESULT hr = Load(); FAILED(hr))
            return hr;
        return typeInfo_.CopyTo(info);
    }
    HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID, DISPID* dispids) override {
        if (riid != IID_NULL)
            return DISP_E_UNKNOWNINTERFACE;
        if (HRESULT hr = Load(); FAILED(hr))
            return hr;
        return typeInfo_->GetIDsOfNames(names, count, dispids);
    }
    HRESULT Invoke(DISPID member, REFIID riid, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO* excepInfo, UINT* argError) override {
        if (riid != IID_NULL)
            return DISP_E_UNKNOWNINTERFACE;
        if (HRESULT hr = Load(); FAILED(hr))
            return hr;
        return typeInfo_->Invoke(static_cast<I*>(this), member, flags, params, result, excepInfo, argError);
    }

  private:
    HRESULT Load() {
        if (typeInfo_)
            return S_OK;
        ComPtr<ITypeLib> lib;
        if (HRESULT hr = LoadRegTypeLib(libid, major, minor, 0, lib.ReleaseAndGetAddressOf()); FAILED(hr))
            return hr;
        return lib->GetTypeInfoOfGuid(uuidof<I>(), typeInfo_.ReleaseAndGetAddressOf());
    }

    ComPtr<ITypeInfo> typeInfo_;
};

}  // namespace lk::com
