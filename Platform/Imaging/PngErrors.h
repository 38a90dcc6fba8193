// libpng's error callback must not return: ours jumps back to the setjmp of the call that began
// the work (png_jmpbuf). Warnings stay quiet.
#pragma once

#include <png.h>

namespace lk::imaging {

[[noreturn]] inline void OnPngError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}
inline void OnPngWarning(png_structp, png_const_charp) {}

}  // namespace lk::imaging
