#include <stb_image.h>

#include <cstdlib>
#include <limits>
#include <memory>
#include <unordered_map>

#include "Platform/Imaging/Decoders.h"

namespace lk::imaging {

namespace {

// What stb does not tell: the header's bit count, palette and resolution.
struct BmpHeader {
    UINT width = 0;
    UINT height = 0;
    unsigned bitCount = 0;
    LONG pelsPerMeterX = 0;
    LONG pelsPerMeterY = 0;
    ULONGLONG dataEnd = 0;  // where uncompressed pixel data ends, 0 for compressed data
    std::vector<ARGB> palette;
};

DWORD Little(std::span<const BYTE> file, size_t pos, size_t bytes) {
    DWORD v = 0;
    for (size_t k = 0; k < bytes; ++k)
        v |= static_cast<DWORD>(file[pos + k]) << (8 * k);
    return v;
}

bool ReadHeader(std::span<const BYTE> file, BmpHeader& h) {
    if (file.size() < 26)
        return false;
    const DWORD size = Little(file, 14, 4);
    const bool core = size == 12;
    if (!core && (size < 40 || file.size() < 14 + 40))
        return false;
    LONG height = 0;
    if (core) {
        h.width = Little(file, 18, 2);
        height = static_cast<SHORT>(Little(file, 20, 2));
        h.bitCount = Little(file, 24, 2);
    } else {
        h.width = Little(file, 18, 4);
        height = static_cast<LONG>(Little(file, 22, 4));
        h.bitCount = Little(file, 28, 2);
        h.pelsPerMeterX = static_cast<LONG>(Little(file, 38, 4));
        h.pelsPerMeterY = static_cast<LONG>(Little(file, 42, 4));
    }
    if (static_cast<LONG>(h.width) <= 0 || height == 0 || height == std::numeric_limits<LONG>::min())
        return false;
    h.height = static_cast<UINT>(std::abs(height));
    const DWORD compression = core ? 0 : Little(file, 30, 4);
    if (compression == 0 || compression == 3)
        h.dataEnd = Little(file, 10, 4) + (ULONGLONG{h.width} * h.bitCount + 31) / 32 * 4 * h.height;
    if (h.bitCount <= 8) {
        const size_t entry = core ? 3 : 4;
        const size_t maximum = size_t{1} << h.bitCount;
        const DWORD used = core ? 0 : Little(file, 46, 4);
        const size_t count = used == 0 || used > maximum ? maximum : used;
        const size_t at = 14 + size;
        for (size_t i = 0; i < count && at + (i + 1) * entry <= file.size(); ++i)
            h.palette.push_back(
                MakeArgb(0xFF, file[at + i * entry + 2], file[at + i * entry + 1], file[at + i * entry]));
    }
    return true;
}

PixelFormat FormatFor(unsigned bitCount, bool alpha) {
    switch (bitCount) {
        case 1:
            return Gdiplus::PixelFormat1bppIndexed;
        case 4:
            return Gdiplus::PixelFormat4bppIndexed;
        case 2:
        case 8:
            return Gdiplus::PixelFormat8bppIndexed;
        case 32:
            return alpha ? Gdiplus::PixelFormat32bppARGB : Gdiplus::PixelFormat32bppRGB;
        default:
            return Gdiplus::PixelFormat24bppRGB;
    }
}

void SetIndex(BYTE* row, UINT x, UINT bitsPerPixel, unsigned index) {
    if (bitsPerPixel == 1)
        row[x / 8] |= static_cast<BYTE>((index & 1) << (7 - x % 8));
    else if (bitsPerPixel == 4)
        row[x / 2] |= static_cast<BYTE>((index & 0x0F) << (x % 2 ? 0 : 4));
    else
        row[x] = static_cast<BYTE>(index);
}

// stb gives colours; an indexed BMP gets its indexes back through its own palette.
void StoreIndexed(const BYTE* rgba, Picture& picture) {
    std::unordered_map<ARGB, unsigned> index;
    for (size_t i = picture.palette.size(); i-- > 0;)
        index[picture.palette[i] & 0xFFFFFF] = static_cast<unsigned>(i);
    const UINT bpp = BitsPerPixel(picture.format);
    for (UINT y = 0; y < picture.height; ++y)
        for (UINT x = 0; x < picture.width; ++x, rgba += 4) {
            const auto found = index.find(MakeArgb(0, rgba[0], rgba[1], rgba[2]));
            SetIndex(picture.Row(y), x, bpp, found == index.end() ? 0 : found->second);
        }
}

void StoreColour(const BYTE* rgba, Picture& picture) {
    const UINT bytes = BitsPerPixel(picture.format) / 8;
    for (UINT y = 0; y < picture.height; ++y)
        for (UINT x = 0; x < picture.width; ++x, rgba += 4) {
            BYTE* p = picture.Row(y) + static_cast<size_t>(x) * bytes;
            p[0] = rgba[2];
            p[1] = rgba[1];
            p[2] = rgba[0];
            if (bytes == 4)
                p[3] = picture.format == Gdiplus::PixelFormat32bppARGB ? rgba[3] : 0xFF;
        }
}

bool AnyTransparent(const BYTE* rgba, size_t pixels) {
    for (size_t i = 0; i < pixels; ++i)
        if (rgba[4 * i + 3] != 0xFF)
            return true;
    return false;
}

Gdiplus::REAL Dpi(LONG pelsPerMeter) {
    return pelsPerMeter > 0 ? static_cast<Gdiplus::REAL>(pelsPerMeter * 0.0254) : 96;
}

}  // namespace

Status DecodeBmp(std::span<const BYTE> file, Picture& picture) {
    BmpHeader h;
    if (!ReadHeader(file, h))
        return Gdiplus::GenericError;
    // The size is checked before stb allocates anything.
    if (const Status s = CheckSize(h.width, h.height); s != Gdiplus::Ok)
        return s;
    // stb reads past the end of a short file as zeros; a file cut short is damaged.
    if (file.size() < h.dataEnd)
        return Gdiplus::GenericError;
    int width = 0, height = 0, channels = 0;
    std::unique_ptr<BYTE, void (*)(void*)> rgba(
        stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &width, &height, &channels, 4),
        stbi_image_free);
    if (!rgba || static_cast<UINT>(width) != h.width || static_cast<UINT>(height) != h.height)
        return Gdiplus::GenericError;

    const PixelFormat format =
        FormatFor(h.bitCount, h.bitCount == 32 && AnyTransparent(rgba.get(), size_t{h.width} * h.height));
    if (IsIndexed(format) && h.palette.empty())
        return Gdiplus::GenericError;
    if (const Status s = AllocatePixels(picture, format, h.width, h.height); s != Gdiplus::Ok)
        return s;
    picture.rawFormat = Gdiplus::ImageFormatBMP;
    picture.dpiX = Dpi(h.pelsPerMeterX);
    picture.dpiY = Dpi(h.pelsPerMeterY);
    if (IsIndexed(format)) {
        picture.palette = std::move(h.palette);
        StoreIndexed(rgba.get(), picture);
    } else {
        StoreColour(rgba.get(), picture);
    }
    return Gdiplus::Ok;
}

}  // namespace lk::imaging
