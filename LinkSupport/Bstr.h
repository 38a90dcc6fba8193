// BSTRs at the link's COM boundary, as the ANSI text the link works in.
#pragma once

#include <string>

#include "Platform/Base/Text.h"
#include "Platform/Com/Automation.h"

// A BSTR received from a call, freed when it goes.
class ReceivedBstr {
  public:
    ReceivedBstr() = default;
    ~ReceivedBstr() { SysFreeString(text_); }
    ReceivedBstr(const ReceivedBstr&) = delete;
    ReceivedBstr& operator=(const ReceivedBstr&) = delete;

    BSTR* Out() {
        SysFreeString(text_);
        text_ = nullptr;
        return &text_;
    }
    std::string Ansi() const { return WideToAnsi(WStringView(text_ ? text_ : u"", SysStringLen(text_))); }

  private:
    BSTR text_ = nullptr;
};

// A new BSTR of ANSI text (the caller frees it); null when out of memory.
inline BSTR AnsiBstr(const std::string& text) {
    const WString wide = AnsiToWide(text);
    return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

// A new BSTR of ANSI text for the caller; E_OUTOFMEMORY when none can be had.
inline HRESULT ReturnBstr(const std::string& text, BSTR* out) {
    *out = AnsiBstr(text);
    return *out ? S_OK : E_OUTOFMEMORY;
}
