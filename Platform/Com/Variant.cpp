/*
 * Initialises, clears, copies and converts VARIANT values. A conversion first follows a
 * by-reference source to a borrowed plain value, then picks a helper by the target type, and the
 * finished result replaces the destination only on success. Integers, booleans and number texts
 * pass through one signed 128-bit value, so the range check sees the true number before it is
 * narrowed. Floating-point values can be copied and cleared, but they are never read as numbers.
 */
#include <charconv>
#include <optional>
#include <string>

#include "Platform/Base/Text.h"
#include "Platform/Com/Automation.h"

namespace {

using Wide = __int128;

// VT_BOOL is left out on purpose: VariantChangeType names it beside this test, and ToInteger gives
// it no range check.
bool IsInteger(VARTYPE vt) {
    switch (vt) {
        case VT_I1:
        case VT_UI1:
        case VT_I2:
        case VT_UI2:
        case VT_I4:
        case VT_UI4:
        case VT_I8:
        case VT_UI8:
        case VT_INT:
        case VT_UINT:
            return true;
        default:
            return false;
    }
}

// The range of an integer type (VT_BOOL takes any number: zero is false, the rest true).
std::pair<Wide, Wide> RangeOf(VARTYPE vt) {
    switch (vt) {
        case VT_I1:
            return {-128, 127};
        case VT_UI1:
            return {0, 255};
        case VT_I2:
            return {-32768, 32767};
        case VT_UI2:
            return {0, 65535};
        case VT_I4:
        case VT_INT:
            return {-2147483648LL, 2147483647LL};
        case VT_UI4:
        case VT_UINT:
            return {0, 4294967295LL};
        case VT_I8:
            return {INT64_MIN, INT64_MAX};
        // This is the range of VT_UI8. Its upper end does not fit a signed 64-bit number, hence
        // the 128-bit pair.
        default:
            return {0, static_cast<Wide>(UINT64_MAX)};
    }
}

// The variant's value as an integer: numbers, VT_BOOL (-1 or 0) and VT_EMPTY (0).
std::optional<Wide> IntegerOf(const VARIANT& v) {
    switch (v.vt) {
        case VT_EMPTY:
            return 0;
        case VT_BOOL:
            return v.boolVal ? -1 : 0;
        case VT_I1:
            return v.cVal;
        case VT_UI1:
            return v.bVal;
        case VT_I2:
            return v.iVal;
        case VT_UI2:
            return v.uiVal;
        case VT_I4:
            return v.lVal;
        case VT_UI4:
            return v.ulVal;
        case VT_I8:
            return v.llVal;
        case VT_UI8:
            return v.ullVal;
        case VT_INT:
            return v.intVal;
        case VT_UINT:
            return v.uintVal;
        // An empty optional keeps VT_NULL or VT_R8 from passing as a real zero; ToInteger and
        // ToText turn it into DISP_E_TYPEMISMATCH.
        default:
            return std::nullopt;
    }
}

// The casts drop high bits, so n must already lie in the range of vt, which ToInteger checks
// first. VT_BOOL alone takes any n.
void StoreInteger(VARIANT& v, VARTYPE vt, Wide n) {
    v.vt = vt;
    switch (vt) {
        case VT_BOOL:
            v.boolVal = n ? VARIANT_TRUE : VARIANT_FALSE;
            break;
        case VT_I1:
            v.cVal = static_cast<CHAR>(n);
            break;
        case VT_UI1:
            v.bVal = static_cast<BYTE>(n);
            break;
        case VT_I2:
            v.iVal = static_cast<SHORT>(n);
            break;
        case VT_UI2:
            v.uiVal = static_cast<USHORT>(n);
            break;
        case VT_I4:
            v.lVal = static_cast<LONG>(n);
            break;
        case VT_UI4:
            v.ulVal = static_cast<ULONG>(n);
            break;
        case VT_I8:
            v.llVal = static_cast<LONGLONG>(n);
            break;
        case VT_UI8:
            v.ullVal = static_cast<ULONGLONG>(n);
            break;
        case VT_INT:
            v.intVal = static_cast<INT>(n);
            break;
        default:
            v.uintVal = static_cast<UINT>(n);
            break;
    }
}

// The length comes from the BSTR itself, so a null BSTR reads as empty text and an embedded NUL
// does not cut the text short.
std::string Trimmed(BSTR text) {
    std::string s = WideToUtf8(WStringView(text ? text : u"", SysStringLen(text)));
    auto first = s.find_first_not_of(" \t");
    auto last = s.find_last_not_of(" \t");
    // Both searches fail together on empty or all-blank text, so testing first is enough.
    return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
}

// Decimal text (or "True"/"False" when converting to VT_BOOL) as a number.
HRESULT ParseInteger(BSTR text, VARTYPE target, Wide* out) {
    std::string s = Trimmed(text);
    if (target == VT_BOOL && (EqualsNoCase(s, "True") || EqualsNoCase(s, "False"))) {
        *out = EqualsNoCase(s, "True") ? -1 : 0;
        return S_OK;
    }
    bool negative = !s.empty() && s[0] == '-';
    // The sign is taken off by hand because from_chars accepts none for an unsigned type. A second
    // sign, as in "--3", therefore stops the parse and gives a type mismatch.
    size_t start = !s.empty() && (s[0] == '-' || s[0] == '+') ? 1 : 0;
    unsigned long long magnitude = 0;
    auto [end, ec] = std::from_chars(s.data() + start, s.data() + s.size(), magnitude);
    // The digits must reach the end of the text: "4x" stops at the x. This comes before the
    // overflow test, so an overlong number with a stray letter is a mismatch, not an overflow.
    if (start == s.size() || end != s.data() + s.size())
        return DISP_E_TYPEMISMATCH;
    if (ec == std::errc::result_out_of_range)
        return DISP_E_OVERFLOW;
    *out = negative ? -static_cast<Wide>(magnitude) : static_cast<Wide>(magnitude);
    return S_OK;
}

std::u16string IntegerText(Wide n) {
    bool negative = n < 0;
    unsigned __int128 m = negative ? static_cast<unsigned __int128>(-n) : static_cast<unsigned __int128>(n);
    std::u16string digits;
    // The loop runs at least once, so zero gives "0". For -12, m is 12, the digits arrive as "2"
    // then "12", and the sign is put in front last.
    do {
        digits.insert(digits.begin(), static_cast<char16_t>(u'0' + static_cast<int>(m % 10)));
        m /= 10;
    } while (m);
    return negative ? u"-" + digits : digits;
}

HRESULT ToInteger(const VARIANT& from, VARTYPE vt, VARIANT& to) {
    Wide n = 0;
    if (from.vt == VT_BSTR) {
        if (HRESULT hr = ParseInteger(from.bstrVal, vt, &n); FAILED(hr))
            return hr;
    } else if (auto value = IntegerOf(from)) {
        n = *value;
    } else {
        return DISP_E_TYPEMISMATCH;
    }
    // 70000 for VT_I2 lies above 32767 and overflows, leaving the target untouched, while for
    // VT_BOOL the same number simply means true.
    if (vt != VT_BOOL) {
        auto [low, high] = RangeOf(vt);
        if (n < low || n > high)
            return DISP_E_OVERFLOW;
    }
    StoreInteger(to, vt, n);
    return S_OK;
}

// VT_EMPTY becomes an empty string, not "0". A VT_BOOL gives "-1" or "0" unless VARIANT_ALPHABOOL
// asks for a word.
HRESULT ToText(const VARIANT& from, USHORT flags, VARIANT& to) {
    std::u16string text;
    if (from.vt == VT_BSTR)
        text.assign(from.bstrVal ? from.bstrVal : u"", SysStringLen(from.bstrVal));
    else if (from.vt == VT_BOOL && (flags & VARIANT_ALPHABOOL))
        text = from.boolVal ? u"True" : u"False";
    else if (auto n = IntegerOf(from))
        text = from.vt == VT_EMPTY ? u"" : IntegerText(*n);
    else
        return DISP_E_TYPEMISMATCH;
    to.vt = VT_BSTR;
    to.bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return to.bstrVal ? S_OK : E_OUTOFMEMORY;
}

// The reference gained from QueryInterface belongs to the target; the source keeps its own. A null
// pointer converts successfully to a null pointer of the new type.
HRESULT ToInterface(const VARIANT& from, VARTYPE vt, VARIANT& to) {
    if (from.vt != VT_UNKNOWN && from.vt != VT_DISPATCH)
        return DISP_E_TYPEMISMATCH;
    to.vt = vt;
    to.punkVal = nullptr;
    if (!from.punkVal)
        return S_OK;
    return from.punkVal->QueryInterface(vt == VT_DISPATCH ? IID_IDispatch : IID_IUnknown,
                                        reinterpret_cast<void**>(&to.punkVal));
}

// The value a by-reference variant points at, as a borrowed by-value variant.
std::optional<VARIANT> Dereferenced(const VARIANT& v) {
    // The result shares strings and interface pointers with the original, so the receiver must
    // copy what it keeps and must not clear it.
    if (!(v.vt & VT_BYREF))
        return v;
    VARIANT out;
    VariantInit(&out);
    if (!v.byref)
        return std::nullopt;
    out.vt = v.vt & ~VT_BYREF;
    switch (out.vt) {
        // The variant pointed at may be by reference too, so it is resolved in turn.
        case VT_VARIANT:
            return Dereferenced(*v.pvarVal);
        case VT_BSTR:
            out.bstrVal = *v.pbstrVal;
            break;
        case VT_UNKNOWN:
            out.punkVal = *v.ppunkVal;
            break;
        case VT_DISPATCH:
            out.pdispVal = *v.ppdispVal;
            break;
        case VT_BOOL:
            out.boolVal = *v.pboolVal;
            break;
        // Signed and unsigned types of one width share a case, since only the bits are moved and
        // vt says how to read them.
        case VT_I2:
        case VT_UI2:
            out.iVal = *v.piVal;
            break;
        case VT_I4:
        case VT_UI4:
        case VT_INT:
        case VT_UINT:
            out.lVal = *v.plVal;
            break;
        case VT_I1:
        case VT_UI1:
            out.bVal = *v.pbVal;
            break;
        case VT_I8:
        case VT_UI8:
            out.llVal = *static_cast<LONGLONG*>(v.byref);
            break;
        default:
            return std::nullopt;
    }
    return out;
}

}  // namespace

