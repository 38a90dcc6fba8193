#include <cstring>

#include "Platform/Com/Automation.h"
#include "Platform/Com/Memory.h"

namespace {

// The block starts with the 32-bit byte length; the BSTR points just behind it.
constexpr size_t kPrefix = sizeof(DWORD);

DWORD* Header(BSTR bstr) {
    return reinterpret_cast<DWORD*>(reinterpret_cast<BYTE*>(bstr) - kPrefix);
}

BSTR AllocateBytes(const void* data, UINT bytes) {
    if (bytes > 0xFFFFFFFFu - kPrefix - 2 * sizeof(OLECHAR))
        return nullptr;
    auto* block = static_cast<BYTE*>(CoTaskMemAlloc(kPrefix + bytes + 2 * sizeof(OLECHAR)));
    if (!block)
        return nullptr;
    DWORD length = bytes;
    std::memcpy(block, &length, kPrefix);
    if (data)
        std::memcpy(block + kPrefix, data, bytes);
    else
        std::memset(block + kPrefix, 0, bytes);
    std::memset(block + kPrefix + bytes, 0, 2 * sizeof(OLECHAR));
    return reinterpret_cast<BSTR>(block + kPrefix);
}

UINT TextLength(LPCOLESTR text) {
    UINT n = 0;
    while (text[n])
        ++n;
    return n;
}

}  // namespace

BSTR SysAllocString(LPCOLESTR text) {
    return text ? SysAllocStringLen(text, TextLength(text)) : nullptr;
}

BSTR SysAllocStringLen(const OLECHAR* text, UINT length) {
    if (length > 0x7FFFFFFFu / sizeof(OLECHAR))
        return nullptr;
    return AllocateBytes(text, length * sizeof(OLECHAR));
}

BSTR SysAllocStringByteLen(LPCSTR text, UINT length) {
    return AllocateBytes(text, length);
}

INT SysReAllocString(BSTR* bstr, LPCOLESTR text) {
    return SysReAllocStringLen(bstr, text, text ? TextLength(text) : 0);
}

INT SysReAllocStringLen(BSTR* bstr, const OLECHAR* text, UINT length) {
    BSTR copy = SysAllocStringLen(text, length);
    if (!copy)
        return FALSE;
    SysFreeString(*bstr);
    *bstr = copy;
    return TRUE;
}

void SysFreeString(BSTR bstr) {
    if (bstr)
        CoTaskMemFree(Header(bstr));
}

UINT SysStringByteLen(BSTR bstr) {
    return bstr ? *Header(bstr) : 0;
}
UINT SysStringLen(BSTR bstr) {
    return SysStringByteLen(bstr) / sizeof(OLECHAR);
}
