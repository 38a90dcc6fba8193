/*
 * Keeps the table of built-in encoders and gives it out in two ways: FindEncoder returns the entry
 * for a CLSID, and the two GDI+ calls list the entries for a program. A caller first asks
 * GdipGetImageEncodersSize for the count and the bytes, allocates one buffer and passes both
 * numbers to GdipGetImageEncoders. Both calls measure with ListBytes, so the size announced and
 * the size required agree. Both also fail until the library has been started.
 */
#include "Platform/Imaging/Codecs.h"

#include <algorithm>
#include <cstring>

#include "Platform/Imaging/Startup.h"

namespace lk::imaging {

namespace {

// The order here is the order in which programs see the encoders. Patterns within one entry are
// separated by semicolons.
const Codec kEncoders[] = {
    {MakeGuid("{557CF400-1A04-11D3-9A73-0000F81EF32E}"), Gdiplus::ImageFormatBMP, u"Built-in BMP Codec",
     u"BMP", u"*.BMP;*.DIB;*.RLE", u"image/bmp", EncodeBmp},
    {MakeGuid("{557CF401-1A04-11D3-9A73-0000F81EF32E}"), Gdiplus::ImageFormatJPEG, u"Built-in JPEG Codec",
     u"JPEG", u"*.JPG;*.JPEG;*.JPE;*.JFIF", u"image/jpeg", EncodeJpeg},
    {MakeGuid("{557CF405-1A04-11D3-9A73-0000F81EF32E}"), Gdiplus::ImageFormatTIFF, u"Built-in TIFF Codec",
     u"TIFF", u"*.TIF;*.TIFF", u"image/tiff", EncodeTiff},
    {MakeGuid("{557CF406-1A04-11D3-9A73-0000F81EF32E}"), Gdiplus::ImageFormatPNG, u"Built-in PNG Codec",
     u"PNG", u"*.PNG", u"image/png", EncodePng},
};

// Counts the terminator, because Place copies it too. The text must not be null.
size_t Bytes(const WCHAR* text) {
    return (std::char_traits<WCHAR>::length(text) + 1) * sizeof(WCHAR);
}

// Must add up the same four texts that GdipGetImageEncoders places; a text placed there but not
// counted here would run past the caller's buffer.
size_t TextBytes(const Codec& c) {
    return Bytes(c.name) + Bytes(c.description) + Bytes(c.extensions) + Bytes(c.mimeType);
}

size_t ListBytes() {
    size_t size = 0;
    for (const Codec& c : kEncoders)
        size += sizeof(Gdiplus::ImageCodecInfo) + TextBytes(c);
    return size;
}

// Copies text to the string area and returns where it now stands.
const WCHAR* Place(const WCHAR* text, BYTE*& area) {
    const size_t bytes = Bytes(text);
    std::memcpy(area, text, bytes);
    const auto* placed = reinterpret_cast<const WCHAR*>(area);
    area += bytes;
    return placed;
}

}  // namespace

// The result points into the constant table, so it stays valid and must not be freed; an unknown
// CLSID gives null.
const Codec* FindEncoder(REFCLSID clsid) {
    const auto* found = std::find_if(std::begin(kEncoders), std::end(kEncoders),
                                     [&](const Codec& c) { return c.clsid == clsid; });
    return found == std::end(kEncoders) ? nullptr : found;
}

}  // namespace lk::imaging

namespace Gdiplus {

// On failure neither output is written.
Status GdipGetImageEncodersSize(UINT* numEncoders, UINT* size) {
    if (!numEncoders || !size)
        return InvalidParameter;
    if (!lk::imaging::Started())
        return GdiplusNotInitialized;
    *numEncoders = static_cast<UINT>(std::size(lk::imaging::kEncoders));
    *size = static_cast<UINT>(lk::imaging::ListBytes());
    return Ok;
}

// The records first, then their texts, all in the caller's buffer.
Status GdipGetImageEncoders(UINT numEncoders, UINT size, ImageCodecInfo* encoders) {
    using namespace lk::imaging;
    // The count must match exactly, as it decides where the texts begin, while a larger buffer
    // than needed is accepted.
    if (!encoders || numEncoders != std::size(kEncoders) || size < ListBytes())
        return InvalidParameter;
    if (!Started())
        return GdiplusNotInitialized;
    // The texts start right behind the last record. Place moves this pointer on by whole WCHARs,
    // so each text begins where the one before it ended.
    auto* area = reinterpret_cast<BYTE*>(encoders + numEncoders);
    for (UINT i = 0; i < numEncoders; ++i) {
        const Codec& c = kEncoders[i];
        ImageCodecInfo& info = encoders[i];
        info = ImageCodecInfo{};
        info.Clsid = c.clsid;
        info.FormatID = c.format;
        // These pointers lead into the caller's own buffer: freeing it releases records and texts
        // together, and records copied elsewhere still depend on it.
        info.CodecName = Place(c.name, area);
        info.FormatDescription = Place(c.description, area);
        info.FilenameExtension = Place(c.extensions, area);
        info.MimeType = Place(c.mimeType, area);
        info.Flags = ImageCodecFlagsEncoder | ImageCodecFlagsSupportBitmap | ImageCodecFlagsBuiltin;
        info.Version = 1;
    }
    return Ok;
}

}  // namespace Gdiplus
