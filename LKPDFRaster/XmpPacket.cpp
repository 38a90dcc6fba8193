/*
 * Assembles the packet in one string by appending fixed markup and the caller's values in document
 * order. Two small lambdas share that string, and each schema gets its own rdf:Description
 * element.
 */
#include "LKPDFRaster/XmpPacket.h"

#include "PdfRaster/PdfSyntax.h"

namespace {

constexpr std::string_view kDescription = "<rdf:Description rdf:about=\"\" ";

}  // namespace

std::string BuildXmpPacket(std::string_view creator, std::string_view producer, std::string_view createDate,
                           std::string_view documentId) {
    std::string xmp;
    xmp.reserve(1024 + creator.size() + producer.size());
    auto text = [&xmp](std::string_view piece) { xmp.append(piece); };
    // Opens an element that the caller has to close with its own </rdf:Description>; prefix must
    // match the one used by the properties inside.
    auto description = [&](std::string_view prefix, std::string_view ns) {
        text(kDescription);
        text("xmlns:");
        text(prefix);
        text("=\"");
        text(ns);
        text("\">");
    };
    text("<?xpacket begin=\"\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n");
    text("<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n  ");
    text("<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\t");
    description("dc", "http://purl.org/dc/elements/1.1/");
    text("\t    <dc:format>application/pdf</dc:format>\t");
    text("</rdf:Description>\t");
    description("xap", "http://ns.adobe.com/xap/1.0/");
    text("\t    <xap:CreateDate>");
    // createDate and documentId go in unescaped, so they must not contain XML special characters.
    text(createDate);
    text("</xap:CreateDate>\t\t<xap:ModifyDate>");
    text(createDate);
    text("</xap:ModifyDate>\t\t<xap:CreatorTool>");
    // Free text from the user may hold "&" or "<", which would break the XML without escaping.
    pdfraster::AppendXmlText(xmp, creator);
    text("</xap:CreatorTool>\t");
    text("</rdf:Description>\t");
    description("pdf", "http://ns.adobe.com/pdf/1.3/");
    text("\t\t<pdf:Producer>");
    pdfraster::AppendXmlText(xmp, producer);
    text("</pdf:Producer>\t");
    text("</rdf:Description>\t");
    description("xapMM", "http://ns.adobe.com/xap/1.0/mm/");
    text("<xapMM:DocumentID>");
    text(documentId);
    text("</xapMM:DocumentID>\t");
    text("</rdf:Description>  ");
    text("</rdf:RDF></x:xmpmeta>\n\n");
    // "w" marks the packet as one that may be edited in place.
    text("<?xpacket end=\"w\"?>");
    return xmp;
}
