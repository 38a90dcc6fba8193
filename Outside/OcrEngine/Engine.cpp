// The OCR engine stand-in, FREngine.dll: the engine object, its documents and export
// parameters over Tesseract and Leptonica, and the library's three exports. Paths arrive as
// Windows paths; the engine's log, when started, gets one line per call.
#include <leptonica/allheaders.h>
#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/renderer.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>

#include "Conversion/EngineInterfaces.h"
#include "Outside/OcrEngine/EngineProfile.h"
#include "Outside/OcrEngine/OfficeConversion.h"
#include "Outside/OcrEngine/PdfA.h"
#include "Outside/OcrEngine/Recognizer.h"
#include "Outside/OcrEngine/Renderers.h"
#include "Outside/OcrEngine/TextBeneath.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Com/Object.h"
#include "Platform/Files/Paths.h"

namespace ocrengine {
namespace {

namespace fs = std::filesystem;
using namespace FREngine;

// A null BSTR counts as an empty string. The length comes from SysStringLen and not from a search
// for the terminator, so characters after an embedded zero are still passed on.
std::string Ansi(BSTR text) {
    return text ? WideToAnsi(WStringView(text, SysStringLen(text))) : std::string();
}

// The engine's own log: one line per call, when started.
class EngineLog {
  public:
    // Opens in append mode, so lines from earlier runs stay in the file.
    void Start(const fs::path& file) {
        std::lock_guard lock(mutex_);
        out_.open(file, std::ios::app);
    }
    // Does nothing until Start has opened the file, so callers log without asking whether logging
    // is on. The lock keeps lines from several documents whole, and std::endl flushes each one, so
    // the log is complete up to the last call even if the process dies.
    void Line(const std::string& text) {
        std::lock_guard lock(mutex_);
        if (out_.is_open())
            out_ << text << std::endl;
    }

  private:
    std::mutex mutex_;
    std::ofstream out_;
};

// A plain store of name and value pairs. SetValue accepts names it does not know, and a repeated
// name replaces the earlier value; BeginExport picks out the names it understands.
class CExportParams : public lk::com::ComObject<CExportParams, IExportParams> {
  public:
    HRESULT SetValue(BSTR name, BSTR value) override {
        values_[Ansi(name)] = Ansi(value);
        return S_OK;
    }
    // An unset name and one set to an empty text both give "", so a caller cannot tell them apart.
    std::string Value(const std::string& name) const {
        auto found = values_.find(name);
        return found == values_.end() ? std::string() : found->second;
    }

  private:
    std::map<std::string, std::string> values_;
};

// The file Tesseract's renderers write and the step after them, by format.
struct FormatPlan {
    const char* extension;  // of the rendered file
    OfficeFormat office;    // the conversion of the rendered file, if any
};

// The extension must be the one the renderer from MakeRenderer appends to its base name, because
// Rendered() finds the file by it. FEF_DOCX, for example, gives {"rtf", Docx}: an RTF is rendered
// first and EndExport has it converted. Formats not listed are exported as plain text.
FormatPlan PlanOf(FileExportFormatEnum format) {
    switch (format) {
        case FEF_RTF:
            return {"rtf", OfficeFormat::None};
        case FEF_DOC:
            return {"rtf", OfficeFormat::Doc};
        case FEF_DOCX:
            return {"rtf", OfficeFormat::Docx};
        case FEF_CSV:
            return {"csv", OfficeFormat::None};
        case FEF_XLS:
            return {"csv", OfficeFormat::Xls};
        case FEF_HTML:
            return {"hocr", OfficeFormat::None};
        case FEF_PDF:
        case FEF_SPDF:
            return {"pdf", OfficeFormat::None};
        default:
            return {"txt", OfficeFormat::None};
    }
}

// One export at a time: BeginExport opens a renderer on a work file beside the target,
// AddImageFile adds pages to it, and EndExport finishes the file and renames it over the target.
// While renderer_ is null no export is open, and AddImageFile and EndExport answer E_UNEXPECTED.
// The recogniser and the log are shared with the engine object, so a document can outlive it.
class CDocument : public lk::com::ComObject<CDocument, IFRDocument> {
  public:
    CDocument(std::shared_ptr<Recognizer> recognizer, EngineProfile profile, std::shared_ptr<EngineLog> log)
        : recognizer_(std::move(recognizer)), profile_(std::move(profile)), log_(std::move(log)) {}
    // An export that was begun and never ended leaves no work files behind.
    ~CDocument() override { Drop(); }

