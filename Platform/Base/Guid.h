// GUID with its text forms and CoCreateGuid. The text form is "{8-4-4-4-12}" in upper-case hex,
// as StringFromGUID2 writes it; parsing accepts either case.
#pragma once

#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Base/Errors.h"
#include "Platform/Base/Types.h"

struct GUID {
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];
};
static_assert(sizeof(GUID) == 16);

using IID = GUID;
using CLSID = GUID;
using REFGUID = const GUID&;
using REFIID = const IID&;
using REFCLSID = const CLSID&;

inline bool operator==(const GUID& a, const GUID& b) {
    return std::memcmp(&a, &b, sizeof(GUID)) == 0;
}
inline bool IsEqualGUID(REFGUID a, REFGUID b) {
    return a == b;
}
inline bool IsEqualIID(REFIID a, REFIID b) {
    return a == b;
}
inline bool IsEqualCLSID(REFCLSID a, REFCLSID b) {
    return a == b;
}

struct GuidLess {
    bool operator()(const GUID& a, const GUID& b) const { return std::memcmp(&a, &b, sizeof(GUID)) < 0; }
};

inline constexpr GUID GUID_NULL = {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", 38 characters.
std::string GuidToString(REFGUID guid);
WString GuidToWString(REFGUID guid);

// Parses the braced form (braces required, as CLSIDFromString wants them).
std::optional<GUID> GuidFromString(std::string_view text);
std::optional<GUID> GuidFromString(WStringView text);

// A new random GUID (version 4).
HRESULT CoCreateGuid(GUID* guid);

namespace guid_detail {
constexpr unsigned HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return static_cast<unsigned>(c - '0');
    if (c >= 'a' && c <= 'f')
        return static_cast<unsigned>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F')
        return static_cast<unsigned>(c - 'A' + 10);
    throw "a GUID literal holds a character that is not a hex digit";
}
constexpr unsigned long Hex(std::string_view t, size_t pos, size_t count) {
    unsigned long v = 0;
    for (size_t k = 0; k < count; ++k)
        v = v * 16 + HexDigit(t[pos + k]);
    return v;
}
}  // namespace guid_detail

// A GUID written in code from its braced text. Used in a constant expression, a malformed
// literal fails to compile.
constexpr GUID MakeGuid(std::string_view t) {
    using guid_detail::Hex;
    if (t.size() != 38 || t[0] != '{' || t[37] != '}' || t[9] != '-' || t[14] != '-' || t[19] != '-' ||
        t[24] != '-')
        throw "a GUID literal must have the form {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}";
    GUID g{static_cast<DWORD>(Hex(t, 1, 8)),
           static_cast<WORD>(Hex(t, 10, 4)),
           static_cast<WORD>(Hex(t, 15, 4)),
           {static_cast<BYTE>(Hex(t, 20, 2)), static_cast<BYTE>(Hex(t, 22, 2)), 0, 0, 0, 0, 0, 0}};
    for (size_t k = 0; k < 6; ++k)
        g.Data4[2 + k] = static_cast<BYTE>(Hex(t, 25 + 2 * k, 2));
    return g;
}
