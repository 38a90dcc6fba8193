/*
 * Converts GUIDs to and from their braced text and makes random ones. The narrow functions do the
 * formatting and parsing, and the wide ones convert the text and hand over to them. Parsing checks
 * the fixed layout before it reads digits, and yields no value on any mismatch.
 */
#include "Platform/Base/Guid.h"

#include <cstdio>
#include <random>

#include "Platform/Base/Text.h"

std::string GuidToString(REFGUID g) {
    char buf[40];
    // The text takes 38 characters and a terminating null, 39 of the 40 bytes. The first two bytes
    // of Data4 form the fourth group.
    std::snprintf(buf, sizeof buf, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", g.Data1, g.Data2,
                  g.Data3, g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6],
                  g.Data4[7]);
    return buf;
}

WString GuidToWString(REFGUID guid) {
    return Utf8ToWide(GuidToString(guid));
}

std::optional<GUID> GuidFromString(std::string_view t) {
    if (t.size() != 38 || t.front() != '{' || t.back() != '}')
        return std::nullopt;
    // Positions of the dashes inside the braces.
    for (size_t dash : {9u, 14u, 19u, 24u})
        if (t[dash] != '-')
            return std::nullopt;
    // Writes out only after all count digits have proved valid; "1F" gives 1 * 16 + 15 = 31.
    auto hex = [&](size_t pos, size_t count, auto& out) {
        unsigned long long v = 0;
        for (size_t k = 0; k < count; ++k) {
            char c = t[pos + k];
            int d = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
            if (d < 0)
                return false;
            v = v * 16 + static_cast<unsigned>(d);
        }
        out = static_cast<std::remove_reference_t<decltype(out)>>(v);
        return true;
    };
    GUID g{};
    bool ok = hex(1, 8, g.Data1) && hex(10, 4, g.Data2) && hex(15, 4, g.Data3) && hex(20, 2, g.Data4[0]) &&
              hex(22, 2, g.Data4[1]);
    // Reads the last group in pairs, from positions 25 and 26 up to 35 and 36, just before the
    // closing brace at 37.
    for (size_t k = 0; ok && k < 6; ++k)
        ok = hex(25 + 2 * k, 2, g.Data4[2 + k]);
    if (!ok)
        return std::nullopt;
    return g;
}

std::optional<GUID> GuidFromString(WStringView text) {
    for (char16_t c : text)
        if (c > 0x7F)
            return std::nullopt;
    return GuidFromString(WideToUtf8(text));
}

HRESULT CoCreateGuid(GUID* guid) {
    if (!guid)
        return E_INVALIDARG;
    static thread_local std::mt19937_64 engine{std::random_device{}()};
    std::uniform_int_distribution<unsigned> byte(0, 255);
    BYTE raw[16];
    for (BYTE& b : raw)
        b = static_cast<BYTE>(byte(engine));
    std::memcpy(guid, raw, sizeof raw);
    // Replaces the top four bits with version 4: 0xABCD becomes 0x4BCD.
    guid->Data3 = static_cast<WORD>((guid->Data3 & 0x0FFF) | 0x4000);
    // Sets the top two bits to binary 10, the variant, so the fourth group starts with 8, 9, A or
    // B.
    guid->Data4[0] = static_cast<BYTE>((guid->Data4[0] & 0x3F) | 0x80);
    return S_OK;
}
