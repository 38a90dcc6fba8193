// Documents through the installed link manager, as a person makes them: lkhost setup, then
// lkhost ocr on pages rendered from a known text. Every output is judged by an outside tool
// and must give the text back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Conversion/tests/OcrTestPages.h"
#include "Platform/Testing/InstalledRoot.h"

namespace {

namespace fs = std::filesystem;
using ocrtest::kEnglishText;
using ocrtest::ReadFile;
using ocrtest::RunTool;
using ocrtest::WordAccuracy;

// Rendered pages and outputs live in separate folders, pages_ and out_, so a test can look at out_
// and see exactly what lkhost left there.
class OcrDocuments : public lk::testing::InstalledRoot {
  protected:
    // The base set-up comes first because root() and RunProgram belong to it. The thread limit is
    // set before the first program runs, since a child process takes over the environment it finds
    // at its start. A failed setup is fatal, and GoogleTest then skips the test body.
    void SetUp() override {
        InstalledRoot::SetUp();
        ocrtest::OneRecognitionThread();
        const Run setup = RunProgram("lkhost", {"setup", "--no-recorder"});
        ASSERT_EQ(setup.exitCode, 0) << setup.err;
        pages_ = root() / "pages";
        out_ = root() / "out";
        fs::create_directories(pages_);
        fs::create_directories(out_);
    }

    // Renders the text to a file in pages_, whose name's extension picks the image format. A name
    // used twice in one test overwrites the earlier page. A failed rendering is recorded as a test
    // failure inside RenderPage, while the path is still returned.
    fs::path Page(const std::string& name, const std::string& text = kEnglishText,
                  ocrtest::PageLook look = {}) {
        const fs::path file = pages_ / name;
        ocrtest::RenderPage(file, text, look);
        return file;
    }

    // Builds the command line in the order format, output, pages, options: two pages give ocr txt
    // out/scan.txt pages/clean.png pages/skewed.tif. The pages' order here is their order in the
    // document. The exit code is left to the caller, because the bad-input tests expect a failure.
    Run Ocr(const std::string& format, const fs::path& output, const std::vector<fs::path>& pages,
            const std::vector<std::string>& options = {}) {
        std::vector<std::string> args = {"ocr", format, output.string()};
        for (const fs::path& page : pages)
            args.push_back(page.string());
        args.insert(args.end(), options.begin(), options.end());
        return RunProgram("lkhost", args);
    }

