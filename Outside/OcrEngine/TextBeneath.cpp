/*
 * Rewrites page content streams so that the part up to the image drawing moves behind the rest,
 * then appends the changed streams as one incremental update. An error in any page leaves the file
 * untouched, because only the final Write changes it.
 */
#include "Outside/OcrEngine/TextBeneath.h"

#include <regex>

#include "Outside/OcrEngine/PdfUpdate.h"

namespace ocrengine {

bool PutTextBeneathImages(const std::filesystem::path& pdf, std::string& error) {
    PdfUpdate update;
    if (!update.Open(pdf)) {
        error = "the rendered PDF " + pdf.string() + " cannot be read";
        return false;
    }
    const std::string& bytes = update.Bytes();
    const std::regex contents(R"(/Contents\s+(\d+)\s+0\s+R)");
    // SetObject adds to a separate buffer, so bytes and the iterators over it stay valid during
    // the loop.
    for (auto page = std::sregex_iterator(bytes.begin(), bytes.end(), contents);
         page != std::sregex_iterator(); ++page) {
        const long number = std::stol((*page)[1]);
        std::string content;
        if (!StreamData(update.ObjectText(number), content)) {
            error = "the page content " + std::to_string(number) + " of " + pdf.string() + " cannot be read";
            return false;
        }
        // The image is drawn by the first "q ... /Im1 Do Q" group.
        const size_t image = content.find("Do Q");
        if (!content.starts_with("q ") || image == std::string::npos)
            continue;
        const size_t end = content.find('\n', image);
        // The cut falls after the image's line, so "q ... /Im1 Do Q", newline, "BT ..." becomes
        // "BT ...", newline, "q ... /Im1 Do Q".
        const size_t cut = end == std::string::npos ? content.size() : end + 1;
        update.SetObject(number, FlateStream(content.substr(cut) + "\n" + content.substr(0, cut)));
    }
    if (!update.Write("")) {
        error = "cannot write " + pdf.string();
        return false;
    }
    return true;
}

}  // namespace ocrengine
