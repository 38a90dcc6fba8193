/*
 * Turns a pattern, a function giving the colour of each pixel, into small PNG, JPEG, GIF, BMP and
 * TIFF files, and holds the test fixture that loads such files back. The writers ask the pattern
 * for pixel colours, convert them to samples or palette indexes, with Nearest and Pack where the
 * format needs them, and hand rows to a format library or lay out the bytes by hand. The fixture
 * starts GDI+ once the fresh root exists. Load and TryLoad record their images in images_, which
 * TearDown disposes before it shuts GDI+ down. Pixels and Expected list pixels in the same order,
 * so a test can compare the two vectors directly.
 */
#include "Fixtures.h"

#include <gif_lib.h>
#include <jpeglib.h>
#include <png.h>
#include <stb_image_write.h>
#include <tiffio.h>
#include <cstring>

#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace lk::imaging::testing {

using namespace Gdiplus;

namespace {

// The cast keeps the low byte only, so the channels above red fall away: 0x80FF1020 shifted by 16
// is 0x80FF and gives 0xFF.
BYTE R(ARGB c) {
    return static_cast<BYTE>(c >> 16);
}
BYTE G(ARGB c) {
    return static_cast<BYTE>(c >> 8);
}
BYTE B(ARGB c) {
    return static_cast<BYTE>(c);
}
BYTE A(ARGB c) {
    return static_cast<BYTE>(c >> 24);
}
// Integer luma whose weights add up to 1000. Grey 127 is dark and grey 128 is not; alpha plays no
// part.
bool Dark(ARGB c) {
    return (R(c) * 299 + G(c) * 587 + B(c) * 114) / 1000 < 128;
}

// The distance is the sum of the absolute differences of the four channels, alpha included. On a
// tie the lower index wins because the comparison is strict, and an empty palette gives 0.
unsigned Nearest(const std::vector<ARGB>& palette, ARGB c) {
    unsigned best = 0;
    long bestDistance = -1;
    for (unsigned i = 0; i < palette.size(); ++i) {
        const long d = std::labs(long{R(c)} - R(palette[i])) + std::labs(long{G(c)} - G(palette[i])) +
                       std::labs(long{B(c)} - B(palette[i])) + std::labs(long{A(c)} - A(palette[i]));
        if (bestDistance < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

// values of bits each, packed from the highest bit of each byte.
std::vector<BYTE> Pack(const std::vector<unsigned>& values, unsigned bits) {
    // Multiplying by 257 repeats the byte in both halves, so 0x12 becomes 0x1212 and 255 becomes
    // 65535, the full 16-bit range.
    if (bits == 16) {  // 8-bit values widened, in the host's order as libtiff takes them
        std::vector<BYTE> out(values.size() * 2);
        for (size_t i = 0; i < values.size(); ++i) {
            const auto wide = static_cast<uint16_t>(values[i] * 257);
            std::memcpy(&out[i * 2], &wide, 2);
        }
        return out;
    }
    // Rounded up to whole bytes: 37 one-bit values take 5 bytes and leave the last 3 bits zero.
    std::vector<BYTE> out((values.size() * bits + 7) / 8);
    for (size_t i = 0; i < values.size(); ++i) {
        const size_t bit = i * bits;
        // With 4 bits, value 0 is shifted by 4 into the high half and value 1 by 0 into the low
        // half. This needs bits to divide 8, so that no value crosses a byte, and each value to
        // fit in bits, or it would spill into its neighbour.
        out[bit / 8] |= static_cast<BYTE>(values[i] << (8 - bits - bit % 8));
    }
    return out;
}

// unique_ptr calls its deleter only for a non-null pointer, so a failed fopen never reaches
// fclose.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

// Alpha is widened to ARGB before the shift; as a promoted int, a value of 128 or more would be
// shifted into the sign bit.
ARGB Argb(BYTE a, BYTE r, BYTE g, BYTE b) {
    return (ARGB{a} << 24) | (ARGB{r} << 16) | (ARGB{g} << 8) | b;
}
// The parity of the two square numbers picks the colour: (0, 0) is white, (3, 0) black and (3, 3)
// white again.
ARGB Checks(unsigned x, unsigned y) {
    return ((x / 3 + y / 3) % 2) ? kBlack : kWhite;
}
// Each channel wraps at 256, but at the default 37 x 23 the largest values are 252, 242 and 232.
// The gradient therefore stays smooth there, which the lossy JPEG comparison relies on.
ARGB Colours(unsigned x, unsigned y) {
    return Argb(0xFF, static_cast<BYTE>(x * 7), static_cast<BYTE>(y * 11), static_cast<BYTE>((x + y) * 4));
}
// At the default size the brightest pixel is 36 * 5 + 22 * 3 = 246, so the grey does not wrap.
ARGB Grays(unsigned x, unsigned y) {
    const auto v = static_cast<BYTE>((x * 5 + y * 3) & 0xFF);
    return Argb(0xFF, v, v, v);
}

void WritePng(const std::filesystem::path& file, int colorType, int bitDepth, const Pattern& pattern,
              std::vector<ARGB> palette, unsigned dpi, Size size) {
    std::unique_ptr<std::FILE, FileCloser> f(std::fopen(file.c_str(), "wb"));
    ASSERT_TRUE(f);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::vector<png_color> colours;
    std::vector<png_byte> alphas;
    std::vector<std::vector<BYTE>> rows;
    // libpng reports an error by jumping back here, where setjmp then returns non-zero. The first
    // pass returns zero and goes on to write the image.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        FAIL() << "libpng refused the test image";
    }
    png_init_io(png, f.get());
    png_set_IHDR(png, info, size.width, size.height, bitDepth, colorType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // PNG keeps palette colours and their alpha in two chunks, matched by index, so both lists are
    // filled in the same order.
    if (colorType == PNG_COLOR_TYPE_PALETTE) {
        for (ARGB c : palette) {
            colours.push_back({R(c), G(c), B(c)});
            alphas.push_back(A(c));
        }
        png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
        png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
    }
    // pHYs counts pixels per metre: 300 dpi is 11811.02, stored as 11811, so a reader gets back a
    // value very slightly off 300.
    if (dpi)
        png_set_pHYs(png, info, static_cast<png_uint_32>(dpi / 0.0254 + 0.5),
                     static_cast<png_uint_32>(dpi / 0.0254 + 0.5), PNG_RESOLUTION_METER);
    // This writes the chunks that go before the image data, so palette, alpha and resolution have
    // to be set by now.
    png_write_info(png, info);
    for (unsigned y = 0; y < size.height; ++y) {
        std::vector<unsigned> values;
        for (unsigned x = 0; x < size.width; ++x) {
            const ARGB c = pattern(x, y);
            switch (colorType) {
                case PNG_COLOR_TYPE_PALETTE:
                    values.push_back(Nearest(palette, c));
                    break;
                case PNG_COLOR_TYPE_GRAY:
                    // The same byte goes in as the high and the low half of the sample, so grey
                    // 0x12 is stored as 0x1212 and byte order makes no difference.
                    if (bitDepth == 16) {
                        values.push_back(R(c));
                        values.push_back(R(c));
                    } else {
                        // Keeps the top bits: at depth 1, white 255 becomes 1 and black 0.
                        values.push_back(R(c) >> (8 - bitDepth));
                    }
                    break;
                default:
                    values.insert(values.end(), {R(c), G(c), B(c)});
                    if (colorType == PNG_COLOR_TYPE_RGBA)
                        values.push_back(A(c));
            }
        }
        // A 16-bit sample is already two byte values here, hence packing by 8. Passing 16 would
        // make Pack widen each of them again.
        rows.push_back(Pack(values, bitDepth == 16 ? 8 : static_cast<unsigned>(bitDepth)));
        png_write_row(png, rows.back().data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
}

void WriteJpeg(const std::filesystem::path& file, int components, const Pattern& pattern, unsigned dpi,
               Size size) {
    std::unique_ptr<std::FILE, FileCloser> f(std::fopen(file.c_str(), "wb"));
    ASSERT_TRUE(f);
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // With the standard handler a fatal libjpeg error prints a message and exits the process, so
    // the calls below have no status to check.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, f.get());
    info.image_width = size.width;
    info.image_height = size.height;
    info.input_components = components;
    info.in_color_space = components == 1 ? JCS_GRAYSCALE : components == 3 ? JCS_RGB : JCS_CMYK;
    // The defaults depend on in_color_space, so that is set first. They also reset quality and
    // density, so those are set afterwards.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    // Unit 1 means dots per inch. The density lives in the JFIF header, which libjpeg writes for
    // grey and YCbCr but not for CMYK, so dpi has no effect with 4 components.
    if (dpi) {
        info.density_unit = 1;
        info.X_density = info.Y_density = static_cast<UINT16>(dpi);
    }
    jpeg_start_compress(&info, TRUE);
    std::vector<BYTE> row(static_cast<size_t>(size.width) * components);
    for (unsigned y = 0; y < size.height; ++y) {
        for (unsigned x = 0; x < size.width; ++x) {
            const ARGB c = pattern(x, y);
            // CMYK as Adobe stores it, inverted: 255 - ink, with no black ink.
            const BYTE all[] = {R(c), G(c), B(c), 0xFF};
            // Takes the first components entries: red alone stands for grey, three give RGB, and
            // the fourth is the inverted black channel, where 0xFF means no ink.
            std::copy_n(all, components, &row[static_cast<size_t>(x) * components]);
        }
        JSAMPROW p = row.data();
        jpeg_write_scanlines(&info, &p, 1);
    }
    // Flushes the remaining data to the stream, so it has to come before f closes the file on
    // return.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
}

void WriteGif(const std::filesystem::path& file, const std::vector<ARGB>& palette, const Pattern& pattern,
              bool interlaced, int transparent, Size size) {
    int error = 0;
    GifFileType* gif = EGifOpenFileName(file.c_str(), false, &error);
    ASSERT_TRUE(gif);
    // giflib accepts only colour maps whose size is a power of two, so the map always has 256
    // entries and those past the palette stay black. The palette may hold at most 256 colours.
    std::vector<GifColorType> colours(256);
    for (size_t i = 0; i < palette.size(); ++i)
        colours[i] = {R(palette[i]), G(palette[i]), B(palette[i])};
    ColorMapObject* map = GifMakeMapObject(256, colours.data());
    // Selects GIF89a, the version that knows the transparency extension. The header goes out with
    // the screen descriptor, so this has to come first.
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, static_cast<int>(size.width), static_cast<int>(size.height), 8, 0, map);
    // Index 0 is a valid transparent colour, so only a negative value leaves the extension out.
    // The extension applies to the image that follows it and is therefore written before the image
    // descriptor.
    if (transparent >= 0) {
        GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, transparent};
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension);
    }
    EGifPutImageDesc(gif, 0, 0, static_cast<int>(size.width), static_cast<int>(size.height), interlaced,
                     nullptr);
    // giflib stores lines in the order they arrive and the interlace argument only sets a flag, so
    // the rows must be fed in pass order. With 23 rows that is 0, 8, 16, then 4, 12, 20, then 2, 6
    // and so on up to 22, then the odd rows.
    std::vector<unsigned> order;
    const unsigned passes[][2] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};
    for (unsigned pass = 0; pass < (interlaced ? 4u : 1u); ++pass)
        for (unsigned y = interlaced ? passes[pass][0] : 0; y < size.height;
             y += interlaced ? passes[pass][1] : 1)
            order.push_back(y);
    std::vector<GifPixelType> line(size.width);
    for (unsigned y : order) {
        for (unsigned x = 0; x < size.width; ++x)
            line[x] = static_cast<GifPixelType>(Nearest(palette, pattern(x, y)));
        EGifPutLine(gif, line.data(), static_cast<int>(size.width));
    }
    // giflib made its own copy of the map for the screen descriptor, so this one is still ours to
    // free.
    GifFreeMapObject(map);
    EGifCloseFile(gif, &error);
}

void WriteBmp24(const std::filesystem::path& file, const Pattern& pattern, Size size) {
    // stb takes tightly packed RGB rows from the top down, and does the BGR order, row padding and
    // bottom-up order itself.
    std::vector<BYTE> rgb;
    for (unsigned y = 0; y < size.height; ++y)
        for (unsigned x = 0; x < size.width; ++x) {
            const ARGB c = pattern(x, y);
            rgb.insert(rgb.end(), {R(c), G(c), B(c)});
        }
    ASSERT_TRUE(stbi_write_bmp(file.c_str(), static_cast<int>(size.width), static_cast<int>(size.height), 3,
                               rgb.data()));
}

namespace {

// A BMP of two colours: file header, BITMAPINFOHEADER, palette, then the pixel data as given.
void WriteTwoColourBmp(const std::filesystem::path& file, Size size, unsigned bits, unsigned compression,
                       unsigned ppm, ARGB colour0, ARGB colour1, const std::vector<BYTE>& data) {
    // The file header takes 14 bytes, the info header 40 and two palette entries of 4 bytes 8, so
    // the pixels start at byte 62.
    const unsigned offset = 14 + 40 + 8;
    std::vector<BYTE> bytes;
    // Appends the low count bytes of value, lowest first: put(0x1234, 2) adds 34 12.
    auto put = [&](unsigned value, unsigned count) {
        for (unsigned k = 0; k < count; ++k)
            bytes.push_back(static_cast<BYTE>(value >> (8 * k)));
    };
    bytes.insert(bytes.end(), {'B', 'M'});
    put(offset + static_cast<unsigned>(data.size()), 4);
    put(0, 4);
    put(offset, 4);
    put(40, 4);
    put(size.width, 4);
    // A positive height tells the reader that the rows run from the bottom up, so data has to be
    // in that order.
    put(size.height, 4);
    put(1, 2);
    put(bits, 2);
    put(compression, 4);
    put(static_cast<unsigned>(data.size()), 4);
    put(ppm, 4);
    put(ppm, 4);
    // The number of palette entries. With 0 a reader would assume the full palette, 16 or 256
    // colours at 4 or 8 bits, and run on into the pixel data.
    put(2, 4);
    put(0, 4);
    // Palette entries are stored as blue, green, red and a zero byte.
    for (ARGB c : {colour0, colour1})
        bytes.insert(bytes.end(), {B(c), G(c), R(c), 0});
    bytes.insert(bytes.end(), data.begin(), data.end());
    WriteBytes(file, bytes);
}

// Index 1 where the pattern gives colour1, rows from the bottom as BMPs store them.
std::vector<unsigned> IndexRow(const Pattern& pattern, ARGB colour1, unsigned width, unsigned row) {
    // Every colour other than an exact colour1 becomes index 0, so the pattern should give only
    // the two palette colours.
    std::vector<unsigned> indexes;
    for (unsigned x = 0; x < width; ++x)
        indexes.push_back(pattern(x, row) == colour1 ? 1 : 0);
    return indexes;
}

}  // namespace

void WriteBmp1(const std::filesystem::path& file, ARGB colour0, ARGB colour1, const Pattern& pattern,
               unsigned dpi, Size size) {
    // BMP rows are padded to a multiple of 4 bytes: a width of 37 packs into 5 bytes and gets a
    // stride of 8.
    const unsigned stride = (size.width + 31) / 32 * 4;
    std::vector<BYTE> data;
    // Testing before decrementing visits height - 1 down to 0 and ends without an unsigned wrap,
    // also for height 0.
    for (unsigned row = size.height; row-- > 0;) {
        std::vector<BYTE> packed = Pack(IndexRow(pattern, colour1, size.width, row), 1);
        packed.resize(stride);
        data.insert(data.end(), packed.begin(), packed.end());
    }
    WriteTwoColourBmp(file, size, 1, 0, static_cast<unsigned>(dpi / 0.0254 + 0.5), colour0, colour1, data);
}

void WriteBmpRle(const std::filesystem::path& file, unsigned bits, ARGB colour0, ARGB colour1,
                 const Pattern& pattern, Size size) {
    // The literal group reads four indexes, so the width must be at least 4. A literal needs 3
    // pixels or more, because a zero byte followed by 0, 1 or 2 is an escape code.
    std::vector<BYTE> data;
    for (unsigned row = size.height; row-- > 0;) {
        const std::vector<unsigned> indexes = IndexRow(pattern, colour1, size.width, row);
        // The first four pixels as a literal group, the rest as runs.
        data.insert(data.end(), {0, 4});
        // Four pixels take 4 bytes at 8 bits and 2 bytes at 4 bits. Both are even, so the literal
        // needs no padding byte.
        if (bits == 8)
            data.insert(data.end(), {BYTE(indexes[0]), BYTE(indexes[1]), BYTE(indexes[2]), BYTE(indexes[3])});
        else
            data.insert(data.end(), {BYTE(indexes[0] << 4 | indexes[1]), BYTE(indexes[2] << 4 | indexes[3])});
        for (size_t x = 4; x < indexes.size();) {
            // The count is a single byte, so longer runs are split at 255. In the top row of
            // Checks, with black as colour1, the literal holds 0 0 0 1 and the first run is 2
            // pixels of index 1.
            size_t run = 1;
            while (x + run < indexes.size() && indexes[x + run] == indexes[x] && run < 255)
                ++run;
            // An RLE4 run alternates between the two halves of its byte, so the index is repeated
            // in both: 1 becomes 0x11.
            data.insert(data.end(), {BYTE(run), BYTE(bits == 8 ? indexes[x] : indexes[x] * 0x11)});
            x += run;
        }
        data.insert(data.end(), {0, 0});  // end of line
    }
    data.insert(data.end(), {0, 1});  // end of image
    WriteTwoColourBmp(file, size, bits, bits == 8 ? 1 : 2, 0, colour0, colour1, data);
}

void WriteTiff(const std::filesystem::path& file, const TiffSpec& spec, const Pattern& pattern) {
    TIFF* tif = TIFFOpen(file.c_str(), spec.bigTiff ? "w8" : "w");
    ASSERT_TRUE(tif);
    const Size size = spec.size;
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, size.width);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, size.height);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, spec.bitsPerSample);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, spec.samplesPerPixel);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, spec.photometric);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, spec.compression);
    TIFFSetField(tif, TIFFTAG_FILLORDER, spec.fillOrder);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    if (spec.dpi > 0) {
        TIFFSetField(tif, TIFFTAG_XRESOLUTION, spec.dpi);
        TIFFSetField(tif, TIFFTAG_YRESOLUTION, spec.dpi);
        TIFFSetField(tif, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    }
    if (spec.photometric == PHOTOMETRIC_PALETTE) {
        // A falling grey ramp: at 4 bits, index 0 is 65535, index 1 is 61166 and index 15 is 0.
        // The samples for palette images are inverted to match, so white is stored as index 0 and
        // reads back as white.
        std::vector<uint16_t> map(size_t{1} << spec.bitsPerSample);
        for (size_t i = 0; i < map.size(); ++i)
            map[i] = static_cast<uint16_t>(65535 - i * 65535 / (map.size() - 1));
        TIFFSetField(tif, TIFFTAG_COLORMAP, map.data(), map.data(), map.data());
    }
    auto samples = [&](unsigned x, unsigned y, std::vector<unsigned>& out) {
        const ARGB c = pattern(x, y);
        // One comparison serves both senses: dark gives 1 when 0 means white, and 0 when 0 means
        // black. Samples here have at most 8 significant bits; for 16-bit files Pack widens them.
        if (spec.bitsPerSample == 1)
            out.push_back(Dark(c) == (spec.photometric == PHOTOMETRIC_MINISWHITE) ? 1 : 0);
        else if (spec.photometric == PHOTOMETRIC_PALETTE)
            out.push_back((255u - R(c)) >> (8 - spec.bitsPerSample));
        else if (spec.samplesPerPixel == 1)
            out.push_back(R(c));
        else if (spec.photometric == PHOTOMETRIC_SEPARATED)
            out.insert(out.end(), {255u - R(c), 255u - G(c), 255u - B(c), 0u});
        else
            out.insert(out.end(), {R(c), G(c), B(c)});
    };
    if (spec.tiled) {
        // TIFF wants tile sides that are multiples of 16. A 37 x 23 image takes 3 x 2 tiles.
        const unsigned tile = 16;
        TIFFSetField(tif, TIFFTAG_TILEWIDTH, tile);
        TIFFSetField(tif, TIFFTAG_TILELENGTH, tile);
        for (unsigned ty = 0; ty < size.height; ty += tile)
            for (unsigned tx = 0; tx < size.width; tx += tile) {
                std::vector<unsigned> values;
                // Tiles are stored whole, so positions beyond the right or bottom edge repeat the
                // last column or row, and the pattern is never asked for a pixel outside the
                // image.
                for (unsigned y = ty; y < ty + tile; ++y)
                    for (unsigned x = tx; x < tx + tile; ++x)
                        samples(std::min(x, size.width - 1), std::min(y, size.height - 1), values);
                // The tile is packed in one go, which works because 16 pixels fill whole bytes at
                // any depth: at 1 bit each tile row is exactly 2 bytes.
                std::vector<BYTE> packed = Pack(values, spec.bitsPerSample);
                TIFFWriteTile(tif, packed.data(), tx, ty, 0, 0);
            }
    } else {
        TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, spec.rowsPerStrip ? spec.rowsPerStrip : size.height);
        for (unsigned y = 0; y < size.height; ++y) {
            std::vector<unsigned> values;
            for (unsigned x = 0; x < size.width; ++x)
                samples(x, y, values);
            // Packing row by row starts each row on a byte boundary, as TIFF requires. The buffer
            // is made anew each time because libtiff may modify the data it is given.
            std::vector<BYTE> packed = Pack(values, spec.bitsPerSample);
            TIFFWriteScanline(tif, packed.data(), y, 0);
        }
    }
    // Closing also writes the directory, so the file is not readable before this.
    TIFFClose(tif);
}

