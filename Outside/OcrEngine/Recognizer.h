// Tesseract set up for a profile: the recogniser of the profile's languages (kept while the
// languages stay the same, since loading them is the costly part) and the page preparation of
// its switches, over Leptonica.
#pragma once

#include <memory>
#include <string>

#include "Outside/OcrEngine/EngineProfile.h"

struct Pix;
namespace tesseract {
class TessBaseAPI;
}

namespace ocrengine {

class Recognizer {
  public:
    Recognizer();
    ~Recognizer();

    // Loads the languages of the profile when they differ from the loaded ones and sets the
    // recognition switches; false with the reason in error.
    bool Prepare(const EngineProfile& profile, std::string& error);

    // How many images the file at that native path holds (the pages of a TIFF file; 1 for
    // the other formats, also for a file that is no image).
    static int ImageCount(const std::string& nativePath);
    // Image `index` of the file, prepared by the profile: turned upright (when orientation is
    // corrected), deskewed, in gray (when colours are discarded). Null when the file holds no
    // such image. prepared tells whether the pixels differ from the file's.
    Pix* LoadPage(const std::string& nativePath, int index, bool& prepared);

    tesseract::TessBaseAPI& Api() { return *api_; }
    const std::string& Tessdata() const { return tessdata_; }

  private:
    int UprightTurns(Pix* page);

    std::string tessdata_;
    EngineProfile profile_;
    std::string loaded_;  // the Init languages of api_ ("eng+deu"), empty before the first
    std::unique_ptr<tesseract::TessBaseAPI> api_;
    std::unique_ptr<tesseract::TessBaseAPI> osd_;  // orientation detection, made when first needed
};

}  // namespace ocrengine
