/*
 * Saves loaded images through each encoder, loads the results again and compares pixels, pixel
 * format, resolution and TIFF tags with the source. The fixture turns a list of GUID and number
 * pairs into encoder parameters, runs tiffinfo over TIFF output and reads back tags and formats.
 * Besides the round trips, the tests pin down which parameters are refused, and that a refused
 * save leaves no file behind. An image must not be locked while it is saved.
 */
#include <png.h>
#include <tiffio.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Fixtures.h"

namespace lk::imaging::testing {
namespace {

using namespace Gdiplus;

class SaveTest : public ImagingTest {
  protected:
    // Builds the variable-length parameter list in a byte buffer. Each entry points at a number
    // inside the by-value vector, so the pointers hold until the save returns. With no parameters
    // the encoder gets a null list instead of one with a count of zero.
    Status Save(GpImage* image, const std::filesystem::path& file, const char16_t* mime,
                std::vector<std::pair<GUID, LONG>> parameters = {}) {
        // EncoderParameters already contains one entry, so this leaves one slot more than needed
        // and the header fits even for an empty list.
        std::vector<BYTE> buffer(sizeof(EncoderParameters) + parameters.size() * sizeof(EncoderParameter));
        auto* list = reinterpret_cast<EncoderParameters*>(buffer.data());
        list->Count = static_cast<UINT>(parameters.size());
        for (size_t i = 0; i < parameters.size(); ++i)
            list->Parameter[i] = {parameters[i].first, 1, EncoderParameterValueTypeLong,
                                  &parameters[i].second};
        const CLSID clsid = Encoder(mime);
        return GdipSaveImageToFile(image, Wide(file).c_str(), &clsid, parameters.empty() ? nullptr : list);
    }

    // tiffinfo reads the whole file, data included, and has nothing to complain about.
    void ExpectTiffinfoAccepts(const std::filesystem::path& file) {
        const auto err = File("tiffinfo.err");
        // The shell truncates the error file on each call, so text from an earlier check cannot
        // fail a later one.
        const std::string command = "tiffinfo -D '" + file.string() + "' >/dev/null 2>'" + err.string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << file;
        std::ifstream in(err);
        std::stringstream text;
        text << in.rdbuf();
        // Warnings go to the error stream without changing the exit status, so both the status and
        // the text are checked.
        EXPECT_EQ(text.str(), "") << file;
    }

    // Returns the values of a SHORT tag, or an empty vector when the image lacks it, so a test can
    // tell a missing tag from a stored value. The type is not checked: ask only for tags stored as
    // SHORT.
    static std::vector<WORD> Short(GpImage* image, PROPID id) {
        UINT size = 0;
        if (GdipGetPropertyItemSize(image, id, &size) != Ok)
            return {};
        std::vector<BYTE> buffer(size);
        auto* item = reinterpret_cast<PropertyItem*>(buffer.data());
        GdipGetPropertyItem(image, id, size, item);
        const auto* values = static_cast<const WORD*>(item->value);
        // The length counts bytes, two for each value. The values are copied out because the
        // item's data lies in the local buffer.
        return std::vector<WORD>(values, values + item->length / 2);
    }

