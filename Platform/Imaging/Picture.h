// The decoded image behind a GpImage, and the helpers every decoder and encoder shares.
#pragma once

#include <span>
#include <vector>

#include "Platform/Imaging/Gdiplus.h"

namespace lk::imaging {

using Gdiplus::ARGB;
using Gdiplus::PixelFormat;
using Gdiplus::Status;

// One property item as the file stores it, its value in host byte order.
struct Property {
    Gdiplus::PROPID id;
    WORD type;
    std::vector<BYTE> value;
};

struct Picture {
    GUID rawFormat = Gdiplus::ImageFormatUndefined;
    PixelFormat format = Gdiplus::PixelFormatUndefined;
    UINT width = 0;
    UINT height = 0;
    Gdiplus::REAL dpiX = 96;
    Gdiplus::REAL dpiY = 96;
    UINT stride = 0;
    std::vector<ARGB> palette;  // indexed formats only
    std::vector<BYTE> pixels;   // height rows of stride bytes, top-down
    std::vector<Property> properties;

    BYTE* Row(UINT y) { return pixels.data() + static_cast<size_t>(y) * stride; }
    const BYTE* Row(UINT y) const { return pixels.data() + static_cast<size_t>(y) * stride; }
};

constexpr UINT BitsPerPixel(PixelFormat format) {
    return (static_cast<UINT>(format) >> 8) & 0xFF;
}
constexpr bool IsIndexed(PixelFormat format) {
    return (format & Gdiplus::PixelFormatIndexed) != 0;
}

// ValueOverflow for a size no decoder should allocate (an empty image, or more than 2^28
// pixels, 2^28 bytes for formats of fewer than 8 bits per pixel), so that a forged header
// cannot exhaust memory.
Status CheckSize(UINT width, UINT height, UINT bitsPerPixel = 32);
// Sets format and size (checked as above) and allocates zeroed pixels.
Status AllocatePixels(Picture& picture, PixelFormat format, UINT width, UINT height);

// Row y as ARGB values, whatever the format (CMYK converted naively, indexes outside the palette
// black).
void RowToArgb(const Picture& picture, UINT y, ARGB* out);

constexpr ARGB MakeArgb(BYTE a, BYTE r, BYTE g, BYTE b) {
    return (static_cast<ARGB>(a) << 24) | (static_cast<ARGB>(r) << 16) | (static_cast<ARGB>(g) << 8) | b;
}
constexpr BYTE Red(ARGB c) {
    return static_cast<BYTE>(c >> 16);
}
constexpr BYTE Green(ARGB c) {
    return static_cast<BYTE>(c >> 8);
}
constexpr BYTE Blue(ARGB c) {
    return static_cast<BYTE>(c);
}
constexpr BYTE Alpha(ARGB c) {
    return static_cast<BYTE>(c >> 24);
}
BYTE Luminance(ARGB c);

// levels grey entries from black to white (from white to black when inverted).
std::vector<ARGB> GrayPalette(unsigned levels, bool inverted = false);
// Every entry grey and opaque.
bool IsGrayPalette(std::span<const ARGB> palette);

// Index of pixel x in an indexed row.
unsigned IndexAt(const BYTE* row, UINT x, UINT bitsPerPixel);

}  // namespace lk::imaging
