// Component categories: IEnumGUID, ICatRegister and ICatInformation of the standard component
// categories manager (CLSID_StdComponentCategoriesMgr), kept where Windows keeps them:
// HKCR\Component Categories\{catid} (the description as value "409") and
// HKCR\CLSID\{clsid}\Implemented Categories\{catid} or \Required Categories\{catid}.
#pragma once

#include "Platform/Com/Automation.h"

inline constexpr HRESULT CAT_E_CATIDNOEXIST = static_cast<HRESULT>(0x80040160);

using CATID = GUID;
using REFCATID = const CATID&;

struct IEnumGUID : IUnknown {
    static constexpr IID iid = MakeGuid("{0002E000-0000-0000-C000-000000000046}");
    // S_FALSE when fewer than count are left.
    virtual HRESULT Next(ULONG count, GUID* guids, ULONG* fetched) = 0;
    virtual HRESULT Skip(ULONG count) = 0;
    virtual HRESULT Reset() = 0;
    virtual HRESULT Clone(IEnumGUID** clone) = 0;
};
using IEnumCLSID = IEnumGUID;
using IEnumCATID = IEnumGUID;
inline constexpr IID IID_IEnumGUID = IEnumGUID::iid;

struct CATEGORYINFO {
    CATID catid;
    LCID lcid;
    OLECHAR szDescription[128];
};

struct IEnumCATEGORYINFO;

struct ICatRegister : IUnknown {
    static constexpr IID iid = MakeGuid("{0002E012-0000-0000-C000-000000000046}");
    virtual HRESULT RegisterCategories(ULONG count, CATEGORYINFO* infos) = 0;
    virtual HRESULT UnRegisterCategories(ULONG count, CATID* catids) = 0;
    virtual HRESULT RegisterClassImplCategories(REFCLSID clsid, ULONG count, CATID* catids) = 0;
    virtual HRESULT UnRegisterClassImplCategories(REFCLSID clsid, ULONG count, CATID* catids) = 0;
    virtual HRESULT RegisterClassReqCategories(REFCLSID clsid, ULONG count, CATID* catids) = 0;
    virtual HRESULT UnRegisterClassReqCategories(REFCLSID clsid, ULONG count, CATID* catids) = 0;
};

struct ICatInformation : IUnknown {
    static constexpr IID iid = MakeGuid("{0002E013-0000-0000-C000-000000000046}");
    virtual HRESULT EnumCategories(LCID lcid, IEnumCATEGORYINFO** categories) = 0;
    virtual HRESULT GetCategoryDesc(REFCATID catid, LCID lcid, LPWSTR* description) = 0;
    // The classes that implement all of implemented (count -1: any) and require nothing
    // outside required (count -1: no condition).
    virtual HRESULT EnumClassesOfCategories(ULONG implementedCount, const CATID* implemented,
                                            ULONG requiredCount, const CATID* required,
                                            IEnumCLSID** classes) = 0;
    virtual HRESULT IsClassOfCategories(REFCLSID clsid, ULONG implementedCount, const CATID* implemented,
                                        ULONG requiredCount, const CATID* required) = 0;
    virtual HRESULT EnumImplCategoriesOfClass(REFCLSID clsid, IEnumCATID** categories) = 0;
    virtual HRESULT EnumReqCategoriesOfClass(REFCLSID clsid, IEnumCATID** categories) = 0;
};

inline constexpr CLSID CLSID_StdComponentCategoriesMgr = MakeGuid("{0002E005-0000-0000-C000-000000000046}");