std::vector<BYTE> HandMadeTiff() {
    // Big-endian mark, the TIFF number 42, and the offset of the first directory, right after
    // these 8 bytes.
    std::vector<BYTE> f = {'M', 'M', 0, 42, 0, 0, 0, 8};
    auto put16 = [&](unsigned v) { f.insert(f.end(), {BYTE(v >> 8), BYTE(v)}); };
    auto put32 = [&](unsigned v) {
        f.insert(f.end(), {BYTE(v >> 24), BYTE(v >> 16), BYTE(v >> 8), BYTE(v)});
    };
    struct Entry {
        unsigned tag, type, count, value;
    };
    // The pixels start at 8 + 2 + 132 + 4 = 146 and the rational at 150. Entries must stay in
    // ascending tag order. The forged size test patches width at byte 18 and height at byte 30, so
    // moving the first two entries breaks it.
    const unsigned entries = 11, pixels = 8 + 2 + entries * 12 + 4, rational = pixels + 4;
    // A SHORT sits in the first half of the 4-byte value field, hence the shifts by 16. Two SHORTs
    // fill the field, so the strip offsets 146 and 148 need no separate array.
    const Entry list[entries] = {
        {256, 3, 1, 16u << 16}, {257, 3, 1, 2u << 16}, {258, 3, 1, 1u << 16},
        {259, 3, 1, 1u << 16},  {262, 3, 1, 0},        {273, 3, 2, (pixels << 16) | (pixels + 2)},
        {277, 3, 1, 1u << 16},  {278, 3, 1, 1u << 16}, {279, 3, 2, (2u << 16) | 2u},
        {282, 5, 1, rational},  {305, 2, 40, 100000},
    };
    put16(entries);
    for (const Entry& e : list) {
        put16(e.tag);
        put16(e.type);
        put32(e.count);
        put32(e.value);
    }
    // A next-directory offset of zero ends the chain.
    put32(0);
    f.insert(f.end(), {0xF0, 0x0F, 0x0F, 0xF0});
    put32(300);
    put32(1);
    return f;
}

