// Images for the tests, written by the format libraries themselves, and a fresh root with the
// imaging layer started.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Platform/Imaging/Gdiplus.h"
#include "Platform/Testing/FreshRoot.h"

namespace lk::imaging::testing {

using Gdiplus::ARGB;

// The colour of pixel (x, y) of a test image.
using Pattern = std::function<ARGB(unsigned x, unsigned y)>;

ARGB Argb(BYTE a, BYTE r, BYTE g, BYTE b);
inline constexpr ARGB kBlack = 0xFF000000;
inline constexpr ARGB kWhite = 0xFFFFFFFF;

// Black and white squares, 3 pixels a side.
ARGB Checks(unsigned x, unsigned y);
// A colour gradient.
ARGB Colours(unsigned x, unsigned y);
// A grey gradient.
ARGB Grays(unsigned x, unsigned y);

struct Size {
    unsigned width = 37;
    unsigned height = 23;
};

// PNG of colour type and depth; a palette image uses palette and indexes its colours by
// nearest entry; dpi 0 = no pHYs.
void WritePng(const std::filesystem::path& file, int colorType, int bitDepth, const Pattern& pattern,
              std::vector<ARGB> palette = {}, unsigned dpi = 0, Size size = {});
// JPEG with 1 (grey), 3 (YCbCr) or 4 (CMYK, Adobe inverted) components; density in dpi, 0 = none.
void WriteJpeg(const std::filesystem::path& file, int components, const Pattern& pattern, unsigned dpi = 0,
               Size size = {});
// GIF with a palette, interlaced or not, with a transparent index (or -1).
void WriteGif(const std::filesystem::path& file, const std::vector<ARGB>& palette, const Pattern& pattern,
              bool interlaced, int transparent, Size size = {});
// 24-bit BMP through stb (no resolution), or 1-bit with palette and resolution written by hand.
void WriteBmp24(const std::filesystem::path& file, const Pattern& pattern, Size size = {});
void WriteBmp1(const std::filesystem::path& file, ARGB colour0, ARGB colour1, const Pattern& pattern,
               unsigned dpi, Size size = {});

// An RLE8 or RLE4 BMP of two colours: each row a literal group of its first four pixels, then
// runs; no resolution.
void WriteBmpRle(const std::filesystem::path& file, unsigned bits, ARGB colour0, ARGB colour1,
                 const Pattern& pattern, Size size = {});

struct TiffSpec {
    unsigned bitsPerSample = 1;
    unsigned samplesPerPixel = 1;
    unsigned photometric = 0;
    unsigned compression = 1;
    unsigned fillOrder = 1;
    unsigned rowsPerStrip = 0;  // 0 = the whole image
    float dpi = 0;              // 0 = no resolution
    bool tiled = false;
    bool bigTiff = false;
    Size size;
};
// Bilevel images: black where the pattern is darker than mid-grey, in the photometric's sense.
void WriteTiff(const std::filesystem::path& file, const TiffSpec& spec, const Pattern& pattern);

// A big-endian 16 x 2 bilevel TIFF made by hand: its strip tags are SHORT, its XResolution
// 300/1 and its Software entry points past the end of the file. Its first row is F0 0F.
std::vector<BYTE> HandMadeTiff();

std::vector<BYTE> ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::vector<BYTE>& bytes);

class ImagingTest : public lk::testing::FreshRoot {
  protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path File(const std::string& name) const { return root() / name; }
    static std::u16string Wide(const std::filesystem::path& file);

    // Loads and keeps the image until the test ends; fails the test when it does not load.
    Gdiplus::GpImage* Load(const std::filesystem::path& file);
    Gdiplus::Status TryLoad(const std::filesystem::path& file);
    // Every pixel as ARGB, through a 32bppARGB read lock.
    std::vector<ARGB> Pixels(Gdiplus::GpImage* image);
    static std::vector<ARGB> Expected(const Pattern& pattern, Size size = {});
    CLSID Encoder(const char16_t* mimeType);

    ULONG_PTR token_ = 0;

  private:
    std::vector<Gdiplus::GpImage*> images_;
};

}  // namespace lk::imaging::testing
