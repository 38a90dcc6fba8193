// OLE Automation types: BSTR, VARIANT, DISPPARAMS, EXCEPINFO and IDispatch, with the layouts
// and numbers of the Windows ones (VARTYPE codes, VARIANT_TRUE = -1, DISPID values), and the
// calls on them: SysAllocString, SysAllocStringLen, SysAllocStringByteLen, SysReAllocString,
// SysReAllocStringLen, SysFreeString, SysStringLen, SysStringByteLen; VariantInit,
// VariantClear, VariantCopy, VariantChangeType.
#pragma once

#include "Platform/Com/Unknown.h"

using OLECHAR = WCHAR;
using LPOLESTR = OLECHAR*;
using LPCOLESTR = const OLECHAR*;
// A BSTR points at UTF-16 text that a 32-bit byte length precedes and a NUL follows.
using BSTR = OLECHAR*;
using VARIANT_BOOL = SHORT;
using VARTYPE = USHORT;
using DISPID = LONG;
using MEMBERID = DISPID;
using SCODE = LONG;
using DATE = double;
using FLOAT = float;
using DOUBLE = double;

inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;

enum VARENUM : VARTYPE {
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_R4 = 4,
    VT_R8 = 5,
    VT_DATE = 7,
    VT_BSTR = 8,
    VT_DISPATCH = 9,
    VT_ERROR = 10,
    VT_BOOL = 11,
    VT_VARIANT = 12,
    VT_UNKNOWN = 13,
    VT_I1 = 16,
    VT_UI1 = 17,
    VT_UI2 = 18,
    VT_UI4 = 19,
    VT_I8 = 20,
    VT_UI8 = 21,
    VT_INT = 22,
    VT_UINT = 23,
    VT_VOID = 24,
    VT_HRESULT = 25,
    VT_PTR = 26,
    VT_SAFEARRAY = 27,
    VT_USERDEFINED = 29,
    VT_LPSTR = 30,
    VT_LPWSTR = 31,
    VT_ARRAY = 0x2000,
    VT_BYREF = 0x4000,
};

struct IDispatch;

struct VARIANT {
    VARTYPE vt;
    WORD wReserved1;
    WORD wReserved2;
    WORD wReserved3;
    union {
        LONGLONG llVal;
        LONG lVal;
        BYTE bVal;
        SHORT iVal;
        FLOAT fltVal;
        DOUBLE dblVal;
        VARIANT_BOOL boolVal;
        SCODE scode;
        DATE date;
        BSTR bstrVal;
        IUnknown* punkVal;
        IDispatch* pdispVal;
        CHAR cVal;
        USHORT uiVal;
        ULONG ulVal;
        ULONGLONG ullVal;
        INT intVal;
        UINT uintVal;
        BYTE* pbVal;
        SHORT* piVal;
        LONG* plVal;
        ULONG* pulVal;
        VARIANT_BOOL* pboolVal;
        BSTR* pbstrVal;
        IUnknown** ppunkVal;
        IDispatch** ppdispVal;
        VARIANT* pvarVal;
        void* byref;
    };
};
using VARIANTARG = VARIANT;
static_assert(sizeof(VARIANT) == 16 || sizeof(void*) == 8);

struct DISPPARAMS {
    VARIANTARG* rgvarg;  // the arguments in reverse order
    DISPID* rgdispidNamedArgs;
    UINT cArgs;
    UINT cNamedArgs;
};

struct EXCEPINFO {
    WORD wCode;
    WORD wReserved;
    BSTR bstrSource;
    BSTR bstrDescription;
    BSTR bstrHelpFile;
    DWORD dwHelpContext;
    void* pvReserved;
    HRESULT (*pfnDeferredFillIn)(EXCEPINFO*);
    SCODE scode;
};

inline constexpr DISPID DISPID_UNKNOWN = -1;
inline constexpr DISPID DISPID_VALUE = 0;
inline constexpr DISPID DISPID_PROPERTYPUT = -3;

inline constexpr WORD DISPATCH_METHOD = 0x1;
inline constexpr WORD DISPATCH_PROPERTYGET = 0x2;
inline constexpr WORD DISPATCH_PROPERTYPUT = 0x4;
inline constexpr WORD DISPATCH_PROPERTYPUTREF = 0x8;

// Defined with the type-library layer (Platform/Com/TypeInfo.h).
struct ITypeInfo;

struct IDispatch : IUnknown {
    static constexpr IID iid = MakeGuid("{00020400-0000-0000-C000-000000000046}");
    virtual HRESULT GetTypeInfoCount(UINT* count) = 0;
    virtual HRESULT GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) = 0;
    virtual HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID lcid, DISPID* dispids) = 0;
    virtual HRESULT Invoke(DISPID member, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params,
                           VARIANT* result, EXCEPINFO* excepInfo, UINT* argError) = 0;
};
inline constexpr IID IID_IDispatch = IDispatch::iid;
inline constexpr IID IID_NULL = GUID_NULL;

// BSTRs. The block holds the byte length (32 bits), the text and a NUL character; a null BSTR
// is the empty text. Allocation failures give null.
BSTR SysAllocString(LPCOLESTR text);
// length characters from text; with a null text the characters are zero.
BSTR SysAllocStringLen(const OLECHAR* text, UINT length);
// length bytes from text (narrow text or binary data) with two NUL bytes after them.
BSTR SysAllocStringByteLen(LPCSTR text, UINT length);
// Replaces *bstr by a copy of text; FALSE when out of memory (the old string stays).
INT SysReAllocString(BSTR* bstr, LPCOLESTR text);
INT SysReAllocStringLen(BSTR* bstr, const OLECHAR* text, UINT length);
void SysFreeString(BSTR bstr);
UINT SysStringLen(BSTR bstr);
UINT SysStringByteLen(BSTR bstr);

// VariantChangeType flags.
inline constexpr USHORT VARIANT_NOVALUEPROP = 0x01;
inline constexpr USHORT VARIANT_ALPHABOOL = 0x02;

void VariantInit(VARIANTARG* v);
// Frees what the variant owns (a BSTR, an interface reference) and leaves it VT_EMPTY;
// DISP_E_BADVARTYPE for a type it does not know, which it leaves alone.
HRESULT VariantClear(VARIANTARG* v);
// dest becomes a copy of source that owns its own BSTR and interface references.
HRESULT VariantCopy(VARIANTARG* dest, const VARIANTARG* source);
// Converts source (by reference or by value) to type vt into dest; dest may be source.
// Integers, VT_BOOL, VT_BSTR (decimal text; "True"/"False" with VARIANT_ALPHABOOL),
// VT_EMPTY, VT_UNKNOWN and VT_DISPATCH (through QueryInterface). A value out of range gives
// DISP_E_OVERFLOW, text that is no number DISP_E_TYPEMISMATCH; dest is then unchanged.
HRESULT VariantChangeType(VARIANTARG* dest, const VARIANTARG* source, USHORT flags, VARTYPE vt);
