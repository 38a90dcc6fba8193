/*
 * Holds the pixel layout rules that Picture depends on: size limits, row padding, bit order within
 * a byte, and conversion of each row to ARGB. AllocatePixels checks the size before it changes the
 * picture, and RowToArgb later reads rows by the format and stride it set, going through IndexAt
 * and the palette for indexed formats.
 */
#include "Platform/Imaging/Picture.h"

#include <algorithm>

namespace lk::imaging {

namespace {
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
// Fuzzing builds take smaller pictures: under the sanitizers a valid page of 2^28 pixels takes
// seconds to decode, and every input must finish well within one.
constexpr size_t kMaxPixels = size_t{1} << 22;
#else
constexpr size_t kMaxPixels = size_t{1} << 28;
#endif
}

// Sub-byte formats may have as many more pixels as fit in the same bytes as 2^28 of one byte:
// an A0 drawing at 600 dpi holds 5.6 * 10^8 pixels, 70 MB at one bit each.
Status CheckSize(UINT width, UINT height, UINT bitsPerPixel) {
    // One bit per pixel allows 8 * 2^28 = 2^31 pixels and four bits allow 2^29, outside fuzzing
    // builds. The product below is taken in size_t so that it cannot wrap at 32 bits.
    const size_t limit = bitsPerPixel > 0 && bitsPerPixel < 8 ? kMaxPixels * (8 / bitsPerPixel) : kMaxPixels;
    return width == 0 || height == 0 || static_cast<size_t>(width) * height > limit ? Gdiplus::ValueOverflow
                                                                                    : Gdiplus::Ok;
}

Status AllocatePixels(Picture& picture, PixelFormat format, UINT width, UINT height) {
    if (const Status s = CheckSize(width, height, BitsPerPixel(format)); s != Gdiplus::Ok)
        return s;
    picture.format = format;
    picture.width = width;
    picture.height = height;
    // Rows are padded to a multiple of four bytes: 10 pixels of 24 bits are 240 bits, (240 + 31) /
    // 32 = 8 words, so 32 bytes.
    picture.stride = static_cast<UINT>(((static_cast<size_t>(width) * BitsPerPixel(format) + 31) / 32) * 4);
    // assign also clears the pixels of a picture that is being reused; its palette, resolution and
    // properties stay as they were.
    picture.pixels.assign(static_cast<size_t>(picture.stride) * height, 0);
    return Gdiplus::Ok;
}

unsigned IndexAt(const BYTE* row, UINT x, UINT bitsPerPixel) {
    switch (bitsPerPixel) {
        case 1:
            // The leftmost pixel sits in the highest bit: x = 10 reads byte 1, shifted right by 5.
            // With four bits, even x takes the high half.
            return (row[x / 8] >> (7 - x % 8)) & 1;
        case 4:
            return (row[x / 2] >> (x % 2 ? 0 : 4)) & 0x0F;
        default:
            return row[x];
    }
}

void RowToArgb(const Picture& picture, UINT y, ARGB* out) {
    const BYTE* row = picture.Row(y);
    const UINT bpp = BitsPerPixel(picture.format);
    for (UINT x = 0; x < picture.width; ++x) {
        const BYTE* p = row + static_cast<size_t>(x) * bpp / 8;
        switch (picture.format) {
            case Gdiplus::PixelFormat24bppRGB:
            case Gdiplus::PixelFormat32bppRGB:
                // Bytes lie in memory as blue, green, red.
                out[x] = MakeArgb(0xFF, p[2], p[1], p[0]);
                break;
            case Gdiplus::PixelFormat32bppARGB:
                out[x] = MakeArgb(p[3], p[2], p[1], p[0]);
                break;
            case Gdiplus::PixelFormat32bppCMYK: {
                // k is the light that black lets through. With c = 55 and p[3] = 155, k is 100 and
                // the channel is 200 * 100 / 255 = 78.
                auto ink = [k = 255 - p[3]](BYTE c) { return static_cast<BYTE>((255 - c) * k / 255); };
                out[x] = MakeArgb(0xFF, ink(p[0]), ink(p[1]), ink(p[2]));
                break;
            }
            default: {
                const unsigned index = IndexAt(row, x, bpp);
                out[x] = index < picture.palette.size() ? picture.palette[index] : MakeArgb(0xFF, 0, 0, 0);
            }
        }
    }
}

BYTE Luminance(ARGB c) {
    // The weights add up to 1000 and the 500 rounds to nearest, so white stays 255 and pure red
    // gives 76.
    return static_cast<BYTE>((Red(c) * 299 + Green(c) * 587 + Blue(c) * 114 + 500) / 1000);
}

std::vector<ARGB> GrayPalette(unsigned levels, bool inverted) {
    std::vector<ARGB> palette(levels);
    for (unsigned i = 0; i < levels; ++i) {
        // levels must be at least 2, as it divides by levels - 1. With 16 levels entry 3 is 255 *
        // 3 / 15 = 51, or 204 when inverted.
        const auto v = static_cast<BYTE>(255 * (inverted ? levels - 1 - i : i) / (levels - 1));
        palette[i] = MakeArgb(0xFF, v, v, v);
    }
    return palette;
}

bool IsGrayPalette(std::span<const ARGB> palette) {
    // An empty palette counts as grey, because all_of is true for an empty range.
    return std::all_of(palette.begin(), palette.end(),
                       [](ARGB c) { return Alpha(c) == 0xFF && Red(c) == Green(c) && Green(c) == Blue(c); });
}

}  // namespace lk::imaging
