// Inside the window layer: the text fields of the common controls' A and W records.
#pragma once

#include "Platform/Base/Text.h"
#include "Platform/Ui/WindowRecord.h"

namespace lk::ui::detail {

// LPSTR_TEXTCALLBACK: the parent supplies the text later; kept as no text.
template <typename Char>
bool IsCallbackText(const Char* text) {
    return reinterpret_cast<ULONG_PTR>(text) == static_cast<ULONG_PTR>(-1);
}

template <typename Char>
WString TextIn(const Char* text) {
    if (!text || IsCallbackText(text))
        return WString();
    if constexpr (sizeof(Char) == 1)
        return AnsiToWide(text);
    else
        return WString(text);
}

// Copies an item's text into a record's buffer of `max` characters; the count copied.
template <typename Char>
int TextOut(WStringView text, Char* buffer, int max) {
    if constexpr (sizeof(Char) == 1)
        return CopyOut(WideToAnsi(text), buffer, max);
    else
        return CopyOut(text, buffer, max);
}

}  // namespace lk::ui::detail
