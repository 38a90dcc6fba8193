/*
 * Checks the splitter directly, without the COM server around it. Test pages are encoded into a
 * PDF/raster file, split into a folder, and the results compared with the strips that went in,
 * read back through libtiff or as plain bytes. JPEG strips must come out as they are, and the
 * others as TIFF files whose tags fit the page. One test uses the splitter's other mode, which
 * copies the pages into an encoder instead of a folder.
 */
#include <gtest/gtest.h>

#include "LKPDFRaster/PDFRasterSplitter.h"
#include "LKPDFRaster/SplitTiff.h"
#include "LKPDFRaster/tests/RasterTestSupport.h"
#include "Platform/Base/Text.h"
#include "Platform/Testing/FreshRoot.h"

namespace {

namespace fs = std::filesystem;

// Keeps the last splitter and the result of its run, so a test can look at names, counts and
// errors after Split has returned.
class SplitterTest : public lk::testing::FreshRoot {
  protected:
    void SetUp() override {
        FreshRoot::SetUp();
        folder_ = root() / "split";
        fs::create_directories(folder_);
    }

    // Splits input into the test's folder; the splitter stays for its results.
    CPDFRasterSplitter& Split(const fs::path& input, const fs::path& out) {
        // Replaces the splitter of the call before, so a reference returned earlier is no longer
        // valid after this line.
        splitter_ = std::make_unique<CPDFRasterSplitter>(WinPath(input), WinPath(out));
        ok_ = splitter_->Run();
        return *splitter_;
    }
    CPDFRasterSplitter& Split(const fs::path& input) { return Split(input, folder_); }

    // The file name is fixed: a second call overwrites the first input, so split one before making
    // the next.
    fs::path Raster(const std::vector<TestPage>& pages) {
        fs::path path = root() / "in.pdf";
        WriteRasterFile(path, pages);
        return path;
    }