    // Checks the folder and the languages before anything is written. The params object must be
    // one from CreateExportParams, since it is cast to CExportParams without a check; null is
    // allowed.
    HRESULT BeginExport(BSTR outputFile, FileExportFormatEnum format, IExportParams* params) override {
        const std::string output = Ansi(outputFile);
        log_->Line("BeginExport " + output + " format " + std::to_string(format));
        // An export still open on this document is abandoned here, so a failure further down
        // cannot leave the old renderer taking pages.
        Drop();
        // The target itself need not exist, but its folder must: the work files are created in
        // that same folder.
        if (lk::NativePath(output, target_) != ERROR_SUCCESS || !fs::is_directory(target_.parent_path()))
            return Fail(FRERR_NoFolder, "the output folder of " + output + " does not exist");
        std::string error;
        if (!recognizer_->Prepare(profile_, error))
            return Fail(FRERR_NoLanguage, error);
        format_ = format;
        if (auto* ours = static_cast<CExportParams*>(params)) {
            // The comparison is exact, so "true" or "1" leaves PDF/A off.
            pdfA_ = ours->Value("PdfA") == "TRUE";
            title_ = ours->Value("Title");
            // An empty or unset quality leaves the variable alone. A given one is set after
            // Prepare and so has the last word over anything Prepare chose.
            if (std::string quality = ours->Value("ImageQuality"); !quality.empty())
                recognizer_->Api().SetVariable("jpg_quality", quality.c_str());
        }
        // Process id and serial together keep the work files of two exports to the same target
        // apart, whether they run in one process or in two. In process 1234 the first export to
        // /out/a.pdf gets the base /out/a.pdf.lkocr1234-1.
        static std::atomic<unsigned> serial{0};
        base_ = target_.string() + ".lkocr" + std::to_string(getpid()) + "-" + std::to_string(++serial);
        renderer_ = MakeRenderer();
        // The title goes to the renderer here, so it has to be read from the params before this
        // point.
        if (!renderer_->BeginDocument(title_.c_str()) || !renderer_->happy())
            return Fail(FRERR_WriteFailed, "cannot write " + Rendered().string());
        return S_OK;
    }

    // Every image of the file (each page of a multi-page TIFF) becomes a page of the output.
    HRESULT AddImageFile(BSTR imageFile, IRecognitionCallback* callback) override {
        const std::string image = Ansi(imageFile);
        log_->Line("AddImageFile " + image);
        if (!renderer_)
            return Fail(E_UNEXPECTED, "no export is begun");
        fs::path native;
        const bool found = lk::NativePath(image, native) == ERROR_SUCCESS;
        // A path that cannot be turned into a native one still gets one round of the loop, where
        // the null page leads to the same FRERR_BadImage as an unreadable file.
        const int count = found ? Recognizer::ImageCount(native) : 1;
        for (int index = 0; index < count; ++index) {
            bool prepared = false;
            // The page belongs to this loop and is destroyed below, right after Recognize and
            // before its result is looked at, so the early returns do not leak it.
            Pix* page = found ? recognizer_->LoadPage(native, index, prepared) : nullptr;
            if (!page)
                return Fail(
                    FRERR_BadImage,
                    image + " is not a readable image (missing, empty, damaged or of no known format)");
            // The PDF renderer takes a JPEG file's bytes as they are unless the page was changed.
            const HRESULT hr =
                Recognize(page, prepared ? nullptr : native.c_str(), Progress{callback, index, count});
            pixDestroy(&page);
            // A failure or a cancel leaves the export open with the pages added so far; EndExport,
            // Close or a new BeginExport settles what becomes of them.
            if (hr == E_ABORT)
                return Fail(E_ABORT, "the recognition of " + image + " was cancelled");
            if (FAILED(hr))
                return Fail(hr, "cannot write " + Rendered().string());
        }
        return S_OK;
    }

