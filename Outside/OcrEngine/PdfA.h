// Makes a PDF that Tesseract rendered a PDF/A-2b file: an incremental update adds the XMP
// metadata with its pdfaid part, an sRGB output intent (the profile from lcms2) and a catalog
// that names both. Tesseract's PDF already embeds its one font.
#pragma once

#include <filesystem>
#include <string>

namespace ocrengine {

bool MakePdfA(const std::filesystem::path& pdf, const std::string& title, std::string& error);

}  // namespace ocrengine
