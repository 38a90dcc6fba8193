// A BSTR that the caller received and must free, read as ANSI text.
#pragma once

#include <string>

#include "Platform/Base/Text.h"
#include "Platform/Com/Automation.h"

class OwnedBstr {
  public:
    OwnedBstr() = default;
    ~OwnedBstr() { SysFreeString(text_); }
    OwnedBstr(const OwnedBstr&) = delete;
    OwnedBstr& operator=(const OwnedBstr&) = delete;

    BSTR* Out() {
        SysFreeString(text_);
        text_ = nullptr;
        return &text_;
    }
    std::string Ansi() const { return WideToAnsi(WStringView(text_ ? text_ : u"", SysStringLen(text_))); }

  private:
    BSTR text_ = nullptr;
};

// A new BSTR of ANSI text, owned by whoever receives it.
inline BSTR NewBstr(const std::string& text) {
    WString wide = AnsiToWide(text);
    return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}
