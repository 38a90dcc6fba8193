/*
 * Tests loading through the GDI+ functions: files written by the fixture's writers must report the
 * right format, size, resolution, palette and pixels, while missing, damaged or forged files must
 * give the right kind of failure. Each test starts with GDI+ running and an empty set of files,
 * writes what it needs under the fresh root and loads it by name. The pattern used for writing
 * also gives the expected pixels, so no reference images are needed. The last test shuts GDI+ down
 * itself and has to start it again for the fixture.
 */
#include <png.h>
#include <tiffio.h>

#include "Fixtures.h"

namespace lk::imaging::testing {
namespace {

using namespace Gdiplus;

// The order matters: white is index 0 and black index 1, which the palette test checks and the
// transparent GIF relies on to make white the clear colour.
const std::vector<ARGB> kWhiteBlack = {kWhite, kBlack};

// One file to write and what loading it must report. The expected pattern is separate from the one
// write uses, because the two can differ, as with the transparent GIF.
struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> write;
    GUID rawFormat;
    PixelFormat format;
    // Rows whose file stores no resolution expect 96.
    float dpi;
    Pattern pattern;  // what the pixels read back as
};

class LoadTest : public ImagingTest {};

// Each row is written, loaded and compared by the loop below the table. A new kind of file needs
// only a new row, as long as it has the default size of 37 x 23.
TEST_F(LoadTest, ReportsFormatResolutionAndPixelsOfEachKindOfFile) {
    // The reported format need not match the stored depth: 16-bit grey is expected as 8-bit
    // indexed. Its pixels still match exactly, because the writer puts the same byte in both
    // halves of each sample.
    const Case cases[] = {
        {"png1.png", [](auto& f) { WritePng(f, PNG_COLOR_TYPE_PALETTE, 1, Checks, kWhiteBlack, 300); },
         ImageFormatPNG, PixelFormat1bppIndexed, 300, Checks},
        {"gray1.png", [](auto& f) { WritePng(f, PNG_COLOR_TYPE_GRAY, 1, Checks); }, ImageFormatPNG,
         PixelFormat1bppIndexed, 96, Checks},
        {"gray8.png", [](auto& f) { WritePng(f, PNG_COLOR_TYPE_GRAY, 8, Grays, {}, 200); }, ImageFormatPNG,
         PixelFormat8bppIndexed, 200, Grays},
        {"gray16.png", [](auto& f) { WritePng(f, PNG_COLOR_TYPE_GRAY, 16, Grays); }, ImageFormatPNG,
         PixelFormat8bppIndexed, 96, Grays},
        {"rgb.png", [](auto& f) { WritePng(f, PNG_COLOR_TYPE_RGB, 8, Colours); }, ImageFormatPNG,
         PixelFormat24bppRGB, 96, Colours},
        {"rgba.png",
         [](auto& f) {
             // Alpha runs from 0 in column 0 to 252 in column 28, then wraps to 5. Column 0 is
             // fully transparent and must still give back its colour, so a loader that
             // premultiplies would fail here.
             WritePng(f, PNG_COLOR_TYPE_RGBA, 8, [](unsigned x, unsigned y) {
                 return (Colours(x, y) & 0xFFFFFF) | (ARGB{(x * 9) & 0xFF} << 24);
             });
         },
         ImageFormatPNG, PixelFormat32bppARGB, 96,
         [](unsigned x, unsigned y) { return (Colours(x, y) & 0xFFFFFF) | (ARGB{(x * 9) & 0xFF} << 24); }},
        {"plain.gif", [](auto& f) { WriteGif(f, kWhiteBlack, Checks, false, -1); }, ImageFormatGIF,
         PixelFormat8bppIndexed, 96, Checks},
        {"interlaced.gif", [](auto& f) { WriteGif(f, kWhiteBlack, Checks, true, -1); }, ImageFormatGIF,
         PixelFormat8bppIndexed, 96, Checks},
        {"transparent.gif", [](auto& f) { WriteGif(f, kWhiteBlack, Checks, false, 0); }, ImageFormatGIF,
         PixelFormat8bppIndexed, 96,
         [](unsigned x, unsigned y) { return Checks(x, y) == kWhite ? 0x00FFFFFF : kBlack; }},
        {"rgb.bmp", [](auto& f) { WriteBmp24(f, Colours); }, ImageFormatBMP, PixelFormat24bppRGB, 96,
         Colours},
        {"one.bmp", [](auto& f) { WriteBmp1(f, kBlack, kWhite, Checks, 150); }, ImageFormatBMP,
         PixelFormat1bppIndexed, 150, Checks},
        {"rle8.bmp", [](auto& f) { WriteBmpRle(f, 8, kWhite, kBlack, Checks); }, ImageFormatBMP,
         PixelFormat8bppIndexed, 96, Checks},
        {"rle4.bmp", [](auto& f) { WriteBmpRle(f, 4, kBlack, kWhite, Checks); }, ImageFormatBMP,
         PixelFormat4bppIndexed, 96, Checks},
        {"g4tiled.tif",
         [](auto& f) { WriteTiff(f, {.compression = COMPRESSION_CCITTFAX4, .tiled = true}, Checks); },
         ImageFormatTIFF, PixelFormat1bppIndexed, 96, Checks},
        {"g4.tif", [](auto& f) { WriteTiff(f, {.compression = COMPRESSION_CCITTFAX4, .dpi = 300}, Checks); },
         ImageFormatTIFF, PixelFormat1bppIndexed, 300, Checks},
        {"g3fill2.tif",
         [](auto& f) {
             // The bits within each stored byte are reversed, yet the same squares must come back.
             WriteTiff(f, {.compression = COMPRESSION_CCITTFAX3, .fillOrder = FILLORDER_LSB2MSB}, Checks);
         },
         ImageFormatTIFF, PixelFormat1bppIndexed, 96, Checks},
        {"g4black.tif",
         [](auto& f) {
             // Black is stored as 0 here and as 1 in the rows that keep the default photometric,
             // so this row catches a loader that ignores the tag.
             WriteTiff(f, {.photometric = PHOTOMETRIC_MINISBLACK, .compression = COMPRESSION_CCITTFAX4},
                       Checks);
         },
         ImageFormatTIFF, PixelFormat1bppIndexed, 96, Checks},
        {"gray.tif",
         [](auto& f) {
             // Five rows to a strip split the 23 rows into four full strips and a last one of 3.
             WriteTiff(f,
                       {.bitsPerSample = 8,
                        .photometric = PHOTOMETRIC_MINISBLACK,
                        .compression = COMPRESSION_LZW,
                        .rowsPerStrip = 5},
                       Grays);
         },
         ImageFormatTIFF, PixelFormat8bppIndexed, 96, Grays},
        {"palette4.tif",
         [](auto& f) { WriteTiff(f, {.bitsPerSample = 4, .photometric = PHOTOMETRIC_PALETTE}, Checks); },
         ImageFormatTIFF, PixelFormat4bppIndexed, 96, Checks},
        {"rgb.tif",
         [](auto& f) {
             // A fractional resolution: rounding it to 118 would be off by 0.11, more than the
             // 0.05 allowed below.
             WriteTiff(
                 f,
                 {.bitsPerSample = 8, .samplesPerPixel = 3, .photometric = PHOTOMETRIC_RGB, .dpi = 118.11f},
                 Colours);
         },
         ImageFormatTIFF, PixelFormat24bppRGB, 118.11f, Colours},
        {"tiled.tif",
         [](auto& f) {
             // Only 5 columns of the right-hand tiles and 7 rows of the bottom ones belong to the
             // image; the rest is filler that must not show up.
             WriteTiff(
                 f, {.bitsPerSample = 8, .samplesPerPixel = 3, .photometric = PHOTOMETRIC_RGB, .tiled = true},
                 Colours);
         },
         ImageFormatTIFF, PixelFormat24bppRGB, 96, Colours},
        {"cmyk.tif",
         [](auto& f) {
             // The writer stores 255 minus each channel as ink and no black, so converting back
             // gives the exact colours although the reported format is CMYK.
             WriteTiff(f, {.bitsPerSample = 8, .samplesPerPixel = 4, .photometric = PHOTOMETRIC_SEPARATED},
                       Colours);
         },
         ImageFormatTIFF, PixelFormat32bppCMYK, 96, Colours},
        {"cmyk16.tif",
         [](auto& f) {
             // Reported with 8 bits a channel like the row above. Each sample is the 8-bit value
             // times 257, so its high byte is the original value and nothing is lost.
             WriteTiff(f,
                       {.bitsPerSample = 16,
                        .samplesPerPixel = 4,
                        .photometric = PHOTOMETRIC_SEPARATED,
                        .compression = COMPRESSION_LZW},
                       Colours);
         },
         ImageFormatTIFF, PixelFormat32bppCMYK, 96, Colours},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.write(File(c.name));
        GpImage* image = Load(File(c.name));
        // Fatal, since the calls below need an image; the remaining rows are then skipped.
        ASSERT_TRUE(image);
        GUID raw{};
        PixelFormat format = 0;
        UINT width = 0, height = 0;
        REAL x = 0, y = 0;
        EXPECT_EQ(GdipGetImageRawFormat(image, &raw), Ok);
        EXPECT_EQ(GdipGetImagePixelFormat(image, &format), Ok);
        EXPECT_EQ(GdipGetImageWidth(image, &width), Ok);
        EXPECT_EQ(GdipGetImageHeight(image, &height), Ok);
        EXPECT_EQ(GdipGetImageHorizontalResolution(image, &x), Ok);
        EXPECT_EQ(GdipGetImageVerticalResolution(image, &y), Ok);
        EXPECT_EQ(raw, c.rawFormat);
        EXPECT_EQ(format, c.format);
        // The default Size, which every writer in the table uses.
        EXPECT_EQ(width, 37u);
        EXPECT_EQ(height, 23u);
        // Some formats store whole pixels per metre, so the value comes back slightly off: 150 dpi
        // is stored as 5906 and reads as 150.012.
        EXPECT_NEAR(x, c.dpi, 0.05);
        EXPECT_NEAR(y, c.dpi, 0.05);
        // Exact, alpha included. The read lock converts indexed and CMYK images to ARGB, so one
        // comparison serves all formats.
        EXPECT_EQ(Pixels(image), Expected(c.pattern));
    }
}

TEST_F(LoadTest, JpegReportsItsColourSpaceAndDensity) {
    // Only the grey file carries a density; the other two must fall back to 96.
    struct JpegCase {
        int components;
        PixelFormat format;
        unsigned dpi;
    } cases[] = {{1, PixelFormat8bppIndexed, 300}, {3, PixelFormat24bppRGB, 0}, {4, PixelFormat32bppCMYK, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.components);
        const auto file = File("c" + std::to_string(c.components) + ".jpg");
        WriteJpeg(file, c.components, c.components == 1 ? Grays : Colours, c.dpi);
        GpImage* image = Load(file);
        ASSERT_TRUE(image);
        GUID raw{};
        PixelFormat format = 0;
        REAL dpi = 0;
        GdipGetImageRawFormat(image, &raw);
        GdipGetImagePixelFormat(image, &format);
        GdipGetImageHorizontalResolution(image, &dpi);
        EXPECT_EQ(raw, ImageFormatJPEG);
        EXPECT_EQ(format, c.format);
        EXPECT_EQ(dpi, c.dpi ? c.dpi : 96.0f);
        // Lossy: each channel near the pattern, CMYK included once converted.
        const auto pixels = Pixels(image);
        const auto expected = Expected(c.components == 1 ? Grays : Colours);
        // The loop below indexes both vectors by the same i, so a difference in size has to stop
        // the test first.
        ASSERT_EQ(pixels.size(), expected.size());
        // The largest difference in blue, green or red over all pixels; alpha is left out. A limit
        // of 40 leaves room for compression and reduced colour detail, while a CMYK image read
        // with its inks the wrong way round would be far beyond it.
        int worst = 0;
        for (size_t i = 0; i < pixels.size(); ++i)
            for (int shift : {0, 8, 16})
                worst = std::max(
                    worst, std::abs(int((pixels[i] >> shift) & 0xFF) - int((expected[i] >> shift) & 0xFF)));
        EXPECT_LT(worst, 40);
    }
}

TEST_F(LoadTest, PaletteOfAnIndexedImageAndOfAnRgbImage) {
    WritePng(File("p.png"), PNG_COLOR_TYPE_PALETTE, 1, Checks, kWhiteBlack);
    WritePng(File("rgb.png"), PNG_COLOR_TYPE_RGB, 8, Colours);
    GpImage* indexed = Load(File("p.png"));
    GpImage* rgb = Load(File("rgb.png"));
    ASSERT_TRUE(indexed && rgb);

    INT size = 0;
    ASSERT_EQ(GdipGetImagePaletteSize(indexed, &size), Ok);
    // Flags and Count take 4 bytes each, and two entries of 4 bytes make 16.
    EXPECT_EQ(size, 16);
    std::vector<BYTE> buffer(size);
    auto* palette = reinterpret_cast<ColorPalette*>(buffer.data());
    // One byte too few must be refused rather than filled in part.
    EXPECT_EQ(GdipGetImagePalette(indexed, palette, size - 1), InvalidParameter);
    ASSERT_EQ(GdipGetImagePalette(indexed, palette, size), Ok);
    EXPECT_EQ(palette->Count, 2u);
    EXPECT_EQ(palette->Entries[0], 0xFFFFFFFFu);
    EXPECT_EQ(palette->Entries[1], 0xFF000000u);
    // Black and white count as grey, and no other flag, such as the one for alpha, may be set.
    EXPECT_EQ(palette->Flags, UINT{PaletteFlagsGrayScale});

    ASSERT_EQ(GdipGetImagePaletteSize(rgb, &size), Ok);
    // Without a palette the size is still that of the plain structure, which has room for one
    // entry, while Count is 0.
    EXPECT_EQ(size, INT{sizeof(ColorPalette)});
    ColorPalette empty{};
    ASSERT_EQ(GdipGetImagePalette(rgb, &empty, size), Ok);
    EXPECT_EQ(empty.Count, 0u);
    EXPECT_EQ(GdipSetImagePalette(rgb, &empty), InvalidParameter);
}

TEST_F(LoadTest, MissingUnreadableAndUnknownFilesGiveTheirStatus) {
    EXPECT_EQ(TryLoad(File("missing.png")), FileNotFound);
    // The status is the same for a missing file and a missing folder; only the last error tells
    // them apart. It is read straight after the load, before another call can change it.
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(TryLoad(File("no/such/folder.png")), FileNotFound);
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
    // The root is a folder, so it exists but cannot be read as a file, which gives a different
    // status from a missing one.
    EXPECT_EQ(TryLoad(root()), Win32Error);
    WriteBytes(File("empty.png"), {});
    EXPECT_EQ(TryLoad(File("empty.png")), UnknownImageFormat);
    // The name says TIFF but the content is no known format, and the status must follow the
    // content.
    WriteBytes(File("text.tif"), {'h', 'e', 'l', 'l', 'o'});
    EXPECT_EQ(TryLoad(File("text.tif")), UnknownImageFormat);
    // A made-up pointer, neither used nor disposed. The call is made directly because TryLoad
    // cannot pass a null name.
    GpImage* image = reinterpret_cast<GpImage*>(1);
    EXPECT_EQ(GdipLoadImageFromFile(nullptr, &image), InvalidParameter);
}

// Every file cut short, and every file with its body overwritten by noise, fails with a Status
// (no crash, no success with half an image) — or, for noise that leaves a decodable file, loads.
TEST_F(LoadTest, TruncatedAndDamagedFilesFailCleanly) {
    WritePng(File("a.png"), PNG_COLOR_TYPE_RGB, 8, Colours);
    WritePng(File("b.png"), PNG_COLOR_TYPE_PALETTE, 1, Checks, kWhiteBlack);
    WriteJpeg(File("c.jpg"), 3, Colours);
    WriteJpeg(File("d.jpg"), 4, Colours);
    WriteGif(File("e.gif"), kWhiteBlack, Checks, true, 1);
    WriteBmp24(File("f.bmp"), Colours);
    WriteBmp1(File("g.bmp"), kBlack, kWhite, Checks, 200);
    WriteTiff(File("h.tif"), {.compression = COMPRESSION_CCITTFAX4, .rowsPerStrip = 8}, Checks);
    WriteTiff(File("i.tif"),
              {.bitsPerSample = 8,
               .samplesPerPixel = 3,
               .photometric = PHOTOMETRIC_RGB,
               .compression = COMPRESSION_LZW},
              Colours);
    WriteTiff(File("j.tif"), {.bitsPerSample = 8, .samplesPerPixel = 4, .photometric = PHOTOMETRIC_SEPARATED},
              Colours);
    // A compression method stb does not know must not be read as rows.
    std::vector<BYTE> unknown = ReadBytes(File("f.bmp"));
    // Byte 30 is the low byte of the compression field: 14 bytes of file header plus 16 into the
    // info header.
    unknown[30] = 7;
    WriteBytes(File("unknown.bmp"), unknown);
    EXPECT_EQ(TryLoad(File("unknown.bmp")), GenericError);
    WriteBmpRle(File("k.bmp"), 8, kWhite, kBlack, Checks);
    WriteBmpRle(File("l.bmp"), 4, kWhite, kBlack, Checks);
    // A fixed seed gives the same noise on every run, so a failure can be repeated.
    unsigned seed = 12345;
    for (const char* name : {"a.png", "b.png", "c.jpg", "d.jpg", "e.gif", "f.bmp", "g.bmp", "h.tif", "i.tif",
                             "j.tif", "k.bmp", "l.bmp"}) {
        SCOPED_TRACE(name);
        const std::vector<BYTE> whole = ReadBytes(File(name));
        // Guarantees that the fixed cuts of up to 30 bytes, and the one 9 bytes before the end,
        // are shorter than the file.
        ASSERT_GT(whole.size(), 40u);
        // The short cuts end within the first few fields. The last one loses only 9 bytes: in a
        // PNG that breaks just the closing 12-byte IEND chunk, and even this must not load.
        for (size_t keep :
             {size_t{1}, size_t{5}, size_t{12}, size_t{30}, whole.size() / 2, whole.size() - 9}) {
            WriteBytes(File("cut"),
                       std::vector<BYTE>(whole.begin(), whole.begin() + static_cast<long>(keep)));
            EXPECT_NE(TryLoad(File("cut")), Ok) << keep;
        }
        for (int round = 0; round < 40; ++round) {
            std::vector<BYTE> noisy = whole;
            // The first 8 bytes are kept, so a PNG still has its signature and reaches its
            // decoder. Start and step repeat every 8 and 5 rounds, so the 40 rounds try each
            // pairing once: round 0 changes every byte from 8 on, round 4 every fifth from 12.
            for (size_t i = 8 + round % 8; i < noisy.size(); i += 1 + round % 5) {
                // A linear congruential generator that relies on unsigned wrap-around. The byte is
                // taken from bit 16 up because the low bits of such a generator repeat after a
                // short period.
                seed = seed * 1103515245 + 12345;
                noisy[i] = static_cast<BYTE>(seed >> 16);
            }
            WriteBytes(File("noise"), noisy);
            // The status is ignored, as either outcome is allowed; the round passes if the call
            // returns.
            TryLoad(File("noise"));
        }
    }
}

// Headers that promise more pixels than any scan has are refused before anything is allocated.
TEST_F(LoadTest, ForgedSizesGiveValueOverflow) {
    // Works on a copy and overwrites in place, so the length stays the same. The range from at
    // must fit inside bytes.
    auto patch = [](std::vector<BYTE> bytes, size_t at, std::vector<BYTE> with) {
        std::copy(with.begin(), with.end(), bytes.begin() + static_cast<long>(at));
        return bytes;
    };
    WriteBmp1(File("a.bmp"), kBlack, kWhite, Checks, 300);
    WriteGif(File("a.gif"), {kWhite, kBlack}, Checks, false, -1);
    WriteJpeg(File("a.jpg"), 3, Colours);
    std::vector<BYTE> jpeg = ReadBytes(File("a.jpg"));
    // Looks for the baseline frame marker FF C0, starting after the two-byte start marker. Height
    // is 5 bytes on and width 7, and the bound of 9 keeps both inside the vector.
    size_t frame = 2;
    while (frame + 9 < jpeg.size() && !(jpeg[frame] == 0xFF && jpeg[frame + 1] == 0xC0))
        ++frame;
    // The forged sides are 100000 for BMP, 65535 for GIF and TIFF, and 65280 for JPEG, which stays
    // under libjpeg's own limit of 65500. Each position is where that format stores its width and
    // height, so only the size is false and the rest of the header stays as written.
    const std::pair<const char*, std::vector<BYTE>> cases[] = {
        {"big.bmp", patch(ReadBytes(File("a.bmp")), 18, {0xA0, 0x86, 0x01, 0, 0xA0, 0x86, 0x01, 0})},
        {"big.gif", patch(ReadBytes(File("a.gif")), 6, {0xFF, 0xFF, 0xFF, 0xFF})},
        {"big.jpg", patch(jpeg, frame + 5, {0xFF, 0x00, 0xFF, 0x00})},
        {"big.tif", patch(patch(HandMadeTiff(), 18, {0xFF, 0xFF}), 30, {0xFF, 0xFF})},
    };
    for (const auto& [name, bytes] : cases) {
        WriteBytes(File(name), bytes);
        EXPECT_EQ(TryLoad(File(name)), ValueOverflow) << name;
    }
}

TEST_F(LoadTest, NothingWorksBeforeStartUp) {
    WritePng(File("a.png"), PNG_COLOR_TYPE_RGB, 8, Colours);
    // Ends the session that SetUp began, so the calls below run with GDI+ stopped.
    GdiplusShutdown(token_);
    GpImage* image = nullptr;
    EXPECT_EQ(GdipLoadImageFromFile(Wide(File("a.png")).c_str(), &image), GdiplusNotInitialized);
    UINT count = 0, size = 0;
    EXPECT_EQ(GdipGetImageEncodersSize(&count, &size), GdiplusNotInitialized);

    ULONG_PTR token = 0;
    GdiplusStartupInput input;
    input.GdiplusVersion = 3;
    EXPECT_EQ(GdiplusStartup(&token, &input, nullptr), UnsupportedGdiplusVersion);
    input.GdiplusVersion = 1;
    // A caller that suppresses the background thread has to run the notification hooks itself. It
    // needs the output structure to receive them, so a null output is refused, and the same input
    // succeeds once one is passed.
    input.SuppressBackgroundThread = TRUE;
    EXPECT_EQ(GdiplusStartup(&token, &input, nullptr), InvalidParameter);
    GdiplusStartupOutput output{};
    ASSERT_EQ(GdiplusStartup(&token, &input, &output), Ok);
    EXPECT_TRUE(output.NotificationHook && output.NotificationUnhook);
    EXPECT_EQ(GdipLoadImageFromFile(Wide(File("a.png")).c_str(), &image), Ok);
    // Loaded without the fixture, so it is not in images_ and has to be disposed by hand before
    // the shutdown below.
    GdipDisposeImage(image);
    GdiplusShutdown(token);
    GdiplusStartupInput again;
    // TearDown shuts down token_, so it must hold a running session again when the test ends.
    ASSERT_EQ(GdiplusStartup(&token_, &again, nullptr), Ok);
}

}  // namespace
}  // namespace lk::imaging::testing
