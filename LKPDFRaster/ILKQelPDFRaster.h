// The interface through which a host builds image-only PDF/raster documents from page images
// and splits PDF/raster files into page images, with the identities of the LKPDFRaster server:
// its type library, class, ProgIDs and AppID. Called through its table, not through IDispatch.
#pragma once

#include "Platform/Com/Automation.h"

inline constexpr GUID LIBID_LKPDFRasterLib = MakeGuid("{03B750A8-DC04-40DF-A9AD-E54364A74342}");
inline constexpr CLSID CLSID_LKQelPDFRaster = MakeGuid("{7183EBBE-1B14-416E-8687-62DB15D770F2}");
inline constexpr GUID APPID_LKPDFRaster = MakeGuid("{9AB8026B-51B5-4834-B549-BC15DC14ED6D}");
inline constexpr char16_t kLKQelPDFRasterProgId[] = u"QelLK4.LKQelPDFRaster.1";
inline constexpr char16_t kLKQelPDFRasterVersionIndependentProgId[] = u"QelLK4.LKQelPDFRaster";

// Methods in table order. Calling order of a document: CreateDocumentFile, any setter, then
// AddImageFile once per page (or per PDF/raster input), then CloseDocumentFile. The metadata
// setters work only before the first AddImageFile; Split stands apart from the document.
struct ILKQelPDFRaster : IUnknown {
    static constexpr IID iid = MakeGuid("{A5759B87-2E78-4534-B2DF-1B3BA8F42922}");
    virtual HRESULT CreateDocumentFile(BSTR bstrOutputFilePath) = 0;
    virtual HRESULT SetCreator(BSTR bstrCreator) = 0;
    virtual HRESULT SetAuthor(BSTR bstrAuthor) = 0;
    virtual HRESULT SetTitle(BSTR bstrTitle) = 0;
    virtual HRESULT SetSubject(BSTR bstrSubject) = 0;
    virtual HRESULT SetKeywords(BSTR bstrKeywords) = 0;
    virtual HRESULT SetProducer(BSTR bstrProducer) = 0;
    virtual HRESULT SetBitonalCompression(VARIANT_BOOL bEnable) = 0;
    virtual HRESULT SetJPEGCompression(VARIANT_BOOL bEnable) = 0;
    virtual HRESULT SetJPEGImageQuality(LONG lImageQuality) = 0;
    virtual HRESULT SetJPEGSubSampling(LONG lSubSampling) = 0;
    virtual HRESULT SetResolutions(LONG lXRes, LONG lYRes) = 0;
    virtual HRESULT SetDimensions(LONG lWidthPixels, LONG lHeightPixels) = 0;
    virtual HRESULT AddImageFile(BSTR bstrImageFilePath, VARIANT_BOOL bUseImageDimensions) = 0;
    virtual HRESULT CloseDocumentFile() = 0;
    virtual HRESULT GetLastError(LONG* plError, BSTR* pbstrErrorDescription) = 0;
    virtual HRESULT Split(BSTR bstrInputFilePath, BSTR bstrOutFolderPath, LONG* plPageCount,
                          BSTR* pbstrOutFileNames, LONG* plError, BSTR* pbstrErrorDescription) = 0;
};
inline constexpr IID IID_ILKQelPDFRaster = ILKQelPDFRaster::iid;