    // Runs the steps after recognition in a fixed order: finish the rendered file, rework a PDF,
    // convert to an office format, rename over the target. The first step that fails clears whole,
    // the later ones are skipped, and the target is not touched.
    HRESULT EndExport() override {
        log_->Line("EndExport");
        if (!renderer_)
            return Fail(E_UNEXPECTED, "no export is begun");
        // EndDocument writes the tail of the file, so it must run before the renderer is reset and
        // before any step below opens the result.
        bool whole = renderer_->EndDocument() && renderer_->happy();
        renderer_.reset();  // closes the rendered file
        std::string error;
        if (!whole)
            error = "cannot write " + Rendered().string();
        else if (format_ == FEF_PDF)
            whole = PutTextBeneathImages(Rendered(), error);
        // Follows the text step so that the PDF/A objects are added to the file in its final form.
        // The flag has no effect on formats other than the two PDF ones.
        if (whole && pdfA_ && (format_ == FEF_PDF || format_ == FEF_SPDF))
            whole = MakePdfA(Rendered(), title_, error);
        // What gets renamed in the end: the rendered file itself, or the converted one where the
        // format has an office step, such as base_ + ".docx" in place of base_ + ".rtf".
        fs::path result = Rendered();
        if (whole && PlanOf(format_).office != OfficeFormat::None) {
            result = base_ + "." + OfficeExtension(PlanOf(format_).office);
            whole = ConvertWithOffice(Rendered(), PlanOf(format_).office, result, error);
        }
        std::error_code failed;
        // The work file lies in the target's folder, so this is a rename within one directory: an
        // existing target is replaced in one step, and a reader does not see a half-written file.
        if (whole)
            fs::rename(result, target_, failed);
        if (whole && failed)
            error = "cannot write " + target_.string() + ": " + failed.message();
        // Drop clears base_, from which Rendered() is built, so the messages naming that file are
        // composed before this call. After a success the result already has its final name, and
        // what goes here are leftovers such as the RTF behind a DOCX.
        Drop();
        return whole && !failed ? S_OK : Fail(FRERR_WriteFailed, error);
    }

    // Abandons an open export; after EndExport there is nothing left for it to remove.
    HRESULT Close() override {
        log_->Line("Close");
        Drop();
        return S_OK;
    }

    // Gives the text of the latest failure. Successful calls do not clear it, so it means
    // something only right after a call that failed; before the first failure it is an empty
    // string. The caller owns the BSTR and frees it.
    HRESULT GetLastMessage(BSTR* message) override {
        if (!message)
            return E_POINTER;
        const WString text = AnsiToWide(message_);
        *message = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        return *message ? S_OK : E_OUTOFMEMORY;
    }

  private:
    // The caller's callback, asked before an image, after it, and by Tesseract's cancel hook as
    // it recognises the words (with Tesseract's own progress of the image, as a share of the
    // file's images).
    struct Progress {
        IRecognitionCallback* callback;
        int index = 0, count = 1;
        // Points into the running Recognize call and is read by the cancel hook, so it has to be
        // set before recognition starts.
        const tesseract::ETEXT_DESC* monitor = nullptr;
        // No share is ever -1, so the first report of an image always reaches the callback.
        int last = -1;
        bool cancelled = false;
        bool Report(int percentage) {
            // The share of the whole file: half way through the second of four images, index 1 and
            // percentage 50 give (100 + 50) / 4 = 37.
            const int share = (index * 100 + percentage) / count;
            VARIANT_BOOL cancel = VARIANT_FALSE;
            // Tesseract asks far more often than the number changes, so the callback hears a share
            // once and not again until it differs.
            if (callback && share != last)
                callback->OnProgress(share, &cancel);
            last = share;
            // A cancel sticks: once the callback has asked for it, later reports return true
            // whatever the callback answers. Without a callback nothing cancels.
            return cancelled = cancelled || cancel != VARIANT_FALSE;
        }
        static bool Cancel(void* self, int) {
            auto* progress = static_cast<Progress*>(self);
            // Held below 100 because Recognize itself reports 100 once the image is through.
            return progress->Report(std::clamp<int>(progress->monitor->progress, 0, 99));
        }
    };

