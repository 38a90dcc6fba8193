// The engine document built from settings strings: a table of strings and colour modes with
// the pieces each document must and must not hold, every document judged by xmllint against
// the engine's schema.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ImageEnhancement/EngineXml.h"
#include "ImageEnhancement/SettingsString.h"

namespace {

// Whether xmllint finds the document well formed and (with `schema`) following the engine's schema.
bool XmllintAccepts(const std::string& xml, const std::string& name, bool schema = true) {
    // The document goes through a pipe, so that test runs at once share no file.
    const std::string command =
        std::string("xmllint --noout ") + (schema ? "--schema '" LK_CLARIDEX_SCHEMA "' " : "") + "-";
    // The final "-" makes xmllint read standard input. The schema path is a string literal set at
    // build time, joined to its neighbours by the compiler; the single quotes keep a path with
    // blanks in one piece.
    FILE* lint = popen(command.c_str(), "w");
    if (!lint)
        return false;
    std::fwrite(xml.data(), 1, xml.size(), lint);
    // pclose closes the pipe, which ends xmllint's input, then waits for its exit status. A
    // missing xmllint also gives a non-zero status, so these tests need the tool installed.
    const bool accepted = pclose(lint) == 0;
    if (!accepted)
        std::fprintf(stderr, "xmllint rejects the %s document\n", name.c_str());
    return accepted;
}

// The whole document, compared byte for byte, so a change in tabs, attribute order or line ends
// fails the test. Some elements have no entry in the default string: RemoveBackground with its
// sensitivity of 32, for instance, comes from the builder itself.
const char kDefaultBitonal[] =
    "<Configure>\n\t<Claridex>\n\t\t<AutoOrient enabled=\"0\"/>\n"
    "\t\t<AutoCrop enabled=\"1\" top=\"0\" bottom=\"0\" left=\"0\" right=\"0\"/>\n"
    "\t\t<Straighten enabled=\"1\"/>\n\t\t<RemoveBlankPages enabled=\"0\" threshold=\"50\"/>\n"
    "\t\t<RemoveBackground enabled=\"0\" sensitivity=\"32\"/>\n\t\t<AutoColorDetect enabled=\"0\" "
    "threshold=\"50\"/>\n"
    "\t\t<MultiStream enabled=\"0\"/>\n\t\t<BitonalStream ID=\"\" enabled=\"true\">\n"
    "\t\t\t<Dropout enabled=\"0\" channel=\"None\" tolerance=\"50\"/>\n"
    "\t\t\t<EdgeCleanup enabled=\"1\" top=\"5\" bottom=\"5\" left=\"5\" right=\"5\"/>\n"
    "\t\t\t<Mirror enabled=\"0\"/>\n\t\t\t<Rotate amount=\"0\"/>\n\t\t\t<Filter type=\"None\" mask=\"7\"/>\n"
    "\t\t\t<BitDepthReduction type=\"Dynamic\" sensitivity=\"20\" gamma=\"1.0\" brightness=\"128\" "
    "contrast=\"128\"/>\n"
    "\t\t\t<Despeckle enabled=\"0\" radius=\"5\" number=\"5\"/>\n\t\t\t<Compression type=\"None\"/>\n"
    "\t\t</BitonalStream>\n\t</Claridex>\n</Configure>\n";

// The default string has no VIDPID or GrayLevel entry, so this also pins what their absence gives:
// "0000" for both ids and 0 for the level.
TEST(EngineXml, TheBuiltInDefaultForABitonalScan) {
    EngineJob job = BuildEngineXml(BuildDefaultSettings(), 1);
    EXPECT_EQ(job.xml, kDefaultBitonal);
    EXPECT_EQ(job.vendorId, "0000");
    EXPECT_EQ(job.productId, "0000");
    EXPECT_EQ(job.grayLevel, 0);
    EXPECT_TRUE(XmllintAccepts(job.xml, "default"));
}

// One row of the table: a settings string and scan mode going in, and what the resulting document
// is checked for. The last two members have defaults, so most rows can leave them out.
struct Case {
    const char* name;
    std::string settings;
    // 1 gives a bitonal stream, 2 grey and 4 colour; 8 is none of these and gives no stream
    // element. AutoColorDetect=1 overrides the grey choice: the document then holds a bitonal and
    // an RGB stream.
    LONG mode;
    // Pieces are matched as plain text anywhere in the document. Those that span a line break also
    // pin which element follows which.
    std::vector<std::string> holds;
    std::vector<std::string> lacks = {};
    // Texts the engine would refuse still make a well-formed document.
    bool followsSchema = true;
};

// Several rows pin the order of fallbacks. The crop flag 7 is not allowed: with no defaults part
// it comes out empty, with a defaults part holding 0 it becomes 0, and with the equally bad x it
// becomes 1. The fixed threshold works alike: 300 alone gives an empty text, but with 400 in the
// defaults part it gives 128. A "#" at the very start opens no defaults part, so that AutoCrop
// entry is read as an ordinary one.
const Case kCases[] = {
    {"colour",
     BuildDefaultSettings(),
     4,
     {"\t\t<RGBStream ID=\"\" enabled=\"true\">\n\t\t\t<EdgeCleanup enabled=\"1\" top=\"5\" bottom=\"5\" "
      "left=\"5\" "
      "right=\"5\"/>\n\t\t\t<Mirror enabled=\"0\"/>\n\t\t\t<Rotate amount=\"0\"/>\n\t\t\t<Filter "
      "type=\"None\" "
      "mask=\"7\"/>\n\t\t\t<Compression type=\"None\"/>\n\t\t</RGBStream>\n\t</Claridex>"},
     {"Dropout", "BitDepthReduction", "Despeckle", "BitonalStream", "GrayStream"}},
    {"grey",
     BuildDefaultSettings(),
     2,
     {"<GrayStream ID=\"\" enabled=\"true\">\n\t\t\t<Dropout enabled=\"0\""},
     {"BitonalStream", "RGBStream", "BitDepthReduction"}},
    {"other mode",
     BuildDefaultSettings(),
     8,
     {"<MultiStream enabled=\"0\"/>\n\t\t</Claridex>"},
     {"Stream ID"}},
    {"auto colour in grey",
     "AutoColorDetect=1:60;",
     2,
     {"<AutoColorDetect enabled=\"1\" threshold=\"60\"/>", "</BitonalStream>\n\t\t<RGBStream"},
     {"GrayStream"}},
    {"crop without defaults",
     "AutoCrop=7:1:2:3:4;",
     1,
     {"<AutoCrop enabled=\"\" top=\"1\" bottom=\"2\" left=\"3\" right=\"4\"/>"}},
    {"crop with defaults",
     "AutoCrop=7:1:2:3:4;#AutoCrop=0:9:9:9:9;#",
     1,
     {"<AutoCrop enabled=\"0\" top=\"1\" bottom=\"2\" left=\"3\" right=\"4\"/>"}},
    {"crop with bad defaults",
     "AutoCrop=7:1:2:3:4;#AutoCrop=x:9:9:9:9;#",
     1,
     {"<AutoCrop enabled=\"1\" top=\"1\""}},
    {"leading hash is no defaults part", "#AutoCrop=0:1:1:1:1;#", 1, {"<AutoCrop enabled=\"0\" top=\"1\""}},
    {"blank threshold out of range",
     "BlankPageRemoval=1:150;",
     1,
     {"<RemoveBlankPages enabled=\"1\" threshold=\"0\"/>"}},
    {"blank threshold not a number",
     "BlankPageRemoval=1:abc;",
     1,
     {"<RemoveBlankPages enabled=\"1\" threshold=\"0\"/>"}},
    {"rotation outside the codes",
     "RotateImage=9;",
     1,
     {"<AutoOrient enabled=\"0\"/>", "<Rotate amount=\"0\"/>"}},
    {"automatic rotation", "RotateImage=4;", 1, {"<AutoOrient enabled=\"1\"/>", "<Rotate amount=\"0\"/>"}},
    {"three quarters", "RotateImage=3;", 4, {"<Rotate amount=\"270\"/>"}},
    {"no rotation entry", "AutoDeskew=1;", 1, {"<Straighten enabled=\"1\"/>"}, {"AutoOrient", "Rotate"}},
    {"fixed threshold out of range",
     "BDR=0:99:300;",
     1,
     {"<BitDepthReduction type=\"Fixed\" threshold=\"\"/>"}},
    {"fixed threshold falls back",
     "BDR=0:99:300;#BDR=0:0:400;#",
     1,
     {"<BitDepthReduction type=\"Fixed\" threshold=\"128\"/>"}},
    {"diffusion", "BDR=1:0:77;", 1, {"<BitDepthReduction type=\"Diffusion\" threshold=\"77\"/>"}},
    {"dynamic from the type alone",
     "BDR=2;",
     1,
     {"type=\"Dynamic\" sensitivity=\"20\" gamma=\"1.0\" brightness=\"128\" contrast=\"128\""}},
    {"dynamic gamma", "BDR=2:50:x:35;", 1, {"sensitivity=\"20\" gamma=\"3.5\""}},
    {"bayer and halftone", "BDR=3;", 1, {"<BitDepthReduction type=\"Bayer\"/>"}},
    {"halftone", "BDR=4;", 1, {"<BitDepthReduction type=\"Halftone\"/>"}},
    {"despeckle numbers", "Despeckle=1:7x:3;", 1, {"<Despeckle enabled=\"1\" radius=\"7\" number=\"3\"/>"}},
    {"custom dropout",
     "ColorDropout=3:20;ColorDropCustom=10:20:30;",
     1,
     {"<Dropout enabled=\"1\" channel=\"Custom\" RV=\"10\" GV=\"20\" BV=\"30\" tolerance=\"20\"/>"}},
    {"custom ignored without dropout",
     "ColorDropout=0:20;ColorDropCustom=10:20:30;",
     1,
     {"<Dropout enabled=\"0\" channel=\"None\" tolerance=\"20\"/>"},
     {"Custom"}},
    {"dropout code outside the list",
     "ColorDropout=5:20;",
     2,
     {"<Dropout enabled=\"0\" channel=\"None\" tolerance=\"20\"/>"}},
    // The engine numbers its channels from blue: the page's first colour ("Red", code 1) is
    // the engine's blue channel.
    {"dropout code 1", "ColorDropout=1:20;", 1, {"channel=\"Blue\""}},
    {"dropout code 3", "ColorDropout=3:20;", 1, {"channel=\"Red\""}},
    {"gamma tables",
     "GammaTable= 1,2 : 3 :4:5 6 ;",
     1,
     {"<GrayGammaTable>1,2</GrayGammaTable>\n\t\t<RedGammaTable>3</RedGammaTable>\n\t\t<GreenGammaTable>4"
      "</GreenGammaTable>\n\t\t<BlueGammaTable>5 6</BlueGammaTable>\n\t\t<MultiStream"}},
    {"flatbed", "IsFlatbed=1;", 1, {"<IsFlatbed enabled=\"1\"/>"}},
    {"background", "RemoveBackground=1:40;", 1, {"<RemoveBackground enabled=\"1\" sensitivity=\"40\"/>"}},
    // Texts from the settings add no markup of their own.
    {"escaped flatbed",
     "IsFlatbed=1\"/><Evil a=\"&;",
     1,
     {"<IsFlatbed enabled=\"1&quot;/&gt;&lt;Evil a=&quot;&amp;\"/>"},
     {"<Evil"}},
    {"escaped gamma",
     "GammaTable=<a>:b&c:'d':e;",
     1,
     {"<GrayGammaTable>&lt;a&gt;</GrayGammaTable>", "b&amp;c", "&apos;d&apos;"}},
    {"escaped tolerance",
     "ColorDropout=1:20\"/><Evil x=\";",
     1,
     {"tolerance=\"20&quot;/&gt;&lt;Evil x=&quot;\""},
     {"<Evil"},
     false},
    {"escaped threshold", "BDR=0:0:99<x>;", 1, {"threshold=\"99&lt;x&gt;\""}, {}, false},
    // Keys are found as plain substrings: the blank after a ";" hides no entry.
    {"entries after blanks",
     "AutoCrop=1:0:0:0:0; AutoDeskew=0; BDR=0:0:7;",
     1,
     {"<AutoCrop enabled=\"1\"", "<Straighten enabled=\"0\"/>",
      "<BitDepthReduction type=\"Fixed\" threshold=\"7\"/>"},
     {}},
};

// Runs every row through the builder. The checks are EXPECT ones, so a failing row does not stop
// those after it.
TEST(EngineXml, DocumentsFollowTheirSettings) {
    for (const Case& c : kCases) {
        // Adds the row's name to each failure message inside the loop, since the checks share the
        // same source lines.
        SCOPED_TRACE(c.name);
        const std::string xml = BuildEngineXml(c.settings, c.mode).xml;
        for (const std::string& piece : c.holds)
            EXPECT_NE(xml.find(piece), std::string::npos) << piece << "\nin\n" << xml;
        // These are substrings too: "Stream ID" rules out all three stream elements yet leaves
        // MultiStream, which has no ID, alone.
        for (const std::string& piece : c.lacks)
            EXPECT_EQ(xml.find(piece), std::string::npos) << piece << "\nin\n" << xml;
        // The tabs before the closing tag are left out on purpose: the mode 8 document has two
        // there, the others one.
        EXPECT_TRUE(xml.starts_with("<Configure>\n\t<Claridex>\n\t\t") &&
                    xml.ends_with("</Claridex>\n</Configure>\n"));
        // Rows that break the schema are still checked for being well formed, which is what shows
        // that escaping worked.
        EXPECT_TRUE(XmllintAccepts(xml, "case", c.followsSchema)) << xml;
    }
}

TEST(EngineXml, IdentityAndGrayLevelTravelBeside) {
    // The value is split at its first ":" alone, so the product id keeps the rest, "11F2:x". The
    // level is read as a leading number: "-12abc" gives -12.
    EngineJob job = BuildEngineXml("VIDPID=04C5:11F2:x;GrayLevel=-12abc;", 1);
    EXPECT_EQ(job.vendorId, "04C5");
    EXPECT_EQ(job.productId, "11F2:x");
    EXPECT_EQ(job.grayLevel, -12);
    // The ids are handed back next to the document and must not leak into it.
    EXPECT_EQ(job.xml.find("04C5"), std::string::npos);
    // An entry with one field leaves the product id empty; "0000" stands for a missing entry, not
    // a missing field.
    job = BuildEngineXml("VIDPID=04C5;", 1);
    EXPECT_EQ(job.vendorId, "04C5");
    EXPECT_EQ(job.productId, "");
}

}  // namespace

