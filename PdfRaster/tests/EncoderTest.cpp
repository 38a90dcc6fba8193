/*
 * Tests the encoder from outside, through its C interface. The EncodedDocument tests share one
 * sample file, written before the first of them, and have qpdf, poppler's pdfinfo and pdfimages,
 * and xmllint judge it, so these programs must be installed. The Encoder tests write small
 * documents to memory and look at refusals, error codes, failed writes and failed allocations.
 * Output goes to a MemoryOutput, whose capacity can be lowered to make writing fail, and
 * WriteSmallDocument supplies a minimal document wherever the content does not matter.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <regex>
#include <sstream>

#include "PdfRaster/Encoder.h"
#include "PdfRaster/tests/TestSupport.h"

namespace {

// Parentheses and the backslash have a meaning inside a PDF literal string, so this title comes
// back unchanged only if they are escaped.
const char* const kTitle = "Report (draft) \\ 1";
// The literal is split before the last letter because a hex escape takes in as many hex digits as
// follow: \x9F and an e in one literal would read as \x9Fe, which does not fit a char.
const char* const kAuthor =
    "J\xC3\xBCrgen Gr\xC3\xBC\xC3\x9F"
    "e";  // Jürgen Grüße
// Has the characters that XML must escape, for the check of the XMP packet.
const char* const kCreator = "scan & <tool> \"1\"";

// The sample pages with information entries, written to a file once for all the checks.
class EncodedDocument : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Kept beside the file, since a later test compares the extracted images with these
        // strips.
        pages_ = new std::vector<TestPage>(SamplePages());
        MemoryOutput out;
        pdfras_os os = out.Os();
        pdfras_encoder* enc = pdfras_encoder_create(PDFRAS_API_LEVEL, &os);
        ASSERT_NE(enc, nullptr);
        pdfras_encoder_set_title(enc, kTitle);
        pdfras_encoder_set_author(enc, kAuthor);
        pdfras_encoder_set_creator(enc, kCreator);
        pdfras_encoder_set_producer(enc, "Larkspan tests");
        // Copied while the encoder exists; the tests look for this identifier in the XMP packet
        // and in the trailer.
        documentId_ = new std::string(pdfras_encoder_get_document_id(enc));
        WritePages(enc, *pages_);
        ASSERT_TRUE(pdfras_encoder_end_document(enc)) << pdfras_encoder_error_text(enc);
        pdfras_encoder_destroy(enc);
        path_ = new std::filesystem::path(TestFolder() / "sample.pdf");
        // Written after end_document, when the bytes include the cross-reference table and the
        // trailer.
        WriteFile(*path_, out.bytes);
    }
    static void TearDownTestSuite() {
        delete pages_;
        delete path_;
        delete documentId_;
    }
    // Runs a command on the sample file and returns what it printed, error output included. An
    // exit status other than 0 fails the test but still returns the output, so the caller's own
    // checks run as well.
    static std::string Tool(const std::string& command) {
        ToolResult result = RunTool(command + " '" + path_->string() + "' 2>&1");
        EXPECT_EQ(result.status, 0) << command << ":\n" << result.output;
        return result.output;
    }

    // Pointers filled by SetUpTestSuite and freed by TearDownTestSuite; the tests only read
    // through them, so their order does not matter.
    static std::vector<TestPage>* pages_;
    static std::filesystem::path* path_;
    static std::string* documentId_;
};

std::vector<TestPage>* EncodedDocument::pages_;
std::filesystem::path* EncodedDocument::path_;
std::string* EncodedDocument::documentId_;

TEST_F(EncodedDocument, PassesQpdfCheck) {
    // Tool also demands exit status 0, which qpdf does not give when it has mere warnings.
    EXPECT_NE(Tool("qpdf --check").find("No syntax or stream encoding errors"), std::string::npos);
}

TEST_F(EncodedDocument, PdfinfoShowsMetadataAndPageSizesFromResolution) {
    // Without a page range pdfinfo prints one page size only; with it, each page gets its own
    // line.
    std::string info = Tool("pdfinfo -f 1 -l 5");
    // A size in points is pixels / dpi * 72. Page 1 is 850 pixels at 100 dpi, so 612 points, and
    // its strips of 600 and 500 rows make 1100 rows, so 792. Page 3 has 300 dpi across and 150
    // down: 200 pixels give 48 points and 200 rows give 96, and the rotation of 90 does not swap
    // them. The creation date varies, so only its label is looked for.
    for (const char* line :
         {"Title:           Report (draft) \\ 1",
          "Author:          J\xC3\xBCrgen Gr\xC3\xBC\xC3\x9F"
          "e",
          "Creator:         scan & <tool> \"1\"", "Producer:        Larkspan tests", "Pages:           5",
          "Page    1 size:  612 x 792 pts", "Page    2 size:  192 x 144 pts", "Page    3 size:  48 x 96 pts",
          "Page    3 rot:   90", "Page    4 size:  10 x 10 pts", "Page    5 size:  6.12 x 1.08 pts",
          "CreationDate:"})
        EXPECT_NE(info.find(line), std::string::npos) << line << " in\n" << info;
}

TEST_F(EncodedDocument, PdfimagesListsEncodingsBitsAndResolution) {
    std::istringstream lines(Tool("pdfimages -list"));
    std::string line;
    std::vector<std::string> rows;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string page, num, type, width, height, color, comp, bpc, enc, interp, object, id, xppi, yppi;
        // Splits a row at white space. The object column holds two numbers, object and generation,
        // hence two variables; the columns after the resolutions are left unread.
        fields >> page >> num >> type >> width >> height >> color >> comp >> bpc >> enc >> interp >> object >>
            id >> xppi >> yppi;
        // Drops the two heading lines: the first has the word type in this column, and the rule of
        // dashes has no third field at all.
        if (type == "image")
            rows.push_back(page + " " + width + "x" + height + " " + comp + " " + bpc + " " + enc + " " +
                           xppi + "x" + yppi);
    }
    // One row for each strip, as a strip is an image of its own: pages 1 and 3 have two. Page 3
    // shows that the two resolutions are not mixed up, and "image" is how pdfimages names data
    // that is not in one of its special encodings.
    std::vector<std::string> expected = {
        "1 850x600 1 1 ccitt 100x100", "1 850x500 1 1 ccitt 100x100", "2 400x300 1 8 jpeg 150x150",
        "3 200x100 3 8 jpeg 300x150",  "3 200x100 3 8 jpeg 300x150",  "4 10x10 1 16 image 72x72",
        "5 17x3 1 1 image 200x200",
    };
    EXPECT_EQ(rows, expected);
}

TEST_F(EncodedDocument, PdfimagesGivesBackJpegStripsByteForByte) {
    std::filesystem::path prefix = TestFolder() / "img";
    // With -all, pdfimages stores a JPEG as it lies in the file instead of decoding it, which
    // makes a comparison byte for byte possible.
    ToolResult result = RunTool("pdfimages -all '" + path_->string() + "' '" + prefix.string() + "' 2>&1");
    ASSERT_EQ(result.status, 0) << result.output;
    // Images are numbered in page order: strips 2, 3 and 4 are the JPEGs.
    const Bytes* jpegs[] = {&(*pages_)[1].strips[0].data, &(*pages_)[2].strips[0].data,
                            &(*pages_)[2].strips[1].data};
    for (int i = 0; i < 3; ++i) {
        // Image numbers start at 0 and have three digits. Page 1 takes 000 and 001, so i = 0 gives
        // img-002.jpg, the strip of page 2.
        std::filesystem::path file = prefix.string() + "-00" + std::to_string(i + 2) + ".jpg";
        EXPECT_TRUE(ReadFile(file) == *jpegs[i]) << file;
    }
}

TEST_F(EncodedDocument, XmpIsWellFormedAndCarriesTheDocumentId) {
    // Error output is not merged in here, because the output is saved as XML and a stray message
    // would make it malformed.
    ToolResult xmp = RunTool("pdfinfo -meta '" + path_->string() + "'");
    ASSERT_EQ(xmp.status, 0);
    std::filesystem::path file = TestFolder() / "meta.xml";
    WriteFile(file, Bytes(xmp.output.begin(), xmp.output.end()));
    ToolResult lint = RunTool("xmllint --noout '" + file.string() + "' 2>&1");
    EXPECT_EQ(lint.status, 0) << lint.output << xmp.output;
    EXPECT_NE(xmp.output.find("<xmpMM:DocumentID>" + *documentId_ + "</xmpMM:DocumentID>"),
              std::string::npos);
    // The creator with its ampersand, angle brackets and quotes escaped; the raw characters would
    // already have failed xmllint or changed the text.
    EXPECT_NE(xmp.output.find("<xmp:CreatorTool>scan &amp; &lt;tool&gt; &quot;1&quot;</xmp:CreatorTool>"),
              std::string::npos)
        << xmp.output;
}

TEST_F(EncodedDocument, HasThePdfRasterLayout) {
    Bytes bytes = ReadFile(*path_);
    std::string text(bytes.begin(), bytes.end());
    // Searching backwards from position 0 finds the text only at the very start of the file. The
    // comment with four bytes above 127 is the usual sign to other programs that the file is
    // binary.
    EXPECT_EQ(text.rfind("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n", 0), 0u);
    // A single table starting at object 0, whose entry heads the list of free objects. An entry is
    // 20 bytes: 10 digits, a space, 5 digits, a space, a letter and the two line end bytes.
    EXPECT_TRUE(std::regex_search(text, std::regex("\nxref\n0 [0-9]+\n0000000000 65535 f\r\n")));
    // The raster comment has to stand between the end of the trailer dictionary and startxref,
    // which is where recognition looks for it.
    EXPECT_TRUE(std::regex_search(text, std::regex(">>\n%PDF-raster-1\\.0\nstartxref\n[0-9]+\n%%EOF\n$")));
    EXPECT_TRUE(std::regex_search(text, std::regex("/Metadata [0-9]+ 0 R")));
    // Object streams and cross-reference streams came with PDF 1.5, so a file that calls itself
    // 1.4 must have neither.
    for (const char* absent : {"/ObjStm", "/XRef", "/FlateDecode"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent;
    // Drops the 5 characters of "uuid:" and then the hyphens, which leaves 32 hex digits, or 16
    // bytes. Both halves of /ID are the same in a file that has not been updated since it was
    // written.
    std::string hex = documentId_->substr(5);
    hex.erase(std::remove(hex.begin(), hex.end(), '-'), hex.end());
    EXPECT_NE(text.find("/ID [<" + hex + "> <" + hex + ">]"), std::string::npos);
}

// Writes a one-page document through out and returns whether end_document succeeded.
bool WriteSmallDocument(MemoryOutput& out, std::string* documentId = nullptr, const char* xmp = nullptr) {
    pdfras_os os = out.Os();
    pdfras_encoder* enc = pdfras_encoder_create(PDFRAS_API_LEVEL, &os);
    // Asked for before anything is written, so a test gets the identifier even if the document
    // then fails.
    if (documentId)
        *documentId = pdfras_encoder_get_document_id(enc);
    if (xmp)
        pdfras_encoder_write_document_xmp(enc, xmp);
    // The results of the calls below are ignored on purpose: a failure in any of them has to show
    // up in end_document, and callers with a limited output depend on that.
    Bytes jpeg = MakeJpeg(300, 200, 1);
    pdfras_encoder_start_page(enc, 300);
    pdfras_encoder_set_pixelformat(enc, PDFRAS_GRAY8);
    pdfras_encoder_set_compression(enc, PDFRAS_JPEG);
    pdfras_encoder_write_strip(enc, 200, jpeg.data(), jpeg.size());
    pdfras_encoder_end_page(enc);
    bool ended = pdfras_encoder_end_document(enc);
    // The return value and the error code must agree, in failure as well as in success.
    EXPECT_EQ(ended, pdfras_encoder_error(enc) == PDFRAS_OK);
    pdfras_encoder_destroy(enc);
    return ended;
}

// A document without pages, also when its one page was discarded after a strip, is whole.
TEST(Encoder, ADocumentWithoutPagesIsStillWhole) {
    for (bool discarded : {false, true}) {
        MemoryOutput out;
        pdfras_os os = out.Os();
        pdfras_encoder* enc = pdfras_encoder_create(PDFRAS_API_LEVEL, &os);
        if (discarded) {
            // Eight pixels at one bit each fill exactly one byte, which is a full row in the
            // format a page starts with.
            uint8_t row = 0xFF;
            ASSERT_TRUE(pdfras_encoder_start_page(enc, 8) && pdfras_encoder_write_strip(enc, 1, &row, 1));
            // The strip has been handed over by now, so discarding must leave a file that is still
            // well formed and counts no page.
            ASSERT_TRUE(pdfras_encoder_discard_page(enc));
        }
        ASSERT_TRUE(pdfras_encoder_end_document(enc));
        pdfras_encoder_destroy(enc);
        std::filesystem::path file = TestFolder() / "empty.pdf";
        WriteFile(file, out.bytes);
        ToolResult check = RunTool("qpdf --check '" + file.string() + "' 2>&1");
        EXPECT_EQ(check.status, 0) << check.output;
        // Reads the file back with this library's own reader too, which must report 0 pages and
        // not the -1 of a failure.
        MemorySource source{out.bytes};
        pdfras_reader* reader = OpenMemory(source);
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(pdfras_reader_page_count(reader), 0);
        pdfras_reader_destroy(reader);
    }
}

TEST(Encoder, EveryDocumentGetsItsOwnIdentifier) {
    MemoryOutput a, b;
    std::string idA, idB;
    ASSERT_TRUE(WriteSmallDocument(a, &idA));
    ASSERT_TRUE(WriteSmallDocument(b, &idB));
    EXPECT_NE(idA, idB);
    // The form of a random UUID: the third group begins with 4 for the version, and the fourth
    // with 8, 9, A or B for the variant.
    EXPECT_TRUE(std::regex_match(
        idA, std::regex("uuid:[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}")));
}

TEST(Encoder, CallerXmpIsWrittenAsGiven) {
    const char* packet =
        "<?xpacket begin=\"\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?><x:xmpmeta xmlns:x=\"adobe:ns:meta/\"/>"
        "<?xpacket end=\"w\"?>";
    MemoryOutput out;
    ASSERT_TRUE(WriteSmallDocument(out, nullptr, packet));
    std::string text(out.bytes.begin(), out.bytes.end());
    // The length counts the packet alone: the line end after "stream" and the one before
    // "endstream" are not part of the data.
    EXPECT_NE(text.find(std::string("/Subtype /XML /Length ") + std::to_string(std::strlen(packet)) +
                        " >>\nstream\n" + packet + "\nendstream"),
              std::string::npos);
    EXPECT_EQ(text.find("xmpMM:DocumentID"), std::string::npos);  // no second packet
}

TEST(Encoder, AFailedWriteIsReportedNeverSuccess) {
    MemoryOutput whole;
    // A complete document gives the length from which the last two limits are derived. The test
    // relies on later documents being no shorter, or the limit one byte below would not be
    // reached.
    ASSERT_TRUE(WriteSmallDocument(whole));
    // Out of room at the header, in the strip, in the trailer and one byte short of the end.
    for (size_t capacity : {size_t{0}, size_t{100}, whole.bytes.size() - 200, whole.bytes.size() - 1}) {
        MemoryOutput out;
        out.capacity = capacity;
        EXPECT_FALSE(WriteSmallDocument(out)) << capacity;
    }
}

TEST(Encoder, AWriteFailureStopsEveryLaterCall) {
    MemoryOutput out;
    // Less than the header, which is 15 bytes. Starting the page is still expected to work, and
    // the failure to appear at the strip.
    out.capacity = 10;
    pdfras_os os = out.Os();
    pdfras_encoder* enc = pdfras_encoder_create(PDFRAS_API_LEVEL, &os);
    // On a page 8 pixels wide a bitonal row is one byte, so 100000 bytes match 100000 rows and the
    // size check has nothing to refuse.
    Bytes big(100000, 0x55);
    ASSERT_TRUE(pdfras_encoder_start_page(enc, 8));
    EXPECT_FALSE(pdfras_encoder_write_strip(enc, 100000, big.data(), big.size()));
    EXPECT_EQ(pdfras_encoder_error(enc), PDFRAS_ERR_WRITE);
    EXPECT_FALSE(pdfras_encoder_end_page(enc));
    EXPECT_FALSE(pdfras_encoder_end_document(enc));
    // The first error must stay: the calls after it fail too, but may not replace the write error
    // with one about their order.
    EXPECT_EQ(pdfras_encoder_error(enc), PDFRAS_ERR_WRITE);
    pdfras_encoder_destroy(enc);
}

TEST(Encoder, RefusesCallsOutOfOrderOrOutOfRange) {
    // Three zero bytes serve as data for all the strips here; the cases choose width and rows so
    // that they fit or fail to fit.
    Bytes row(3);
    struct Case {
        const char* what;
        // May make several calls, but only the result of the last one is returned and checked;
        // those before it set the scene.
        std::function<int(pdfras_encoder*)> call;
        int code;
    } cases[] = {
        {"strip before a page",
         [&](pdfras_encoder* e) { return pdfras_encoder_write_strip(e, 1, row.data(), 3); },
         PDFRAS_ERR_SEQUENCE},
        {"end page before a page", pdfras_encoder_end_page, PDFRAS_ERR_SEQUENCE},
        {"pixel format before a page",
         [](pdfras_encoder* e) { return pdfras_encoder_set_pixelformat(e, PDFRAS_GRAY8); },
         PDFRAS_ERR_SEQUENCE},
        {"width 0", [](pdfras_encoder* e) { return pdfras_encoder_start_page(e, 0); }, PDFRAS_ERR_ARGUMENT},
        {"resolution 0", [](pdfras_encoder* e) { return pdfras_encoder_set_resolution(e, 0, 300); },
         PDFRAS_ERR_ARGUMENT},
        {"rotation 45", [](pdfras_encoder* e) { return pdfras_encoder_set_rotation(e, 45); },
         PDFRAS_ERR_ARGUMENT},
        {"null title", [](pdfras_encoder* e) { return pdfras_encoder_set_title(e, nullptr); },
         PDFRAS_ERR_ARGUMENT},
        {"second XMP",
         [](pdfras_encoder* e) {
             pdfras_encoder_write_document_xmp(e, "<x/>");
             return pdfras_encoder_write_document_xmp(e, "<x/>");
         },
         PDFRAS_ERR_SEQUENCE},
        {"uncompressed strip of the wrong size",
         [&](pdfras_encoder* e) {
             // 17 pixels at one bit need 3 bytes a row, so 2 rows need 6 bytes and 3 are too few.
             pdfras_encoder_start_page(e, 17);
             return pdfras_encoder_write_strip(e, 2, row.data(), 3);
         },
         PDFRAS_ERR_ARGUMENT},
        {"G4 on a gray page",
         [&](pdfras_encoder* e) {
             // The refusal may come only at the strip, the first point where format and
             // compression are both settled.
             pdfras_encoder_start_page(e, 8);
             pdfras_encoder_set_pixelformat(e, PDFRAS_GRAY8);
             pdfras_encoder_set_compression(e, PDFRAS_CCITTG4);
             return pdfras_encoder_write_strip(e, 1, row.data(), 3);
         },
         PDFRAS_ERR_ARGUMENT},
        {"JPEG on a bitonal page",
         [&](pdfras_encoder* e) {
             pdfras_encoder_start_page(e, 8);
             pdfras_encoder_set_compression(e, PDFRAS_JPEG);
             return pdfras_encoder_write_strip(e, 1, row.data(), 3);
         },
         PDFRAS_ERR_ARGUMENT},
        {"pixel format after a strip",
         [&](pdfras_encoder* e) {
             // Here the strip is valid, 3 rows of one byte, so the refusal comes from the format
             // change after it.
             pdfras_encoder_start_page(e, 8);
             pdfras_encoder_write_strip(e, 3, row.data(), 3);
             return pdfras_encoder_set_pixelformat(e, PDFRAS_GRAY8);
         },
         PDFRAS_ERR_SEQUENCE},
        {"page without strips",
         [](pdfras_encoder* e) {
             pdfras_encoder_start_page(e, 8);
             return pdfras_encoder_end_page(e);
         },
         PDFRAS_ERR_SEQUENCE},
        {"page after the end",
         [](pdfras_encoder* e) {
             // Ending without pages is allowed, which makes the new page the call that is out of
             // order.
             pdfras_encoder_end_document(e);
             return pdfras_encoder_start_page(e, 8);
         },
         PDFRAS_ERR_SEQUENCE},
    };
    for (const Case& c : cases) {
        MemoryOutput out;
        pdfras_os os = out.Os();
        // A new encoder for each case, so that an error or a page left from one cannot affect the
        // next.
        pdfras_encoder* enc = pdfras_encoder_create(PDFRAS_API_LEVEL, &os);
        EXPECT_EQ(c.call(enc), 0) << c.what;
        EXPECT_EQ(pdfras_encoder_error(enc), c.code) << c.what;
        EXPECT_STRNE(pdfras_encoder_error_text(enc), "") << c.what;
        pdfras_encoder_destroy(enc);
    }
}

TEST(Encoder, CreateNeedsLevelOneAndTheRequiredCallbacks) {
    MemoryOutput out;
    pdfras_os os = out.Os();
    EXPECT_EQ(pdfras_encoder_create(2, &os), nullptr);
    EXPECT_EQ(pdfras_encoder_create(PDFRAS_API_LEVEL, nullptr), nullptr);
    // A copy that differs in one callback only, which pins the refusal on that callback.
    pdfras_os noWriter = os;
    noWriter.writeout = nullptr;
    EXPECT_EQ(pdfras_encoder_create(PDFRAS_API_LEVEL, &noWriter), nullptr);
    // A null encoder gives the ordinary failure value and does not crash.
    EXPECT_EQ(pdfras_encoder_end_page(nullptr), 0);
}

// An allocator that counts its blocks and can be told to fail after so many.
struct CountingHeap {
    // Static, because the callbacks are plain functions without a context pointer. live counts the
    // blocks not yet freed, allowed the allocations that may still succeed.
    static inline int live = 0, allowed = 0;
    static void* Allocate(size_t bytes) {
        // With allowed at 2, two calls succeed and the third fails. The count goes on below 0, so
        // every later call fails as well until a test sets it again.
        if (allowed-- <= 0)
            return nullptr;
        ++live;
        return std::malloc(bytes);
    }
    static void Free(void* block) {
        // Freeing null is permitted and must not lower the count, as no block was counted for it.
        if (block)
            --live;
        std::free(block);
    }
};

TEST(Encoder, MemoryComesFromTheRecordAndItsFailureIsAnError) {
    MemoryOutput whole;
    ASSERT_TRUE(WriteSmallDocument(whole));
    // Each round lets one more allocation through, so the failure moves step by step through
    // creation, title, page, strip and end.
    for (int allowed = 0; allowed < 40; ++allowed) {
        MemoryOutput out;
        pdfras_os os = out.Os();
        os.allocate = CountingHeap::Allocate;
        os.free = CountingHeap::Free;
        CountingHeap::allowed = allowed;
        pdfras_encoder* enc = pdfras_encoder_create(PDFRAS_API_LEVEL, &os);
        // Creation itself may fail for want of memory; the check on live below then shows that it
        // left nothing behind.
        if (enc) {
            EXPECT_GT(CountingHeap::live, 0);
            Bytes jpeg = MakeJpeg(30, 20, 3);
            // Stops at the first call that fails. The title is longer than the space a string
            // usually keeps within itself, so storing it needs an allocation.
            bool ok = pdfras_encoder_set_title(enc, "a title long enough to need a block of its own") &&
                      pdfras_encoder_start_page(enc, 30) &&
                      pdfras_encoder_set_pixelformat(enc, PDFRAS_RGB24) &&
                      pdfras_encoder_set_compression(enc, PDFRAS_JPEG) &&
                      pdfras_encoder_write_strip(enc, 20, jpeg.data(), jpeg.size()) &&
                      pdfras_encoder_end_page(enc) && pdfras_encoder_end_document(enc);
            if (!ok) {
                // Whichever call ran out, the code must say memory and not something that followed
                // from it.
                EXPECT_EQ(pdfras_encoder_error(enc), PDFRAS_ERR_MEMORY) << allowed;
            }
            pdfras_encoder_destroy(enc);
        }
        // All blocks are back after each round, whether the document was finished, broke off
        // halfway or was never begun.
        EXPECT_EQ(CountingHeap::live, 0) << allowed;
    }
}

}  // namespace