    // Recognises one image into the output: S_OK, E_ABORT or FRERR_WriteFailed.
    HRESULT Recognize(Pix* page, const char* inputName, Progress progress) {
        tesseract::TessBaseAPI& api = recognizer_->Api();
        // Has to come first, since the resolution set below applies to the image Tesseract
        // currently holds.
        api.SetImage(page);
        // A page that carries no resolution is treated as 300 dpi.
        if (pixGetYRes(page) <= 0)
            api.SetSourceResolution(300);
        api.SetInputName(inputName);
        api.SetInputImage(pixClone(page));  // Tesseract keeps this one until the next image
        // The monitor and progress, a by-value copy, refer to each other by address. Both live on
        // this stack frame until api.Recognize returns, which is as long as the hook can be
        // called.
        tesseract::ETEXT_DESC monitor;
        progress.monitor = &monitor;
        monitor.cancel = &Progress::Cancel;
        monitor.cancel_this = &progress;
        // The callback can cancel here, before any recognition time is spent on the page.
        bool cancelled = progress.Report(0);
        if (!cancelled)
            api.Recognize(&monitor);
        // The order matters: an image already cancelled is not reported as 100 percent done, while
        // a cancel answered to that last report still keeps the page out of the output.
        cancelled = cancelled || progress.cancelled || progress.Report(100);
        const bool rendered = !cancelled && renderer_->AddImage(&api) && renderer_->happy();
        api.Clear();
        return cancelled ? E_ABORT : rendered ? S_OK : FRERR_WriteFailed;
    }

    // Each renderer creates its own file from the base name and its own extension, so a case
    // changed here needs the matching change in PlanOf. The PDF renderer also gets the tessdata
    // folder, where it looks for its font; false keeps the page images in the PDF.
    std::unique_ptr<tesseract::TessResultRenderer> MakeRenderer() const {
        const char* base = base_.c_str();
        switch (format_) {
            case FEF_RTF:
            case FEF_DOC:
            case FEF_DOCX:
                return std::make_unique<RtfRenderer>(base);
            case FEF_CSV:
            case FEF_XLS:
                return std::make_unique<CsvRenderer>(base);
            case FEF_HTML:
                return std::make_unique<tesseract::TessHOcrRenderer>(base);
            case FEF_PDF:
            case FEF_SPDF:
                return std::make_unique<tesseract::TessPDFRenderer>(base, recognizer_->Tessdata().c_str(),
                                                                    false);
            default:
                return std::make_unique<tesseract::TessTextRenderer>(base);
        }
    }

    // Continues the example of base_: for FEF_PDF the file is /out/a.pdf.lkocr1234-1.pdf.
    fs::path Rendered() const { return base_ + "." + PlanOf(format_).extension; }

    // Whatever this document wrote beside its target goes; the target stays as it was.
    void Drop() {
        // The renderer goes first so that its file is closed before it is deleted.
        renderer_.reset();
        // With an empty base the loop below would delete files named ".txt", ".rtf" and so on in
        // the current folder.
        if (base_.empty())
            return;
        std::error_code ignored;
        for (const char* extension : {"txt", "rtf", "csv", "hocr", "pdf", "doc", "docx", "xls"})
            fs::remove(base_ + "." + extension, ignored);
        // An office conversion leaves its work folder in place, so it is cleared here for finished
        // and failed exports alike.
        RemoveOfficeWork(base_);
        base_.clear();
    }

    // Logs the failure and keeps its text for GetLastMessage, then hands the code back so that
    // callers can fail in one return statement.
    HRESULT Fail(HRESULT code, std::string message) {
        log_->Line("failed: " + message);
        message_ = std::move(message);
        return code;
    }