std::vector<BYTE> ReadBytes(const std::filesystem::path& file) {
    // A file that cannot be opened gives an empty vector, not an error.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, const std::vector<BYTE>& bytes) {
    // The temporary stream replaces existing contents and closes at the end of the statement, so a
    // test can load the file at once and reuse its name.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void ImagingTest::SetUp() {
    FreshRoot::SetUp();
    GdiplusStartupInput input;
    ASSERT_EQ(GdiplusStartup(&token_, &input, nullptr), Ok);
}

void ImagingTest::TearDown() {
    // The images go while GDI+ is still running. A test must not dispose what Load gave it, or it
    // would be disposed twice.
    for (GpImage* image : images_)
        GdipDisposeImage(image);
    GdiplusShutdown(token_);
    FreshRoot::TearDown();
}

std::u16string ImagingTest::Wide(const std::filesystem::path& file) {
    return file.u16string();
}

GpImage* ImagingTest::Load(const std::filesystem::path& file) {
    GpImage* image = nullptr;
    const Status s = GdipLoadImageFromFile(Wide(file).c_str(), &image);
    // Not a fatal check: the test goes on and gets a null pointer, so callers assert on the result
    // before using it.
    EXPECT_EQ(s, Ok) << file;
    if (image)
        images_.push_back(image);
    return image;
}

