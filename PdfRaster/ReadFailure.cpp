/*
 * Formats a printf-style message, cut to 199 characters where it is longer, and throws it with its
 * code.
 */
#include "PdfRaster/ReadFailure.h"

#include <cstdarg>
#include <cstdio>

namespace pdfraster {

void ThrowRead(int code, const char* format, ...) {
    char text[200];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    throw ReadFailure{code, text};
}

}  // namespace pdfraster