// A settings text holding bytes XML cannot carry still gives a document: each such byte becomes
// U+FFFD, and well-formed UTF-8 passes unchanged.
TEST(EngineXml, EscapingReplacesWhatXmlCannotHold) {
    // The text with a zero byte needs its explicit length, or the string would end at "a". Its
    // expected result is written as two literals because "b" is a hex digit and would be taken
    // into the escape before it. Tab, carriage return and line feed are the control characters XML
    // 1.0 allows, so they pass. U+FFFE is properly encoded but not an XML character, so its three
    // bytes give three replacements.
    const struct {
        std::string text, escaped;
    } cases[] = {
        {"R&D: <2026>", "R&amp;D: &lt;2026&gt;"},
        {"Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x93\x84", "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x93\x84"},
        {"tab\tand\r\nlines", "tab\tand\r\nlines"},
        {std::string("a\0b\x13", 4),
         "a\xEF\xBF\xBD"
         "b\xEF\xBF\xBD"},
        {"caf\xE9", "caf\xEF\xBF\xBD"},                            // a byte of the 1252 code page
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // an overlong "/"
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
        {"\xEF\xBF\xBE", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // U+FFFE
        {"\xE2\x82", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // cut short
    };
    for (const auto& c : cases)
        EXPECT_EQ(XmlEscape(c.text), c.escaped) << c.text;
}
