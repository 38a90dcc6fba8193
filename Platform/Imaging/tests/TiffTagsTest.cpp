/*
 * Reads TIFF tags through the property calls and checks them against the files on disk. Property
 * follows a caller's two steps, size first and then the item, and copies the result into an Item
 * that decodes the bytes as SHORT or 32-bit numbers. The tests compare strip tags with libtiff's
 * own raw reads, check that storage details are reported unconverted, and cover a hand-made file
 * and a format without tags.
 */
#include <png.h>
#include <tiffio.h>

#include <cstring>

#include "Fixtures.h"

namespace lk::imaging::testing {
namespace {

using namespace Gdiplus;

class TiffTagsTest : public ImagingTest {
  protected:
    struct Item {
        WORD type = 0;
        std::vector<BYTE> value;
        // As a caller reads them: SHORT values as 16-bit, the others as 32-bit.
        std::vector<DWORD> Numbers() const {
            // A LONG yields one number and a RATIONAL two, numerator then denominator. SHORT
            // values are widened so that tests need not care which width a file chose.
            if (type != PropertyTagTypeShort)
                return As<DWORD>();
            const auto shorts = As<WORD>();
            return std::vector<DWORD>(shorts.begin(), shorts.end());
        }
        template <typename T>
        std::vector<T> As() const {
            // Bytes left over after the last whole value are dropped. Copying with memcpy avoids
            // reading a byte buffer through a pointer of another type.
            std::vector<T> out(value.size() / sizeof(T));
            std::memcpy(out.data(), value.data(), out.size() * sizeof(T));
            return out;
        }
    };

