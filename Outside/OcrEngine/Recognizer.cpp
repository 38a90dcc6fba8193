/*
 * Loads the recognition data for a profile and turns image files into page bitmaps fit for it.
 * Prepare has to succeed first, as it stores the profile whose switches LoadPage reads.
 * Orientation detection has an engine of its own, built on first use, so it does not disturb the
 * loaded languages. Each preparation step passes through one helper that swaps the bitmap and
 * notes whether it changed.
 */
#include "Outside/OcrEngine/Recognizer.h"

#include <leptonica/allheaders.h>
#include <tesseract/baseapi.h>

#include "Outside/OcrEngine/LanguagePacks.h"

namespace ocrengine {
namespace {

// Tesseract's own messages go nowhere: failures reach the caller as results.
void Quiet(tesseract::TessBaseAPI& api) {
    api.SetVariable("debug_file", "/dev/null");
}

// Orientation below this confidence is left alone: clean upright pages score near zero.
constexpr float kOrientationConfidence = 2.0f;

// Takes ownership of changed. On null the page stays as it was. A clone is the same pointer with a
// raised reference count, so one reference is given back.
void Replace(Pix*& page, Pix* changed, bool& prepared) {
    if (!changed)
        return;
    if (changed == page) {  // a clone: nothing was changed
        pixDestroy(&changed);
        return;
    }
    pixDestroy(&page);
    page = changed;
    prepared = true;
}

}  // namespace

Recognizer::Recognizer() : tessdata_(TessdataFolder()), api_(std::make_unique<tesseract::TessBaseAPI>()) {
    setMsgSeverity(L_SEVERITY_NONE);
}

// Defined here, where TessBaseAPI is a complete type: unique_ptr needs that to delete it, and the
// header only declares the class.
Recognizer::~Recognizer() = default;

bool Recognizer::Prepare(const EngineProfile& profile, std::string& error) {
    LanguageChoice choice = ChooseLanguages(profile.languages, tessdata_);
    if (choice.tesseract.empty()) {
        error = choice.error;
        return false;
    }
    if (choice.tesseract != loaded_) {
        // Cleared before Init, so that after a failed load the next call tries again instead of
        // trusting the old name.
        loaded_.clear();
        Quiet(*api_);
        if (api_->Init(tessdata_.c_str(), choice.tesseract.c_str(), tesseract::OEM_DEFAULT) != 0) {
            error = "Tesseract cannot load the languages " + choice.tesseract + " from " + tessdata_;
            return false;
        }
        Quiet(*api_);
        loaded_ = choice.tesseract;
    }
    profile_ = profile;
    api_->SetPageSegMode(tesseract::PSM_AUTO);
    api_->SetVariable("textord_tabfind_vertical_text", profile.verticalText ? "1" : "0");
    // Below the accurate end, text in light on dark is not looked for a second time.
    api_->SetVariable("tessedit_do_invert", profile.quality == 3 ? "1" : "0");
    api_->SetVariable("jpg_quality", std::to_string(profile.jpegQuality).c_str());
    return true;
}

// Gives the clockwise quarter turns that bring the page upright: 90 detected degrees give 270 / 90
// = 3, and 0 gives 0. Without detection data or a confident answer the result is also 0, which
// leaves the page as it stands.
int Recognizer::UprightTurns(Pix* page) {
    if (!osd_) {
        osd_ = std::make_unique<tesseract::TessBaseAPI>();
        Quiet(*osd_);
        if (osd_->Init(tessdata_.c_str(), "osd", tesseract::OEM_TESSERACT_ONLY) != 0) {
            osd_.reset();
            return 0;
        }
        Quiet(*osd_);
        osd_->SetPageSegMode(tesseract::PSM_OSD_ONLY);
    }
    osd_->SetImage(page);
    int degrees = 0;
    float confidence = 0;
    bool found = osd_->DetectOrientationScript(&degrees, &confidence, nullptr, nullptr);
    osd_->Clear();
    // The text stands turned counter-clockwise by degrees: turning it clockwise back mends it.
    return found && confidence >= kOrientationConfidence ? ((360 - degrees) % 360) / 90 : 0;
}

int Recognizer::ImageCount(const std::string& nativePath) {
    l_int32 format = IFF_UNKNOWN, count = 1;
    if (findFileFormat(nativePath.c_str(), &format) != 0 || !L_FORMAT_IS_TIFF(format))
        return 1;
    FILE* file = fopenReadStream(nativePath.c_str());
    if (!file)
        return 1;
    if (tiffGetCount(file, &count) != 0 || count < 1)
        count = 1;
    fclose(file);
    return count;
}

// The caller owns the returned bitmap and frees it with pixDestroy.
Pix* Recognizer::LoadPage(const std::string& nativePath, int index, bool& prepared) {
    prepared = false;
    Pix* page = index == 0 ? pixRead(nativePath.c_str()) : pixReadTiff(nativePath.c_str(), index);
    if (!page)
        return nullptr;
    if (pixGetDepth(page) == 16)  // Tesseract reads no 16-bit gray
        Replace(page, pixConvert16To8(page, L_MS_BYTE), prepared);
    if (profile_.discardColors && pixGetDepth(page) > 8)
        Replace(page, pixConvertTo8(page, 0), prepared);
    // Orientation comes before skew, because pixDeskew corrects only small angles and cannot mend
    // a quarter turn.
    if (profile_.correctOrientation)
        if (int turns = UprightTurns(page))
            Replace(page, pixRotateOrth(page, turns), prepared);
    if (profile_.correctSkew)
        Replace(page, pixDeskew(page, 0), prepared);
    return page;
}

}  // namespace ocrengine
