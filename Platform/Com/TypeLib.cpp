/*
 * Serves ITypeLib and ITypeInfo from a TypeLibDesc, a description held in code, and keeps the
 * registry entries of type libraries. LoadRegTypeLib finds a module path in the registry, and
 * LoadTypeLib pins that module, finds its description and wraps it in a TypeLib. The TypeLib makes
 * TypeInfo objects on request; each holds a reference to it, which keeps the description and the
 * pinned module alive. Registration goes the other way: ReadFacts copies what is needed out of an
 * ITypeLib, and Register or Unregister writes or deletes the keys. The ForUser functions do the
 * same inside a PerUserClassesScope.
 */
#include "Platform/Com/TypeLib.h"

#include <memory>
#include <optional>
#include <string>

#include "Platform/Base/Resources.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/ClassesKey.h"
#include "Platform/Com/Libraries.h"
#include "Platform/Com/Object.h"
#include "Platform/Com/Registrar.h"
#include "Platform/Registry/Registry.h"

namespace lk::com {
namespace {

// The length is passed along, so the view needs no terminating null. The caller owns the string.
BSTR Bstr(WStringView text) {
    return SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
}

// Callers of GetDocumentation may pass null for a text they do not want.
void SetOut(BSTR* out, WStringView text) {
    if (out)
        *out = Bstr(text);
}

// The fixed part of a FUNCDESC or VARDESC and its element descriptions live in one block, so
// that Release* frees them with one call, as the records come from the task allocator there.
struct FuncBlock {
    // Must stay the first member: ReleaseFuncDesc casts the FUNCDESC pointer back to the block.
    FUNCDESC desc;
    // desc points into params, and params into pointees, so neither vector may grow once the
    // pointers are set.
    std::vector<ELEMDESC> params;
    std::vector<TYPEDESC> pointees;
};
struct VarBlock {
    // First for the same reason as in FuncBlock: ReleaseVarDesc casts its address back to the
    // block.
    VARDESC desc;
    VARIANT value;
};

// An output parameter is described as a pointer to its type: VT_I4 with PARAMFLAG_FOUT puts VT_I4
// into *pointee and returns VT_PTR pointing there. Without that flag pointee is left alone.
TYPEDESC TypeOf(VARTYPE vt, USHORT flags, TYPEDESC* pointee) {
    TYPEDESC t{};
    t.vt = vt;
    if (flags & PARAMFLAG_FOUT) {
        *pointee = t;
        t.vt = VT_PTR;
        t.lptdesc = pointee;
    }
    return t;
}

class TypeLib;

// One type of a library. TypeLib is still incomplete here, so the members that use lib_ are
// defined after it.
class TypeInfo : public ComObject<TypeInfo, ITypeInfo> {
  public:
    TypeInfo(TypeLib* lib, UINT index, const TypeDesc& desc);
    ~TypeInfo();

    HRESULT GetTypeAttr(TYPEATTR** attr) override;
    HRESULT GetTypeComp(ITypeComp**) override { return E_NOTIMPL; }
    HRESULT GetFuncDesc(UINT index, FUNCDESC** desc) override;
    HRESULT GetVarDesc(UINT index, VARDESC** desc) override;
    HRESULT GetNames(MEMBERID member, BSTR* names, UINT maxNames, UINT* count) override;
    HRESULT GetRefTypeOfImplType(UINT, HREFTYPE*) override { return E_NOTIMPL; }
    HRESULT GetImplTypeFlags(UINT, INT*) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(LPOLESTR* names, UINT count, MEMBERID* members) override;
    HRESULT Invoke(void* instance, MEMBERID member, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO* excepInfo, UINT* argError) override;
    HRESULT GetDocumentation(MEMBERID member, BSTR* name, BSTR* docString, DWORD* helpContext,
                             BSTR* helpFile) override;
    HRESULT GetDllEntry(MEMBERID, INVOKEKIND, BSTR*, BSTR*, WORD*) override { return E_NOTIMPL; }
    HRESULT GetRefTypeInfo(HREFTYPE, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT AddressOfMember(MEMBERID, INVOKEKIND, void**) override { return E_NOTIMPL; }
    HRESULT CreateInstance(IUnknown*, REFIID, void**) override { return E_NOTIMPL; }
    HRESULT GetMops(MEMBERID, BSTR*) override { return E_NOTIMPL; }
    HRESULT GetContainingTypeLib(ITypeLib** lib, UINT* index) override;
    void ReleaseTypeAttr(TYPEATTR* attr) override { delete attr; }
    void ReleaseFuncDesc(FUNCDESC* desc) override { delete reinterpret_cast<FuncBlock*>(desc); }
    void ReleaseVarDesc(VARDESC* desc) override {
        auto* block = reinterpret_cast<VarBlock*>(desc);
        // Clears what the value may own before the block that contains it goes.
        VariantClear(&block->value);
        delete block;
    }

  private:
    // Gives the first method with this id. A property's get and put can share one, so Invoke,
    // which has to tell them apart, does its own search.
    const MethodDesc* FindMethod(MEMBERID member) const {
        for (const MethodDesc& m : desc_.methods)
            if (m.dispid == member)
                return &m;
        return nullptr;
    }

    // A counted reference, taken in the constructor and dropped in the destructor. desc_ refers
    // into the library's description and relies on it.
    TypeLib* lib_;
    UINT index_;
    const TypeDesc& desc_;
};

class TypeLib : public ComObject<TypeLib, ITypeLib> {
  public:
    // The description is kept by reference, not copied; it must outlive the library object and its
    // type infos. For a loaded module the pin sees to that.
    TypeLib(const TypeLibDesc& desc, LibraryPin pin) : desc_(desc), pin_(std::move(pin)) {}

