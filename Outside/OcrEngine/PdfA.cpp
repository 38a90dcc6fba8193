#include "Outside/OcrEngine/PdfA.h"

namespace ocrengine {

bool MakePdfA(const std::filesystem::path&, const std::string&, std::string& error) {
    error = "PDF/A is not made yet";
    return false;
}

}  // namespace ocrengine