Status ImagingTest::TryLoad(const std::filesystem::path& file) {
    GpImage* image = nullptr;
    const Status s = GdipLoadImageFromFile(Wide(file).c_str(), &image);
    // A load that succeeds unexpectedly is kept as well, so TearDown still releases the image.
    if (image)
        images_.push_back(image);
    return s;
}

std::vector<ARGB> ImagingTest::Pixels(GpImage* image) {
    BitmapData data{};
    auto* bitmap = reinterpret_cast<GpBitmap*>(image);
    if (GdipBitmapLockBits(bitmap, nullptr, ImageLockModeRead, PixelFormat32bppARGB, &data) != Ok) {
        ADD_FAILURE() << "no read lock";
        return {};
    }
    std::vector<ARGB> pixels;
    for (UINT y = 0; y < data.Height; ++y) {
        // Rows are found through the stride, since a row may take more bytes than its pixels need.
        const auto* row = reinterpret_cast<const ARGB*>(static_cast<const BYTE*>(data.Scan0) +
                                                        static_cast<size_t>(y) * data.Stride);
        pixels.insert(pixels.end(), row, row + data.Width);
    }
    GdipBitmapUnlockBits(bitmap, &data);
    return pixels;
}

std::vector<ARGB> ImagingTest::Expected(const Pattern& pattern, Size size) {
    std::vector<ARGB> pixels;
    for (unsigned y = 0; y < size.height; ++y)
        for (unsigned x = 0; x < size.width; ++x)
            pixels.push_back(pattern(x, y));
    return pixels;
}

CLSID ImagingTest::Encoder(const char16_t* mimeType) {
    UINT count = 0, size = 0;
    EXPECT_EQ(GdipGetImageEncodersSize(&count, &size), Ok);
    // The size covers the whole reply in bytes, not just count structures. The MIME strings are
    // read while the buffer lives, and the class id is returned by value.
    std::vector<BYTE> buffer(size);
    auto* codecs = reinterpret_cast<ImageCodecInfo*>(buffer.data());
    EXPECT_EQ(GdipGetImageEncoders(count, size, codecs), Ok);
    for (UINT i = 0; i < count; ++i)
        if (std::u16string_view(codecs[i].MimeType) == mimeType)
            return codecs[i].Clsid;
    ADD_FAILURE() << "no encoder";
    return GUID_NULL;
}

}  // namespace lk::imaging::testing