    UINT GetTypeInfoCount() override { return static_cast<UINT>(desc_.types.size()); }
    // Each call makes a new object, so asking twice for one index gives two different pointers.
    HRESULT GetTypeInfo(UINT index, ITypeInfo** info) override {
        if (!info)
            return E_INVALIDARG;
        *info = nullptr;
        if (index >= desc_.types.size())
            return TYPE_E_ELEMENTNOTFOUND;
        *info = MakeObject<TypeInfo>(this, index, desc_.types[index]);
        return *info ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT GetTypeInfoType(UINT index, TYPEKIND* kind) override {
        if (!kind)
            return E_INVALIDARG;
        if (index >= desc_.types.size())
            return TYPE_E_ELEMENTNOTFOUND;
        *kind = desc_.types[index].kind;
        return S_OK;
    }
    HRESULT GetTypeInfoOfGuid(REFGUID guid, ITypeInfo** info) override {
        if (!info)
            return E_INVALIDARG;
        *info = nullptr;
        // GUID_NULL is never found; otherwise a search for it would return the first type that has
        // no GUID.
        for (UINT k = 0; k < desc_.types.size(); ++k)
            if (desc_.types[k].guid == guid && guid != GUID_NULL)
                return GetTypeInfo(k, info);
        return TYPE_E_ELEMENTNOTFOUND;
    }
    HRESULT GetLibAttr(TLIBATTR** attr) override {
        if (!attr)
            return E_INVALIDARG;
        *attr = new TLIBATTR{desc_.libid, desc_.lcid,  sizeof(void*) == 8 ? SYS_WIN64 : SYS_WIN32,
                             desc_.major, desc_.minor, 0};
        return S_OK;
    }
    HRESULT GetTypeComp(ITypeComp**) override { return E_NOTIMPL; }
    HRESULT GetDocumentation(INT index, BSTR* name, BSTR* docString, DWORD* helpContext,
                             BSTR* helpFile) override {
        // The size is cast to INT to keep the comparison signed. Compared with a size_t, -1 would
        // turn into a huge number and the library itself would be refused.
        if (index >= static_cast<INT>(desc_.types.size()) || index < -1)
            return TYPE_E_ELEMENTNOTFOUND;
        const bool self = index == -1;
        SetOut(name, self ? desc_.name : desc_.types[index].name);
        SetOut(docString, self ? desc_.help : desc_.types[index].help);
        // Descriptions carry no help file, so the context is 0 and the file null.
        if (helpContext)
            *helpContext = 0;
        if (helpFile)
            *helpFile = nullptr;
        return S_OK;
    }
    // Looks at type and method names without regard to case; parameters, fields and constants are
    // not searched. The hash is not used.
    HRESULT IsName(LPOLESTR name, ULONG, BOOL* found) override {
        if (!name || !found)
            return E_INVALIDARG;
        *found = FALSE;
        for (const TypeDesc& t : desc_.types) {
            *found |= EqualsNoCase(t.name, name);
            for (const MethodDesc& m : t.methods)
                *found |= EqualsNoCase(m.name, name);
        }
        return S_OK;
    }
    HRESULT FindName(LPOLESTR, ULONG, ITypeInfo**, MEMBERID*, USHORT*) override { return E_NOTIMPL; }
    void ReleaseTLibAttr(TLIBATTR* attr) override { delete attr; }

    const TypeLibDesc& Desc() const { return desc_; }

  private:
    const TypeLibDesc& desc_;
    LibraryPin pin_;  // keeps the code of the description's invokers loaded
};

TypeInfo::TypeInfo(TypeLib* lib, UINT index, const TypeDesc& desc) : lib_(lib), index_(index), desc_(desc) {
    lib_->AddRef();
}

TypeInfo::~TypeInfo() {
    lib_->Release();
}

HRESULT TypeInfo::GetTypeAttr(TYPEATTR** attr) {
    if (!attr)
        return E_INVALIDARG;
    // Starts as zeros, so the fields not set below, such as lpstrSchema and tdescAlias, read as
    // null or empty.
    auto* a = new TYPEATTR{};
    a->guid = desc_.guid;
    a->lcid = lib_->Desc().lcid;
    a->memidConstructor = a->memidDestructor = DISPID_UNKNOWN;
    a->typekind = desc_.kind;
    a->cFuncs = static_cast<WORD>(desc_.methods.size());
    a->cVars = static_cast<WORD>(desc_.kind == TKIND_ENUM ? desc_.constants.size() : desc_.fields.size());
    a->cImplTypes = desc_.kind == TKIND_INTERFACE || desc_.kind == TKIND_COCLASS ? 1 : 0;
    // The slots a method table starts with: 3 of IUnknown, plus 4 of IDispatch when that is the
    // base. A dispatch-based interface with 2 methods has (7 + 2) * 8 = 72 bytes in a 64-bit
    // build. GetFuncDesc uses the same numbers and must change with this.
    WORD baseSlots = desc_.base == IID_IDispatch ? 7 : 3;
    a->cbSizeVft = static_cast<WORD>(
        desc_.kind == TKIND_INTERFACE ? (baseSlots + desc_.methods.size()) * sizeof(void*) : 0);
    // A record counts 4 bytes for each field, 3 fields giving 12. GetVarDesc places the fields by
    // the same rule.
    a->cbSizeInstance =
        desc_.kind == TKIND_RECORD ? static_cast<ULONG>(desc_.fields.size() * 4) : sizeof(void*);
    a->cbAlignment = 4;
    a->wTypeFlags = desc_.flags;
    a->wMajorVerNum = lib_->Desc().major;
    a->wMinorVerNum = lib_->Desc().minor;
    *attr = a;
    return S_OK;
}

HRESULT TypeInfo::GetFuncDesc(UINT index, FUNCDESC** out) {
    if (!out)
        return E_INVALIDARG;
    if (index >= desc_.methods.size())
        return TYPE_E_ELEMENTNOTFOUND;
    const MethodDesc& m = desc_.methods[index];
    // Held by unique_ptr until the end, so an exception on the way frees the block.
    auto block = std::make_unique<FuncBlock>();
    block->params.resize(m.params.size());
    // Sized before the loop, because the loop stores addresses of the elements.
    block->pointees.resize(m.params.size());
    for (size_t k = 0; k < m.params.size(); ++k) {
        block->params[k].tdesc = TypeOf(m.params[k].vt, m.params[k].flags, &block->pointees[k]);
        block->params[k].paramdesc.wParamFlags = m.params[k].flags;
    }
    FUNCDESC& d = block->desc;
    d = {};
    d.memid = m.dispid;
    d.lprgelemdescParam = block->params.data();
    d.funckind = FUNC_PUREVIRTUAL;
    d.invkind = m.kind;
    d.callconv = CC_STDCALL;
    d.cParams = static_cast<SHORT>(m.params.size());
    WORD baseSlots = desc_.base == IID_IDispatch ? 7 : 3;
    // A byte offset: method 0 of a dispatch-based interface is at 7 * 8 = 56 in a 64-bit build.
    d.oVft = static_cast<SHORT>((baseSlots + index) * sizeof(void*));
    d.elemdescFunc.tdesc.vt = VT_HRESULT;
    *out = &block.release()->desc;
    return S_OK;
}

// Shows the constants of an enumeration or the fields of any other kind of type; the index limit
// follows the same choice.
HRESULT TypeInfo::GetVarDesc(UINT index, VARDESC** out) {
    if (!out)
        return E_INVALIDARG;
    const bool isEnum = desc_.kind == TKIND_ENUM;
    if (index >= (isEnum ? desc_.constants.size() : desc_.fields.size()))
        return TYPE_E_ELEMENTNOTFOUND;
    auto* block = new VarBlock{};
    VariantInit(&block->value);
    // The id is made from the index, as neither constants nor fields supply one here: index 2
    // gives 0x40000002.
    block->desc.memid = static_cast<MEMBERID>(0x40000000 + index);
    if (isEnum) {
        block->value.vt = VT_I4;
        block->value.lVal = desc_.constants[index].value;
        // Points into the same block, so the value lives just as long as the record.
        block->desc.lpvarValue = &block->value;
        block->desc.varkind = VAR_CONST;
        block->desc.elemdescVar.tdesc.vt = VT_I4;
    } else {
        // Fields lie 4 bytes apart; the third one, index 2, is at offset 8.
        block->desc.oInst = index * 4;
        block->desc.varkind = VAR_PERINSTANCE;
        block->desc.elemdescVar.tdesc.vt = desc_.fields[index].vt;
    }
    *out = &block->desc;
    return S_OK;
}

HRESULT TypeInfo::GetNames(MEMBERID member, BSTR* names, UINT maxNames, UINT* count) {
    if (!names || !count)
        return E_INVALIDARG;
    *count = 0;
    const MethodDesc* m = FindMethod(member);
    if (!m)
        return TYPE_E_ELEMENTNOTFOUND;
    // The list is cut at maxNames without an error. With room for 2, a method with three
    // parameters gives its own name and its first parameter, and *count is 2.
    if (maxNames > 0)
        names[(*count)++] = Bstr(m->name);
    for (const ParamDesc& p : m->params)
        if (*count < maxNames)
            names[(*count)++] = Bstr(p.name);
    return S_OK;
}

HRESULT TypeInfo::GetIDsOfNames(LPOLESTR* names, UINT count, MEMBERID* members) {
    if (!names || !members || count == 0)
        return E_INVALIDARG;
    // Filled first, so that a name nobody resolves reads as DISPID_UNKNOWN on each way out. The
    // loop below relies on this to notice a missing parameter.
    std::fill(members, members + count, DISPID_UNKNOWN);
    const MethodDesc* found = nullptr;
    for (const MethodDesc& m : desc_.methods)
        if (EqualsNoCase(m.name, names[0]))
            found = found ? found : &m;
    if (!found)
        return DISP_E_UNKNOWNNAME;
    members[0] = found->dispid;
    HRESULT hr = S_OK;
    // Further names are the method's parameters, numbered by position.
    for (UINT k = 1; k < count; ++k) {
        // For Move(x, y), the names "Move" and "y" give the method's id and 1. An unknown
        // parameter makes the call fail, but the other names are still resolved.
        for (size_t p = 0; p < found->params.size(); ++p)
            if (EqualsNoCase(found->params[p].name, names[k]))
                members[k] = static_cast<MEMBERID>(p);
        if (members[k] == DISPID_UNKNOWN)
            hr = DISP_E_UNKNOWNNAME;
    }
    return hr;
}

HRESULT TypeInfo::Invoke(void* instance, MEMBERID member, WORD flags, DISPPARAMS* params, VARIANT* result,
                         EXCEPINFO* excepInfo, UINT* argError) {
    if (!instance || !params)
        return E_INVALIDARG;
    const MethodDesc* method = nullptr;
    // Both id and kind must match: flags 2 selects a property's get, flags 4 its put under the
    // same id. Should several methods match, the last one listed is called.
    for (const MethodDesc& m : desc_.methods)
        if (m.dispid == member && (flags & m.kind))
            method = &m;
    if (!method)
        return DISP_E_MEMBERNOTFOUND;
    // A property put names its value DISPID_PROPERTYPUT; no other named arguments are known.
    if (params->cNamedArgs > 1 ||
        (params->cNamedArgs == 1 &&
         (method->kind != INVOKE_PROPERTYPUT || params->rgdispidNamedArgs[0] != DISPID_PROPERTYPUT)))
        return DISP_E_PARAMNOTFOUND;
    // The result is VT_EMPTY even if the invoker never writes it. VariantInit frees nothing, so
    // the caller must not pass a variant that still owns something.
    if (result)
        VariantInit(result);
    HRESULT hr = method->invoke(instance, *method, params, result, argError);
    // These codes say that the arguments did not fit, and go back unchanged so that the caller can
    // read *argError. A method that returns one of them itself is treated alike.
    if (hr == DISP_E_BADPARAMCOUNT || hr == DISP_E_TYPEMISMATCH || hr == DISP_E_BADVARTYPE ||
        hr == DISP_E_OVERFLOW)
        return hr;
    if (FAILED(hr)) {
        // The method's own failure travels as an exception, as Automation reports it.
        if (excepInfo) {
            *excepInfo = {};
            excepInfo->scode = hr;
        }
        // The method's code is now in scode alone: E_FAIL from the method reaches the caller as
        // DISP_E_EXCEPTION with scode E_FAIL.
        return DISP_E_EXCEPTION;
    }
    // Other success codes, S_FALSE for one, also end up as S_OK.
    return S_OK;
}

HRESULT TypeInfo::GetDocumentation(MEMBERID member, BSTR* name, BSTR* docString, DWORD* helpContext,
                                   BSTR* helpFile) {
    // DISPID_UNKNOWN asks about the type itself, whose texts the library gives by index.
    if (member == DISPID_UNKNOWN)
        return lib_->GetDocumentation(static_cast<INT>(index_), name, docString, helpContext, helpFile);
    const MethodDesc* m = FindMethod(member);
    if (!m)
        return TYPE_E_ELEMENTNOTFOUND;
    SetOut(name, m->name);
    SetOut(docString, m->help);
    if (helpContext)
        *helpContext = 0;
    if (helpFile)
        *helpFile = nullptr;
    return S_OK;
}

HRESULT TypeInfo::GetContainingTypeLib(ITypeLib** lib, UINT* index) {
    if (!lib)
        return E_INVALIDARG;
    // The caller gets a reference of its own and must release it.
    lib_->AddRef();
    *lib = lib_;
    if (index)
        *index = index_;
    return S_OK;
}

// ---- Registration ----------------------------------------------------------------------------

const WCHAR kAutomationProxy[] = u"{00020424-0000-0000-C000-000000000046}";

// Major 1 and minor 0 give "1.0". Registering, loading and unregistering build their key from this
// text, so its form must be the same for all three.
WString VersionText(WORD major, WORD minor) {
    return Utf8ToWide(std::to_string(major) + "." + std::to_string(minor));
}

// Names the key for this build's pointer size, so 32-bit and 64-bit modules can be registered side
// by side under one version.
const WCHAR* PlatformKey() {
    return sizeof(void*) == 8 ? u"win64" : u"win32";
}

// Plain copies, which stay valid after the library is released.
struct LibraryFacts {
    TLIBATTR attr;
    WString name, help;
    std::vector<std::pair<GUID, WString>> interfaces;  // the dual and automation ones
};

HRESULT ReadFacts(ITypeLib* lib, LibraryFacts* facts) {
    TLIBATTR* attr = nullptr;
    if (HRESULT hr = lib->GetLibAttr(&attr); FAILED(hr))
        return hr;
    facts->attr = *attr;
    lib->ReleaseTLibAttr(attr);
    BSTR name = nullptr, help = nullptr;
    lib->GetDocumentation(-1, &name, &help, nullptr, nullptr);
    // A missing string is null here and counts as empty; SysStringLen gives 0 for null.
    facts->name.assign(name ? name : u"", SysStringLen(name));
    facts->help.assign(help ? help : u"", SysStringLen(help));
    SysFreeString(name);
    SysFreeString(help);
    for (UINT k = 0; k < lib->GetTypeInfoCount(); ++k) {
        ComPtr<ITypeInfo> info;
        TYPEATTR* type = nullptr;
        // A type that cannot be read is left out and does not fail the whole library.
        if (FAILED(lib->GetTypeInfo(k, info.ReleaseAndGetAddressOf())) || FAILED(info->GetTypeAttr(&type)))
            continue;
        if ((type->typekind == TKIND_INTERFACE || type->typekind == TKIND_DISPATCH) &&
            (type->wTypeFlags & (TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION))) {
            BSTR typeName = nullptr;
            lib->GetDocumentation(static_cast<INT>(k), &typeName, nullptr, nullptr, nullptr);
            facts->interfaces.emplace_back(type->guid, WString(typeName ? typeName : u""));
            SysFreeString(typeName);
        }
        // Comes after the GUID has been copied, since this frees the record.
        info->ReleaseTypeAttr(type);
    }
    return S_OK;
}

// Writes the version key with the library's path, flags and help folder, then one Interface key
// for each interface found. The first error stops all later writes and is returned; what was
// written before it stays.
HRESULT Register(ITypeLib* lib, LPCOLESTR fullPath, LPCOLESTR helpDir) {
    if (!lib || !fullPath)
        return E_INVALIDARG;
    LibraryFacts facts;
    if (HRESULT hr = ReadFacts(lib, &facts); FAILED(hr))
        return hr;
    WString libid = GuidToWString(facts.attr.guid);
    WString version =
        u"TypeLib\\" + libid + u"\\" + VersionText(facts.attr.wMajorVerNum, facts.attr.wMinorVerNum);
    WString folder(fullPath);
    // Without helpDir the folder of the module is used: "C:\libs\a.dll" gives "C:\libs", and a
    // path with no separator gives an empty text.
    folder = helpDir ? WString(helpDir)
                     : folder.substr(
                           0, folder.find_last_of(u"\\/") == WString::npos ? 0 : folder.find_last_of(u"\\/"));
    LONG error = WriteClassesText(version, nullptr, facts.help.empty() ? facts.name : facts.help);
    if (!error)
        error = WriteClassesText(version + u"\\" + LcidText(facts.attr.lcid) + u"\\" + PlatformKey(), nullptr,
                                 fullPath);
    if (!error)
        error = WriteClassesText(version + u"\\FLAGS", nullptr, u"0");
    if (!error)
        error = WriteClassesText(version + u"\\HELPDIR", nullptr, folder);
    for (const auto& [iid, name] : facts.interfaces) {
        WString key = u"Interface\\" + GuidToWString(iid);
        if (!error)
            error = WriteClassesText(key, nullptr, name);
        // Names the Automation marshaler, which finds the interface's layout through the TypeLib
        // and Version values written below.
        if (!error)
            error = WriteClassesText(key + u"\\ProxyStubClsid", nullptr, kAutomationProxy);
        if (!error)
            error = WriteClassesText(key + u"\\ProxyStubClsid32", nullptr, kAutomationProxy);
        if (!error)
            error = WriteClassesText(key + u"\\TypeLib", nullptr, libid);
        if (!error)
            error = WriteClassesText(key + u"\\TypeLib", u"Version",
                                     VersionText(facts.attr.wMajorVerNum, facts.attr.wMinorVerNum));
    }
    return error ? HRESULT_FROM_WIN32(static_cast<DWORD>(error)) : S_OK;
}

// The interfaces to remove are known just to the library itself, so it is loaded through its
// registration first. If that fails, nothing is deleted.
HRESULT Unregister(REFGUID libid, WORD major, WORD minor, LCID lcid) {
    ComPtr<ITypeLib> lib;
    if (HRESULT hr = LoadRegTypeLib(libid, major, minor, lcid, lib.ReleaseAndGetAddressOf()); FAILED(hr))
        return hr;
    LibraryFacts facts;
    if (HRESULT hr = ReadFacts(lib.Get(), &facts); FAILED(hr))
        return hr;
    // Lets go of the library before its keys are deleted; from here on the copied facts are
    // enough.
    lib.Reset();
    LONG error = ERROR_SUCCESS;
    for (const auto& [iid, name] : facts.interfaces)
        if (!error)
            error = DeleteClassesTree(u"Interface\\" + GuidToWString(iid));
    WString libKey = u"TypeLib\\" + GuidToWString(libid);
    // The whole version goes, with each language and platform under it.
    if (!error)
        error = DeleteClassesTree(libKey + u"\\" + VersionText(major, minor));
    // The LIBID key goes with its last version.
    HKEY key = nullptr;
    // Starts at 1 so that a failed query looks like a key still in use, and the key is kept.
    DWORD subkeys = 1;
    if (!error && RegOpenKeyExW(HKEY_CLASSES_ROOT, libKey.c_str(), 0, KEY_READ, &key) == ERROR_SUCCESS) {
        RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, nullptr, nullptr,
                         nullptr, nullptr, nullptr);
        RegCloseKey(key);
        if (subkeys == 0)
            error = RegDeleteKeyW(HKEY_CLASSES_ROOT, libKey.c_str());
    }
    return error ? HRESULT_FROM_WIN32(static_cast<DWORD>(error)) : S_OK;
}

}  // namespace

// The pin is empty here: no module is held, so the caller must keep desc alive as long as the
// library or one of its type infos exists.
HRESULT CreateTypeLib(const TypeLibDesc& desc, ITypeLib** lib) {
    if (!lib)
        return E_POINTER;
    *lib = MakeObject<TypeLib>(desc, LibraryPin{});
    return *lib ? S_OK : E_OUTOFMEMORY;
}

}  // namespace lk::com

HRESULT LoadTypeLib(LPCOLESTR file, ITypeLib** lib) {
    using namespace lk::com;
    if (!file || !lib)
        return E_INVALIDARG;
    *lib = nullptr;
    LibraryPin pin;
    if (FAILED(LoadLibraryPinned(NativeModulePath(file), &pin)))
        return TYPE_E_CANTLOADLIBRARY;
    // The description is looked up as resource 1 of the module.
    const TypeLibDesc* desc = lk::FindResource<TypeLibDesc>(pin.Module(), 1);
    // On this return the pin goes out of scope; on success it moves into the library object, as
    // desc lies in the module it holds.
    if (!desc)
        return TYPE_E_CANTLOADLIBRARY;
    *lib = MakeObject<TypeLib>(*desc, std::move(pin));
    return *lib ? S_OK : E_OUTOFMEMORY;
}

// Needs the exact version: a request for 1.0 does not find a registered 1.1. The language asked
// for is tried first, then 0, the neutral one, both for this build's platform alone.
HRESULT LoadRegTypeLib(REFGUID libid, WORD major, WORD minor, LCID lcid, ITypeLib** lib) {
    using namespace lk::com;
    if (!lib)
        return E_INVALIDARG;
    *lib = nullptr;
    WString version = u"TypeLib\\" + GuidToWString(libid) + u"\\" + VersionText(major, minor) + u"\\";
    auto path = ReadClassesText(version + LcidText(lcid) + u"\\" + PlatformKey());
    if (!path)
        path = ReadClassesText(version + u"0\\" + PlatformKey());
    if (!path)
        return TYPE_E_LIBNOTREGISTERED;
    return LoadTypeLib(path->c_str(), lib);
}

HRESULT RegisterTypeLib(ITypeLib* lib, LPCOLESTR fullPath, LPCOLESTR helpDir) {
    return lk::com::Register(lib, fullPath, helpDir);
}

// The platform argument is not used, as the version is deleted with all its platforms.
HRESULT UnRegisterTypeLib(REFGUID libid, WORD major, WORD minor, LCID lcid, SYSKIND) {
    return lk::com::Unregister(libid, major, minor, lcid);
}

HRESULT RegisterTypeLibForUser(ITypeLib* lib, LPCOLESTR fullPath, LPCOLESTR helpDir) {
    lk::com::PerUserClassesScope perUser(true);
    // Stops here if the redirection failed, because the keys would otherwise be written to the
    // normal classes root.
    if (perUser.Status() != ERROR_SUCCESS)
        return HRESULT_FROM_WIN32(static_cast<DWORD>(perUser.Status()));
    return lk::com::Register(lib, fullPath, helpDir);
}

HRESULT UnRegisterTypeLibForUser(REFGUID libid, WORD major, WORD minor, LCID lcid, SYSKIND) {
    // Covers the lookup as well as the deletion, since Unregister opens and deletes the library's
    // key through HKEY_CLASSES_ROOT.
    lk::com::PerUserClassesScope perUser(true);
    if (perUser.Status() != ERROR_SUCCESS)
        return HRESULT_FROM_WIN32(static_cast<DWORD>(perUser.Status()));
    return lk::com::Unregister(libid, major, minor, lcid);
}
