/*
 * Turns the host's calls into work on the OCR engine and keeps the latest reported result as a
 * status and a text. A host starts the engine, sets the transfer type and settings, then calls
 * StartDocument, AddPage for further pages and FinishDocument. StartDocument loads a profile,
 * begins the export and hands the engine document to run_, whose worker recognises pages while
 * AddPage queues more. The export settings are plain fields read when a document starts, so a
 * change made during a run applies to the next one.
 */
#include "Conversion/CFREngineGlue.h"

#include <chrono>
#include <cstdio>

#include "ConfigStore/ConfigEnums.h"
#include "Conversion/DocumentProfile.h"
#include "Conversion/OcrStatus.h"
#include "Conversion/StatusTexts.h"
#include "LinkSupport/Bstr.h"
#include "LinkSupport/LogLines.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/Activation.h"
#include "Platform/Files/FileOps.h"
#include "Platform/Registry/RegKey.h"
#include "Platform/Ui/PropertyFrame.h"

namespace {

constexpr DWORD kEngineLogOn = 0x4477;
constexpr LONG kDocumentProperty = 272;
constexpr LONG kStringProperty = 2;

// The engine log switch: HKLM\software\qelvane\GRX "FRSDKLog", a REG_DWORD of 0x4477.
bool EngineLogSwitch() {
    lk::RegKey key;
    lk::RegValue value;
    // KEY_WOW64_64KEY makes a 32-bit process read the 64-bit view too. The registry lets a
    // REG_DWORD be stored with any length, so the size is checked before four bytes are copied.
    if (key.Open(HKEY_LOCAL_MACHINE, u"software\\qelvane\\GRX", KEY_READ | KEY_WOW64_64KEY) !=
            ERROR_SUCCESS ||
        key.ReadValue(u"FRSDKLog", value) != ERROR_SUCCESS || value.type != REG_DWORD ||
        value.data.size() != 4)
        return false;
    DWORD number;
    std::memcpy(&number, value.data.data(), 4);
    return number == kEngineLogOn;
}

// The engine's export format of an output type; false for a type it does not write.
bool ExportFormatOf(LONG outputType, FREngine::FileExportFormatEnum& format) {
    switch (outputType) {
        case LKTRANSFER_TXT:
            format = FREngine::FEF_TextUnicodeDefaults;
            return true;
        case LKTRANSFER_RTF:
            format = FREngine::FEF_RTF;
            return true;
        case LKTRANSFER_DOC:
            format = FREngine::FEF_DOC;
            return true;
        case LKTRANSFER_DOCX:
            format = FREngine::FEF_DOCX;
            return true;
        case LKTRANSFER_CSV:
            format = FREngine::FEF_CSV;
            return true;
        case LKTRANSFER_XLS:
            format = FREngine::FEF_XLS;
            return true;
        case LKTRANSFER_HTML:
            format = FREngine::FEF_HTML;
            return true;
        case LKTRANSFER_PDF:
            format = FREngine::FEF_PDF;
            return true;
        case LKTRANSFER_SPDF:
            format = FREngine::FEF_SPDF;
            return true;
        default:
            return false;
    }
}

HRESULT SetParam(FREngine::IExportParams* params, const char16_t* name, const std::string& value) {
    BSTR key = SysAllocString(name), text = AnsiBstr(value);
    HRESULT hr = key && text ? params->SetValue(key, text) : E_OUTOFMEMORY;
    SysFreeString(key);
    SysFreeString(text);
    return hr;
}

}  // namespace

OcrStatus StatusOf(HRESULT result) {
    switch (result) {
        case S_OK:
            return OCRSTATUS_OK;
        case E_ABORT:
            return OCRSTATUS_CANCELLED;
        case FREngine::FRERR_BadImage:
            return OCRSTATUS_BAD_INPUT;
        case FREngine::FRERR_NoLanguage:
            return OCRSTATUS_NO_LANGUAGE;
        case FREngine::FRERR_NoFolder:
            return OCRSTATUS_NO_OUTPUT_FOLDER;
        case FREngine::FRERR_WriteFailed:
            return OCRSTATUS_WRITE_FAILED;
        default:
            // Other success codes, such as S_FALSE, count as OK; a failure without a case above,
            // such as E_INVALIDARG, becomes OCRSTATUS_FAILED.
            return SUCCEEDED(result) ? OCRSTATUS_OK : OCRSTATUS_FAILED;
    }
}

CFREngineGlue::CFREngineGlue() : engineLog_(EngineLogSwitch()) {}

CFREngineGlue::~CFREngineGlue() {
    run_.Abort();
    RemoveTempProfile();
}

HRESULT CFREngineGlue::StartEngine(HWND window, UINT message, HANDLE cancelEvent) {
    channel_ = {window, message, cancelEvent};
    return engine_.Start();
}

HRESULT CFREngineGlue::ShutdownEngine() {
    // The run goes first: its worker calls into a document of this engine, so the thread must have
    // ended and the document been released before the engine shuts down.
    run_.Abort();
    RemoveTempProfile();
    return engine_.Shutdown();
}

