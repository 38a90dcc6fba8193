// The flat calls on images: loading, what an image tells, palettes, lock bits, property items
// and saving.
#include <algorithm>
#include <cstring>
#include <new>
#include <optional>

#include "Platform/Imaging/Codecs.h"
#include "Platform/Imaging/Decoders.h"
#include "Platform/Imaging/ImageFile.h"
#include "Platform/Imaging/Startup.h"

namespace Gdiplus {

// The object behind the opaque handle. The lock is engaged from GdipBitmapLockBits to
// GdipBitmapUnlockBits, so an image has at most one at a time, and saving is refused meanwhile.
class GpImage {
  public:
    struct Lock {
        BitmapData data;
        std::vector<BYTE> copy;  // a converted copy; empty when the lock points into the pixels
    };
    lk::imaging::Picture picture;
    std::optional<Lock> lock;
};

// Every image is made as a GpBitmap, so callers may treat any GpImage* as one.
class GpBitmap : public GpImage {};

}  // namespace Gdiplus

namespace {

using namespace Gdiplus;
using lk::imaging::Picture;

// Nothing leaves the layer as an exception.
template <typename F>
Status Guarded(F&& f) {
    // Callers wrap the work that may allocate. Running out of memory keeps its own status, so its
    // handler must stand before the catch-all.
    try {
        return f();
    } catch (const std::bad_alloc&) {
        return OutOfMemory;
    } catch (...) {
        return GenericError;
    }
}

// Shared body of the simple getters. Callers name T explicitly where they pass a lambda, because T
// cannot be deduced from one.
template <typename T>
Status Get(GpImage* image, T* out, T (*read)(const Picture&)) {
    if (!image || !out)
        return InvalidParameter;
    *out = read(image->picture);
    return Ok;
}

// ColorPalette already contains one entry, so an empty palette still counts one: 12 bytes, against
// 8 + 256 * 4 = 1032 for a full 8-bit palette.
INT PaletteBytes(const Picture& p) {
    return static_cast<INT>(offsetof(ColorPalette, Entries) +
                            sizeof(ARGB) * std::max<size_t>(p.palette.size(), 1));
}

UINT FlagsOf(const std::vector<ARGB>& palette) {
    UINT flags = 0;
    if (std::any_of(palette.begin(), palette.end(), [](ARGB c) { return lk::imaging::Alpha(c) != 0xFF; }))
        flags |= PaletteFlagsHasAlpha;
    // The emptiness test keeps an image without a palette from being reported as grey.
    if (!palette.empty() && lk::imaging::IsGrayPalette(palette))
        flags |= PaletteFlagsGrayScale;
    return flags;
}

// Returns the first match, or null. The pointer leads into the picture's own list and lasts only
// as long as that list is unchanged.
const lk::imaging::Property* FindProperty(const Picture& p, PROPID id) {
    const auto found =
        std::find_if(p.properties.begin(), p.properties.end(), [&](const auto& q) { return q.id == id; });
    return found == p.properties.end() ? nullptr : &*found;
}

bool Inside(const Rect& r, const Picture& p) {
    // Sums are taken in 64 bits, since X + Width could overflow an INT and slip past the bound.
    // Empty rectangles are refused.
    return r.X >= 0 && r.Y >= 0 && r.Width > 0 && r.Height > 0 &&
           static_cast<LONGLONG>(r.X) + r.Width <= p.width &&
           static_cast<LONGLONG>(r.Y) + r.Height <= p.height;
}

// A copy of the rectangle in 24bppRGB or 32bppARGB.
std::vector<BYTE> ConvertedCopy(const Picture& p, const Rect& r, PixelFormat format, INT stride) {
    const UINT bytes = lk::imaging::BitsPerPixel(format) / 8;
    std::vector<BYTE> copy(static_cast<size_t>(stride) * r.Height);
    // Whole rows are converted and the rectangle is cut out afterwards, hence a buffer of the
    // picture's full width.
    std::vector<ARGB> row(p.width);
    for (INT y = 0; y < r.Height; ++y) {
        lk::imaging::RowToArgb(p, static_cast<UINT>(r.Y + y), row.data());
        BYTE* out = copy.data() + static_cast<size_t>(y) * stride;
        // Copies the low 3 or 4 bytes of each ARGB value, which lie in memory as B, G, R and A;
        // 24bppRGB thus simply loses the alpha.
        for (INT x = 0; x < r.Width; ++x, out += bytes)
            std::memcpy(out, &row[static_cast<size_t>(r.X + x)], bytes);
    }
    return copy;
}

}  // namespace

