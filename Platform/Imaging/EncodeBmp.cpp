/*
 * Writes a picture as a BMP through stb_image_write. Each row is converted to ARGB and unpacked to
 * the R, G, B (A) order stb expects; stb hands its output to a callback that appends it to the
 * file vector. The resolution is then patched in at fixed offsets from the start of that vector,
 * so it has to come in empty.
 */
#include <stb_image_write.h>

#include <cmath>

#include "Platform/Imaging/Encoders.h"

namespace lk::imaging {

namespace {

void WriteBytes(void* context, void* data, int size) {
    auto& file = *static_cast<std::vector<BYTE>*>(context);
    const auto* bytes = static_cast<const BYTE*>(data);
    file.insert(file.end(), bytes, bytes + size);
}

// Least significant byte first, whatever the host: 3780 (0x0EC4) becomes C4 0E 00 00.
void PutLong(std::vector<BYTE>& file, size_t at, LONG value) {
    for (unsigned k = 0; k < 4; ++k)
        file[at + k] = static_cast<BYTE>(static_cast<DWORD>(value) >> (8 * k));
}

}  // namespace

// 24-bit, or 32-bit with alpha. stb writes no resolution: it goes into the header's
// biXPelsPerMeter and biYPelsPerMeter afterwards.
Status EncodeBmp(const Picture& picture, const EncoderOptions&, std::vector<BYTE>& file) {
    const int channels = picture.format == Gdiplus::PixelFormat32bppARGB ? 4 : 3;
    std::vector<BYTE> rgb(size_t{picture.width} * picture.height * channels);
    std::vector<ARGB> argb(picture.width);
    BYTE* out = rgb.data();
    for (UINT y = 0; y < picture.height; ++y) {
        RowToArgb(picture, y, argb.data());
        for (const ARGB c : argb) {
            *out++ = Red(c);
            *out++ = Green(c);
            *out++ = Blue(c);
            if (channels == 4)
                *out++ = Alpha(c);
        }
    }
    if (!stbi_write_bmp_to_func(WriteBytes, &file, static_cast<int>(picture.width),
                                static_cast<int>(picture.height), channels, rgb.data()) ||
        file.size() < 46)
        return Gdiplus::GenericError;
    // Dots per inch to pixels per metre: 96 gives 3780. The size check above covers both fields,
    // which end at byte 46.
    PutLong(file, 38, static_cast<LONG>(std::lround(picture.dpiX / 0.0254)));
    PutLong(file, 42, static_cast<LONG>(std::lround(picture.dpiY / 0.0254)));
    return Gdiplus::Ok;
}

}  // namespace lk::imaging