// A missing folder or a refused log goes unreported, so StartDocument carries on without one. The
// milliseconds in the name keep apart the logs of documents started within one second.
void CFREngineGlue::StartEngineLog() {
    if (!engineLog_ || !engine_.Engine())
        return;
    const std::string folder = TempFolder();
    if (folder.empty())
        return;
    const LinkLogTime t = LinkLogTimeOf(std::chrono::system_clock::now());
    char name[64];
    std::snprintf(name, sizeof name, "FR11SDK_%i%02d%02d%02d%02d%02d%03d.log", t.year, t.month, t.day, t.hour,
                  t.minute, t.second, t.millisecond);
    BSTR path = AnsiBstr(folder + name);
    if (path)
        engine_.Engine()->StartLogging(path, 1);
    SysFreeString(path);
}

HRESULT CFREngineGlue::PrepareEngineProfile() {
    if (!engine_.Engine())
        return Report(E_POINTER, StatusText(IDS_STATUS_ENGINE_NOT_STARTED));
    // tempProfile_ remembers one file, so the previous one is deleted before its name can be
    // overwritten. The new name is recorded before loading, which lets a later call delete the
    // copy even if LoadProfile fails.
    RemoveTempProfile();
    DocumentProfile profile;
    std::string error;
    if (!PrepareDocumentProfile(outputType_, profile, error))
        return Report(E_INVALIDARG, error, nullptr, OCRSTATUS_BAD_SETTINGS);
    if (profile.temporary)
        tempProfile_ = profile.path;
    if (!PathFileExistsA(profile.path.c_str()))
        return S_OK;  // the engine's profile stays in force
    BSTR path = AnsiBstr(profile.path);
    HRESULT hr = path ? engine_.Engine()->LoadProfile(path) : E_OUTOFMEMORY;
    SysFreeString(path);
    return FAILED(hr) ? Report(hr, StatusText(IDS_STATUS_PROFILE_NOT_LOADED, {profile.path})) : S_OK;
}

void CFREngineGlue::RemoveTempProfile() {
    if (!tempProfile_.empty())
        DeleteFileA(tempProfile_.c_str());
    tempProfile_.clear();
}

HRESULT CFREngineGlue::StartDocument(LPCSTR firstPageFile, LPCSTR outputFile) {
    if (!firstPageFile || !outputFile)
        return Report(E_POINTER, StatusText(IDS_STATUS_NO_PAGE_OR_OUTPUT));
    // Refused before anything is touched, since PrepareEngineProfile would delete the temporary
    // profile of the running document and load another into the engine.
    if (run_.Running())
        return Report(E_UNEXPECTED, StatusText(IDS_STATUS_DOCUMENT_RUNNING));
    if (!engine_.Engine())
        return Report(E_FAIL, StatusText(IDS_STATUS_ENGINE_NOT_STARTED));
    FREngine::FileExportFormatEnum format;
    if (!ExportFormatOf(outputType_, format))
        return Report(E_INVALIDARG, StatusText(IDS_STATUS_TYPE_NOT_WRITTEN, {std::to_string(outputType_)}),
                      nullptr, OCRSTATUS_BAD_TYPE);
    StartEngineLog();
    if (HRESULT hr = PrepareEngineProfile(); FAILED(hr))
        return hr;
    ComPtr<FREngine::IFRDocument> document;
    ComPtr<FREngine::IExportParams> params;
    // Each step runs only if the ones before it succeeded, so hr ends up with the first failure.
    // The profile is already loaded, as it governs the documents that follow.
    HRESULT hr = engine_.Engine()->CreateFRDocument(document.ReleaseAndGetAddressOf());
    if (SUCCEEDED(hr))
        hr = engine_.Engine()->CreateExportParams(format, params.ReleaseAndGetAddressOf());
    if (SUCCEEDED(hr))
        hr = SetParam(params.Get(), u"ImageQuality", std::to_string(exportQuality_));
    if (SUCCEEDED(hr))
        hr = SetParam(params.Get(), u"PdfA", pdfA_ ? "TRUE" : "FALSE");
    if (SUCCEEDED(hr))
        hr = SetParam(params.Get(), u"ExportSwitch", exportSwitch_ ? "TRUE" : "FALSE");
    if (SUCCEEDED(hr) && !property_.empty())
        hr = SetParam(params.Get(), u"Title", property_);
    if (FAILED(hr)) {
        RemoveTempProfile();
        return Report(hr, StatusText(IDS_STATUS_NO_ENGINE_DOCUMENT));
    }
    BSTR output = AnsiBstr(outputFile);
    hr = output ? document->BeginExport(output, format, params.Get()) : E_OUTOFMEMORY;
    SysFreeString(output);
    // The engine's text is fetched before Close. Nothing has reached run_ yet, so the temporary
    // profile is removed here rather than in FinishDocument.
    if (FAILED(hr)) {
        const std::string text = DocumentMessage(document.Get());
        document->Close();
        RemoveTempProfile();
        return Report(hr, text);
    }
    // run_ takes over the document with its first page queued. S_OK means that recognition was
    // started; a bad first page shows up in a later AddPage or in FinishDocument.
    run_.Start(std::move(document), channel_, firstPageFile);
    return Report(S_OK, "");
}

