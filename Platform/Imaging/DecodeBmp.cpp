#include <stb_image.h>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <unordered_map>

#include "Platform/Imaging/Decoders.h"

namespace lk::imaging {

namespace {

constexpr DWORD kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3;

// What stb does not tell: the header's bit count, compression, palette and resolution.
struct BmpHeader {
    UINT width = 0;
    UINT height = 0;
    bool topDown = false;
    unsigned bitCount = 0;
    DWORD compression = kRgb;
    DWORD dataOffset = 0;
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
    h.topDown = height < 0;
    h.compression = core ? kRgb : Little(file, 30, 4);
    h.dataOffset = Little(file, 10, 4);
    // Run lengths only of their own depth; embedded JPEG or PNG data and unknown methods are
    // not read, as stb would read them as if they were rows.
    if (h.compression == kRle8   ? h.bitCount != 8
        : h.compression == kRle4 ? h.bitCount != 4
                                 : h.compression != kRgb && h.compression != kBitFields)
        return false;
    if (h.compression == kRgb || h.compression == kBitFields)
        h.dataEnd = h.dataOffset + (ULONGLONG{h.width} * h.bitCount + 31) / 32 * 4 * h.height;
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

BYTE* RowOf(Picture& picture, const BmpHeader& h, UINT fromBottom) {
    return picture.Row(h.topDown ? fromBottom : h.height - 1 - fromBottom);
}

// 1, 4 and 8-bit rows as stored: the file's rows are padded to 4 bytes, as the picture's are.
Status ReadIndexedRows(std::span<const BYTE> file, const BmpHeader& h, Picture& picture) {
    for (UINT y = 0; y < h.height; ++y)
        std::memcpy(RowOf(picture, h, y), file.data() + h.dataOffset + size_t{y} * picture.stride,
                    picture.stride);
    return Gdiplus::Ok;
}

// Run-length encoded indexes, 8 or 4 bits each: a count and an index (two for RLE4, taken in
// turn), or an escape: end of line, end of image, a move right and down, or a group of indexes
// padded to 16 bits. Pixels no run reaches keep index 0; what falls outside the image is dropped.
Status ReadRle(std::span<const BYTE> file, const BmpHeader& h, Picture& picture) {
    const bool four = h.compression == kRle4;
    const UINT bpp = BitsPerPixel(picture.format);
    UINT x = 0, y = 0;
    auto put = [&](unsigned index) {
        if (x < h.width && y < h.height)
            SetIndex(RowOf(picture, h, y), x, bpp, index);
        ++x;
    };
    for (size_t pos = h.dataOffset; pos + 1 < file.size();) {
        const unsigned count = file[pos], value = file[pos + 1];
        pos += 2;
        if (count > 0) {
            for (unsigned k = 0; k < count; ++k)
                put(four ? (k % 2 ? value & 0x0F : value >> 4) : value);
            continue;
        }
        switch (value) {
            case 0:  // end of line
                x = 0;
                ++y;
                break;
            case 1:  // end of image
                return Gdiplus::Ok;
            case 2:  // move
                if (pos + 1 >= file.size())
                    return Gdiplus::GenericError;
                x += file[pos];
                y += file[pos + 1];
                pos += 2;
                break;
            default: {
                const size_t bytes = four ? (value + 1) / 2 : value;
                if (pos + bytes > file.size())
                    return Gdiplus::GenericError;
                for (unsigned k = 0; k < value; ++k)
                    put(four ? (k % 2 ? file[pos + k / 2] & 0x0F : file[pos + k / 2] >> 4) : file[pos + k]);
                pos += bytes + bytes % 2;
            }
        }
        if (y >= h.height)
            return Gdiplus::Ok;
    }
    return Gdiplus::GenericError;  // cut short before its end
}

// Indexed images are read here, so they keep their indexes and their size in memory; stb reads
// every other kind.
bool ReadsIndexes(const BmpHeader& h) {
    const bool rows = h.compression == kRgb && (h.bitCount == 1 || h.bitCount == 4 || h.bitCount == 8);
    return rows || (h.compression == kRle8 && h.bitCount == 8) || (h.compression == kRle4 && h.bitCount == 4);
}

Status DecodeIndexed(std::span<const BYTE> file, BmpHeader& h, Picture& picture) {
    if (h.palette.empty() || h.dataOffset > file.size())
        return Gdiplus::GenericError;
    if (const Status s = AllocatePixels(picture, FormatFor(h.bitCount, false), h.width, h.height);
        s != Gdiplus::Ok)
        return s;
    picture.palette = std::move(h.palette);
    return h.compression == kRgb ? ReadIndexedRows(file, h, picture) : ReadRle(file, h, picture);
}

Gdiplus::REAL Dpi(LONG pelsPerMeter) {
    return pelsPerMeter > 0 ? static_cast<Gdiplus::REAL>(pelsPerMeter * 0.0254) : 96;
}

}  // namespace

Status DecodeBmp(std::span<const BYTE> file, Picture& picture) {
    BmpHeader h;
    if (!ReadHeader(file, h))
        return Gdiplus::GenericError;
    // The size is checked before anything is allocated.
    const bool indexed = ReadsIndexes(h);
    if (const Status s = CheckSize(h.width, h.height, indexed ? h.bitCount : 32); s != Gdiplus::Ok)
        return s;
    // stb reads past the end of a short file as zeros; a file cut short is damaged.
    if (file.size() < h.dataEnd)
        return Gdiplus::GenericError;
    picture.rawFormat = Gdiplus::ImageFormatBMP;
    picture.dpiX = Dpi(h.pelsPerMeterX);
    picture.dpiY = Dpi(h.pelsPerMeterY);
    if (indexed)
        return DecodeIndexed(file, h, picture);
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
    if (IsIndexed(format)) {
        picture.palette = std::move(h.palette);
        StoreIndexed(rgba.get(), picture);
    } else {
        StoreColour(rgba.get(), picture);
    }
    return Gdiplus::Ok;
}

}  // namespace lk::imaging
