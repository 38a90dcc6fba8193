/*
 * Formats a string table text as UTF-8, converts the result to wide characters and stores it over
 * the previous error.
 */
#include "LKPDFRaster/WriterError.h"

#include <cstdarg>
#include <cstdio>

#include "LKPDFRaster/ErrorTexts.h"
#include "Platform/Base/Text.h"

namespace {

// vprintf into a string of whatever length the text needs.
std::string FormatText(const std::string& format, va_list args) {
    // The measuring pass uses up args, so the writing pass needs its own copy.
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format.c_str(), args);
    std::string text(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    // The extra byte is the terminating NUL, which falls on the string's own.
    if (length > 0)
        std::vsnprintf(text.data(), text.size() + 1, format.c_str(), again);
    va_end(again);
    return text;
}

}  // namespace

void WriterError::Record(LONG newCode, UINT textId, ...) {
    va_list args;
    va_start(args, textId);
    const std::string formatted = FormatText(WideToUtf8(ErrorText(textId)), args);
    va_end(args);
    Record(newCode, Utf8ToWide(formatted));
}

void WriterError::Record(LONG newCode, WString newText) {
    code = newCode;
    text = std::move(newText);
}