namespace Gdiplus {

// The result is set to null before the other checks, so a caller that passed valid pointers finds
// null after any failure.
Status GdipLoadImageFromFile(const WCHAR* filename, GpImage** image) {
    if (!filename || !image)
        return InvalidParameter;
    *image = nullptr;
    if (!lk::imaging::Started())
        return GdiplusNotInitialized;
    return Guarded([&] {
        std::vector<BYTE> file;
        Picture picture;
        Status s = lk::imaging::ReadWholeFile(filename, file);
        if (s == Ok)
            s = lk::imaging::DecodeImage(file, picture);
        if (s != Ok)
            return s;
        // Created only once decoding has succeeded, so the error paths have no image to free.
        auto* bitmap = new GpBitmap;
        bitmap->picture = std::move(picture);
        *image = bitmap;
        return Ok;
    });
}

Status GdipDisposeImage(GpImage* image) {
    if (!image)
        return InvalidParameter;
    // GpImage has no virtual destructor, so the delete must go through the type that was created.
    // Pointers obtained from a lock end here too.
    delete static_cast<GpBitmap*>(image);
    return Ok;
}

Status GdipGetImagePixelFormat(GpImage* image, PixelFormat* format) {
    return Get<PixelFormat>(image, format, [](const Picture& p) { return p.format; });
}

Status GdipGetImageWidth(GpImage* image, UINT* width) {
    return Get<UINT>(image, width, [](const Picture& p) { return p.width; });
}

Status GdipGetImageHeight(GpImage* image, UINT* height) {
    return Get<UINT>(image, height, [](const Picture& p) { return p.height; });
}

Status GdipGetImageHorizontalResolution(GpImage* image, REAL* resolution) {
    return Get<REAL>(image, resolution, [](const Picture& p) { return p.dpiX; });
}

Status GdipGetImageVerticalResolution(GpImage* image, REAL* resolution) {
    return Get<REAL>(image, resolution, [](const Picture& p) { return p.dpiY; });
}

Status GdipBitmapSetResolution(GpBitmap* bitmap, REAL xdpi, REAL ydpi) {
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!bitmap || !(xdpi > 0) || !(ydpi > 0))
        return InvalidParameter;
    bitmap->picture.dpiX = xdpi;
    bitmap->picture.dpiY = ydpi;
    return Ok;
}

Status GdipGetImageRawFormat(GpImage* image, GUID* format) {
    return Get<GUID>(image, format, [](const Picture& p) { return p.rawFormat; });
}

Status GdipGetPropertyCount(GpImage* image, UINT* numOfProperty) {
    return Get<UINT>(image, numOfProperty,
                     [](const Picture& p) { return static_cast<UINT>(p.properties.size()); });
}

Status GdipGetPropertyIdList(GpImage* image, UINT numOfProperty, PROPID* list) {
    // The count must match exactly; a larger list is refused as well, so callers ask
    // GdipGetPropertyCount first.
    if (!image || !list || numOfProperty != image->picture.properties.size())
        return InvalidParameter;
    for (const auto& p : image->picture.properties)
        *list++ = p.id;
    return Ok;
}

Status GdipGetPropertyItemSize(GpImage* image, PROPID propId, UINT* size) {
    if (!image || !size)
        return InvalidParameter;
    *size = 0;
    const auto* p = FindProperty(image->picture, propId);
    // The size has already been set to 0 when the tag is missing.
    if (!p)
        return PropertyNotFound;
    *size = static_cast<UINT>(sizeof(PropertyItem) + p->value.size());
    return Ok;
}

// The value follows the record in the caller's buffer.
Status GdipGetPropertyItem(GpImage* image, PROPID propId, UINT propSize, PropertyItem* buffer) {
    if (!image || !buffer)
        return InvalidParameter;
    const auto* p = FindProperty(image->picture, propId);
    if (!p)
        return PropertyNotFound;
    // Record and value share one buffer, so both must fit; a larger buffer is accepted.
    if (propSize < sizeof(PropertyItem) + p->value.size())
        return InvalidParameter;
    buffer->id = p->id;
    buffer->length = static_cast<ULONG>(p->value.size());
    buffer->type = p->type;
    // Points just past the record, inside the same buffer. A caller that moves the buffer's bytes
    // elsewhere must set this pointer again.
    buffer->value = buffer + 1;
    std::copy(p->value.begin(), p->value.end(), static_cast<BYTE*>(buffer->value));
    return Ok;
}

Status GdipGetImagePaletteSize(GpImage* image, INT* size) {
    return Get<INT>(image, size, PaletteBytes);
}

Status GdipGetImagePalette(GpImage* image, ColorPalette* palette, INT size) {
    // PaletteBytes is also what GdipGetImagePaletteSize reports, so a buffer of that size passes.
    if (!image || !palette || size < PaletteBytes(image->picture))
        return InvalidParameter;
    const auto& entries = image->picture.palette;
    palette->Flags = FlagsOf(entries);
    palette->Count = static_cast<UINT>(entries.size());
    std::copy(entries.begin(), entries.end(), palette->Entries);
    return Ok;
}

