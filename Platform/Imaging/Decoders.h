// The decoders: each turns a whole file held in memory into a Picture, or gives the Status of
// the failure (GenericError for a damaged file, ValueOverflow for an unreasonable size).
#pragma once

#include <span>

#include "Platform/Imaging/Picture.h"

namespace lk::imaging {

Status DecodeBmp(std::span<const BYTE> file, Picture& picture);
Status DecodeGif(std::span<const BYTE> file, Picture& picture);
Status DecodeJpeg(std::span<const BYTE> file, Picture& picture);
Status DecodePng(std::span<const BYTE> file, Picture& picture);
Status DecodeTiff(std::span<const BYTE> file, Picture& picture);

// Chooses the decoder by the file's signature; UnknownImageFormat when no decoder knows it.
Status DecodeImage(std::span<const BYTE> file, Picture& picture);

}  // namespace lk::imaging