    // The item as a caller gets it: the size first, then the item in a buffer of that size.
    static std::optional<Item> Property(GpImage* image, PROPID id) {
        UINT size = 0;
        if (GdipGetPropertyItemSize(image, id, &size) != Ok)
            return std::nullopt;
        std::vector<BYTE> buffer(size);
        auto* item = reinterpret_cast<PropertyItem*>(buffer.data());
        EXPECT_EQ(GdipGetPropertyItem(image, id, size - 1, item), InvalidParameter);
        EXPECT_EQ(GdipGetPropertyItem(image, id, size, item), Ok);
        EXPECT_EQ(item->id, id);
        EXPECT_EQ(sizeof(PropertyItem) + item->length, size);
        const auto* bytes = static_cast<const BYTE*>(item->value);
        // The value pointer leads into the local buffer, so the bytes are copied before it goes.
        return Item{item->type, std::vector<BYTE>(bytes, bytes + item->length)};
    }
};

// What a caller needs to copy G4 strips raw: the compression, the rows per strip and the strips'
// places, which must be the bytes libtiff itself reads as the raw strips.
TEST_F(TiffTagsTest, StripTagsLocateTheRawStrips) {
    for (const bool big : {false, true}) {
        SCOPED_TRACE(big ? "BigTIFF" : "classic");
        const auto file = File(big ? "big.tif" : "g4.tif");
        WriteTiff(
            file,
            {.compression = COMPRESSION_CCITTFAX4, .rowsPerStrip = 25, .bigTiff = big, .size = {37, 60}},
            Checks);
        GpImage* image = Load(file);
        ASSERT_TRUE(image);

        const auto compression = Property(image, PropertyTagCompression);
        ASSERT_TRUE(compression);
        EXPECT_EQ(compression->type, PropertyTagTypeShort);
        EXPECT_EQ(compression->As<WORD>(), std::vector<WORD>{4});
        const auto rows = Property(image, PropertyTagRowsPerStrip);
        ASSERT_TRUE(rows);
        EXPECT_EQ(rows->type, PropertyTagTypeShort);  // as libtiff stores a small value
        EXPECT_EQ(rows->Numbers(), std::vector<DWORD>{25});
        const auto offsets = Property(image, PropertyTagStripOffsets);
        const auto counts = Property(image, PropertyTagStripBytesCount);
        ASSERT_TRUE(offsets && counts);
        // LONG is expected for BigTIFF too, although that format can store 64-bit offsets, so a
        // caller reads both kinds in the same way.
        EXPECT_EQ(offsets->type, PropertyTagTypeLong);
        EXPECT_EQ(counts->type, PropertyTagTypeLong);
        ASSERT_EQ(offsets->As<DWORD>().size(), 3u);
        ASSERT_EQ(counts->As<DWORD>().size(), 3u);

        const std::vector<BYTE> bytes = ReadBytes(file);
        TIFF* tif = TIFFOpen(file.c_str(), "r");
        ASSERT_TRUE(tif);
        for (uint32_t strip = 0; strip < 3; ++strip) {
            const DWORD at = offsets->As<DWORD>()[strip], count = counts->As<DWORD>()[strip];
            // Widened to size_t so that the sum cannot wrap at 32 bits. It must hold before the
            // bytes are sliced below.
            ASSERT_LE(size_t{at} + count, bytes.size());
            std::vector<BYTE> raw(count);
            // At most count bytes are read, so a return equal to count shows that the tag claims
            // no more than the strip holds.
            ASSERT_EQ(TIFFReadRawStrip(tif, strip, raw.data(), count), tmsize_t(count));
            EXPECT_EQ(raw, std::vector<BYTE>(bytes.begin() + at, bytes.begin() + at + count));
        }
        TIFFClose(tif);
    }
}

// G3 data, bits filled from the lowest bit and black stored as 1 must be visible to the caller,
// which cannot copy such strips as G4 min-is-white data.
TEST_F(TiffTagsTest, CompressionFillOrderAndPhotometricAreReportedAsStored) {
    WriteTiff(File("g3.tif"),
              {.photometric = PHOTOMETRIC_MINISBLACK,
               .compression = COMPRESSION_CCITTFAX3,
               .fillOrder = FILLORDER_LSB2MSB},
              Checks);
    GpImage* image = Load(File("g3.tif"));
    ASSERT_TRUE(image);
    // The numbers are the file's own: 3 for G3, 2 for filling from the lowest bit, 1 for
    // min-is-black.
    EXPECT_EQ(Property(image, PropertyTagCompression)->As<WORD>(), std::vector<WORD>{3});
    EXPECT_EQ(Property(image, PropertyTagFillOrder)->As<WORD>(), std::vector<WORD>{2});
    EXPECT_EQ(Property(image, PropertyTagPhotometricInterp)->As<WORD>(), std::vector<WORD>{1});
    // Width may be stored as SHORT or LONG, so it is read through Numbers.
    EXPECT_EQ(Property(image, PropertyTagImageWidth)->Numbers(), std::vector<DWORD>{37});
    EXPECT_EQ(Property(image, PropertyTagBitsPerSample)->As<WORD>(), std::vector<WORD>{1});

    UINT count = 0;
    ASSERT_EQ(GdipGetPropertyCount(image, &count), Ok);
    std::vector<PROPID> ids(count);
    // The count must match exactly. The vector has room for count ids only, so a larger one has to
    // be refused before anything is written past its end.
    EXPECT_EQ(GdipGetPropertyIdList(image, count + 1, ids.data()), InvalidParameter);
    ASSERT_EQ(GdipGetPropertyIdList(image, count, ids.data()), Ok);
    EXPECT_NE(std::find(ids.begin(), ids.end(), PropertyTagStripOffsets), ids.end());
}

TEST_F(TiffTagsTest, ShortTagsRationalsAndBrokenEntriesOfAHandMadeFile) {
    WriteBytes(File("hand.tif"), HandMadeTiff());
    GpImage* image = Load(File("hand.tif"));
    ASSERT_TRUE(image);
    const auto offsets = Property(image, PropertyTagStripOffsets);
    ASSERT_TRUE(offsets);
    EXPECT_EQ(offsets->type, PropertyTagTypeShort);
    // The strips lie back to back: the first starts at 146 and is 2 bytes long, so the second
    // starts at 148.
    EXPECT_EQ(offsets->As<WORD>(), (std::vector<WORD>{146, 148}));
    EXPECT_EQ(Property(image, PropertyTagStripBytesCount)->As<WORD>(), (std::vector<WORD>{2, 2}));
    EXPECT_EQ(Property(image, PropertyTagRowsPerStrip)->type, PropertyTagTypeShort);
    const auto resolution = Property(image, PropertyTagXResolution);
    ASSERT_TRUE(resolution);
    EXPECT_EQ(resolution->type, PropertyTagTypeRational);
    // One rational is two 32-bit numbers, 300 / 1, which gives the 300 dpi checked below.
    EXPECT_EQ(resolution->As<DWORD>(), (std::vector<DWORD>{300, 1}));
    // Starts at 1 to show that a failed lookup sets the size to 0.
    UINT size = 1;
    EXPECT_EQ(GdipGetPropertyItemSize(image, PropertyTagSoftwareUsed, &size), PropertyNotFound);
    EXPECT_EQ(size, 0u);
    REAL dpi = 0;
    GdipGetImageHorizontalResolution(image, &dpi);
    EXPECT_EQ(dpi, 300.0f);
    EXPECT_EQ(Pixels(image)[0], kBlack);
    EXPECT_EQ(Pixels(image)[4], kWhite);
}

TEST_F(TiffTagsTest, OtherFormatsHaveNoPropertyItems) {
    WritePng(File("a.png"), PNG_COLOR_TYPE_RGB, 8, Colours);
    GpImage* image = Load(File("a.png"));
    ASSERT_TRUE(image);
    // Starts at 7 so that the zero below must have been written by the call. Having no properties
    // is a success with a count of 0, while asking for one fails.
    UINT count = 7, size = 7;
    EXPECT_EQ(GdipGetPropertyCount(image, &count), Ok);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(GdipGetPropertyItemSize(image, PropertyTagCompression, &size), PropertyNotFound);
}

}  // namespace
}  // namespace lk::imaging::testing
