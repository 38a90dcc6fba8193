#include "LKPDFRaster/WriterError.h"

#include <cstdarg>
#include <cstdio>

#include "Platform/Base/Text.h"

std::string FormatText(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    if (length > 0)
        std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    return text;
}

void WriterError::Record(LONG newCode, const std::string& utf8Text) {
    code = newCode;
    text = Utf8ToWide(utf8Text);
}
