// BSTRs the tool receives and sends.
#pragma once

#include <memory>

#include "Platform/Com/Automation.h"

namespace lk::qelbutton {

// The text of a BSTR handed out by a callee, which is freed.
inline WString TakeBstr(BSTR text) {
    WString result(text ? text : u"", SysStringLen(text));
    SysFreeString(text);
    return result;
}

struct BstrFree {
    void operator()(OLECHAR* text) const { SysFreeString(text); }
};
using UniqueBstr = std::unique_ptr<OLECHAR, BstrFree>;

inline UniqueBstr MakeBstr(WStringView text) {
    return UniqueBstr(SysAllocStringLen(text.data(), static_cast<UINT>(text.size())));
}

}  // namespace lk::qelbutton