HRESULT CFREngineGlue::AddPage(LPCSTR pageFile) {
    if (!pageFile)
        return E_POINTER;
    return run_.Add(pageFile);
}

HRESULT CFREngineGlue::FinishDocument() {
    if (!run_.Running())
        return E_UNEXPECTED;
    // Blocks until the worker has gone through the queue, and the profile is removed after that.
    // The failure text can still be read because run_ keeps it until the next Start.
    const HRESULT hr = run_.Finish();
    RemoveTempProfile();
    return Report(hr, run_.FailureText());
}

HRESULT CFREngineGlue::SetTransferType(LONG transferType) {
    pdfA_ = (transferType & LKTRANSFER_PDFA) != 0;
    outputType_ = transferType & ~LKTRANSFER_PDFA;
    return S_OK;
}

HRESULT CFREngineGlue::GetEngineInfo(LONG* engineId, LONG* supportedMask, BSTR* engineName) {
    if (!engineId || !supportedMask)
        return E_POINTER;
    // Anything but S_OK, S_FALSE included, is returned as E_FAIL with the outputs untouched.
    if (StartEngine(nullptr, 0, nullptr) != S_OK)
        return E_FAIL;
    if (engineName && !(*engineName = SysAllocString(u"ABBYY Fine Reader Engine")))
        return E_OUTOFMEMORY;
    *engineId = kEngineId;
    *supportedMask = kSupportedMask;
    return S_OK;
}

HRESULT CFREngineGlue::ShowOcrSettings(HWND owner, LONG transferType) {
    ComPtr<IUnknown> self;
    if (FAILED(QueryInterface(IID_IUnknown, self.AsOut())))
        return E_NOINTERFACE;
    outputType_ = transferType & ~LKTRANSFER_PDFA;  // the page's rows know no PDF/A bit
    CLSID page;
    const bool found = SUCCEEDED(CLSIDFromProgID(kOcrConfigProgId, &page));
    // The page is handed this object itself, so it can read the type set above through GetSetting
    // with id 2; self holds a reference until the frame has closed.
    IUnknown* objects[] = {self.Get()};
    OCPFIPARAMS params;
    params.hWndOwner = owner;
    params.x = 0;
    params.y = 0;
    params.lpszCaption = nullptr;
    params.cObjects = 1;
    params.lplpUnk = objects;
    params.cPages = found ? 1 : 0;
    params.lpPages = found ? &page : nullptr;
    params.lcid = 0x400;
    params.dispidInitialProperty = 0;
    OleCreatePropertyFrameIndirect(&params);
    return S_OK;
}

HRESULT CFREngineGlue::SetSetting(LONG id, VARIANT* value) {
    if (!value)
        return E_NOTIMPL;
    if (id != 0 && id != 1)
        return S_FALSE;
    VARIANT converted;
    VariantInit(&converted);
    // Callers may pass any type that converts: the string "80" for id 1 gives an exportQuality_ of
    // 80. A value that does not convert leaves both settings as they were.
    if (HRESULT hr = VariantChangeType(&converted, value, 0, id == 0 ? VT_BOOL : VT_I4); FAILED(hr))
        return hr;
    if (id == 0)
        exportSwitch_ = converted.boolVal != VARIANT_FALSE;
    else
        exportQuality_ = converted.lVal;
    VariantClear(&converted);
    return S_OK;
}

HRESULT CFREngineGlue::GetSetting(LONG id, VARIANT* value) {
    if (!value)
        return E_NOTIMPL;
    // The caller must pass an initialised VARIANT, because its old content is released here. An id
    // other than 2 therefore returns S_FALSE with an empty one.
    VariantClear(value);
    if (id != 2)
        return S_FALSE;
    value->vt = VT_I4;
    value->lVal = outputType_;
    return S_OK;
}

HRESULT CFREngineGlue::SetProperty(LONG flags, LONG propertyId, LONG propertyType, LPCWSTR value) {
    // Other combinations are ignored yet answered with S_OK. An empty string clears the title, and
    // StartDocument then sends no Title parameter.
    if (flags == 0 && propertyId == kDocumentProperty && propertyType == kStringProperty && value)
        property_ = WideToAnsi(value);
    return S_OK;
}

HRESULT CFREngineGlue::Report(HRESULT result, const std::string& text, LONG* status,
                              std::optional<LONG> kind) {
    // A kind given by the caller wins over the one derived from the result: an unknown output type
    // returns E_INVALIDARG but stores OCRSTATUS_BAD_TYPE, where StatusOf would give
    // OCRSTATUS_FAILED.
    lastStatus_ = kind.value_or(StatusOf(result));
    lastStatusText_ = text;
    if (status)
        *status = lastStatus_;
    return result;
}
