/*
 * Compares the start of the file with a table of signatures and hands the whole file to the
 * decoder of the first match.
 */
#include <cstring>

#include "Platform/Imaging/Decoders.h"

namespace lk::imaging {

namespace {

struct Signature {
    const char* bytes;
    size_t size;
    Status (*decode)(std::span<const BYTE>, Picture&);
};

// The sizes are given because the TIFF signatures contain zero bytes, at which a string comparison
// would stop.
const Signature kSignatures[] = {
    {"BM", 2, DecodeBmp},
    {"GIF87a", 6, DecodeGif},
    {"GIF89a", 6, DecodeGif},
    {"\xFF\xD8\xFF", 3, DecodeJpeg},
    {"\x89PNG\r\n\x1A\n", 8, DecodePng},
    {"II*\0", 4, DecodeTiff},
    {"MM\0*", 4, DecodeTiff},
    {"II+\0", 4, DecodeTiff},
    {"MM\0+", 4, DecodeTiff},
};

}  // namespace

Status DecodeImage(std::span<const BYTE> file, Picture& picture) {
    for (const Signature& s : kSignatures)
        if (file.size() >= s.size && std::memcmp(file.data(), s.bytes, s.size) == 0)
            return s.decode(file, picture);
    return Gdiplus::UnknownImageFormat;
}

}  // namespace lk::imaging
