// An error met while reading a file, thrown to the edge of the reader call that met it.
#pragma once

#include <string>

namespace pdfraster {

struct ReadFailure {
    int code;  // a pdfras_error
    std::string text;
};

[[noreturn]] void ThrowRead(int code, const char* format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace pdfraster
