// The OCR bridge's classes and the four interfaces through which the OCR host drives it, in
// slot order: the document run (IOCRConversion), two export settings and the current output
// type (IOCRSettings), a document property (IMDProperties) and the file conversions
// (ISDKConvert). The host defines them; they have no type library. Paths are ANSI texts.
#pragma once

#include "Platform/Com/Automation.h"
#include "Platform/Ui/Handles.h"

inline constexpr GUID LIBID_OcrBridgeLib = MakeGuid("{FCC90D7C-839D-41BC-A213-89DC0EA94EF9}");
inline constexpr CLSID CLSID_FREngineGlue = MakeGuid("{19FD8856-CA95-4DCC-B6A0-4EBF247600A6}");
inline constexpr CLSID CLSID_FREngine_OCRConfig = MakeGuid("{14D09E54-203E-470D-83E6-2D0965B5829F}");
inline constexpr char16_t kOcrConfigProgId[] = u"QelLK4.FREngine_OCRConfig";

// The object's default dispatch interface; it has no members.
struct IFREngineGlue : IDispatch {
    static constexpr IID iid = MakeGuid("{5E0C2E9B-7A4D-4B61-9C3E-1F8A6D2B4C70}");
};
inline constexpr IID IID_IFREngineGlue = IFREngineGlue::iid;

struct IOCRConversion : IUnknown {
    static constexpr IID iid = MakeGuid("{B5B5B814-BAA2-4878-9EA5-5CB750128402}");
    // Loads the engine; the window gets the progress messages (see CFREngineGlue.h), the event
    // cancels the running document when set.
    virtual HRESULT StartEngine(HWND window, UINT message, HANDLE cancelEvent) = 0;
    virtual HRESULT AddPage(LPCSTR pageFile) = 0;
    virtual HRESULT StartDocument(LPCSTR firstPageFile, LPCSTR outputFile) = 0;
    virtual HRESULT FinishDocument() = 0;
    virtual HRESULT ShutdownEngine() = 0;
    virtual HRESULT Reserved1(LONG ignored) = 0;  // always S_OK
    virtual HRESULT SetTransferType(LONG transferType) = 0;
    virtual HRESULT GetEngineInfo(LONG* engineId, LONG* supportedMask, BSTR* engineName) = 0;
    virtual HRESULT Reserved2(LONG ignored) = 0;  // always E_NOTIMPL
    virtual HRESULT ShowOcrSettings(HWND owner, LONG transferType) = 0;
};
inline constexpr IID IID_IOCRConversion = IOCRConversion::iid;

struct IOCRSettings : IUnknown {
    static constexpr IID iid = MakeGuid("{BED9870E-16EF-427A-B0F4-8C96AE47488E}");
    virtual HRESULT SetSetting(LONG id, VARIANT* value) = 0;
    virtual HRESULT GetSetting(LONG id, VARIANT* value) = 0;
};
inline constexpr IID IID_IOCRSettings = IOCRSettings::iid;

struct IMDProperties : IUnknown {
    static constexpr IID iid = MakeGuid("{F6DCB80D-5617-4254-9200-EB62E5F79765}");
    virtual HRESULT SetProperty(LONG flags, LONG propertyId, LONG propertyType, LPCWSTR value) = 0;
};
inline constexpr IID IID_IMDProperties = IMDProperties::iid;

// The file conversions answer with a status besides their HRESULT (OcrStatus.h).
struct ISDKConvert : IUnknown {
    static constexpr IID iid = MakeGuid("{4861B0FA-B832-4BA9-B82B-0C13C8FFE82B}");
    virtual HRESULT InitializeEngine(LONG* status) = 0;
    // One image file to one document of the output type (an _LKTRANSFER value, may carry the
    // PDF/A bit).
    virtual HRESULT ConvertFile(LPCSTR inputFile, LPCSTR outputFile, LONG transferType, LONG* status) = 0;
    // The image files a list file names, one path a line, to one document.
    virtual HRESULT ConvertFileList(LPCSTR listFile, LPCSTR outputFile, LONG transferType, LONG* status) = 0;
    // An image-only PDF of the image file's pages, without recognition.
    virtual HRESULT ConvertToImagePdf(LPCSTR inputFile, LPCSTR outputFile, LONG* status) = 0;
    // Each page of a PDF/raster or multi-page TIFF file to a file of its own in the folder.
    virtual HRESULT SplitPages(LPCSTR inputFile, LPCSTR outputFolder, LONG* pageCount, LONG* status) = 0;
    virtual HRESULT GetLastStatus(LONG* status, BSTR* message) = 0;
};
inline constexpr IID IID_ISDKConvert = ISDKConvert::iid;
