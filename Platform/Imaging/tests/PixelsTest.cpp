/*
 * Locks bitmaps loaded from PNG files and checks what a caller may read and write through the
 * locked memory. A lock in the image's own format exposes the image's own rows, so changes made
 * there show in later reads and saves; a lock in another format serves reading alone, and some
 * conversions are refused. Locks and unlocks must pair up: a second lock while one is held, or a
 * second unlock, gives WrongState.
 */
#include <png.h>

#include "Fixtures.h"

namespace lk::imaging::testing {
namespace {

using namespace Gdiplus;

class PixelsTest : public ImagingTest {};

TEST_F(PixelsTest, OwnFormatLockWritesThroughToTheImage) {
    WritePng(File("p.png"), PNG_COLOR_TYPE_PALETTE, 1, Checks, {kWhite, kBlack});
    auto* bitmap = reinterpret_cast<GpBitmap*>(Load(File("p.png")));
    ASSERT_TRUE(bitmap);
    BitmapData data{};
    ASSERT_EQ(GdipBitmapLockBits(bitmap, nullptr, ImageLockModeRead | ImageLockModeWrite,
                                 PixelFormat1bppIndexed, &data),
              Ok);
    EXPECT_EQ(data.Width, 37u);
    EXPECT_EQ(data.Height, 23u);
    EXPECT_EQ(data.Stride, 8);
    EXPECT_EQ(data.PixelFormat, PixelFormat1bppIndexed);
    BitmapData again{};
    EXPECT_EQ(GdipBitmapLockBits(bitmap, nullptr, ImageLockModeRead, PixelFormat1bppIndexed, &again),
              WrongState);
    // Inverting every word, as a caller normalising a white-first palette does.
    auto* words = static_cast<DWORD*>(data.Scan0);
    // 37 one-bit pixels need 5 bytes, rounded up to a stride of 8, so the loop covers 8 * 23 / 4 =
    // 46 words. Padding bits are inverted too, which does not show in the pixels.
    for (INT i = 0; i < data.Stride * INT(data.Height) / 4; ++i)
        words[i] = ~words[i];
    ASSERT_EQ(GdipBitmapUnlockBits(bitmap, &data), Ok);
    EXPECT_EQ(GdipBitmapUnlockBits(bitmap, &data), WrongState);

    auto* image = reinterpret_cast<GpImage*>(bitmap);
    // The palette is still white, black and only the indices flipped: a white pixel had index 0,
    // now has 1, and so reads as black.
    EXPECT_EQ(Pixels(image),
              Expected([](unsigned x, unsigned y) { return Checks(x, y) == kWhite ? kBlack : kWhite; }));
    // ColorPalette already contains one entry, so one more ARGB makes room for two.
    std::vector<BYTE> buffer(sizeof(ColorPalette) + sizeof(ARGB));
    auto* palette = reinterpret_cast<ColorPalette*>(buffer.data());
    palette->Flags = 0;
    palette->Count = 2;
    palette->Entries[0] = 0x00000000;
    palette->Entries[1] = 0xFFFFFFFF;
    ASSERT_EQ(GdipSetImagePalette(image, palette), Ok);
    EXPECT_EQ(Pixels(image),
              Expected([](unsigned x, unsigned y) { return Checks(x, y) == kWhite ? kWhite : 0x00000000; }));
    palette->Count = 3;
    // One bit can select only two colours. The buffer holds just two entries, so the count has to
    // be refused before a third is read.
    EXPECT_EQ(GdipSetImagePalette(image, palette), InvalidParameter);

    // Saved as a bilevel TIFF, the normalised image shows what the file showed.
    UINT count = 0, size = 0;
    GdipGetImageEncodersSize(&count, &size);
    const CLSID tiff = Encoder(u"image/tiff");
    LONG values[] = {0, EncoderValueCompressionCCITT4, 1};
    std::vector<BYTE> list(sizeof(EncoderParameters) + 2 * sizeof(EncoderParameter));
    auto* parameters = reinterpret_cast<EncoderParameters*>(list.data());
    parameters->Count = 3;
    const GUID guids[] = {EncoderSaveFlag, EncoderCompression, EncoderColorDepth};
    for (int i = 0; i < 3; ++i)
        parameters->Parameter[i] = {guids[i], 1, EncoderParameterValueTypeLong, &values[i]};
    ASSERT_EQ(GdipSaveImageToFile(image, Wide(File("p_TMP.TIF")).c_str(), &tiff, parameters), Ok);
    GpImage* saved = Load(File("p_TMP.TIF"));
    ASSERT_TRUE(saved);
    // Entry 0 has zero alpha, yet its pixels come back as kBlack, since the bilevel file keeps no
    // alpha.
    EXPECT_EQ(Pixels(saved), Expected(Checks));
}

TEST_F(PixelsTest, ConvertedLockReadsARectangleAndRefusesWrites) {
    WritePng(File("rgb.png"), PNG_COLOR_TYPE_RGB, 8, Colours);
    auto* bitmap = reinterpret_cast<GpBitmap*>(Load(File("rgb.png")));
    ASSERT_TRUE(bitmap);
    const Rect rect{5, 3, 7, 4};
    BitmapData data{};
    ASSERT_EQ(GdipBitmapLockBits(bitmap, &rect, ImageLockModeRead, PixelFormat32bppARGB, &data), Ok);
    // Converted rows cover the rectangle only: 7 pixels of 4 bytes make 28.
    EXPECT_EQ(data.Stride, 28);
    for (unsigned y = 0; y < 4; ++y)
        for (unsigned x = 0; x < 7; ++x)
            EXPECT_EQ(static_cast<const ARGB*>(data.Scan0)[y * 7 + x], Colours(x + 5, y + 3));
    ASSERT_EQ(GdipBitmapUnlockBits(bitmap, &data), Ok);

    ASSERT_EQ(GdipBitmapLockBits(bitmap, &rect, ImageLockModeRead, PixelFormat24bppRGB, &data), Ok);
    const auto* first = static_cast<const BYTE*>(data.Scan0);
    // Scan0 points at the rectangle's corner, and the bytes run blue, green, red.
    EXPECT_EQ(ARGB(0xFF000000 | first[0] | first[1] << 8 | first[2] << 16), Colours(5, 3));
    EXPECT_EQ(data.Stride, 112);  // its own format: the image's rows
    ASSERT_EQ(GdipBitmapUnlockBits(bitmap, &data), Ok);

    EXPECT_EQ(GdipBitmapLockBits(bitmap, nullptr, ImageLockModeWrite, PixelFormat32bppARGB, &data),
              NotImplemented);
    EXPECT_EQ(GdipBitmapLockBits(bitmap, nullptr, ImageLockModeRead, PixelFormat1bppIndexed, &data),
              NotImplemented);
    // 30 + 8 = 38 passes the image's width of 37.
    const Rect outside{30, 0, 8, 1};
    EXPECT_EQ(GdipBitmapLockBits(bitmap, &outside, ImageLockModeRead, PixelFormat24bppRGB, &data),
              InvalidParameter);
    EXPECT_EQ(GdipBitmapLockBits(bitmap, nullptr, 0, PixelFormat24bppRGB, &data), InvalidParameter);
}

}  // namespace
}  // namespace lk::imaging::testing