    fs::path pages_, out_;
};

// The text of a two-page document: each page, on either side of the form feed, gives the text back.
void ExpectTwoEnglishPages(const std::string& text) {
    const size_t pageBreak = text.find('\f');
    // Without this stop a missing form feed would give npos, and npos + 1 wraps to 0, so the
    // second check would read the whole text as page two.
    ASSERT_NE(pageBreak, std::string::npos) << text;
    // The English text has 48 words, and one lost word gives 47/48 = 0.979, below the limit. In
    // effect each word must come back, in order; extra words cost nothing.
    EXPECT_GE(WordAccuracy(kEnglishText, text.substr(0, pageBreak)), 0.98) << text;
    EXPECT_GE(WordAccuracy(kEnglishText, text.substr(pageBreak + 1)), 0.98) << text;
}

TEST_F(OcrDocuments, TextComesBackFromCleanAndSkewedPages) {
    const fs::path txt = out_ / "scan.txt";
    const Run run =
        Ocr("txt", txt, {Page("clean.png"), Page("skewed.tif", kEnglishText, {.skewDegrees = 3})});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectTwoEnglishPages(ReadFile(txt));
    EXPECT_NE(run.out.find("page 2 done"), std::string::npos) << run.out;
    // A default-made directory_iterator is the end, so the distance is the number of entries in
    // out_. A temporary file or folder left beside scan.txt would make it 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(out_), {}), 1) << "only the document is left";
}

TEST_F(OcrDocuments, EveryPageOfAMultiPageTiff) {
    const fs::path first = Page("first.tif"), second = Page("second.tif", kEnglishText, {.skewDegrees = 3});
    const fs::path both = pages_ / "both.tif";
    // The code starts at 1 because RunTool leaves it untouched when the shell cannot be started;
    // the assertion below then still fails.
    int code = 1;
    // ImageMagick joins its inputs into one TIFF with two pages, the straight one first and the
    // skewed one second.
    RunTool("convert '" + first.string() + "' '" + second.string() + "' '" + both.string() + "'", &code);
    ASSERT_EQ(code, 0);
    const fs::path txt = out_ / "both.txt";
    // A single path is passed, so the form feed in the text can only come from the second page
    // inside the TIFF.
    const Run run = Ocr("txt", txt, {both});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectTwoEnglishPages(ReadFile(txt));
    EXPECT_NE(run.out.find("page 1 done"), std::string::npos) << "one page file";
}

TEST_F(OcrDocuments, GermanPagesNeedGermanTicked) {
    const fs::path german = Page("german.png", ocrtest::kGermanText);
    const fs::path txt = out_ / "deutsch.txt";
    const Run run = Ocr("txt", txt, {german}, {"--languages", "German"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string text = ReadFile(txt);
    // The German text has 25 words; one wrong word gives 0.96 and fails.
    EXPECT_GE(WordAccuracy(ocrtest::kGermanText, text), 0.98) << text;
    // Asks for four neighbouring words byte for byte, so umlauts, the sharp s and the UTF-8
    // encoding must be right, with single spaces between the words.
    EXPECT_NE(text.find("Größere Bücher über Äpfel"), std::string::npos) << text;
}

// The road of a user: the settings page stores the languages, the next document is read with them.
TEST_F(OcrDocuments, TheSettingsPageChoosesTheLanguagesOfTheNextDocument) {
    // English is ticked by default, so the second tick takes it away and German is left alone.
    const Run page = RunProgram("lkhost", {"page", "QelLK4.FREngine_OCRConfig", "--tick", "210=German",
                                           "--tick", "210=English", "--ok"});
    ASSERT_EQ(page.exitCode, 0) << page.err;
    // The closing quotation mark is part of the search: an edit that read "German,English" would
    // not match.
    EXPECT_NE(page.out.find("212 Edit \"German\""), std::string::npos) << page.out;
    EXPECT_NE(page.out.find("closed with OK"), std::string::npos) << page.out;
    const fs::path txt = out_ / "deutsch.txt";
    // No --languages option is given, so the German reading has to come from what the page stored.
    const Run run = Ocr("txt", txt, {Page("german.png", ocrtest::kGermanText)});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_GE(WordAccuracy(ocrtest::kGermanText, ReadFile(txt)), 0.98) << ReadFile(txt);
}

// The text of a file as its tool reads it, and the tool's verdict on the file (empty: accepted).
std::string PdfCheck(const fs::path& file) {
    // Two tools must agree. Warnings from qpdf also end in a nonzero code and count as a refusal.
    // For a PDF without fonts pdffonts prints just its table head, so its output is searched for "
    // yes " as well.
    int code = 0;
    const std::string qpdf = RunTool("qpdf --check '" + file.string() + "'", &code);
    if (code != 0)
        return "qpdf: " + qpdf;
    const std::string fonts = RunTool("pdffonts '" + file.string() + "'", &code);
    if (code != 0 || fonts.find(" yes ") == std::string::npos)
        return "pdffonts: no embedded font:\n" + fonts;
    return {};
}
std::string PdfText(const fs::path& file) {
    // The final dash sends the text to standard output, where RunTool collects it.
    return RunTool("pdftotext '" + file.string() + "' -");
}
std::string XmlCheck(const fs::path& file) {
    int code = 0;
    // With --noout the file is parsed and not printed. The exit code decides, and the "xmllint: "
    // prefix keeps a refusal from being an empty string, which would mean accepted.
    const std::string out = RunTool("xmllint --noout '" + file.string() + "' 2>&1", &code);
    return code == 0 ? std::string() : "xmllint: " + out;
}
// The words of the hOCR page with its tags taken out.
std::string HtmlText(const fs::path& file) {
    std::string text;
    bool inTag = false;
    for (char c : ReadFile(file)) {
        // Both brackets leave a space behind, so words in neighbouring elements stay apart:
        // <b>The</b><b>committee</b> gives two words, not one. Entities such as &amp; are not
        // decoded; the English text needs none.
        if (c == '<' || c == '>')
            inTag = c == '<', text += ' ';
        else if (!inTag)
            text += c;
    }
    return text;
}
std::string SheetText(const fs::path& file) {
    // The part before the first colon, csv, is also the extension under which OfficeText looks for
    // the converted file.
    return ocrtest::OfficeText(file, "csv:Text - txt - csv (StarCalc):44,34,76");
}
std::string OfficeOpens(const fs::path& file) {
    // A spreadsheet goes through the csv filter, because the default filter of OfficeText is the
    // one for text documents. When a conversion fails there is no file to read, the text is empty,
    // and that is taken as the refusal.
    const std::string text = file.extension() == ".xls" ? SheetText(file) : ocrtest::OfficeText(file);
    return text.empty() ? "LibreOffice cannot open " + file.string() : std::string();
}
// A .docx is a zip archive. It is unpacked beside the document, its .xml and .rels parts are
// parsed one by one, and the first bad part becomes the verdict. LibreOffice gets its turn once
// the parts have passed and their folder is removed.
std::string DocxCheck(const fs::path& file) {
    const fs::path parts = file.parent_path() / "parts";
    int code = 0;
    // The -o option overwrites without asking; a question from unzip would hold up the test.
    RunTool("unzip -o -q '" + file.string() + "' -d '" + parts.string() + "'", &code);
    if (code != 0 || !fs::exists(parts / "word" / "document.xml"))
        return "unzip: no word/document.xml";
    for (const auto& entry : fs::recursive_directory_iterator(parts))
        if (entry.path().extension() == ".xml" || entry.path().extension() == ".rels")
            if (std::string failed = XmlCheck(entry.path()); !failed.empty())
                return failed;
    fs::remove_all(parts);
    return OfficeOpens(file);
}
// OfficeText has a second parameter, and its default value is not part of the function's type. A
// pointer to it does not fit FormatCase::text, but this wrapper does.
std::string OfficeTextOf(const fs::path& file) {
    return ocrtest::OfficeText(file);
}
std::string PlainText(const fs::path& file) {
    return ReadFile(file);
}
// Used for csv, where no tool gives a verdict: the empty string means accepted, and the test rests
// on the text alone.
std::string NoCheck(const fs::path&) {
    return {};
}

// One output format and how to judge it. The format goes to lkhost and names the test; the
// extension names the output file. The check gives an empty string for a good file, and text gives
// the words for WordAccuracy.
struct FormatCase {
    const char* format;
    const char* extension;
    std::string (*check)(const fs::path& file);
    std::string (*text)(const fs::path& file);
};

class OcrFormats : public OcrDocuments, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(OcrFormats, OutputPassesItsToolAndHoldsTheText) {
    const FormatCase& c = GetParam();
    const fs::path output = out_ / (std::string("scan.") + c.extension);
    const Run run = Ocr(c.format, output, {Page("page.png")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Fatal, because the check and the text reader both need the file.
    ASSERT_TRUE(fs::exists(output));
    // Comparing with the empty string, rather than testing for it, prints the tool's verdict when
    // the check fails.
    EXPECT_EQ(c.check(output), "");
    const std::string text = c.text(output);
    EXPECT_GE(WordAccuracy(kEnglishText, text), 0.98) << text;
}

INSTANTIATE_TEST_SUITE_P(Formats, OcrFormats,
                         ::testing::Values(FormatCase{"spdf", "pdf", PdfCheck, PdfText},
                                           FormatCase{"pdf", "pdf", PdfCheck, PdfText},
                                           FormatCase{"html", "html", XmlCheck, HtmlText},
                                           FormatCase{"csv", "csv", NoCheck, PlainText},
                                           FormatCase{"rtf", "rtf", OfficeOpens, OfficeTextOf},
                                           FormatCase{"docx", "docx", DocxCheck, OfficeTextOf},
                                           FormatCase{"doc", "doc", OfficeOpens, OfficeTextOf},
                                           FormatCase{"xls", "xls", OfficeOpens, SheetText}),
                         [](const ::testing::TestParamInfo<FormatCase>& info) {
                             // Named by format and not by extension: spdf and pdf share the
                             // extension pdf, and GoogleTest needs unique names.
                             return std::string(info.param.format);
                         });

// Runs both PDF kinds with --pdfa and looks for the marks of PDF/A-2b: part 2 and conformance B in
// the metadata, an output intent with its colour profile, a file identifier and embedded fonts.
TEST_F(OcrDocuments, PdfAHasItsIdentificationOutputIntentAndFonts) {
    for (const char* format : {"spdf", "pdf"}) {
        const fs::path pdf = out_ / (std::string(format) + "-a.pdf");
        const Run run = Ocr(format, pdf, {Page("page.png")}, {"--pdfa"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(PdfCheck(pdf), "");
        const std::string xmp = RunTool("pdfinfo -meta '" + pdf.string() + "'");
        EXPECT_NE(xmp.find("<pdfaid:part>2</pdfaid:part>"), std::string::npos) << xmp;
        EXPECT_NE(xmp.find("<pdfaid:conformance>B</pdfaid:conformance>"), std::string::npos) << xmp;
        const fs::path xmpFile = root() / "xmp.xml";
        // The temporary stream closes at the end of the statement, so the metadata is on disk
        // before xmllint opens it.
        std::ofstream(xmpFile) << xmp;
        EXPECT_EQ(XmlCheck(xmpFile), "");
        // The whole file as qpdf rewrites it, every object in the open.
        const std::string objects = RunTool("qpdf --qdf --object-streams=disable '" + pdf.string() + "' -");
        // The names are matched in the spelling and spacing qpdf writes. In the file as made they
        // could sit in compressed object streams, where a plain search would miss them.
        for (const char* part : {"/OutputIntents", "/S /GTS_PDFA1", "/DestOutputProfile", "/ID ["})
            EXPECT_NE(objects.find(part), std::string::npos) << part;
        EXPECT_GE(WordAccuracy(kEnglishText, PdfText(pdf)), 0.98);
    }
}

// In a PDF, what comes later in the page's content is painted over what came before. The order of
// the text and image operators therefore tells which one lies on top.
TEST_F(OcrDocuments, PdfHasTheTextBeneathTheImageSearchablePdfOverIt) {
    const fs::path page = Page("page.png");
    for (const auto& [format, textFirst] : {std::pair{"pdf", true}, std::pair{"spdf", false}}) {
        const fs::path pdf = out_ / (std::string(format) + ".pdf");
        const Run run = Ocr(format, pdf, {page});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(PdfCheck(pdf), "");
        const std::string objects = RunTool("qpdf --qdf --object-streams=disable '" + pdf.string() + "' -");
        // BT opens a text block, and Do paints the named image. In a pdf with BT at offset 1200
        // and the image at 5400, 1200 < 5400 is true and matches textFirst; for spdf the order
        // must be the reverse.
        const size_t text = objects.find("\nBT\n"), image = objects.find("/Im1 Do Q");
        // Both must be found before they are compared. npos is the largest size_t, so with a
        // missing image the text would seem to come first and the pdf case would pass.
        ASSERT_NE(text, std::string::npos);
        ASSERT_NE(image, std::string::npos);
        EXPECT_EQ(text < image, textFirst) << format;
        EXPECT_GE(WordAccuracy(kEnglishText, PdfText(pdf)), 0.98) << format;
    }
}

// Bad input: a clear status, and nothing written where the document was to go.
struct BadCase {
    // Selects the branch in RunCase, which compares it letter for letter, and names the test, so
    // it holds just letters and underscores.
    const char* name;
    const char* expected;  // in lkhost's report of the bridge's status
};

class OcrBadInput : public OcrDocuments, public ::testing::WithParamInterface<BadCase> {
  protected:
    // Starts from a good page, a good output path and no options, then spoils one of the three, so
    // the failure has one cause. A name without a branch would run a good document, and the test
    // would fail on its exit code.
    Run RunCase(const std::string& name) {
        fs::path page = Page("page.png");
        fs::path output = out_ / "scan.txt";
        std::vector<std::string> options;
        if (name == "not_an_image") {
            page = pages_ / "notes.png";
            std::ofstream(page) << "these are notes, not pixels";
        } else if (name == "damaged_tiff") {
            // Keeps the first 200 bytes of a real TIFF: the file begins like an image and then
            // breaks off. Binary mode keeps the bytes as they are.
            const std::string whole = ReadFile(Page("whole.tif"));
            page = pages_ / "damaged.tif";
            std::ofstream(page, std::ios::binary) << whole.substr(0, 200);
        } else if (name == "empty_page") {
            page = pages_ / "empty.png";
            // The braces matter: std::ofstream(page); would declare a new variable called page and
            // create no file.
            std::ofstream{page};
        } else if (name == "language_without_pack") {
            // English is there, Japanese is not: one missing language has to stop the whole
            // document. The case relies on a machine without the package tesseract-ocr-jpn.
            options = {"--languages", "English,Japanese"};
        } else if (name == "language_no_pack_knows") {
            options = {"--languages", "Abkhaz"};
        } else if (name == "missing_output_folder") {
            // The folder is not created here, and the emptiness check on out_ also shows that
            // lkhost did not create it.
            output = out_ / "no such folder" / "scan.txt";
        } else if (name == "preset_with_backslash") {
            // The preset name is the three characters a, backslash, b.
            options = {"--preset", "a\\b"};
        } else if (name == "preset_climbing_up") {
            options = {"--preset", "../../Windows/evil"};
        }
        return Ocr("txt", output, {page}, options);
    }
};

TEST_P(OcrBadInput, GetsAClearStatusAndLeavesNothing) {
    // The page files, good and bad, lie in pages_, so whatever is found in out_ comes from lkhost.
    const Run run = RunCase(GetParam().name);
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_NE(run.err.find(GetParam().expected), std::string::npos) << run.err;
    EXPECT_TRUE(fs::is_empty(out_)) << "a half-written document was left";
}

// The expected strings are fragments of the error output. Where a status number is not what the
// user is shown, the wording is matched instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, OcrBadInput,
    ::testing::Values(BadCase{"not_an_image", "status -3"},
                      BadCase{"damaged_tiff", "is not a readable image"}, BadCase{"empty_page", "status -3"},
                      BadCase{"language_without_pack", "needs the package tesseract-ocr-jpn"},
                      BadCase{"language_no_pack_knows", "status -5"},
                      BadCase{"missing_output_folder", "status -4"},
                      BadCase{"preset_with_backslash", "status -7"},
                      BadCase{"preset_climbing_up", "status -7"}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

}  // namespace
