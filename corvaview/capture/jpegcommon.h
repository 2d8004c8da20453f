#pragma once
// Error handling shared by the JPEG encoder and decoder: libjpeg's default error manager ends
// the process, so errors (and, when decoding, warnings) jump back to the caller instead.

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace KR {

struct JpegErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    bool warningsFail = false;
};

inline void jpegErrorExit(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegErrorManager *>(info->err)->jump, 1);
}

inline void jpegEmitMessage(j_common_ptr info, int level)
{
    JpegErrorManager *manager = reinterpret_cast<JpegErrorManager *>(info->err);
    if (level < 0 && manager->warningsFail)
        std::longjmp(manager->jump, 1);
}

inline void jpegOutputMessage(j_common_ptr) {}

inline jpeg_error_mgr *jpegInstallErrors(JpegErrorManager *manager, bool warningsFail)
{
    jpeg_error_mgr *base = jpeg_std_error(&manager->base);
    base->error_exit = jpegErrorExit;
    base->emit_message = jpegEmitMessage;
    base->output_message = jpegOutputMessage;
    manager->warningsFail = warningsFail;
    return base;
}

} // namespace KR
