// The resolution a JPEG file states: its JFIF density, else the resolution of its EXIF block
// (cameras, phones and many scanners write only that), else 96 dpi as GDI+ reports it.
#pragma once

#include <cstdio>
#include <optional>
#include <span>

#include <jpeglib.h>

#include "Platform/Base/Types.h"

namespace lk::imaging {

struct Dpi {
    float x = 96;
    float y = 96;
};

// Asks libjpeg to keep the APP1 blocks; call between jpeg_create_decompress and
// jpeg_read_header.
void KeepExifMarkers(jpeg_decompress_struct& info);

// After jpeg_read_header.
Dpi JpegResolution(const jpeg_decompress_struct& info);

// XResolution and YResolution of the first directory of an APP1 block's payload ("Exif", two
// zero bytes, then a TIFF structure), in dots per inch; null where the block states none, or a
// unit other than inch or centimetre. Bounded by the payload, whatever its offsets say.
std::optional<Dpi> ExifResolution(std::span<const BYTE> app1);

}  // namespace lk::imaging
