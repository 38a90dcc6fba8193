#include "LinkSupport/ResourceString.h"

#include "Platform/Base/Module.h"
#include "Platform/Base/Text.h"
#include "Platform/Ui/Resources.h"

std::string LoadResourceString(UINT id) {
    const HMODULE module = lk::this_module::Handle();
    const WCHAR* text = nullptr;
    // With no buffer size the table's own text is handed out, so no length limit applies.
    const int length = module ? LoadStringW(module, id, reinterpret_cast<LPWSTR>(&text), 0) : 0;
    if (length <= 0 || !text)
        return "NULL";
    return WideToAnsi(WStringView(text, static_cast<size_t>(length)));
}
