// Puts the text of a PDF that Tesseract rendered beneath its page images: each page's content
// draws the invisible text first and the image over it (Tesseract draws the image first).
#pragma once

#include <filesystem>
#include <string>

namespace ocrengine {

bool PutTextBeneathImages(const std::filesystem::path& pdf, std::string& error);

}  // namespace ocrengine
