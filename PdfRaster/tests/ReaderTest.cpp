/*
 * Tests the reader on three kinds of input: reference files from a test data folder, documents
 * made by the encoder, and small files put together from text. Accepts is the common path: it
 * recognises, opens and reads a file completely and reports whether each step agreed, so that a
 * test for damage needs only the bytes and the expected error. Assemble and SmallFile build a
 * valid file of five objects; the tests for refusals change one thing in it at a time, which ties
 * the error to that change. The sources are held in memory and count how often they are closed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <random>
#include <string>

#include "PdfRaster/Reader.h"
#include "PdfRaster/tests/TestSupport.h"

namespace {

// Asks a reader everything about every page and reads every strip, checking that what it says
// hangs together; false at the first call that fails.
bool ReadEverything(pdfras_reader* reader) {
    int pages = pdfras_reader_page_count(reader);
    // A failed count is -1. A count of 0 passes, and the function then returns true without
    // reading anything.
    if (pages < 0)
        return false;
    for (int page = 0; page < pages; ++page) {
        int strips = pdfras_reader_page_strip_count(reader, page);
        size_t largest = pdfras_reader_page_max_strip_size(reader, page);
        // The values tested here are never 0 on a valid page, so 0 means failure. The rotation is
        // left out because 0 is also a proper answer.
        if (strips <= 0 || largest == 0 || pdfras_reader_page_pixel_format(reader, page) == 0 ||
            pdfras_reader_page_width(reader, page) <= 0 ||
            pdfras_reader_page_horizontal_dpi(reader, page) <= 0 ||
            pdfras_reader_page_vertical_dpi(reader, page) <= 0)
            return false;
        // One buffer for the whole page: the largest strip size must be enough for each strip,
        // which the loop checks.
        std::vector<char> buffer(largest);
        int height = 0;
        for (int strip = 0; strip < strips; ++strip) {
            // A null buffer asks for the size alone; the read that follows must return the same
            // number.
            size_t size = pdfras_reader_read_raw_strip(reader, page, strip, nullptr, 0);
            EXPECT_LE(size, largest);
            if (size == 0 ||
                pdfras_reader_read_raw_strip(reader, page, strip, buffer.data(), buffer.size()) != size ||
                pdfras_reader_strip_compression(reader, page, strip) == 0)
                return false;
            height += pdfras_reader_strip_height(reader, page, strip);
        }
        // A page's height is defined as the sum of its strips' heights, so the two ways of asking
        // must agree.
        EXPECT_EQ(height, pdfras_reader_page_height(reader, page));
    }
    return true;
}

// Recognises, opens and reads bytes whole; false when any step refuses them.
bool Accepts(const Bytes& bytes, int* error = nullptr) {
    MemorySource source{bytes};
    pdfras_reader* reader = CreateMemoryReader();
    // Stops at the first refusal, so a source that is not recognised is never opened.
    bool ok = pdfras_reader_recognize_source(reader, &source) == 1 && pdfras_reader_open(reader, &source) &&
              ReadEverything(reader);
    // Taken before the reader is destroyed. A new reader starts with PDFRAS_OK, so that is what an
    // accepted file leaves here.
    if (error)
        *error = pdfras_reader_error(reader);
    if (!ok) {
        EXPECT_STRNE(pdfras_reader_error_text(reader), "") << "a refusal without a reason";
    }
    // Closes the source if it was opened, while the source still exists in this function.
    pdfras_reader_destroy(reader);
    return ok;
}

std::filesystem::path ReferenceFile(const char* name) {
    return std::filesystem::path(LK_TESTDATA_DIR) / name;
}

// Skips its tests when the reference files are not installed. The presence of valid1.pdf stands
// for the whole set, so a folder that holds only part of it gives failures instead of skips.
class ReferenceFiles : public testing::Test {
  protected:
    void SetUp() override {
        if (!std::filesystem::exists(ReferenceFile("valid1.pdf")))
            GTEST_SKIP() << "no reference files in " << LK_TESTDATA_DIR;
    }
};

TEST_F(ReferenceFiles, ValidFilesGiveTheirBitonalPage) {
    for (const char* name : {"valid1.pdf", "sample.pdf"}) {
        MemorySource source{ReadFile(ReferenceFile(name))};
        pdfras_reader* reader = OpenMemory(source);
        ASSERT_NE(reader, nullptr) << name;
        EXPECT_EQ(pdfras_reader_page_count(reader), 1);
        EXPECT_EQ(pdfras_reader_page_pixel_format(reader, 0), PDFRAS_READ_BITONAL);
        EXPECT_EQ(pdfras_reader_page_bits_per_component(reader, 0), 1);
        EXPECT_EQ(pdfras_reader_page_width(reader, 0), 850);
        EXPECT_EQ(pdfras_reader_page_height(reader, 0), 1100);
        EXPECT_EQ(pdfras_reader_page_horizontal_dpi(reader, 0), 100.0);
        EXPECT_EQ(pdfras_reader_page_vertical_dpi(reader, 0), 100.0);
        EXPECT_EQ(pdfras_reader_page_rotation(reader, 0), 0);
        EXPECT_EQ(pdfras_reader_page_strip_count(reader, 0), 1);
        EXPECT_EQ(pdfras_reader_strip_compression(reader, 0, 0), PDFRAS_READ_UNCOMPRESSED);
        // A row of 850 one-bit pixels takes 107 bytes, as 106 bytes hold only 848 of them, and 107
        // * 1100 rows is 117700.
        EXPECT_EQ(pdfras_reader_page_max_strip_size(reader, 0), 117700u);
        EXPECT_TRUE(ReadEverything(reader)) << pdfras_reader_error_text(reader);
        pdfras_reader_destroy(reader);
        // Destroying the reader closes an open source exactly once.
        EXPECT_EQ(source.closes, 1);
    }
}

TEST_F(ReferenceFiles, AFileWithoutPagesHasNone) {
    MemorySource source{ReadFile(ReferenceFile("0pages.pdf"))};
    pdfras_reader* reader = OpenMemory(source);
    ASSERT_NE(reader, nullptr);
    // 0 is the true count here; a failure would have given -1.
    EXPECT_EQ(pdfras_reader_page_count(reader), 0);
    pdfras_reader_destroy(reader);
}

TEST_F(ReferenceFiles, AnOrdinaryPdfIsNotRecognised) {
    MemorySource source{ReadFile(ReferenceFile("butnotraster.pdf"))};
    pdfras_reader* reader = CreateMemoryReader();
    // Recognising and opening make the same check, and both must refuse the file.
    EXPECT_EQ(pdfras_reader_recognize_source(reader, &source), 0);
    EXPECT_EQ(pdfras_reader_open(reader, &source), 0);
    EXPECT_EQ(pdfras_reader_error(reader), PDFRAS_ERR_NOT_RASTER);
    pdfras_reader_destroy(reader);
    EXPECT_EQ(source.closes, 0);  // a source that failed to open stays the caller's
}

TEST_F(ReferenceFiles, DamagedFilesAreRefused) {
    for (const char* name : {"badxref1.pdf", "bad_trailer1.pdf", "missing_eofcomment.pdf", "arrayjunk.pdf",
                             "bitonal_badgamma.pdf", "badsig1.pdf", "badsig2.pdf"}) {
        int error = 0;
        // The files are damaged in different places, so the step that refuses them differs too;
        // the test asks only for a refusal with an error code.
        EXPECT_FALSE(Accepts(ReadFile(ReferenceFile(name)), &error)) << name;
        EXPECT_NE(error, PDFRAS_OK) << name;
    }
}

// The sample pages written by the encoder.
Bytes SampleDocument(const std::vector<TestPage>& pages) {
    MemoryOutput out;
    pdfras_os os = out.Os();
    pdfras_encoder* enc = pdfras_encoder_create(PDFRAS_API_LEVEL, &os);
    WritePages(enc, pages);
    EXPECT_TRUE(pdfras_encoder_end_document(enc));
    pdfras_encoder_destroy(enc);
    return out.bytes;
}

TEST(Reader, ReadsBackWhatTheEncoderWrote) {
    // The tables turn the encoder's numbers, which count from 0, into the reader's, which count
    // from 1. They are indexed by the enumerator's value, so a change in the order of the
    // encoder's enumerations has to be made here as well.
    const pdfras_read_pixelformat kFormats[] = {PDFRAS_READ_BITONAL, PDFRAS_READ_GRAY8, PDFRAS_READ_GRAY16,
                                                PDFRAS_READ_RGB24, PDFRAS_READ_RGB48};
    const int kBits[] = {1, 8, 16, 8, 16};
    const pdfras_read_compression kCompressions[] = {PDFRAS_READ_UNCOMPRESSED, PDFRAS_READ_JPEG,
                                                     PDFRAS_READ_CCITTG4};
    std::vector<TestPage> pages = SamplePages();
    MemorySource source{SampleDocument(pages)};
    pdfras_reader* reader = OpenMemory(source);
    ASSERT_NE(reader, nullptr);
    ASSERT_EQ(pdfras_reader_page_count(reader), static_cast<int>(pages.size()));
    for (int p = 0; p < static_cast<int>(pages.size()); ++p) {
        const TestPage& page = pages[static_cast<size_t>(p)];
        EXPECT_EQ(pdfras_reader_page_pixel_format(reader, p), kFormats[page.format]);
        EXPECT_EQ(pdfras_reader_page_bits_per_component(reader, p), kBits[page.format]);
        EXPECT_EQ(pdfras_reader_page_width(reader, p), page.width);
        EXPECT_EQ(pdfras_reader_page_horizontal_dpi(reader, p), page.xdpi);
        EXPECT_EQ(pdfras_reader_page_vertical_dpi(reader, p), page.ydpi);
        EXPECT_EQ(pdfras_reader_page_rotation(reader, p), page.rotation);
        ASSERT_EQ(pdfras_reader_page_strip_count(reader, p), static_cast<int>(page.strips.size()));
        for (int s = 0; s < static_cast<int>(page.strips.size()); ++s) {
            const TestStrip& strip = page.strips[static_cast<size_t>(s)];
            EXPECT_EQ(pdfras_reader_strip_height(reader, p, s), strip.rows);
            EXPECT_EQ(pdfras_reader_strip_compression(reader, p, s), kCompressions[strip.compression]);
            // Sized for the largest strip of the page and cut to the returned size afterwards, so
            // that the comparison covers the length as well as the content.
            Bytes data(pdfras_reader_page_max_strip_size(reader, p));
            size_t size =
                pdfras_reader_read_raw_strip(reader, p, s, reinterpret_cast<char*>(data.data()), data.size());
            data.resize(size);
            EXPECT_TRUE(data == strip.data) << "page " << p << " strip " << s;
        }
    }
    pdfras_reader_destroy(reader);
}

// Pages read ahead together: strips that straddle the end of what was read at once, pages
// visited forwards and backwards and a page whose strips are too large to read ahead all give
// their bytes.
TEST(Reader, StripsReadAheadComeBackWhole) {
    std::vector<TestPage> pages;
    for (int p = 0; p < 40; ++p) {
        // A bitonal page 64 pixels wide at 200 dpi, not rotated, its strips added below.
        TestPage page{PDFRAS_BITONAL, 64, 200, 200, 0, {}};
        for (int s = 0; s < 3; ++s) {
            // A different size for each strip, from 10007 bytes for the first to 10007 + 97 * 119
            // = 21550 for the last, so strip boundaries fall at ever different places within a
            // read.
            Bytes data(10007 + 97 * static_cast<size_t>(p * 3 + s));
            for (size_t i = 0; i < data.size(); ++i)
                data[i] = static_cast<uint8_t>(i * 31 + p * 7 + s);
            // The bytes are not real Group 4 data. That is enough here, as strips are stored and
            // handed out as they are, without decoding. The pattern depends on page and strip, so
            // bytes taken from a neighbour would be noticed.
            page.strips.push_back({5, data, PDFRAS_CCITTG4});
        }
        pages.push_back(page);
    }
    // This strip had 10007 + 97 * 61 = 15924 bytes; they stay, and the rest is filler.
    pages[20].strips[1].data.resize(1500000, 0x5A);  // beyond any read ahead
    MemorySource source{SampleDocument(pages)};
    pdfras_reader* reader = OpenMemory(source);
    ASSERT_NE(reader, nullptr);
    int count = static_cast<int>(pages.size());
    for (int visit = 0; visit < 2 * count; ++visit) {
        // Goes up through pages 0 to 39 and back down: visit 40 gives 80 - 1 - 40 = 39 and visit
        // 79 gives 0. On the way back, what was read ahead lies on the wrong side of the page
        // asked for.
        int p = visit < count ? visit : 2 * count - 1 - visit;
        ASSERT_EQ(pdfras_reader_page_strip_count(reader, p), 3);
        for (int s = 0; s < 3; ++s) {
            Bytes data(pdfras_reader_page_max_strip_size(reader, p));
            // The read finishes before the resize, so data still has its full size during the
            // call. A failed read returns 0 and leaves an empty vector that matches no strip.
            data.resize(pdfras_reader_read_raw_strip(reader, p, s, reinterpret_cast<char*>(data.data()),
                                                     data.size()));
            EXPECT_TRUE(data == pages[static_cast<size_t>(p)].strips[static_cast<size_t>(s)].data)
                << p << " " << s;
        }
    }
    pdfras_reader_destroy(reader);
}

TEST(Reader, AJpegFileIsNotRecognised) {
    int error = 0;
    EXPECT_FALSE(Accepts(MakeJpeg(64, 64, 3), &error));
    EXPECT_EQ(error, PDFRAS_ERR_NOT_RASTER);
}

TEST(Reader, RefusesCallsWithoutASourceOrOutOfRange) {
    pdfras_reader* reader = CreateMemoryReader();
    // Questions before any source is open fail with a sequence error, and so does closing.
    EXPECT_EQ(pdfras_reader_page_count(reader), -1);
    EXPECT_EQ(pdfras_reader_error(reader), PDFRAS_ERR_SEQUENCE);
    EXPECT_EQ(pdfras_reader_close(reader), 0);
    MemorySource source{SampleDocument(SamplePages())};
    ASSERT_TRUE(pdfras_reader_open(reader, &source));
    // The second open is refused although it names the same source, and the first stays in force:
    // the calls below still find its pages.
    EXPECT_EQ(pdfras_reader_open(reader, &source), 0);
    // The sample has five pages, 0 to 4, so 5 is the first number out of range. Page 0 has two
    // strips, which makes strip 2 the first wrong one there.
    EXPECT_EQ(pdfras_reader_page_width(reader, 5), 0);
    EXPECT_EQ(pdfras_reader_error(reader), PDFRAS_ERR_ARGUMENT);
    EXPECT_EQ(pdfras_reader_strip_height(reader, 0, 2), 0);
    EXPECT_EQ(pdfras_reader_strip_height(reader, -1, 0), 0);
    char small[16];
    // A buffer that is too small gives 0 and an argument error, not a partial copy.
    EXPECT_EQ(pdfras_reader_read_raw_strip(reader, 0, 0, small, sizeof small), 0u);
    EXPECT_EQ(pdfras_reader_error(reader), PDFRAS_ERR_ARGUMENT);
    EXPECT_EQ(pdfras_reader_close(reader), 1);
    EXPECT_EQ(pdfras_reader_close(reader), 0);
    // One close in all: neither the refused open nor the second close reached the callback.
    EXPECT_EQ(source.closes, 1);
    pdfras_reader_destroy(reader);
    EXPECT_EQ(pdfras_reader_create(2, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(pdfras_reader_page_count(nullptr), -1);
}

TEST(Reader, SurvivesTruncatedAndFlippedCopies) {
    std::vector<Bytes> originals = {SampleDocument(SamplePages())};
    // Adds a file that this library's encoder did not write, where it is available.
    if (std::filesystem::exists(ReferenceFile("valid1.pdf")))
        originals.push_back(ReadFile(ReferenceFile("valid1.pdf")));
    // A fixed seed, so that a failing run can be repeated.
    std::mt19937 random(7);
    for (const Bytes& original : originals) {
        // The original must be accepted, or the refusals of its copies would prove nothing.
        ASSERT_TRUE(Accepts(original));
        // Cut at many points, densely near the end where the trailer is.
        for (size_t cut = 0; cut < original.size();
             cut += 1 + cut / 50 + (original.size() - cut > 600 ? 97 : 0)) {
            Bytes copy(original.begin(), original.begin() + static_cast<long>(cut));
            bool accepted = Accepts(copy);
            // The last line, %%EOF and its line end, is 6 bytes. A copy that lacks 7 bytes or
            // fewer may still be accepted; one that lacks 8 or more must be refused.
            if (cut + 7 < original.size()) {
                EXPECT_FALSE(accepted) << "cut at " << cut;
            }
        }
        // Flip bytes anywhere, and in the structure after the last strip.
        for (int trial = 0; trial < 600; ++trial) {
            Bytes copy = original;
            // Odd trials choose from the whole file, even ones from its last 1500 bytes. For a
            // shorter file the minimum makes this 0 instead of letting the subtraction wrap.
            size_t from = trial % 2 ? 0 : copy.size() - std::min<size_t>(copy.size(), 1500);
            std::uniform_int_distribution<size_t> at(from, copy.size() - 1);
            // One to three changes a trial, each turning over a single bit.
            for (int flips = 0; flips < 1 + trial % 3; ++flips)
                copy[at(random)] ^= static_cast<uint8_t>(1u << (random() % 8));
            // The answer is ignored, since a changed bit within strip data leaves a valid file.
            // What counts is that the reader returns and, if it refuses, has a reason, which
            // Accepts checks.
            Accepts(copy);
        }
    }
}

// A PDF/raster file made from object texts, with its cross-reference table computed.
Bytes Assemble(const std::map<int, std::string>& objects, const std::string& trailerExtra = "") {
    std::string text = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    // One more than the highest number, because object 0 counts too: objects 1 to 5 give a size of
    // 6.
    int size = objects.rbegin()->first + 1;
    std::vector<size_t> offsets(static_cast<size_t>(size), 0);
    for (const auto& [number, body] : objects) {
        // Taken before the object is appended, so it is where the object's number starts. Object 1
        // follows the header of 15 bytes and gets offset 15.
        offsets[static_cast<size_t>(number)] = text.size();
        text += std::to_string(number) + " 0 obj\n" + body + "\nendobj\n";
    }
    size_t xref = text.size();
    text += "xref\n0 " + std::to_string(size) + "\n0000000000 65535 f\r\n";
    for (int number = 1; number < size; ++number) {
        char entry[24];
        // Always 20 bytes, which lets a reader compute where an entry lies; 24 leaves room for the
        // final zero. A number without an object gets an entry in use with offset 0.
        std::snprintf(entry, sizeof entry, "%010zu 00000 n\r\n", offsets[static_cast<size_t>(number)]);
        text += entry;
    }
    text += "trailer\n<< /Size " + std::to_string(size) + " /Root 2 0 R" + trailerExtra +
            " >>\n%PDF-raster-1.0\n";
    text += "startxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return Bytes(text.begin(), text.end());
}

// Wraps data as a stream. The caller states /Length itself, which is how the tests can give a
// wrong one, and the line end before "endstream" does not count towards it.
std::string Strip(const std::string& dictionary, const std::string& data) {
    return "<< " + dictionary + " >>\nstream\n" + data + "\nendstream";
}

// A gray strip 8 pixels wide, to be given its height and length.
const std::string kGrayStrip =
    "/Type /XObject /Subtype /Image /Width 8 /BitsPerComponent 8 "
    "/ColorSpace [/CalGray << /WhitePoint [1 1 1] /Gamma 2.2 >>]";

// A page of one gray 8 x 2 strip, uncompressed.
std::map<int, std::string> SmallFile() {
    return {
        {1, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>"},
        {2, "<< /Type /Catalog /Pages 1 0 R >>"},
        {3,
         "<< /Type /Page /Parent 1 0 R /MediaBox [0 0 72 18] /Resources << /XObject << /strip0 4 0 R >> >> "
         "/Contents 5 0 R >>"},
        {4, Strip(kGrayStrip + " /Height 2 /Length 16", "0123456789abcdef")},
        {5, Strip("/Length 28", "q 72 0 0 18 0 0 cm /strip0 Do Q")},
    };
}

TEST(Reader, SmallFileIsAccepted) {
    // The tests below change this file piece by piece, so it must itself be accepted for their
    // refusals to mean anything.
    EXPECT_TRUE(Accepts(Assemble(SmallFile())));
}

TEST(Reader, TakesStripsInNumberOrderUpToTheFirstGap) {
    std::map<int, std::string> objects = SmallFile();
    // The names are out of order and strip2 is missing. Strips 0 and 1 count; strip3 lies beyond
    // the gap, and strip01 is not the way to write a strip's number, so neither is taken.
    objects[3] =
        "<< /Type /Page /Parent 1 0 R /MediaBox [0 0 72 36] /Resources << /XObject << /strip1 6 0 R "
        "/strip3 4 0 R /strip0 4 0 R /strip01 6 0 R >> >> /Contents 5 0 R >>";
    objects[6] = Strip(kGrayStrip + " /Height 2 /Length 16", "ABCDEFGHIJKLMNOP");
    MemorySource source{Assemble(objects)};
    pdfras_reader* reader = OpenMemory(source);
    ASSERT_NE(reader, nullptr);
    ASSERT_EQ(pdfras_reader_page_strip_count(reader, 0), 2);
    char data[16];
    ASSERT_EQ(pdfras_reader_read_raw_strip(reader, 0, 1, data, sizeof data), 16u);
    // The data of object 6, which shows that strip1 came second although the dictionary lists it
    // first.
    EXPECT_EQ(std::string(data, 2), "AB");
    // Two strips of 2 rows each. They share 36 points, half an inch, which gives 4 / 0.5 = 8 dpi.
    EXPECT_EQ(pdfras_reader_page_height(reader, 0), 4);
    EXPECT_EQ(pdfras_reader_page_vertical_dpi(reader, 0), 8.0);
    pdfras_reader_destroy(reader);
}

// The reader takes what it parses in reads of a few hundred bytes: whatever token a read ends
// in, a name with an escape, a real, a reference or a keyword, it is read whole.
TEST(Reader, TokensAcrossTheEndOfAReadAreReadWhole) {
    const std::string page =
        "<< /Type /Page /Parent 1 0 R /MediaBox [0 0 72.0 18] /Na#6De true /Resources << /XObject << "
        "/strip0 4 0 R >> >> /Contents 5 0 R >>";
    // Moves the page dictionary on by one byte each time. The 220 steps are more than its 130
    // characters, so a read that ends at a fixed place in that stretch cuts through each part of
    // it in turn.
    for (size_t padding = 300; padding < 520; ++padding) {
        std::map<int, std::string> objects = SmallFile();
        // The padding is a comment inside the object, which the parser has to skip before it finds
        // the dictionary.
        objects[3] = "%" + std::string(padding, 'x') + "\n" + page;
        MemorySource source{Assemble(objects)};
        pdfras_reader* reader = OpenMemory(source);
        ASSERT_NE(reader, nullptr) << padding;
        EXPECT_EQ(pdfras_reader_page_strip_count(reader, 0), 1) << padding;
        // 8 pixels over 72.0 points: a real number cut short at the end of a read would give
        // another resolution.
        EXPECT_EQ(pdfras_reader_page_horizontal_dpi(reader, 0), 8.0) << padding;
        EXPECT_EQ(pdfras_reader_page_vertical_dpi(reader, 0), 8.0) << padding;
        pdfras_reader_destroy(reader);
    }
}

TEST(Reader, RefusesLoopsHugeCountsAndBadReferences) {
    // The damage is chosen so that simpler checks pass. The strip of another width has 4 * 4 = 16
    // bytes, as many as it declares, so only its width is wrong. The huge height, 2^30 rows of 8
    // bytes, is 2^33, which becomes 0 in 32-bit arithmetic. The length that refers to itself would
    // be followed for ever without a limit, and the 200 nested arrays test the limit on depth.
    struct Case {
        const char* what;
        // Objects that replace those of SmallFile with the same number, or join them when the
        // number is new.
        std::map<int, std::string> changes;
        int error;
    } cases[] = {
        {"a page tree that contains itself",
         {{1, "<< /Type /Pages /Kids [1 0 R] /Count 1 >>"}},
         PDFRAS_ERR_SYNTAX},
        {"a page reached twice", {{1, "<< /Type /Pages /Kids [3 0 R 3 0 R] /Count 2 >>"}}, PDFRAS_ERR_SYNTAX},
        {"a kid that is not in the file",
         {{1, "<< /Type /Pages /Kids [9 0 R] /Count 1 >>"}},
         PDFRAS_ERR_SYNTAX},
        {"a length that refers to itself",
         {{4, Strip(kGrayStrip + " /Height 2 /Length 6 0 R", "0123456789abcdef")}, {6, "6 0 R"}},
         PDFRAS_ERR_LIMIT},
        {"a length past the end",
         {{4, Strip(kGrayStrip + " /Height 2 /Length 99999999999", "0123456789abcdef")}},
         PDFRAS_ERR_SYNTAX},
        {"a length short of endstream",
         {{4, Strip(kGrayStrip + " /Height 2 /Length 10", "0123456789abcdef")}},
         PDFRAS_ERR_SYNTAX},
        {"a huge strip height",
         {{4, Strip(kGrayStrip + " /Height 1073741824 /Length 16", "0123456789abcdef")}},
         PDFRAS_ERR_SYNTAX},
        {"data that does not fit the strip",
         {{4, Strip(kGrayStrip + " /Height 2 /Length 15", "0123456789abcde")}},
         PDFRAS_ERR_SYNTAX},
        {"a device colour space",
         {{4,
           Strip("/Subtype /Image /Width 8 /Height 2 /BitsPerComponent 8 /ColorSpace /DeviceGray /Length 16",
                 "0123456789abcdef")}},
         PDFRAS_ERR_UNSUPPORTED},
        {"CCITT Group 3",
         {{4, Strip(kGrayStrip + " /Height 2 /Filter /CCITTFaxDecode /DecodeParms << /K 0 >> /Length 16",
                    "0123456789abcdef")}},
         PDFRAS_ERR_UNSUPPORTED},
        {"JPEG at 16 bits",
         {{4,
           Strip(
               "/Subtype /Image /Width 8 /Height 2 /BitsPerComponent 16 /ColorSpace [/CalGray << /WhitePoint "
               "[1 1 1] /Gamma 2.2 >>] /Filter /DCTDecode /Length 16",
               "0123456789abcdef")}},
         PDFRAS_ERR_UNSUPPORTED},
        {"a strip of another width",
         {{3,
           "<< /Type /Page /Parent 1 0 R /MediaBox [0 0 72 18] /Resources << /XObject << /strip0 4 0 R "
           "/strip1 6 0 R >> >> /Contents 5 0 R >>"},
          {6, Strip("/Subtype /Image /Width 4 /Height 4 /BitsPerComponent 8 "
                    "/ColorSpace [/CalGray << /WhitePoint [1 1 1] /Gamma 2.2 >>] /Length 16",
                    "0123456789abcdef")}},
         PDFRAS_ERR_SYNTAX},
        {"a page without strips",
         {{3, "<< /Type /Page /Parent 1 0 R /MediaBox [0 0 72 18] /Resources << /XObject << >> >> >>"}},
         PDFRAS_ERR_SYNTAX},
        {"an empty media box",
         {{3,
           "<< /Type /Page /Parent 1 0 R /MediaBox [0 0 0 18] /Resources << /XObject << /strip0 4 0 R >> >> "
           ">>"}},
         PDFRAS_ERR_SYNTAX},
        {"objects nested too deep",
         {{2,
           "<< /Type /Catalog /Pages 1 0 R /Deep " + std::string(200, '[') + std::string(200, ']') + " >>"}},
         PDFRAS_ERR_LIMIT},
        {"an unterminated string",
         {{2, "<< /Type /Catalog /Pages 1 0 R /Text (never closed >>"}},
         PDFRAS_ERR_SYNTAX},
    };
    for (const Case& c : cases) {
        std::map<int, std::string> objects = SmallFile();
        for (const auto& [number, body] : c.changes)
            objects[number] = body;
        int error = 0;
        EXPECT_FALSE(Accepts(Assemble(objects), &error)) << c.what;
        // The exact code matters: a refusal for another reason would mean that the intended check
        // was never reached.
        EXPECT_EQ(error, c.error) << c.what;
    }
}

TEST(Reader, RefusesABrokenCrossReferenceTable) {
    std::string good;
    {
        Bytes bytes = Assemble(SmallFile());
        good.assign(bytes.begin(), bytes.end());
    }
    // Returns a copy of the good file with the last occurrence of from replaced. Searching from
    // the end finds the table and the trailer before any like text in the objects. Where both
    // texts have the same length, nothing after them moves.
    auto edited = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        size_t at = text.rfind(from);
        EXPECT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        return Bytes(text.begin(), text.end());
    };
    size_t xref = good.rfind("xref\n0 6");
    size_t entries = good.find("\r\n", xref) + 2;  // after the free entry of object 0
    // The entry of object 1 with the offset of object 2 put in: 10 digits from the second entry,
    // then the remaining 10 bytes of the first. The offset lies within the file and leads to a
    // real object, so it shows as wrong only when the number found there is compared.
    std::string first = good.substr(entries, 20), second = good.substr(entries + 20, 10) + first.substr(10);
    struct Case {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"a huge entry count", edited("xref\n0 6\n", "xref\n0 999999999\n")},
        {"an offset past the end", edited("0000000015 00000 n", "0999999999 00000 n")},
        {"an offset at another object", edited(first, second)},
        {"startxref past the end", edited("startxref\n" + std::to_string(xref), "startxref\n99999999")},
        {"startxref at the wrong place", edited("startxref\n" + std::to_string(xref), "startxref\n3")},
        {"a trailer without /Root", edited("/Root 2 0 R", "/Rout 2 0 R")},
        {"an updated file", edited("/Root 2 0 R", "/Root 2 0 R /Prev 9")},
    };
    // The code may differ with the damage, so any error will do, as long as the file is refused
    // and one is set.
    for (const Case& c : cases) {
        int error = 0;
        EXPECT_FALSE(Accepts(c.bytes, &error)) << c.what;
        EXPECT_NE(error, PDFRAS_OK) << c.what;
    }
}

}  // namespace
