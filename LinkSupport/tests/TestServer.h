// The test server's interface, shared by the server library and the tests that drive it.
#pragma once

#include "Platform/Com/Automation.h"

inline constexpr CLSID CLSID_TestCalc = MakeGuid("{5A0C63E1-4D2B-4C8E-9F7A-1B2C3D4E5F60}");
inline constexpr GUID LIBID_TestServerLib = MakeGuid("{5A0C63E1-4D2B-4C8E-9F7A-1B2C3D4E5F61}");
inline constexpr GUID kTestAppId = MakeGuid("{5A0C63E1-4D2B-4C8E-9F7A-1B2C3D4E5F62}");
inline constexpr CLSID CLSID_BrokenClass = MakeGuid("{5A0C63E1-4D2B-4C8E-9F7A-1B2C3D4E5F63}");

struct ITestCalc : IDispatch {
    static constexpr IID iid = MakeGuid("{5A0C63E1-4D2B-4C8E-9F7A-1B2C3D4E5F64}");
    virtual HRESULT Add(LONG a, LONG b, LONG* sum) = 0;
    virtual HRESULT get_Name(BSTR* name) = 0;
    virtual HRESULT Remember(ULONG value, VARIANT_BOOL flag) = 0;
    virtual HRESULT get_Remembered(ULONG* value) = 0;
    // How many times the server library's code was started in this process.
    virtual HRESULT get_LoadCount(LONG* count) = 0;
};
