// The OCR engine as the bridge calls it: the engine library's three exports and the engine's
// COM interfaces, each with an identifier of the form {1100xxxx-0000-1056-976E-008048D53AE3}.
// Only what the bridge uses is declared. The engine works from a profile (an INI file) and
// exports each document while it recognises it: a document is begun with its output file and
// format, fed one page image at a time, and ended (the file is then whole) or closed (nothing
// is left behind).
#pragma once

#include "Platform/Com/Automation.h"

namespace FREngine {

// Output formats of IFRDocument::BeginExport.
enum FileExportFormatEnum : LONG {
    FEF_TextUnicodeDefaults = 1,  // UTF-8 text, a form feed between pages
    FEF_RTF = 2,
    FEF_DOC = 3,
    FEF_DOCX = 4,
    FEF_CSV = 5,  // one row per text line, one cell per table column found
    FEF_XLS = 6,
    FEF_HTML = 7,
    FEF_PDF = 8,   // page images over their (invisible) text
    FEF_SPDF = 9,  // page images with invisible text over them (searchable)
};

// The engine's own failure codes, besides the common HRESULTs (E_ABORT: cancelled).
inline constexpr HRESULT FRERR_BadImage = MAKE_HRESULT(1, 4, 0x1101);     // the page file holds no image
inline constexpr HRESULT FRERR_NoLanguage = MAKE_HRESULT(1, 4, 0x1102);   // a language pack is missing
inline constexpr HRESULT FRERR_NoFolder = MAKE_HRESULT(1, 4, 0x1103);     // the output folder is not there
inline constexpr HRESULT FRERR_WriteFailed = MAKE_HRESULT(1, 4, 0x1104);  // the output could not be written

// Reports the progress of one page (0 to 100) while it is recognised; setting *cancel to
// VARIANT_TRUE stops the page and fails it with E_ABORT. Implemented by the caller.
struct IRecognitionCallback : IUnknown {
    static constexpr IID iid = MakeGuid("{11003000-0000-1056-976E-008048D53AE3}");
    virtual HRESULT OnProgress(LONG percentage, VARIANT_BOOL* cancel) = 0;
};

// Settings of one export, by name: "ImageQuality" (0 to 100), "PdfA" ("TRUE" for PDF/A-2b),
// "Title" (the document's title), "KeepImageColors" ("TRUE"/"FALSE").
struct IExportParams : IUnknown {
    static constexpr IID iid = MakeGuid("{11004000-0000-1056-976E-008048D53AE3}");
    virtual HRESULT SetValue(BSTR name, BSTR value) = 0;
};

struct IFRDocument : IUnknown {
    static constexpr IID iid = MakeGuid("{11002000-0000-1056-976E-008048D53AE3}");
    // Starts the output file (written to a temporary file beside it until EndExport).
    virtual HRESULT BeginExport(BSTR outputFile, FileExportFormatEnum format, IExportParams* params) = 0;
    // Loads, prepares and recognises one page image and adds it to the output.
    virtual HRESULT AddImageFile(BSTR imageFile, IRecognitionCallback* callback) = 0;
    // Completes the output file.
    virtual HRESULT EndExport() = 0;
    // Drops the document and whatever part of its output exists.
    virtual HRESULT Close() = 0;
    // The text of the last failure of this document (empty when none).
    virtual HRESULT GetLastMessage(BSTR* message) = 0;
};

struct IEngine : IUnknown {
    static constexpr IID iid = MakeGuid("{11001000-0000-1056-976E-008048D53AE3}");
    // The engine writes its own log to that file from now on (writeAnnotations 1: each call
    // with its arguments and result).
    virtual HRESULT StartLogging(BSTR logFile, LONG writeAnnotations) = 0;
    // The recognition and export settings of the following documents.
    virtual HRESULT LoadProfile(BSTR profileFile) = 0;
    virtual HRESULT CreateFRDocument(IFRDocument** document) = 0;
    virtual HRESULT CreateExportParams(FileExportFormatEnum format, IExportParams** params) = 0;
};

}  // namespace FREngine

// The exports of the engine library. GetEngineObject serves the SDK installation (a developer
// licence and its folder), GetEngineObjectEx a copy installed with a product (also the project
// id and a licence file, which may be null). Both return S_OK or the engine's failure code.
using GetEngineObjectFn = HRESULT (*)(const char* developerSerial, const char* reserved1,
                                      const char* reserved2, FREngine::IEngine** engine);
using GetEngineObjectExFn = HRESULT (*)(const char* developerSerial, const char* reserved1,
                                        const char* reserved2, const char* projectId, const char* licenseFile,
                                        BOOL isSharedCpuCoresMode, FREngine::IEngine** engine);
using DeinitializeEngineFn = HRESULT (*)();