    static PixelFormat Format(GpImage* image) {
        PixelFormat format = 0;
        GdipGetImagePixelFormat(image, &format);
        return format;
    }
};

TEST_F(SaveTest, EncodersAreListedByMimeType) {
    UINT count = 0, size = 0;
    ASSERT_EQ(GdipGetImageEncodersSize(&count, &size), Ok);
    ASSERT_EQ(count, 4u);
    std::vector<BYTE> buffer(size);
    auto* codecs = reinterpret_cast<ImageCodecInfo*>(buffer.data());
    // Both numbers must match what GdipGetImageEncodersSize gave; one too few of either is
    // refused.
    EXPECT_EQ(GdipGetImageEncoders(count - 1, size, codecs), InvalidParameter);
    EXPECT_EQ(GdipGetImageEncoders(count, size - 1, codecs), InvalidParameter);
    ASSERT_EQ(GdipGetImageEncoders(count, size, codecs), Ok);
    const std::pair<std::u16string_view, GUID> expected[] = {{u"image/bmp", ImageFormatBMP},
                                                             {u"image/jpeg", ImageFormatJPEG},
                                                             {u"image/tiff", ImageFormatTIFF},
                                                             {u"image/png", ImageFormatPNG}};
    for (UINT i = 0; i < count; ++i) {
        EXPECT_EQ(codecs[i].MimeType, expected[i].first);
        EXPECT_EQ(codecs[i].FormatID, expected[i].second);
        EXPECT_TRUE(codecs[i].Flags & ImageCodecFlagsEncoder);
        // The strings lie in the caller's buffer along with the structures, so the codec entries
        // are usable only as long as that buffer lives.
        const auto* text = reinterpret_cast<const BYTE*>(codecs[i].MimeType);
        EXPECT_TRUE(text > buffer.data() && text < buffer.data() + size);
    }
}

// Lossless encoders give back the pixels and the resolution of every kind of image.
TEST_F(SaveTest, LosslessEncodersRoundTrip) {
    WritePng(File("one.png"), PNG_COLOR_TYPE_PALETTE, 1, Checks, {kWhite, kBlack}, 300);
    WritePng(File("gray.png"), PNG_COLOR_TYPE_GRAY, 8, Grays, {}, 200);
    WritePng(File("rgb.png"), PNG_COLOR_TYPE_RGB, 8, Colours, {}, 150);
    // Clears the top alpha bit, so an alpha of 0xFF becomes 0x7F and the round trip must keep
    // partial transparency.
    WritePng(File("rgba.png"), PNG_COLOR_TYPE_RGBA, 8,
             [](unsigned x, unsigned y) { return Colours(x, y) & 0x7FFFFFFF; });
    WriteGif(File("four.gif"), {kWhite, kBlack, 0xFFFF0000, 0xFF00FF00}, Colours, false, -1);
    WriteTiff(File("palette4.tif"), {.bitsPerSample = 4, .photometric = PHOTOMETRIC_PALETTE}, Checks);
    WriteTiff(File("cmyk.tif"),
              {.bitsPerSample = 8, .samplesPerPixel = 4, .photometric = PHOTOMETRIC_SEPARATED, .dpi = 240},
              Colours);
    struct Target {
        const char* extension;
        const char16_t* mime;
        std::vector<std::pair<GUID, LONG>> parameters;
    };
    const Target targets[] = {
        {".png", u"image/png", {}},
        {".bmp", u"image/bmp", {}},
        {".tif", u"image/tiff", {}},
        {"-none.tif", u"image/tiff", {{EncoderCompression, EncoderValueCompressionNone}}},
        {"-24.tif", u"image/tiff", {{EncoderColorDepth, 24}}},
    };
    for (const char* source :
         {"one.png", "gray.png", "rgb.png", "rgba.png", "four.gif", "palette4.tif", "cmyk.tif"}) {
        GpImage* image = Load(File(source));
        ASSERT_TRUE(image);
        REAL dpi = 0;
        GdipGetImageHorizontalResolution(image, &dpi);
        // The reference is what the source shows once loaded, not the pattern it was written from.
        // Conversion from a palette or CMYK thus happens before the comparison, and only the save
        // is measured.
        const auto pixels = Pixels(image);
        for (const Target& t : targets) {
            // The target's ending is added to the full source name, as in "rgb.png-24.tif", so no
            // two combinations share a file. The extension is still ".tif", which sends these
            // files through tiffinfo as well.
            const auto out = File(std::string(source) + t.extension);
            SCOPED_TRACE(out.filename().string());
            ASSERT_EQ(Save(image, out, t.mime, t.parameters), Ok);
            if (out.extension() == ".tif")
                ExpectTiffinfoAccepts(out);
            GpImage* copy = Load(out);
            ASSERT_TRUE(copy);
            auto expected = pixels;
            if (std::string(t.extension) == "-24.tif")  // no alpha at 24 bits
                for (ARGB& c : expected)
                    c |= 0xFF000000;
            EXPECT_EQ(Pixels(copy), expected);
            REAL copyDpi = 0;
            GdipGetImageHorizontalResolution(copy, &copyDpi);
            // Rounding to whole dots per metre shifts the value by at most half a dot, 0.0127 dpi:
            // 150 dpi is 5905.51 dots, stored as 5906, which reads back as 150.012.
            EXPECT_NEAR(copyDpi, dpi, 0.02);  // PNG and BMP store whole dots per metre
        }
    }
}

// The parameters a caller passes for a bilevel TIFF: save flag 0, CCITT4, depth 1. The result is
// one strip of G4 data, min-is-white, whatever the source's palette or colours.
TEST_F(SaveTest, BilevelTiffIsOneMinIsWhiteStrip) {
    WritePng(File("whitefirst.png"), PNG_COLOR_TYPE_PALETTE, 1, Checks, {kWhite, kBlack});
    // The palette order is the reverse of the PNG's, so the same pixel has the opposite index
    // here. An encoder that copied the bits without looking at the palette would give a negative
    // of one of the two.
    WriteBmp1(File("blackfirst.bmp"), kBlack, kWhite, Checks, 300);
    WritePng(File("rgb.png"), PNG_COLOR_TYPE_RGB, 8, Checks);
    // G3 data, filled from the lowest bit, black stored as 1: not fit to copy as G4 strips.
    WriteTiff(File("g3.tif"),
              {.photometric = PHOTOMETRIC_MINISBLACK,
               .compression = COMPRESSION_CCITTFAX3,
               .fillOrder = FILLORDER_LSB2MSB},
              Checks);
    for (const char* source : {"whitefirst.png", "blackfirst.bmp", "rgb.png", "g3.tif"}) {
        SCOPED_TRACE(source);
        GpImage* image = Load(File(source));
        ASSERT_TRUE(image);
        // Depth 1 is combined with compressions that are not fax codes too, since the min-is-white
        // rule holds for all five.
        for (const LONG compression :
             {EncoderValueCompressionCCITT4, EncoderValueCompressionCCITT3, EncoderValueCompressionRle,
              EncoderValueCompressionLZW, EncoderValueCompressionNone}) {
            const auto out = File(std::string(source) + std::to_string(compression) + "_TMP.TIF");
            ASSERT_EQ(Save(image, out, u"image/tiff",
                           {{EncoderSaveFlag, 0}, {EncoderCompression, compression}, {EncoderColorDepth, 1}}),
                      Ok);
            ExpectTiffinfoAccepts(out);
            GpImage* copy = Load(out);
            ASSERT_TRUE(copy);
            EXPECT_EQ(Format(copy), PixelFormat1bppIndexed);
            EXPECT_EQ(Pixels(copy), Expected(Checks));
            // 0 is min-is-white: a 0 bit shows white.
            EXPECT_EQ(Short(copy, PropertyTagPhotometricInterp), std::vector<WORD>{0});
            const auto fill = Short(copy, PropertyTagFillOrder);
            // The tag may be left out, as TIFF then assumes 1, filling from the highest bit.
            EXPECT_TRUE(fill.empty() || fill == std::vector<WORD>{1});
            if (compression == EncoderValueCompressionCCITT4) {
                EXPECT_EQ(Short(copy, PropertyTagCompression), std::vector<WORD>{4});
                UINT size = 0;
                ASSERT_EQ(GdipGetPropertyItemSize(copy, PropertyTagStripOffsets, &size), Ok);
                // Four bytes of value after the item's header hold a single 32-bit offset, hence
                // one strip. More strips would make the item longer.
                EXPECT_EQ(size, sizeof(PropertyItem) + 4);
            }
        }
    }
}

TEST_F(SaveTest, JpegTakesQualityAndKeepsGreyAndResolution) {
    WritePng(File("gray.png"), PNG_COLOR_TYPE_GRAY, 8, Grays, {}, 300);
    WriteJpeg(File("cmyk.jpg"), 4, Colours, 200);
    GpImage* gray = Load(File("gray.png"));
    GpImage* cmyk = Load(File("cmyk.jpg"));
    ASSERT_TRUE(gray && cmyk);
    // Quality runs from 0 to 100 with both ends allowed, so 101 and -1 are the nearest values
    // outside. They must be refused before the output file is created.
    EXPECT_EQ(Save(gray, File("bad.jpg"), u"image/jpeg", {{EncoderQuality, 101}}), InvalidParameter);
    EXPECT_EQ(Save(gray, File("bad.jpg"), u"image/jpeg", {{EncoderQuality, -1}}), InvalidParameter);
    EXPECT_FALSE(std::filesystem::exists(File("bad.jpg")));
    ASSERT_EQ(Save(gray, File("q0.jpg"), u"image/jpeg", {{EncoderQuality, 0}}), Ok);
    ASSERT_EQ(Save(gray, File("q100.jpg"), u"image/jpeg", {{EncoderQuality, 100}}), Ok);
    // Comparing sizes shows that the quality reaches the encoder; a value that was accepted but
    // ignored would give two equal files.
    EXPECT_LT(std::filesystem::file_size(File("q0.jpg")), std::filesystem::file_size(File("q100.jpg")));

    GpImage* grayJpeg = Load(File("q100.jpg"));
    ASSERT_TRUE(grayJpeg);
    EXPECT_EQ(Format(grayJpeg), PixelFormat8bppIndexed);
    REAL dpi = 0;
    GdipGetImageVerticalResolution(grayJpeg, &dpi);
    // The comparison can be exact: the PNG holds 11811 dots per metre, about 299.9994 dpi, but
    // JFIF stores density as a whole number.
    EXPECT_EQ(dpi, 300.0f);

    // A CMYK JPEG goes out as an ordinary colour one.
    ASSERT_EQ(Save(cmyk, File("rgb.jpg"), u"image/jpeg", {{EncoderQuality, 90}}), Ok);
    GpImage* rgb = Load(File("rgb.jpg"));
    ASSERT_TRUE(rgb);
    EXPECT_EQ(Format(rgb), PixelFormat24bppRGB);
    const auto pixels = Pixels(rgb);
    const auto expected = Expected(Colours);
    // Two lossy passes, the CMYK source and the save at quality 90, rule out equality. The largest
    // difference in any blue, green or red value of any pixel is bounded instead; alpha is left
    // out.
    int worst = 0;
    for (size_t i = 0; i < pixels.size(); ++i)
        for (int shift : {0, 8, 16})
            worst = std::max(worst,
                             std::abs(int((pixels[i] >> shift) & 0xFF) - int((expected[i] >> shift) & 0xFF)));
    EXPECT_LT(worst, 48);
}

TEST_F(SaveTest, NamesAreUtf16) {
    WritePng(File("a.png"), PNG_COLOR_TYPE_RGB, 8, Colours);
    GpImage* image = Load(File("a.png"));
    ASSERT_TRUE(image);
    // The name goes in as UTF-16 and is looked up below through its ordinary narrow spelling, so
    // the file on disk must carry the converted name. Loading by the same UTF-16 string checks the
    // other direction.
    const std::u16string name = Wide(root()) + u"/Séance \u6587\u66f8.png";
    const CLSID png = Encoder(u"image/png");
    ASSERT_EQ(GdipSaveImageToFile(image, name.c_str(), &png, nullptr), Ok);
    EXPECT_TRUE(std::filesystem::exists(File("Séance 文書.png")));
    GpImage* copy = nullptr;
    ASSERT_EQ(GdipLoadImageFromFile(name.c_str(), &copy), Ok);
    EXPECT_EQ(Pixels(copy), Pixels(image));
    GdipDisposeImage(copy);
}

TEST_F(SaveTest, RefusedSavesLeaveNoFile) {
    WritePng(File("rgb.png"), PNG_COLOR_TYPE_RGB, 8, Colours);
    GpImage* image = Load(File("rgb.png"));
    ASSERT_TRUE(image);
    EXPECT_EQ(Save(image, File("none/out.png"), u"image/png"), Win32Error);
    // Read straight after the save, before another call can replace the last error.
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(
        Save(image, File("g4.tif"), u"image/tiff", {{EncoderCompression, EncoderValueCompressionCCITT4}}),
        InvalidParameter);
    EXPECT_EQ(Save(image, File("d8.tif"), u"image/tiff", {{EncoderColorDepth, 8}}), InvalidParameter);
    EXPECT_EQ(Save(image, File("c9.tif"), u"image/tiff", {{EncoderCompression, 9}}), InvalidParameter);

    // Quality must come as a LONG. The SHORT entry carries a null value as well, so the refusal
    // has to come without reading through it.
    EncoderParameters wrongType{1, {{EncoderQuality, 1, EncoderParameterValueTypeShort, nullptr}}};
    const CLSID jpeg = Encoder(u"image/jpeg");
    EXPECT_EQ(GdipSaveImageToFile(image, Wide(File("t.jpg")).c_str(), &jpeg, &wrongType), InvalidParameter);
    // A class id that names no encoder is refused before a file is made.
    const CLSID unknown = GUID_NULL;
    EXPECT_EQ(GdipSaveImageToFile(image, Wide(File("u.jpg")).c_str(), &unknown, nullptr), InvalidParameter);

    BitmapData data{};
    auto* bitmap = reinterpret_cast<GpBitmap*>(image);
    ASSERT_EQ(GdipBitmapLockBits(bitmap, nullptr, ImageLockModeRead, PixelFormat24bppRGB, &data), Ok);
    // A held lock blocks saving, even one taken only for reading.
    EXPECT_EQ(Save(image, File("locked.png"), u"image/png"), WrongState);
    GdipBitmapUnlockBits(bitmap, &data);
    // "none/out.png" is not in this list, as its folder never existed.
    for (const char* name : {"g4.tif", "d8.tif", "c9.tif", "t.jpg", "u.jpg", "locked.png"})
        EXPECT_FALSE(std::filesystem::exists(File(name))) << name;
}

}  // namespace
}  // namespace lk::imaging::testing