    std::shared_ptr<Recognizer> recognizer_;
    // A copy taken when the document was created; a profile loaded into the engine later does not
    // change this document.
    EngineProfile profile_;
    std::shared_ptr<EngineLog> log_;
    fs::path target_;
    std::string base_;  // native path of the rendered files without their extension
    FileExportFormatEnum format_ = FEF_TextUnicodeDefaults;
    bool pdfA_ = false;
    std::string title_;
    std::unique_ptr<tesseract::TessResultRenderer> renderer_;
    std::string message_;
};

// Holds what the documents share, the recogniser and the log, along with the profile that the next
// document will copy.
class CEngine : public lk::com::ComObject<CEngine, IEngine> {
  public:
    HRESULT StartLogging(BSTR logFile, LONG) override {
        fs::path native;
        if (lk::NativePath(Ansi(logFile), native) != ERROR_SUCCESS)
            return E_INVALIDARG;
        log_->Start(native);
        log_->Line("StartLogging " + Ansi(logFile));
        return S_OK;
    }

    HRESULT LoadProfile(BSTR profileFile) override {
        // Read into a fresh object, so a failed load keeps the current profile, and a second
        // profile starts from the defaults instead of adding to the first.
        EngineProfile profile;
        if (!LoadEngineProfile(Ansi(profileFile), profile))
            return E_INVALIDARG;
        profile_ = profile;
        log_->Line("LoadProfile " + Ansi(profileFile) + " languages " + profile_.languages);
        return S_OK;
    }

    HRESULT CreateFRDocument(IFRDocument** document) override {
        if (!document)
            return E_POINTER;
        *document = lk::com::MakeObject<CDocument>(recognizer_, profile_, log_);
        return *document ? S_OK : E_OUTOFMEMORY;
    }

    HRESULT CreateExportParams(FileExportFormatEnum, IExportParams** params) override {
        if (!params)
            return E_POINTER;
        *params = lk::com::MakeObject<CExportParams>();
        return *params ? S_OK : E_OUTOFMEMORY;
    }

  private:
    // One recogniser serves every document of this engine, so the Tesseract instance behind Api()
    // is common to them.
    std::shared_ptr<Recognizer> recognizer_ = std::make_shared<Recognizer>();
    std::shared_ptr<EngineLog> log_ = std::make_shared<EngineLog>();
    EngineProfile profile_;
};

// The one engine object of the loaded library, as the vendor's engine keeps it.
std::mutex engineMutex;
// Guarded by engineMutex. The library holds one reference of its own until DeinitializeEngine
// gives it up.
CEngine* engine = nullptr;

HRESULT HandOut(IEngine** out) {
    if (!out)
        return E_POINTER;
    // The lock covers creation and AddRef together, so two first callers get the same object and
    // DeinitializeEngine cannot release it in between.
    std::lock_guard lock(engineMutex);
    if (!engine)
        engine = lk::com::MakeObject<CEngine>();
    if (!engine)
        return E_OUTOFMEMORY;
    // The caller's own reference, separate from the library's, and the caller's to release.
    engine->AddRef();
    *out = engine;
    return S_OK;
}

}  // namespace
}  // namespace ocrengine

// C linkage keeps the export names unmangled so a host can look them up by name, and the
// visibility attribute exports them even where the build hides symbols by default.
#define ENGINE_EXPORT extern "C" __attribute__((visibility("default")))

// The three strings are ignored; every call hands out the same engine object.
ENGINE_EXPORT HRESULT GetEngineObject(const char*, const char*, const char*, FREngine::IEngine** engine) {
    return ocrengine::HandOut(engine);
}

ENGINE_EXPORT HRESULT GetEngineObjectEx(const char*, const char*, const char*, const char*, const char*, BOOL,
                                        FREngine::IEngine** engine) {
    return ocrengine::HandOut(engine);
}

// Drops the library's hold on the engine object; the host's references stay valid.
ENGINE_EXPORT HRESULT DeinitializeEngine() {
    std::lock_guard lock(ocrengine::engineMutex);
    if (ocrengine::engine)
        ocrengine::engine->Release();
    // Cleared so that the next request creates a new engine and does not hand out a released one.
    // With no engine the call does nothing and still succeeds.
    ocrengine::engine = nullptr;
    return S_OK;
}
