/*
 * Builds PDF/raster documents from generated images through PdfRasterWriter, then reads them back
 * with pdfimages, pdfinfo, qpdf and xmllint and with the support code's strip and TIFF readers.
 * Inputs go into folder_, Build writes the document at output_, and Images, Pixels and StripsOf
 * turn the result into values that a test can compare. output_ is shared state: a test that needs
 * a second document points it elsewhere before it calls Build again. Tests about failures or call
 * order drive a local writer instead, because Build expects S_OK from each step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>

#include "LKPDFRaster/PDFRasterSplitter.h"
#include "LKPDFRaster/PdfRasterWriter.h"
#include "LKPDFRaster/tests/RasterTestSupport.h"
#include "Platform/Base/Text.h"
#include "Platform/Testing/FreshRoot.h"

namespace {

namespace fs = std::filesystem;

// Build and Pixels read output_ when they are called, so reassigning it redirects both. writer_
// keeps the writer of the latest Build, whose error and counter can still be asked after the
// document is closed.
class WriterTest : public lk::testing::FreshRoot {
  protected:
    void SetUp() override {
        FreshRoot::SetUp();
        // A dotted folder: temporary files must land beside their source all the same.
        folder_ = root() / "scans.v2";
        fs::create_directories(folder_);
        output_ = folder_ / "out.pdf";
    }

    fs::path Jpeg(const std::string& name, int width, int height, int components, int dpi) {
        fs::path path = folder_ / name;
        WriteFile(path, MakeJpeg(width, height, components, dpi));
        return path;
    }
    fs::path Tiff(const std::string& name, const TiffSpec& spec) {
        fs::path path = folder_ / name;
        WriteBitonalTiff(path, spec);
        return path;
    }

    // A document of the given images through a fresh writer; the writer stays for its errors.
    PdfRasterWriter& Build(const std::vector<fs::path>& images) {
        // Replacing writer_ destroys the previous writer, so a reference returned by an earlier
        // Build must not be used after this line.
        writer_ = std::make_unique<PdfRasterWriter>();
        // The ASSERT macros return without a value and so cannot stand in a function that returns
        // one; hence EXPECT here.
        EXPECT_EQ(writer_->CreateDocumentFile(WinPath(output_)), S_OK);
        for (const fs::path& image : images)
            EXPECT_EQ(writer_->AddImageFile(WinPath(image)), S_OK) << image << ": " << LastError();
        // The document is closed before Build returns, so that the tools can read a finished file.
        EXPECT_EQ(writer_->CloseDocumentFile(), S_OK);
        return *writer_;
    }

    std::string LastError() const { return writer_ ? WideToUtf8(writer_->LastError().text) : ""; }

    // The shell command puts file in single quotes, so a caller passes two arguments by closing
    // and reopening them: out.pdf' 'img becomes 'out.pdf' 'img'. Paths must hold no other single
    // quote. stderr is merged in, so an empty result means that the tool printed nothing on either
    // stream.
    std::string Tool(const std::string& command, const fs::path& file) {
        ToolResult result = RunTool(command + " '" + file.string() + "' 2>&1");
        EXPECT_EQ(result.status, 0) << command << ":\n" << result.output;
        return result.output;
    }

    // "page width height color comp bpc enc xppi yppi" per image of pdfimages -list.
    std::vector<std::string> Images(const fs::path& file) {
        std::istringstream lines(Tool("pdfimages -list", file));
        std::string line;
        std::vector<std::string> rows;
        while (std::getline(lines, line)) {
            std::istringstream f(line);
            std::string page, num, type, w, h, color, comp, bpc, enc, interp, object, id, xppi, yppi;
            // The one "object ID" column holds two words, read here as object and id; otherwise
            // xppi and yppi would be off by one.
            f >> page >> num >> type >> w >> h >> color >> comp >> bpc >> enc >> interp >> object >> id >>
                xppi >> yppi;
            // The heading has the word "type" in this place and the dashed rule has no third word,
            // so both drop out.
            if (type == "image")
                rows.push_back(page + " " + w + "x" + h + " " + color + " " + comp + " " + bpc + " " + enc +
                               " " + xppi + "x" + yppi);
        }
        return rows;
    }

    // The pixels of the one image of a page, as pdfimages decodes them: 0 black, 255 white.
    Bytes Pixels(int page) {
        // The page number in the prefix keeps the PNG files of several pages apart.
        fs::path prefix = root() / ("page" + std::to_string(page));
        std::string number = std::to_string(page);
        // pdfimages numbers its files from 000 in each run, so the first image of the page lands
        // in -000.png. Callers need pages of one strip, since further strips would go to further
        // files.
        Tool("pdfimages -png -f " + number + " -l " + number, output_.string() + "' '" + prefix.string());
        return ReadGrayPng(prefix.string() + "-000.png");
    }

    std::vector<std::string> FilesIn(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder_, output_;
    std::unique_ptr<PdfRasterWriter> writer_;
};

// Passing unchanged is checked on the bytes: the extracted JPEG files and the compressed Group 4
// strips must equal their sources, not merely look like them.
TEST_F(WriterTest, JpegAndG4PagesPassUnchangedAndTheToolsAgree) {
    fs::path gray = Jpeg("gray.jpg", 300, 150, 1, 150);
    fs::path colour = Jpeg("colour.jpg", 600, 300, 3, 300);
    // 60 rows at 25 per strip make strips of 25, 25 and 10 rows, which pdfimages lists below as
    // three images on page 3.
    fs::path g4 = Tiff("strips.tif", {.width = 200, .height = 60, .rowsPerStrip = 25, .dpi = 200});
    fs::path whole = Tiff("whole.tif", {.width = 100, .height = 50, .dpi = 100});
    PdfRasterWriter writer;
    ASSERT_EQ(writer.CreateDocumentFile(WinPath(output_)), S_OK);
    // Indexed by the Metadata value, in the order Creator, Author, Title, Subject, Keywords,
    // Producer. A further field needs a further text, or the loop reads past the end of the array.
    const char* texts[] = {"scan & <tool>", "J\xC3\xBCrgen", "Report (1)",
                           "Subject",       "a, b",          "Producer \"x\""};
    // Metadata has to be set before the first image; after that SetMetadata fails.
    for (int field = 0; field < PdfRasterWriter::kMetadataCount; ++field)
        ASSERT_EQ(writer.SetMetadata(static_cast<PdfRasterWriter::Metadata>(field), Utf8ToWide(texts[field])),
                  S_OK);
    for (const fs::path& image : {gray, colour, g4, whole})
        ASSERT_EQ(writer.AddImageFile(WinPath(image)), S_OK) << WideToUtf8(writer.LastError().text);
    ASSERT_EQ(writer.CloseDocumentFile(), S_OK);

    EXPECT_NE(Tool("qpdf --check", output_).find("No syntax or stream encoding errors"), std::string::npos);
    // A page measures pixels / dpi * 72 points: page 3 is 200 / 200 * 72 = 72 wide and, over all
    // its strips, 60 / 200 * 72 = 21.6 high.
    std::string info = Tool("pdfinfo -f 1 -l 4", output_);
    for (const char* line :
         {"Creator:         scan & <tool>", "Author:          J\xC3\xBCrgen", "Title:           Report (1)",
          "Subject:         Subject", "Keywords:        a, b", "Producer:        Producer \"x\"",
          "Pages:           4", "Page    1 size:  144 x 72 pts", "Page    2 size:  144 x 72 pts",
          "Page    3 size:  72 x 21.6 pts", "Page    4 size:  72 x 36 pts"})
        EXPECT_NE(info.find(line), std::string::npos) << line << " in\n" << info;
    std::vector<std::string> expected = {
        "1 300x150 gray 1 8 jpeg 150x150", "2 600x300 icc 3 8 jpeg 300x300",
        "3 200x25 gray 1 1 ccitt 200x200", "3 200x25 gray 1 1 ccitt 200x200",
        "3 200x10 gray 1 1 ccitt 200x200", "4 100x50 gray 1 1 ccitt 100x100",
    };
    EXPECT_EQ(Images(output_), expected);

    fs::path prefix = root() / "img";
    // With -all pdfimages writes JPEG streams out as they are stored. It numbers images through
    // the whole document, so 000 is page 1 and 001 is page 2.
    Tool("pdfimages -all", output_.string() + "' '" + prefix.string());
    EXPECT_TRUE(ReadFile(prefix.string() + "-000.jpg") == ReadFile(gray));
    EXPECT_TRUE(ReadFile(prefix.string() + "-001.jpg") == ReadFile(colour));
    std::vector<std::vector<Bytes>> strips = StripsOf(output_);
    ASSERT_EQ(strips.size(), 4u);
    TiffFacts source = ReadTiff(g4);
    // strips counts pages from 0, so entry 2 is page 3.
    EXPECT_TRUE(strips[2] == source.strips);

    // The XMP packet parses, escapes the creator and carries equal dates.
    std::string meta = Tool("pdfinfo -meta", output_);
    fs::path xml = root() / "meta.xml";
    WriteFile(xml, Bytes(meta.begin(), meta.end()));
    EXPECT_EQ(Tool("xmllint --noout", xml), "");
    EXPECT_NE(meta.find("<xap:CreatorTool>scan &amp; &lt;tool&gt;</xap:CreatorTool>"), std::string::npos);
    std::smatch dates;
    // 25 characters fit a date with its zone offset, such as 2026-12-31T10:28:38+01:00.
    ASSERT_TRUE(std::regex_search(meta, dates,
                                  std::regex("<xap:CreateDate>(.{25})</xap:CreateDate>\t\t"
                                             "<xap:ModifyDate>(.{25})</xap:ModifyDate>")));
    EXPECT_EQ(dates[1], dates[2]);

    std::string bytes;
    {
        Bytes file = ReadFile(output_);
        bytes.assign(file.begin(), file.end());
    }
    EXPECT_NE(bytes.find("%PDF-raster-1.0"), std::string::npos);
    // This matches a plain cross-reference table that starts at object 0; a cross-reference stream
    // would not fit.
    EXPECT_NE(bytes.find("\nxref\n0 "), std::string::npos);
}

// A JPEG without a JFIF density takes the resolution of its EXIF block, both when it passes
// through and when it is converted (CMYK).
TEST_F(WriterTest, JpegResolutionComesFromJfifElseExif) {
    // In EXIF, unit 2 means per inch, 3 per centimetre and 1 no absolute unit. 118 per centimetre
    // is 118 * 2.54 = 299.7, so 300 dpi, while the unit 1 case falls back to 96. The case with
    // both densities shows that JFIF wins.
    struct Case {
        int components, jfifDpi;
        uint32_t exifDpi;
        uint16_t unit;
        bool bigEndian;
        const char* ppi;
    } cases[] = {
        {3, 0, 300, 2, false, "300x300"}, {1, 0, 118, 3, true, "300x300"}, {3, 150, 300, 2, false, "150x150"},
        {4, 0, 300, 2, true, "300x300"},  {3, 0, 300, 1, false, "96x96"},
    };
    std::vector<fs::path> images;
    for (const Case& c : cases) {
        // The count so far names the file, exif0.jpg first, and the pages keep the order of the
        // cases for the comparison by index.
        images.push_back(folder_ / ("exif" + std::to_string(images.size()) + ".jpg"));
        WriteFile(images.back(), WithExifResolution(MakeJpeg(32, 16, c.components, c.jfifDpi), c.exifDpi,
                                                    c.unit, c.bigEndian));
    }
    Build(images);
    std::vector<std::string> rows = Images(output_);
    ASSERT_EQ(rows.size(), std::size(cases));
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].substr(rows[i].rfind(' ') + 1), cases[i].ppi) << i;
}

// The encoder takes whole dots per inch from 1 on: below half a dot the page fails with its
// code and text, whether the image passes through (Group 4) or is converted (uncompressed).
TEST_F(WriterTest, AResolutionBelowHalfADotPerInchFailsThePage) {
    // 0.3 rounds to 0 and is refused; 0.6 rounds to 1 and is accepted. The accepted case must stay
    // last: each case writes to the same output_, and the final check reads what the last one
    // left.
    struct Case {
        uint16_t compression;
        float dpi;
        bool added;
    } cases[] = {{4, 0.3f, false}, {1, 0.3f, false}, {4, 0.6f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        fs::path image =
            Tiff("low.tif", {.width = 64, .height = 20, .compression = c.compression, .dpi = c.dpi});
        PdfRasterWriter writer;
        ASSERT_EQ(writer.CreateDocumentFile(WinPath(output_)), S_OK);
        EXPECT_EQ(writer.AddImageFile(WinPath(image)), c.added ? S_OK : E_FAIL);
        if (!c.added) {
            EXPECT_EQ(writer.LastError().code, -42);
            EXPECT_EQ(
                WideToUtf8(writer.LastError().text),
                "The resolution of '" + WideToUtf8(WinPath(image)) + "' file (0 x 0 dpi) is not valid.");
        }
        // A refused page does not fail the document: closing succeeds even when no page went in.
        EXPECT_EQ(writer.CloseDocumentFile(), S_OK);
    }
    EXPECT_EQ(Images(output_), std::vector<std::string>{"1 64x20 gray 1 1 ccitt 1x1"});
}

// Bitonal images stay bitonal pages whatever their layout: tiles, and more than 2^28 pixels
// (a 1-bit image of that size is 34 MB; only one expanded to 32 bits would be too large).
TEST_F(WriterTest, TiledAndVeryLargeBitonalImagesBecomeGroup4Pages) {
    // Tiles of 32 cover 100 x 70 pixels in 4 columns and 3 rows, 128 x 96 in all, so the surplus
    // at the right and bottom must not reach the page.
    fs::path tiled = Tiff("tiled.tif", {.width = 100, .height = 70, .tileSize = 32});
    fs::path plain = Tiff("plain.tif", {.width = 100, .height = 70, .compression = 1});
    // 16500 * 16500 is 272,250,000 pixels, just above 2^28 = 268,435,456.
    fs::path large = Tiff("large.tif", {.width = 16500, .height = 16500, .photometric = 1, .blank = true});
    Build({tiled, plain, large});
    std::vector<std::string> expected = {"1 100x70 gray 1 1 ccitt 200x200", "2 100x70 gray 1 1 ccitt 200x200",
                                         "3 16500x16500 gray 1 1 ccitt 200x200"};
    EXPECT_EQ(Images(output_), expected);
    Bytes tiles = Pixels(1);
    // The size is checked first, because two empty results would also compare equal.
    ASSERT_EQ(tiles.size(), 100u * 70u);
    EXPECT_TRUE(tiles == Pixels(2));
}

// Both rounds use the same input and the same path, so neither can be what makes the ids differ.
TEST_F(WriterTest, EveryDocumentHasItsOwnDocumentId) {
    fs::path jpeg = Jpeg("a.jpg", 32, 32, 3, 72);
    std::set<std::string> ids;
    for (int i = 0; i < 2; ++i) {
        Build({jpeg});
        std::smatch id;
        std::string meta = Tool("pdfinfo -meta", output_);
        ASSERT_TRUE(std::regex_search(meta, id, std::regex("<xapMM:DocumentID>uuid:([0-9A-Fa-f-]{36})<")));
        ids.insert(id[1]);
        // Nothing set: empty elements in the packet and no information entries.
        EXPECT_NE(meta.find("<xap:CreatorTool></xap:CreatorTool>"), std::string::npos);
        EXPECT_NE(meta.find("<pdf:Producer></pdf:Producer>"), std::string::npos);
        std::string info = Tool("pdfinfo", output_);
        EXPECT_EQ(info.find("Creator:"), std::string::npos) << info;
        EXPECT_EQ(info.find("Producer:"), std::string::npos) << info;
    }
    // The set drops duplicates, so two entries mean two different ids.
    EXPECT_EQ(ids.size(), 2u);
}

// Images that are not Group 4 or JPEG as they stand go through a temporary file beside their
// source, which is removed once its page is in.
TEST_F(WriterTest, OtherImagesAreConvertedBesideTheirSourceAndTidiedUp) {
    fs::path bitonal = folder_ / "page1.png", blackFirst = folder_ / "page8.png";
    WriteBitonalPng(bitonal, 64, 40, true);
    WriteBitonalPng(blackFirst, 64, 40, false);
    fs::path colour = folder_ / "page2.png";
    WriteRgbPng(colour, 50, 20);
    fs::path g3 = Tiff("fax.tif", {.width = 64, .height = 40, .compression = 3});
    fs::path inverted = Tiff("inverted.tif", {.width = 64, .height = 40, .photometric = 1});
    fs::path reversed = Tiff("reversed.tif", {.width = 64, .height = 40, .fillOrder = 2});
    fs::path cmyk = Jpeg("cmyk.jpg", 40, 30, 4, 96);
    fs::path plain = Tiff("plain.tif", {.width = 64, .height = 40});
    // A file of the user's under the name the conversion of page2.png would take.
    fs::path mine = folder_ / "page2_TMP.JPG";
    WriteFile(mine, Bytes{'m', 'i', 'n', 'e'});
    // Listed once all sources and the user's file exist, so out.pdf is the one name that Build may
    // add. A leftover temporary file or a deleted source would show as a difference.
    std::vector<std::string> before = FilesIn(folder_);
    // This order fixes the page numbers used below: inverted is page 4, reversed 5, cmyk 6, plain
    // 7 and blackFirst 8. strips counts from 0, so page 4 is strips[3].
    Build({bitonal, colour, g3, inverted, reversed, cmyk, plain, blackFirst});
    before.push_back("out.pdf");
    std::sort(before.begin(), before.end());
    EXPECT_EQ(FilesIn(folder_), before);
    // The listing above covers folder_ alone; this walk also finds temporary files elsewhere under
    // root().
    for (const auto& entry : fs::recursive_directory_iterator(root()))
        EXPECT_TRUE(entry.path() == mine ||
                    entry.path().filename().string().find("_TMP") == std::string::npos)
            << entry.path();
    EXPECT_TRUE(ReadFile(mine) == (Bytes{'m', 'i', 'n', 'e'}));
    std::vector<std::string> expected = {
        "1 64x40 gray 1 1 ccitt 300x300", "2 50x20 icc 3 8 jpeg 300x300",   "3 64x40 gray 1 1 ccitt 200x200",
        "4 64x40 gray 1 1 ccitt 200x200", "5 64x40 gray 1 1 ccitt 200x200", "6 40x30 icc 3 8 jpeg 96x96",
        "7 64x40 gray 1 1 ccitt 200x200", "8 64x40 gray 1 1 ccitt 300x300",
    };
    EXPECT_EQ(Images(output_), expected);
    std::vector<std::vector<Bytes>> strips = StripsOf(output_);
    ASSERT_EQ(strips.size(), 8u);
    // Different bytes show that these two streams were encoded anew and not passed through.
    EXPECT_FALSE(strips[3][0] == ReadTiff(inverted).strips[0]);
    EXPECT_FALSE(strips[5][0] == ReadFile(cmyk));
    // Converted pages look like their sources: the Group 3 and bit-reversed pages like the plain
    // Group 4 one of the same pixels, the BlackIsZero page like its inverse.
    Bytes fax = Pixels(3), black = Pixels(4), reverse = Pixels(5), reference = Pixels(7);
    ASSERT_EQ(reference.size(), 64u * 40u);
    EXPECT_TRUE(fax == reference);
    EXPECT_TRUE(reverse == reference);
    for (uint8_t& pixel : black)
        pixel = static_cast<uint8_t>(255 - pixel);
    EXPECT_TRUE(black == reference);
    // Both palettes of a 1-bit PNG keep their look: a set bit is black with white first, white
    // with black first.
    Bytes whiteFirstLook = Pixels(1), blackFirstLook = Pixels(8);
    ASSERT_EQ(whiteFirstLook.size(), 64u * 40u);
    for (size_t y = 0; y < 40; ++y) {
        for (size_t x = 0; x < 64; ++x) {
            // Repeats the pattern of the PNG files: cells 8 pixels wide and 4 rows high, blank
            // where x / 8 + y / 4 is a multiple of 3. In row 0, x = 8 gives 1 and is even, so it
            // is set; x = 9 is odd and x = 0 gives 0, so neither is.
            bool set = (x / 8 + y / 4) % 3 && (x % 2 == 0);  // 0xAA bytes: the even pixels
            EXPECT_EQ(whiteFirstLook[y * 64 + x], set ? 0 : 255) << x << "," << y;
            EXPECT_EQ(blackFirstLook[y * 64 + x], set ? 255 : 0) << x << "," << y;
        }
    }
    EXPECT_NE(Tool("qpdf --check", output_).find("No syntax or stream encoding errors"), std::string::npos);
}

// A finished document serves as input beside an ordinary image, and its pages must arrive with
// their compressed strips unaltered.
TEST_F(WriterTest, PdfRasterInputsAreAppendedPageByPage) {
    fs::path jpeg = Jpeg("a.jpg", 40, 20, 3, 100);
    // 30 rows at 16 per strip give two strips, so a page of several strips is carried over as
    // well.
    fs::path g4 = Tiff("b.tif", {.width = 64, .height = 30, .rowsPerStrip = 16});
    // The upper-case extension shows that letter case does not matter when a PDF/raster input is
    // recognised.
    fs::path first = folder_ / "first.PDF";
    output_ = first;
    Build({jpeg, g4});
    // The second document needs a path of its own, because the first is now one of its inputs.
    output_ = folder_ / "second.pdf";
    PdfRasterWriter& writer = Build({first, jpeg});
    EXPECT_EQ(writer.ImageCounter(), 0);
    std::vector<std::vector<Bytes>> strips = StripsOf(output_), original = StripsOf(first);
    ASSERT_EQ(strips.size(), 3u);
    EXPECT_TRUE(strips[0] == original[0]);
    EXPECT_TRUE(strips[1] == original[1]);
    EXPECT_TRUE(strips[2][0] == ReadFile(jpeg));
}

// A round trip: the splitter turns the pages into files, and a document built from those files
// must hold the same compressed data, page by page.
TEST_F(WriterTest, SplitPagesRebuildTheSameStrips) {
    fs::path jpeg = Jpeg("a.jpg", 40, 20, 1, 100);
    fs::path g4 = Tiff("b.tif", {.width = 64, .height = 30});
    Build({jpeg, g4});
    fs::path pages = root() / "pages";
    fs::create_directories(pages);
    CPDFRasterSplitter split(WinPath(output_), WinPath(pages));
    ASSERT_TRUE(split.Run());
    // output_ still names the document that was split; its path is kept here before output_ moves
    // on to the one built from the pages.
    fs::path rebuilt = output_;
    output_ = root() / "rebuilt.pdf";
    Build({pages / "0001.jpg", pages / "0002.tif"});
    EXPECT_TRUE(StripsOf(output_) == StripsOf(rebuilt));
}

// A Group 4 TIFF without RowsPerStrip goes in as one strip, as the TIFF default has it, and
// the missing tag is recorded.
TEST_F(WriterTest, AMissingRowsPerStripMeansOneStrip) {
    // The splitter's own TIFF of a one-strip page, its RowsPerStrip entry renamed to a private tag.
    fs::path source = Tiff("source.tif", {.width = 96, .height = 60});
    Build({source});
    fs::path pages = root() / "pages";
    fs::create_directories(pages);
    CPDFRasterSplitter split(WinPath(output_), WinPath(pages));
    ASSERT_TRUE(split.Run());
    Bytes tiff = ReadFile(pages / "0001.tif");
    // The tag stands high byte first, 0x0116 = 278, so the pattern fits the big-endian TIFF that
    // the splitter writes.
    const uint8_t entry[] = {0x01, 0x16, 0x00, 0x04};  // tag 278, type LONG
    auto found = std::search(tiff.begin(), tiff.end(), std::begin(entry), std::end(entry));
    ASSERT_NE(found, tiff.end());
    // Changing one byte in place, 0x0116 to 0x8016, leaves the length and the offsets of the file
    // as they were.
    found[0] = 0x80;  // tag 32790: unknown, so the file has no RowsPerStrip
    fs::path bare = folder_ / "bare.tif";
    WriteFile(bare, tiff);

    output_ = root() / "bare.pdf";
    // The first image has three strips, so a strip height carried over from it would split the
    // bare page too.
    PdfRasterWriter& writer =
        Build({Tiff("strips.tif", {.width = 96, .height = 60, .rowsPerStrip = 25}), bare});
    // Build expects S_OK for this image, so the writer records an error here although the page
    // went in: a set LastError does not prove that a call failed.
    EXPECT_EQ(writer.LastError().code, -33);
    EXPECT_EQ(LastError(), "Could not get the size of PropertyTagRowsPerStrip from '" +
                               WideToUtf8(WinPath(bare)) + "' file.");
    std::vector<std::vector<Bytes>> strips = StripsOf(output_);
    ASSERT_EQ(strips.size(), 2u);
    EXPECT_EQ(strips[1].size(), 1u);
    EXPECT_EQ(Images(output_).back(), "2 96x60 gray 1 1 ccitt 200x200");
}

// One writer runs through all the steps and keeps its last error and its counter, so later checks
// build on what earlier steps left. Moving or adding a step can change the codes expected further
// down.
TEST_F(WriterTest, CallingOrderAndErrorCodes) {
    fs::path jpeg = Jpeg("a.jpg", 16, 16, 3, 72);
    PdfRasterWriter writer;
    EXPECT_EQ(writer.AddImageFile(WinPath(jpeg)), E_FAIL);
    EXPECT_EQ(writer.LastError().code, -3);
    EXPECT_EQ(WideToUtf8(writer.LastError().text), "There is no created PDF document");
    EXPECT_EQ(writer.ImageCounter(), 0);

    // A failed create leaves the writer usable: the next create on it succeeds.
    EXPECT_EQ(writer.CreateDocumentFile(WinPath(root() / "missing" / "x.pdf")), E_FAIL);
    EXPECT_EQ(writer.LastError().code, -1);
    EXPECT_EQ(WideToUtf8(writer.LastError().text),
              "Unable to open " + WideToUtf8(WinPath(root() / "missing" / "x.pdf")) + " for writing");

    ASSERT_EQ(writer.CreateDocumentFile(WinPath(output_)), S_OK);
    EXPECT_EQ(writer.SetMetadata(PdfRasterWriter::kTitle, u"early"), S_OK);
    EXPECT_EQ(writer.LastError().code, -1);  // a success clears nothing
    // A failed first image counts all the same.
    EXPECT_EQ(writer.AddImageFile(WinPath(folder_ / "missing.jpg")), E_FAIL);
    EXPECT_EQ(writer.LastError().code, -14);
    EXPECT_EQ(writer.ImageCounter(), 1);
    struct Late {
        PdfRasterWriter::Metadata field;
        LONG code;
        const char* name;
    } late[] = {{PdfRasterWriter::kCreator, -5, "Creator"},   {PdfRasterWriter::kAuthor, -6, "Author"},
                {PdfRasterWriter::kTitle, -7, "Title"},       {PdfRasterWriter::kSubject, -8, "Subject"},
                {PdfRasterWriter::kKeywords, -9, "Keywords"}, {PdfRasterWriter::kProducer, -10, "Producer"}};
    // The counter now stands at 1, so each field is refused, even the title that was accepted a
    // moment ago.
    for (const Late& l : late) {
        EXPECT_EQ(writer.SetMetadata(l.field, u"late"), E_FAIL);
        EXPECT_EQ(writer.LastError().code, l.code);
        EXPECT_EQ(WideToUtf8(writer.LastError().text),
                  std::string("Wrong sequence. Could not set '") + l.name +
                      "' after any images have been added(ImageCounter=1).");
    }

    // Switched-off compressions refuse their images and record nothing.
    writer.Settings().jpegCompression = false;
    EXPECT_EQ(writer.AddImageFile(WinPath(jpeg)), E_FAIL);
    writer.Settings().bitonalCompression = false;
    EXPECT_EQ(writer.AddImageFile(WinPath(Tiff("b.tif", {}))), E_FAIL);
    // -10 is left over from Producer, the last entry of the loop above, which shows that the two
    // refusals recorded nothing.
    EXPECT_EQ(writer.LastError().code, -10);
    // Restores the default settings, without which the JPEG added further down would be refused.
    writer.Settings() = {};

    // A file without extension cannot have a temporary file beside it.
    fs::path bare = folder_ / "scan";
    WriteRgbPng(bare, 8, 8);
    EXPECT_EQ(writer.AddImageFile(WinPath(bare)), E_FAIL);
    EXPECT_EQ(writer.LastError().code, -10);

    // The extension decides what a PDF/raster input is.
    fs::path notPdf = folder_ / "page.pdf.jpg";
    WriteFile(notPdf, ReadFile(jpeg));
    // The last extension counts, so this is taken as a JPEG despite the .pdf in its name.
    EXPECT_EQ(writer.AddImageFile(WinPath(notPdf)), S_OK);
    fs::path fakePdf = folder_ / "photo.Pdf";
    WriteFile(fakePdf, ReadFile(jpeg));
    EXPECT_EQ(writer.AddImageFile(WinPath(fakePdf)), E_FAIL);
    EXPECT_EQ(writer.LastError().code, -60);
    EXPECT_EQ(WideToUtf8(writer.LastError().text), "input file is not a PDF/raster file");

    EXPECT_EQ(writer.CloseDocumentFile(), S_OK);
    // Closing resets the counter, and a second close without an open document succeeds as well.
    EXPECT_EQ(writer.ImageCounter(), 0);
    EXPECT_EQ(writer.CloseDocumentFile(), S_OK);
    // Of all the images offered above, page.pdf.jpg alone was accepted.
    EXPECT_EQ(StripsOf(output_).size(), 1u);
}

// /dev/full can be opened like a file, so creating succeeds, but writes to it fail for lack of
// space.
TEST_F(WriterTest, AFullDiskFailsTheDocument) {
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    fs::path jpeg = Jpeg("a.jpg", 400, 400, 3, 72);
    PdfRasterWriter writer;
    ASSERT_EQ(writer.CreateDocumentFile(WinPath("/dev/full")), S_OK);
    HRESULT added = writer.AddImageFile(WinPath(jpeg));
    HRESULT closed = writer.CloseDocumentFile();
    // Buffering may hold the failure back until the close, so the add may still succeed; the close
    // has to report it in either case.
    EXPECT_TRUE(FAILED(added) || FAILED(closed));
    EXPECT_EQ(closed, E_FAIL);
    EXPECT_EQ(writer.LastError().code, -11);
    EXPECT_EQ(WideToUtf8(writer.LastError().text), "Unable to write " + WideToUtf8(WinPath("/dev/full")));
}

}  // namespace
