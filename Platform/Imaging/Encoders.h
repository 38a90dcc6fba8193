// The encoders: each turns a Picture into a whole file in memory, with the parameters the caller
// passed to the save.
#pragma once

#include <optional>
#include <vector>

#include "Platform/Imaging/Picture.h"

namespace lk::imaging {

struct EncoderOptions {
    std::optional<LONG> quality;
    std::optional<LONG> compression;
    std::optional<LONG> colorDepth;
};

// InvalidParameter for a known parameter that is not one long value; other parameters are
// left alone.
Status ReadEncoderOptions(const Gdiplus::EncoderParameters* parameters, EncoderOptions& options);

using Encoder = Status (*)(const Picture&, const EncoderOptions&, std::vector<BYTE>& file);

Status EncodeBmp(const Picture& picture, const EncoderOptions& options, std::vector<BYTE>& file);
Status EncodeJpeg(const Picture& picture, const EncoderOptions& options, std::vector<BYTE>& file);
Status EncodePng(const Picture& picture, const EncoderOptions& options, std::vector<BYTE>& file);
Status EncodeTiff(const Picture& picture, const EncoderOptions& options, std::vector<BYTE>& file);

}  // namespace lk::imaging
