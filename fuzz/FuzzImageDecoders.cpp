// The imaging layer's decoders through the calls the page preparation makes: load, ask the
// format, size, resolution, palette and property items, and lock the pixels in the image's own
// format and as 32-bit ARGB.
#include <cstdint>
#include <vector>

#include "Platform/Base/Text.h"
#include "Platform/Imaging/Gdiplus.h"
#include "fuzz/FuzzRoot.h"

using namespace Gdiplus;

namespace {

void ReadProperties(GpImage* image) {
    UINT count = 0;
    if (GdipGetPropertyCount(image, &count) != Ok || count == 0 || count > 4096)
        return;
    std::vector<PROPID> ids(count);
    if (GdipGetPropertyIdList(image, count, ids.data()) != Ok)
        return;
    for (PROPID id : ids) {
        UINT size = 0;
        if (GdipGetPropertyItemSize(image, id, &size) != Ok || size < sizeof(PropertyItem) ||
            size > (16u << 20))
            continue;
        std::vector<BYTE> item(size);
        GdipGetPropertyItem(image, id, size, reinterpret_cast<PropertyItem*>(item.data()));
    }
}

void LockPixels(GpImage* image, PixelFormat format, UINT width, UINT height) {
    GpRect rect{0, 0, static_cast<INT>(width), static_cast<INT>(height)};
    BitmapData locked{};
    if (GdipBitmapLockBits(reinterpret_cast<GpBitmap*>(image), &rect, ImageLockModeRead, format, &locked) ==
        Ok)
        GdipBitmapUnlockBits(reinterpret_cast<GpBitmap*>(image), &locked);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ULONG_PTR token = [] {
        ULONG_PTR t = 0;
        GdiplusStartupInput input;
        GdiplusStartup(&t, &input, nullptr);
        return t;
    }();
    (void)token;
    // The imaging layer opens native file names, as its callers hand them.
    const WString file = Utf8ToWide(lk::fuzz::WriteScratch("image", data, size).string());
    GpImage* image = nullptr;
    if (GdipLoadImageFromFile(file.c_str(), &image) != Ok || !image)
        return 0;
    PixelFormat format = PixelFormatUndefined;
    UINT width = 0, height = 0;
    REAL dpi = 0;
    GUID raw{};
    GdipGetImagePixelFormat(image, &format);
    GdipGetImageWidth(image, &width);
    GdipGetImageHeight(image, &height);
    GdipGetImageHorizontalResolution(image, &dpi);
    GdipGetImageVerticalResolution(image, &dpi);
    GdipGetImageRawFormat(image, &raw);
    INT paletteSize = 0;
    if (GdipGetImagePaletteSize(image, &paletteSize) == Ok && paletteSize > 0 && paletteSize < (1 << 20)) {
        std::vector<BYTE> palette(static_cast<size_t>(paletteSize));
        GdipGetImagePalette(image, reinterpret_cast<ColorPalette*>(palette.data()), paletteSize);
    }
    ReadProperties(image);
    // Pixels only for small images: a few hundred bytes can claim millions of pixels, whose
    // conversion under the sanitizers would take longer than the time an input may take.
    if (static_cast<uint64_t>(width) * height <= (1u << 20)) {
        LockPixels(image, format, width, height);
        LockPixels(image, PixelFormat32bppARGB, width, height);
    }
    GdipDisposeImage(image);
    return 0;
}
