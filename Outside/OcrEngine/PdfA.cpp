#include "Outside/OcrEngine/PdfA.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <random>
#include <regex>

#include "PdfRaster/PdfSyntax.h"
#include "PdfRaster/SrgbProfile.h"

namespace ocrengine {
namespace {

namespace fs = std::filesystem;

constexpr char kProducer[] = "Larkspan OCR engine on Tesseract";

// What the last trailer of Tesseract's file says: its catalog, its object count and where its
// cross-reference section starts.
struct Trailer {
    long root = 0, size = 0, xref = 0;
};

bool ReadTrailer(const std::string& pdf, Trailer& trailer) {
    std::smatch match;
    const size_t tail = pdf.size() > 1024 ? pdf.size() - 1024 : 0;
    const std::string end = pdf.substr(tail);
    if (!std::regex_search(end, match, std::regex(R"(startxref\s+(\d+)\s+%%EOF\s*$)")))
        return false;
    trailer.xref = std::stol(match[1]);
    const size_t at = pdf.rfind("trailer");
    if (at == std::string::npos)
        return false;
    const std::string dictionary = pdf.substr(at, pdf.find(">>", at) - at);
    if (!std::regex_search(dictionary, match, std::regex(R"(/Root\s+(\d+)\s+0\s+R)")))
        return false;
    trailer.root = std::stol(match[1]);
    if (!std::regex_search(dictionary, match, std::regex(R"(/Size\s+(\d+))")))
        return false;
    trailer.size = std::stol(match[1]);
    return true;
}

// The catalog's dictionary without its closing ">>".
bool CatalogBody(const std::string& pdf, long root, std::string& body) {
    const std::string start = "\n" + std::to_string(root) + " 0 obj";
    const size_t at = pdf.find(start);
    const size_t open = at == std::string::npos ? at : pdf.find("<<", at);
    const size_t close = open == std::string::npos ? open : pdf.find(">>", open);
    if (close == std::string::npos || pdf.find("<<", open + 2) < close)
        return false;  // not the flat dictionary Tesseract writes
    body = pdf.substr(open, close - open);
    return true;
}

std::string Xmp(const std::string& title, const char* date) {
    std::string xmp =
        "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
        "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
        "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
        "<dc:format>application/pdf</dc:format>\n";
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
    std::string pdf;
    {
        std::ifstream in(file, std::ios::binary);
        pdf.assign(std::istreambuf_iterator<char>(in), {});
    }
    Trailer trailer;
    std::string catalog;
    const auto srgb = pdfraster::SrgbProfile();
    if (!ReadTrailer(pdf, trailer) || !CatalogBody(pdf, trailer.root, catalog) || srgb.empty()) {
        error = "the rendered PDF of " + file.string() + " cannot be made PDF/A";
        return false;
    }
    const std::time_t now = std::time(nullptr);
    char pdfDate[32], xmpDate[32];
    pdfraster::FormatPdfDate(now, pdfDate);
    pdfraster::FormatXmpDate(now, xmpDate);
    const long metadata = trailer.size, profile = metadata + 1, intent = metadata + 2, info = metadata + 3;

    // The update: new objects, the catalog again with them, a cross-reference section for
    // those, a trailer that points back at Tesseract's.
    std::string update = "\n";
    std::vector<std::pair<long, size_t>> offsets;
    auto object = [&](long number, const std::string& body) {
        offsets.emplace_back(number, pdf.size() + update.size());
        update += std::to_string(number) + " 0 obj\n" + body + "\nendobj\n";
    };
    const std::string xmp = Xmp(title, xmpDate);
    object(metadata, "<< /Type /Metadata /Subtype /XML /Length " + std::to_string(xmp.size()) +
                         " >>\nstream\n" + xmp + "\nendstream");
    object(profile, "<< /N 3 /Length " + std::to_string(srgb.size()) + " >>\nstream\n" +
                        std::string(srgb.begin(), srgb.end()) + "\nendstream");
    object(intent,
           "<< /Type /OutputIntent /S /GTS_PDFA1 /OutputConditionIdentifier (sRGB IEC61966-2.1) "
           "/Info (sRGB IEC61966-2.1) /DestOutputProfile " +
               std::to_string(profile) + " 0 R >>");
    std::string infoBody = "<< /Producer (" + std::string(kProducer) + ") /CreationDate (" + pdfDate +
                           ") /ModDate (" + pdfDate + ")";
    if (!title.empty()) {
        infoBody += " /Title ";
        pdfraster::AppendPdfText(infoBody, title);
    }
    object(info, infoBody + " >>");
    object(trailer.root, catalog + " /Metadata " + std::to_string(metadata) + " 0 R /OutputIntents [" +
                             std::to_string(intent) + " 0 R] >>");

    const size_t xref = pdf.size() + update.size();
    update += "xref\n";
    std::sort(offsets.begin(), offsets.end());
    for (size_t k = 0; k < offsets.size();) {
        size_t run = k;
        while (run + 1 < offsets.size() && offsets[run + 1].first == offsets[run].first + 1)
            ++run;
        update += std::to_string(offsets[k].first) + " " + std::to_string(run - k + 1) + "\n";
        for (; k <= run; ++k) {
            char entry[24];
            std::snprintf(entry, sizeof entry, "%010zu 00000 n\r\n", offsets[k].second);
            update += entry;
        }
    }
    const std::string id = RandomId();
    update += "trailer\n<< /Size " + std::to_string(info + 1) + " /Root " + std::to_string(trailer.root) +
              " 0 R /Info " + std::to_string(info) + " 0 R /Prev " + std::to_string(trailer.xref) +
              " /ID [<" + id + "><" + id + ">] >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";

    std::ofstream out(file, std::ios::binary | std::ios::app);
    out << update;
    out.close();
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace ocrengine