// Nothing is freed here, so this is for storage that owns no string or interface yet; otherwise
// use VariantClear.
void VariantInit(VARIANTARG* v) {
    v->vt = VT_EMPTY;
    v->wReserved1 = v->wReserved2 = v->wReserved3 = 0;
    v->llVal = 0;
}

HRESULT VariantClear(VARIANTARG* v) {
    switch (v->vt) {
        case VT_BSTR:
            SysFreeString(v->bstrVal);
            break;
        case VT_UNKNOWN:
        case VT_DISPATCH:
            if (v->punkVal)
                v->punkVal->Release();
            break;
        default:
            // A by-reference variant does not own what it points at, so it is only reset. An
            // unknown type is refused and left unchanged.
            if (!(v->vt & VT_BYREF) && !IsInteger(v->vt) && v->vt != VT_EMPTY && v->vt != VT_NULL &&
                v->vt != VT_BOOL && v->vt != VT_ERROR && v->vt != VT_R4 && v->vt != VT_R8 && v->vt != VT_DATE)
                return DISP_E_BADVARTYPE;
    }
    VariantInit(v);
    return S_OK;
}

HRESULT VariantCopy(VARIANTARG* dest, const VARIANTARG* source) {
    if (dest == source)
        return S_OK;
    // This copies bits only; the branches below give the copy its own string or its own reference.
    VARIANT copy = *source;
    if (source->vt == VT_BSTR && source->bstrVal) {
        copy.bstrVal = SysAllocStringLen(source->bstrVal, SysStringLen(source->bstrVal));
        if (!copy.bstrVal)
            return E_OUTOFMEMORY;
    } else if ((source->vt == VT_UNKNOWN || source->vt == VT_DISPATCH) && source->punkVal) {
        source->punkVal->AddRef();
    }
    // The old value of dest goes only after the copy exists, so a failed allocation leaves dest as
    // it was. If clearing fails, the copy's string or reference is given back.
    if (HRESULT hr = VariantClear(dest); FAILED(hr)) {
        VariantClear(&copy);
        return hr;
    }
    *dest = copy;
    return S_OK;
}

HRESULT VariantChangeType(VARIANTARG* dest, const VARIANTARG* source, USHORT flags, VARTYPE vt) {
    std::optional<VARIANT> from = Dereferenced(*source);
    if (!from)
        return DISP_E_BADVARTYPE;
    VARIANT result;
    VariantInit(&result);
    HRESULT hr = S_OK;
    // Equal types are tested first, so a VT_R8 or VT_NULL source can still be copied to its own
    // type although no conversion to it exists.
    if (vt == from->vt)
        hr = VariantCopy(&result, &*from);
    else if (vt == VT_EMPTY)
        hr = S_OK;
    else if (IsInteger(vt) || vt == VT_BOOL)
        hr = ToInteger(*from, vt, result);
    else if (vt == VT_BSTR)
        hr = ToText(*from, flags, result);
    else if (vt == VT_UNKNOWN || vt == VT_DISPATCH)
        hr = ToInterface(*from, vt, result);
    else
        hr = DISP_E_BADVARTYPE;
    if (FAILED(hr))
        return hr;
    // The result was built apart, so clearing dest loses nothing even when dest is source.
    VariantClear(dest);
    *dest = result;
    return S_OK;
}
