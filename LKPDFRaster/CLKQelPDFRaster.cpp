/*
 * Carries the calls of the COM interface over to a PdfRasterWriter that lives as long as the
 * object, and to a splitter made anew for each Split. Incoming strings are passed as views and
 * outgoing ones as new BSTRs. The document calls share the writer, so GetLastError reports the
 * writer's last error, while Split reports through its own out parameters and does not touch the
 * writer.
 */
#include "LKPDFRaster/CLKQelPDFRaster.h"

#include "LKPDFRaster/PDFRasterSplitter.h"
#include "Platform/Base/Text.h"

namespace {

// A null BSTR is a valid empty string and becomes an empty view. The length comes from the BSTR
// itself, so embedded zeros are kept. The view borrows the caller's memory and must not outlive
// the call.
WStringView Text(BSTR text) {
    return text ? WStringView(text, SysStringLen(text)) : WStringView();
}

// The caller owns the result and frees it with SysFreeString.
BSTR Copy(const WString& text) {
    return SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
}

}  // namespace

HRESULT CLKQelPDFRaster::CreateDocumentFile(BSTR bstrOutputFilePath) {
    return writer_.CreateDocumentFile(Text(bstrOutputFilePath));
}

HRESULT CLKQelPDFRaster::SetMetadata(PdfRasterWriter::Metadata field, BSTR text) {
    // Text would turn null into an empty string, so null is refused before it can pass for an
    // empty value. The writer's last error stays as it was.
    if (!text)
        return E_INVALIDARG;
    return writer_.SetMetadata(field, Text(text));
}

HRESULT CLKQelPDFRaster::SetCreator(BSTR bstrCreator) {
    return SetMetadata(PdfRasterWriter::kCreator, bstrCreator);
}
HRESULT CLKQelPDFRaster::SetAuthor(BSTR bstrAuthor) {
    return SetMetadata(PdfRasterWriter::kAuthor, bstrAuthor);
}
HRESULT CLKQelPDFRaster::SetTitle(BSTR bstrTitle) {
    return SetMetadata(PdfRasterWriter::kTitle, bstrTitle);
}
HRESULT CLKQelPDFRaster::SetSubject(BSTR bstrSubject) {
    return SetMetadata(PdfRasterWriter::kSubject, bstrSubject);
}
HRESULT CLKQelPDFRaster::SetKeywords(BSTR bstrKeywords) {
    return SetMetadata(PdfRasterWriter::kKeywords, bstrKeywords);
}
HRESULT CLKQelPDFRaster::SetProducer(BSTR bstrProducer) {
    return SetMetadata(PdfRasterWriter::kProducer, bstrProducer);
}

HRESULT CLKQelPDFRaster::SetBitonalCompression(VARIANT_BOOL bEnable) {
    // VARIANT_TRUE is -1, so the test is for nonzero and not for 1.
    writer_.Settings().bitonalCompression = bEnable != 0;
    return S_OK;
}

HRESULT CLKQelPDFRaster::SetJPEGCompression(VARIANT_BOOL bEnable) {
    writer_.Settings().jpegCompression = bEnable != 0;
    return S_OK;
}

HRESULT CLKQelPDFRaster::SetJPEGImageQuality(LONG lImageQuality) {
    writer_.Settings().jpegQuality = lImageQuality;
    return S_OK;
}

HRESULT CLKQelPDFRaster::SetJPEGSubSampling(LONG lSubSampling) {
    subSampling_ = lSubSampling;
    return S_OK;
}

HRESULT CLKQelPDFRaster::SetResolutions(LONG lXRes, LONG lYRes) {
    xRes_ = lXRes;
    yRes_ = lYRes;
    return S_OK;
}

HRESULT CLKQelPDFRaster::SetDimensions(LONG lWidthPixels, LONG lHeightPixels) {
    width_ = lWidthPixels;
    height_ = lHeightPixels;
    return S_OK;
}

HRESULT CLKQelPDFRaster::AddImageFile(BSTR bstrImageFilePath, VARIANT_BOOL) {
    return writer_.AddImageFile(Text(bstrImageFilePath));
}

HRESULT CLKQelPDFRaster::CloseDocumentFile() {
    return writer_.CloseDocumentFile();
}

HRESULT CLKQelPDFRaster::GetLastError(LONG* plError, BSTR* pbstrErrorDescription) {
    // Either pointer may be null when the caller wants only the other value.
    if (plError)
        *plError = writer_.LastError().code;
    if (pbstrErrorDescription)
        *pbstrErrorDescription = Copy(writer_.LastError().text);
    return S_OK;
}

HRESULT CLKQelPDFRaster::Split(BSTR bstrInputFilePath, BSTR bstrOutFolderPath, LONG* plPageCount,
                               BSTR* pbstrOutFileNames, LONG* plError, BSTR* pbstrErrorDescription) {
    if (!plPageCount || !pbstrOutFileNames || !plError || !pbstrErrorDescription)
        return E_INVALIDARG;
    *plError = 0;
    CPDFRasterSplitter splitter{WString(Text(bstrInputFilePath)), WString(Text(bstrOutFolderPath))};
    // A failed split still returns S_OK, so the caller must look at *plError. Success leaves the
    // description unset, and failure leaves the page count and file names unset.
    if (splitter.Run()) {
        *plPageCount = splitter.FilesWritten();
        *pbstrOutFileNames = Copy(splitter.FileNames());
    } else {
        *plError = splitter.ErrorCode();
        *pbstrErrorDescription = Copy(splitter.ErrorText());
    }
    return S_OK;
}