Status GdipSetImagePalette(GpImage* image, const ColorPalette* palette) {
    if (!image || !palette)
        return InvalidParameter;
    Picture& p = image->picture;
    // The upper bound is what a pixel can address: 16 entries at 4 bpp.
    if (!lk::imaging::IsIndexed(p.format) || palette->Count == 0 ||
        palette->Count > (1u << lk::imaging::BitsPerPixel(p.format)))
        return InvalidParameter;
    return Guarded([&] {
        // Replaces the whole palette, so a shorter one leaves the higher indexes without a colour
        // rather than keeping the old entries.
        p.palette.assign(palette->Entries, palette->Entries + palette->Count);
        return Ok;
    });
}

Status GdipBitmapLockBits(GpBitmap* bitmap, const GpRect* rect, UINT flags, PixelFormat format,
                          BitmapData* lockedBitmapData) {
    if (!bitmap || !lockedBitmapData || (flags & (ImageLockModeRead | ImageLockModeWrite)) == 0)
        return InvalidParameter;
    if (bitmap->lock)
        return WrongState;
    const Picture& p = bitmap->picture;
    const Rect r = rect ? *rect : Rect{0, 0, static_cast<INT>(p.width), static_cast<INT>(p.height)};
    if (!Inside(r, p))
        return InvalidParameter;
    const UINT bpp = lk::imaging::BitsPerPixel(format);
    // A direct lock must start on a byte: at 1 bpp X = 8 gives byte 1, while X = 4 falls inside a
    // byte and ends in NotImplemented.
    const bool own = format == p.format && (static_cast<UINT>(r.X) * bpp) % 8 == 0;
    const bool copy =
        (format == PixelFormat24bppRGB || format == PixelFormat32bppARGB) && !(flags & ImageLockModeWrite);
    if ((flags & ImageLockModeUserInputBuf) || (!own && !copy))
        return NotImplemented;
    return Guarded([&] {
        GpImage::Lock lock;
        lock.data =
            BitmapData{static_cast<UINT>(r.Width), static_cast<UINT>(r.Height), 0, format, nullptr, 0};
        if (own) {
            // Scan0 leads straight into the picture's pixels, so writes take effect at once and
            // unlocking has nothing to copy back.
            lock.data.Stride = static_cast<INT>(p.stride);
            lock.data.Scan0 =
                bitmap->picture.Row(static_cast<UINT>(r.Y)) + static_cast<size_t>(r.X) * bpp / 8;
        } else {
            // Rows are rounded up to 4 bytes: 5 pixels at 24 bpp take 15 bytes and get a stride of
            // 16.
            lock.data.Stride = static_cast<INT>(((static_cast<size_t>(r.Width) * bpp + 31) / 32) * 4);
            lock.copy = ConvertedCopy(p, r, format, lock.data.Stride);
            // Remains valid when the lock is moved into the image below, because moving a vector
            // hands over its buffer. That move comes last, so a failed allocation leaves the image
            // unlocked.
            lock.data.Scan0 = lock.copy.data();
        }
        *lockedBitmapData = bitmap->lock.emplace(std::move(lock)).data;
        return Ok;
    });
}

Status GdipBitmapUnlockBits(GpBitmap* bitmap, BitmapData* lockedBitmapData) {
    if (!bitmap || !lockedBitmapData)
        return InvalidParameter;
    if (!bitmap->lock)
        return WrongState;
    // Frees a converted copy, after which the caller's Scan0 must not be used. The BitmapData
    // passed in is only tested for null.
    bitmap->lock.reset();
    return Ok;
}

Status GdipSaveImageToFile(GpImage* image, const WCHAR* filename, const CLSID* clsidEncoder,
                           const EncoderParameters* encoderParams) {
    if (!image || !filename || !clsidEncoder)
        return InvalidParameter;
    if (!lk::imaging::Started())
        return GdiplusNotInitialized;
    // While a lock is held the caller may still be writing into the pixels.
    if (image->lock)
        return WrongState;
    const lk::imaging::Codec* codec = lk::imaging::FindEncoder(*clsidEncoder);
    if (!codec)
        return InvalidParameter;
    return Guarded([&] {
        lk::imaging::EncoderOptions options;
        std::vector<BYTE> file;
        Status s = lk::imaging::ReadEncoderOptions(encoderParams, options);
        if (s == Ok)
            s = codec->encode(image->picture, options, file);
        // The file is encoded completely in memory first, so a bad parameter or a failed encoder
        // returns before anything is written to disk.
        return s == Ok ? lk::imaging::WriteWholeFile(filename, file) : s;
    });
}

}  // namespace Gdiplus
