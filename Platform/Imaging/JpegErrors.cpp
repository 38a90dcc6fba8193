/*
 * Routes libjpeg's fatal errors and its premature-end warning into one longjmp, so the caller must
 * have set jump before any call that can fail.
 */
#include "Platform/Imaging/JpegErrors.h"

#include <jerror.h>

namespace lk::imaging {

namespace {

[[noreturn]] void JumpBack(j_common_ptr info) {
    // The cast relies on manager being the first member of JpegErrors.
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
}

void OnMessage(j_common_ptr info, int level) {
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF)
        JumpBack(info);
}

void Quiet(j_common_ptr) {}

}  // namespace

jpeg_error_mgr* InstallJpegErrors(JpegErrors& errors) {
    jpeg_std_error(&errors.manager);
    errors.manager.error_exit = JumpBack;
    errors.manager.emit_message = OnMessage;
    errors.manager.output_message = Quiet;
    return &errors.manager;
}

}  // namespace lk::imaging
