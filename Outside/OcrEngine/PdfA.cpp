/*
 * Turns a PDF rendered by Tesseract into PDF/A-2b by adding objects to it. MakePdfA opens the file
 * through PdfUpdate, takes the catalog's text, and adds XMP metadata, an sRGB profile, an output
 * intent and an info dictionary. It then replaces the catalog with one that points to the metadata
 * and the intent. Nothing is handed to Write until all the objects are set.
 */
#include "Outside/OcrEngine/PdfA.h"

#include <cstdio>
#include <ctime>
#include <random>

#include "Outside/OcrEngine/PdfUpdate.h"
#include "PdfRaster/PdfSyntax.h"
#include "PdfRaster/SrgbProfile.h"

namespace ocrengine {
namespace {

namespace fs = std::filesystem;

// Goes unescaped into both the XMP packet and a PDF string, so it must stay free of XML markup
// characters, parentheses and backslashes.
constexpr char kProducer[] = "Larkspan OCR engine on Tesseract";

// The catalog's dictionary without its closing ">>"; false when it is not the flat
// dictionary Tesseract writes.
bool CatalogBody(const std::string& object, std::string& body) {
    const size_t open = object.find("<<");
    const size_t close = open == std::string::npos ? open : object.find(">>", open);
    // A second "<<" before the first ">>" means a nested dictionary, whose end would be taken for
    // the catalog's. When there is none, find returns npos, which is larger than any position, and
    // the test passes.
    if (close == std::string::npos || object.find("<<", open + 2) < close)
        return false;
    body = object.substr(open, close - open);
    return true;
}

std::string Xmp(const std::string& title, const char* date) {
    std::string xmp =
        "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
        "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
        "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
        "<dc:format>application/pdf</dc:format>\n";
    // Without a title the element is left out altogether, as /Title is in the info dictionary.
    if (!title.empty()) {
        xmp += "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">";
        pdfraster::AppendXmlText(xmp, title);
        xmp += "</rdf:li></rdf:Alt></dc:title>\n";
    }
    xmp +=
        "</rdf:Description>\n<rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">\n"
        "<xmp:CreateDate>" +
        std::string(date) +
        "</xmp:CreateDate>\n"
        "<xmp:ModifyDate>" +
        std::string(date) +
        "</xmp:ModifyDate>\n"
        "</rdf:Description>\n<rdf:Description rdf:about=\"\" xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\">\n"
        "<pdf:Producer>" +
        std::string(kProducer) +
        "</pdf:Producer>\n"
        "</rdf:Description>\n<rdf:Description rdf:about=\"\" "
        "xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\">\n"
        "<pdfaid:part>2</pdfaid:part>\n<pdfaid:conformance>B</pdfaid:conformance>\n"
        "</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end=\"w\"?>";
    return xmp;
}

// Sixteen random bytes as 32 hexadecimal digits. The buffer holds the two digits of one byte and
// the terminator.
std::string RandomId() {
    std::random_device random;
    std::string id;
    char hex[3];
    for (int k = 0; k < 16; ++k) {
        std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned>(random() & 0xFF));
        id += hex;
    }
    return id;
}

}  // namespace

bool MakePdfA(const fs::path& file, const std::string& title, std::string& error) {
    PdfUpdate update;
    std::string catalog;
    const auto srgb = pdfraster::SrgbProfile();
    // The order counts: the catalog is read after Open has succeeded. Each failure here comes
    // before any object is added.
    if (!update.Open(file) || !CatalogBody(update.ObjectText(update.Root()), catalog) || srgb.empty()) {
        error = "the rendered PDF of " + file.string() + " cannot be made PDF/A";
        return false;
    }
    // Read once, so the dates in the XMP packet and in the info dictionary agree, as PDF/A
    // expects.
    const std::time_t now = std::time(nullptr);
    char pdfDate[32], xmpDate[32];
    pdfraster::FormatPdfDate(now, pdfDate);
    pdfraster::FormatXmpDate(now, xmpDate);
    // All numbers are taken before any body is written, because the bodies refer to each other:
    // the intent names the profile, and the catalog names the metadata and the intent.
    const long metadata = update.NewObject(), profile = update.NewObject(), intent = update.NewObject(),
               info = update.NewObject();
    const std::string xmp = Xmp(title, xmpDate);
    // /Length counts the bytes of the packet alone, not the line break before endstream.
    update.SetObject(metadata, "<< /Type /Metadata /Subtype /XML /Length " + std::to_string(xmp.size()) +
                                   " >>\nstream\n" + xmp + "\nendstream");
    // /N 3 stands for the three colour components of RGB. The string is built from a range, so
    // zero bytes inside the binary profile are kept.
    update.SetObject(profile, "<< /N 3 /Length " + std::to_string(srgb.size()) + " >>\nstream\n" +
                                  std::string(srgb.begin(), srgb.end()) + "\nendstream");
    // PDF/A-2 keeps the subtype name GTS_PDFA1 from the first part of the standard.
    update.SetObject(intent,
                     "<< /Type /OutputIntent /S /GTS_PDFA1 /OutputConditionIdentifier (sRGB IEC61966-2.1) "
                     "/Info (sRGB IEC61966-2.1) /DestOutputProfile " +
                         std::to_string(profile) + " 0 R >>");
    std::string infoBody = "<< /Producer (" + std::string(kProducer) + ") /CreationDate (" + pdfDate +
                           ") /ModDate (" + pdfDate + ")";
    if (!title.empty()) {
        infoBody += " /Title ";
        pdfraster::AppendPdfText(infoBody, title);
    }
    update.SetObject(info, infoBody + " >>");
    // The catalog keeps its object number, so existing references to it still hold. CatalogBody
    // left off the closing ">>"; with metadata 9 and intent 11, the text goes on with "/Metadata 9
    // 0 R /OutputIntents [11 0 R] >>".
    update.SetObject(update.Root(), catalog + " /Metadata " + std::to_string(metadata) +
                                        " 0 R /OutputIntents [" + std::to_string(intent) + " 0 R] >>");
    // PDF/A requires a file identifier. Its two halves, the permanent and the changing one, are
    // equal in a newly made file.
    const std::string id = RandomId();
    if (!update.Write("/Info " + std::to_string(info) + " 0 R /ID [<" + id + "><" + id + ">]")) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace ocrengine
