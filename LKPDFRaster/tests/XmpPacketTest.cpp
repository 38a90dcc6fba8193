/*
 * Checks the text that BuildXmpPacket returns, first by its exact size and elements with empty
 * inputs, then by having xmllint parse a packet whose creator and producer contain markup.
 */
#include <gtest/gtest.h>

#include "LKPDFRaster/XmpPacket.h"
#include "LKPDFRaster/tests/RasterTestSupport.h"

namespace {

// The length of the date and the id enters the exact size checked below, so replacements must be
// as long.
constexpr const char* kDate = "2026-12-31T10:28:38+01:00";
constexpr const char* kId = "uuid:42646CE2-2A6C-482A-BC04-030FDD35E676";

TEST(XmpPacket, EmptyTextsLeaveTheFixedTextOf884Bytes) {
    std::string xmp = BuildXmpPacket("", "", kDate, kId);
    EXPECT_EQ(xmp.size() + 1, 885u);
    EXPECT_NE(xmp.find("<xap:CreatorTool></xap:CreatorTool>\t</rdf:Description>"), std::string::npos);
    EXPECT_NE(xmp.find("<pdf:Producer></pdf:Producer>"), std::string::npos);
    EXPECT_EQ(xmp.find("<xap:CreateDate>2026-12-31T10:28:38+01:00</xap:CreateDate>\t\t<xap:ModifyDate>"
                       "2026-12-31T10:28:38+01:00</xap:ModifyDate>"),
              xmp.find("<xap:CreateDate>"));
}

// Markup in the creator or producer stays text: the packet parses and holds it escaped.
TEST(XmpPacket, EscapesCreatorAndProducerAndParses) {
    std::string creator = "Scan </xap:CreatorTool><evil/> & \"co\"";
    // The literal is split because a hex escape takes in all hex digits that follow: the e would
    // otherwise join \x9F.
    std::string producer =
        "Gr\xC3\xBC\xC3\x9F"
        "e <3";
    std::string xmp = BuildXmpPacket(creator, producer, kDate, kId);
    EXPECT_NE(xmp.find("Scan &lt;/xap:CreatorTool&gt;&lt;evil/&gt; &amp; &quot;co&quot;"), std::string::npos);
    std::filesystem::path file = TestFolder() / "packet.xml";
    WriteFile(file, Bytes(xmp.begin(), xmp.end()));
    // local-name() matches the element without declaring its namespace prefix, and string() gives
    // the text unescaped.
    ToolResult parsed =
        RunTool("xmllint --xpath 'string(//*[local-name()=\"CreatorTool\"])' '" + file.string() + "'");
    EXPECT_EQ(parsed.status, 0);
    EXPECT_EQ(parsed.output, creator + "\n");
    parsed = RunTool("xmllint --xpath 'string(//*[local-name()=\"Producer\"])' '" + file.string() + "'");
    EXPECT_EQ(parsed.output, producer + "\n");
}

}  // namespace
