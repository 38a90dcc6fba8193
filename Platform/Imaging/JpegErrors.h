// libjpeg reports a fatal error by calling error_exit, which must not return: ours jumps back to
// the setjmp of the call that began the work. Messages stay quiet; a file that ends early is an
// error, not a grey bottom half.
#pragma once

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace lk::imaging {

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// Installs the handlers on errors and returns the manager for jpeg_*_struct::err.
jpeg_error_mgr* InstallJpegErrors(JpegErrors& errors);

}  // namespace lk::imaging