    fs::path folder_;
    std::unique_ptr<CPDFRasterSplitter> splitter_;
    bool ok_ = false;
};

// One strip holding the whole page at 200 dpi; one component makes it gray, any other count RGB.
TestPage JpegPage(int width, int height, int components) {
    return {components == 1 ? PDFRAS_GRAY8 : PDFRAS_RGB24,
            width,
            200,
            200,
            0,
            {{height, MakeJpeg(width, height, components), PDFRAS_JPEG}}};
}

// Each number in strips is the row count of a strip encoded on its own. The resolutions differ,
// 300 across and 150 down, so that a mix-up of the two axes shows.
TestPage G4Page(int width, std::vector<int> strips, int rotation = 0) {
    TestPage page{PDFRAS_BITONAL, width, 300, 150, rotation, {}};
    for (int rows : strips)
        page.strips.push_back({rows, MakeG4(width, rows), PDFRAS_CCITTG4});
    return page;
}

// The caller gives the bytes per row, which must include the padding of the last byte for bitonal
// rows.
TestPage UncompressedPage(pdfras_pixelformat format, int width, int height, size_t bytesPerRow) {
    Bytes rows(bytesPerRow * static_cast<size_t>(height));
    // The pattern repeats only after 256 bytes, as 31 is odd, so shifted or missing data is
    // noticed. Byte 9, for example, is 279 - 256 = 23.
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = static_cast<uint8_t>(i * 31);
    return {format, width, 96, 96, 0, {{height, rows, PDFRAS_UNCOMPRESSED}}};
}

std::string Utf8(const WString& text) {
    return WideToUtf8(text);
}

TEST_F(SplitterTest, WritesJpegPagesUnchangedAndG4PagesAsTiffInPageOrder) {
    std::vector<TestPage> pages = {JpegPage(120, 80, 3), G4Page(200, {90}), JpegPage(64, 48, 1)};
    CPDFRasterSplitter& split = Split(Raster(pages));
    ASSERT_TRUE(ok_) << split.ErrorCode();
    EXPECT_EQ(split.FilesWritten(), 3);
    // A semicolon follows each name, the last one included.
    EXPECT_EQ(Utf8(split.FileNames()), "0001.jpg;0002.tif;0003.jpg;");
    EXPECT_TRUE(ReadFile(folder_ / "0001.jpg") == pages[0].strips[0].data);
    EXPECT_TRUE(ReadFile(folder_ / "0003.jpg") == pages[2].strips[0].data);

    TiffFacts tiff = ReadTiff(folder_ / "0002.tif");
    ASSERT_TRUE(tiff.opened);
    EXPECT_EQ(tiff.width, 200u);
    EXPECT_EQ(tiff.height, 90u);
    EXPECT_EQ(tiff.compression, 4);
    EXPECT_EQ(tiff.photometric, 0);
    EXPECT_EQ(tiff.xres, 300);
    EXPECT_EQ(tiff.yres, 150);
    ASSERT_EQ(tiff.strips.size(), 1u);
    // The raw strip is compared, so the Group 4 data has to be carried over rather than decoded
    // and encoded again.
    EXPECT_TRUE(tiff.strips[0] == pages[1].strips[0].data);
    // With -D tiffinfo also decodes the image data, which the tags alone would not prove readable.
    EXPECT_EQ(RunTool("tiffinfo -D '" + (folder_ / "0002.tif").string() + "' >/dev/null 2>&1").status, 0);
}

TEST_F(SplitterTest, WritesEveryStripOfAMultiStripPageAsItsOwnFile) {
    TestPage jpegs = JpegPage(100, 40, 3);
    // The second strip has 30 rows against 40 in the first, so the two files cannot be confused.
    jpegs.strips.push_back({30, MakeJpeg(100, 30, 3), PDFRAS_JPEG});
    std::vector<TestPage> pages = {G4Page(128, {40, 24}), jpegs};
    CPDFRasterSplitter& split = Split(Raster(pages));
    ASSERT_TRUE(ok_) << split.ErrorCode();
    // Pages count from one but strips from zero; the strip suffix appears only when a page has
    // more than one.
    EXPECT_EQ(Utf8(split.FileNames()), "0001-strip0.tif;0001-strip1.tif;0002-strip0.jpg;0002-strip1.jpg;");
    for (int strip = 0; strip < 2; ++strip) {
        fs::path file = folder_ / ("0001-strip" + std::to_string(strip) + ".tif");
        TiffFacts tiff = ReadTiff(file);
        // The height is that of the strip in the file, 40 or 24, not the page's 64.
        EXPECT_EQ(tiff.height, strip == 0 ? 40u : 24u);
        ASSERT_EQ(tiff.strips.size(), 1u);
        EXPECT_TRUE(tiff.strips[0] == pages[0].strips[strip].data);
        EXPECT_EQ(RunTool("tiffinfo -D '" + file.string() + "' >/dev/null 2>&1").status, 0);
        EXPECT_TRUE(ReadFile(folder_ / ("0002-strip" + std::to_string(strip) + ".jpg")) ==
                    pages[1].strips[strip].data);
    }
}

TEST_F(SplitterTest, UncompressedPagesDeclareTheirComputedSize) {
    // rowBytes is the width times the bits of a pixel, rounded up to whole bytes: 17 bitonal
    // pixels take 3 bytes, 4 pixels of RGB48 take 4 * 6 = 24. Uncompressed bitonal pages expect
    // photometric 1, where the Group 4 pages have 0.
    struct Case {
        pdfras_pixelformat format;
        int width, height;
        size_t rowBytes;
        uint16_t bits, samples, photometric;
    } cases[] = {
        {PDFRAS_GRAY8, 100, 50, 100, 8, 1, 1}, {PDFRAS_BITONAL, 17, 3, 3, 1, 1, 1},
        {PDFRAS_GRAY16, 10, 7, 20, 16, 1, 1},  {PDFRAS_RGB24, 9, 5, 27, 8, 3, 2},
        {PDFRAS_RGB48, 4, 3, 24, 16, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        TestPage page = UncompressedPage(c.format, c.width, c.height, c.rowBytes);
        // Each case writes 0001.tif over the one before, so the split must be able to replace an
        // existing file.
        ASSERT_TRUE(Split(Raster({page})).FilesWritten() == 1);
        TiffFacts tiff = ReadTiff(folder_ / "0001.tif");
        EXPECT_EQ(tiff.compression, 1);
        EXPECT_EQ(tiff.bitsPerSample, c.bits);
        EXPECT_EQ(tiff.samplesPerPixel, c.samples);
        EXPECT_EQ(tiff.photometric, c.photometric);
        ASSERT_EQ(tiff.stripByteCounts.size(), 1u);
        // For the bitonal case this is 3 * 3 = 9 bytes.
        EXPECT_EQ(tiff.stripByteCounts[0], c.rowBytes * static_cast<size_t>(c.height));
        EXPECT_TRUE(tiff.strips[0] == page.strips[0].data);
        EXPECT_EQ(RunTool("tiffinfo -D '" + (folder_ / "0001.tif").string() + "' >/dev/null 2>&1").status, 0);
    }
}

TEST_F(SplitterTest, OddStripTotalIsPaddedBeforeTheResolution) {
    // 1001 bytes: 77 rows of 13 bytes of a gray page 13 pixels wide.
    CPDFRasterSplitter& split = Split(Raster({UncompressedPage(PDFRAS_GRAY8, 13, 77, 13)}));
    ASSERT_TRUE(ok_) << split.ErrorCode();
    Bytes file = ReadFile(folder_ / "0001.tif");
    // The checks below index up to byte 1017, so the length is made sure of first.
    ASSERT_GT(file.size(), 1018u);
    // The strip follows the 8-byte TIFF header and ends at 8 + 1001 = 1009, an odd offset; one
    // filler byte moves the resolution to the even 1010. The last byte of the pattern is 0x18, so
    // it cannot pass for the filler.
    EXPECT_EQ(file[1009], 0x55);
    // XResolution 96/1, big-endian, at 1010.
    EXPECT_EQ(file[1013], 96);
    EXPECT_EQ(file[1017], 1);
}

TEST_F(SplitterTest, RotationBecomesOrientation) {
    EXPECT_EQ(SplitTiffOrientation(0), 1);
    EXPECT_EQ(SplitTiffOrientation(90), 6);
    EXPECT_EQ(SplitTiffOrientation(180), 3);
    EXPECT_EQ(SplitTiffOrientation(270), 8);
    // A negative angle is brought into the circle first: -90 is the same turn as 270.
    EXPECT_EQ(SplitTiffOrientation(-90), 8);
    // An angle that is no quarter turn falls back to the upright orientation.
    EXPECT_EQ(SplitTiffOrientation(320), 1);
    // The same mapping once more through a whole split, to show that the page's rotation reaches
    // the tag.
    ASSERT_TRUE(Split(Raster({G4Page(64, {20}, 90)})).FilesWritten() == 1);
    EXPECT_EQ(ReadTiff(folder_ / "0001.tif").orientation, 6);
}

TEST_F(SplitterTest, RefusesWhatItCannotSplit) {
    fs::path jpeg = root() / "photo.jpg";
    WriteFile(jpeg, MakeJpeg(16, 16, 3));
    // Not a PDF/raster file, no file at all, and a good file with an output folder that does not
    // exist. The codes tell a failure to read (4115) from a failure to write (4116).
    struct Case {
        fs::path input, out;
        LONG code;
        const char* text;
    } cases[] = {
        {jpeg, folder_, 4101, "input file is not a PDF/raster file"},
        {root() / "missing.pdf", folder_, 4115, "failed to open file for reading"},
        {Raster({JpegPage(16, 16, 1)}), root() / "no" / "folder", 4116, "failed to open file for writing"},
    };
    for (const Case& c : cases) {
        CPDFRasterSplitter& split = Split(c.input, c.out);
        EXPECT_FALSE(ok_);
        EXPECT_EQ(split.ErrorCode(), c.code);
        EXPECT_EQ(Utf8(split.ErrorText()), c.text);
        // A refused split must not count a file as written.
        EXPECT_EQ(split.FilesWritten(), 0);
    }
}

TEST_F(SplitterTest, ReadsTheReferenceFiles) {
    fs::path reference = ReferenceFiles();
    if (reference.empty())
        GTEST_SKIP() << "no reference files beside the repository";
    for (const char* name : {"valid1.pdf", "sample.pdf"}) {
        SCOPED_TRACE(name);
        CPDFRasterSplitter& split = Split(reference / name);
        ASSERT_TRUE(ok_) << split.ErrorCode();
        EXPECT_EQ(Utf8(split.FileNames()), "0001.tif;");
        TiffFacts tiff = ReadTiff(folder_ / "0001.tif");
        EXPECT_EQ(tiff.width, 850u);
        EXPECT_EQ(tiff.height, 1100u);
        EXPECT_EQ(tiff.xres, 100);
        EXPECT_EQ(RunTool("tiffinfo -D '" + (folder_ / "0001.tif").string() + "' >/dev/null 2>&1").status, 0);
    }
    // A PDF that is not PDF/raster gets the same code as the JPEG in the test above.
    EXPECT_FALSE(Split(reference / "butnotraster.pdf").ErrorCode() == 0);
    EXPECT_EQ(splitter_->ErrorCode(), 4101);
    // A file without pages is an error with its own code, not a successful split of nothing.
    Split(reference / "0pages.pdf");
    EXPECT_FALSE(ok_);
    EXPECT_EQ(splitter_->ErrorCode(), 4104);
    EXPECT_EQ(splitter_->FilesWritten(), 0);
}

// Append mode: every page of the input into another document, strips unchanged, rotation and
// uncompressed pages included.
TEST_F(SplitterTest, AppendsEveryPageWithItsStripsAndRotation) {
    // The three pages differ in strip count, compression and rotation, so a value carried over
    // from the page before would show.
    std::vector<TestPage> pages = {G4Page(64, {20, 12}, 270), JpegPage(40, 30, 3),
                                   UncompressedPage(PDFRAS_GRAY16, 10, 7, 20)};
    fs::path input = Raster(pages);
    MemoryOutput out;
    pdfras_os os = out.Os();
    pdfras_encoder* enc = pdfras_encoder_create(PDFRAS_API_LEVEL, &os);
    // Given an encoder instead of an output folder, the splitter adds the pages to that encoder's
    // document.
    CPDFRasterSplitter append(WinPath(input), enc);
    ASSERT_TRUE(append.Run()) << append.ErrorCode();
    // Run leaves the document open, so the owner of the encoder ends it; the bytes are complete
    // only after that.
    ASSERT_TRUE(pdfras_encoder_end_document(enc));
    pdfras_encoder_destroy(enc);

    fs::path appended = root() / "appended.pdf";
    WriteFile(appended, out.bytes);
    std::vector<std::vector<Bytes>> strips = StripsOf(appended);
    ASSERT_EQ(strips.size(), 3u);
    for (size_t page = 0; page < 3; ++page) {
        ASSERT_EQ(strips[page].size(), pages[page].strips.size());
        for (size_t strip = 0; strip < strips[page].size(); ++strip)
            EXPECT_TRUE(strips[page][strip] == pages[page].strips[strip].data) << page << "/" << strip;
    }
    // StripsOf gives the strip data alone, so the document is opened once more for the rotations.
    MemorySource source{out.bytes};
    pdfras_reader* reader = OpenMemory(source);
    for (int page = 0; page < 3; ++page)
        EXPECT_EQ(pdfras_reader_page_rotation(reader, page), pages[page].rotation);
    pdfras_reader_destroy(reader);
}

}  // namespace
