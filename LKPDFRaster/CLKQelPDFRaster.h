// The one class of the LKPDFRaster server: builds an image-only PDF/raster document from page
// images through ILKQelPDFRaster, and splits PDF/raster files into page images.
#pragma once

#include "LKPDFRaster/ILKQelPDFRaster.h"
#include "LKPDFRaster/PdfRasterWriter.h"
#include "Platform/Com/Object.h"

class CLKQelPDFRaster : public lk::com::ComObject<CLKQelPDFRaster, ILKQelPDFRaster> {
  public:
    static constexpr bool aggregatable = true;

    HRESULT CreateDocumentFile(BSTR bstrOutputFilePath) override;
    HRESULT SetCreator(BSTR bstrCreator) override;
    HRESULT SetAuthor(BSTR bstrAuthor) override;
    HRESULT SetTitle(BSTR bstrTitle) override;
    HRESULT SetSubject(BSTR bstrSubject) override;
    HRESULT SetKeywords(BSTR bstrKeywords) override;
    HRESULT SetProducer(BSTR bstrProducer) override;
    HRESULT SetBitonalCompression(VARIANT_BOOL bEnable) override;
    HRESULT SetJPEGCompression(VARIANT_BOOL bEnable) override;
    HRESULT SetJPEGImageQuality(LONG lImageQuality) override;
    HRESULT SetJPEGSubSampling(LONG lSubSampling) override;
    HRESULT SetResolutions(LONG lXRes, LONG lYRes) override;
    HRESULT SetDimensions(LONG lWidthPixels, LONG lHeightPixels) override;
    HRESULT AddImageFile(BSTR bstrImageFilePath, VARIANT_BOOL bUseImageDimensions) override;
    HRESULT CloseDocumentFile() override;
    HRESULT GetLastError(LONG* plError, BSTR* pbstrErrorDescription) override;
    HRESULT Split(BSTR bstrInputFilePath, BSTR bstrOutFolderPath, LONG* plPageCount, BSTR* pbstrOutFileNames,
                  LONG* plError, BSTR* pbstrErrorDescription) override;

  private:
    HRESULT SetMetadata(PdfRasterWriter::Metadata field, BSTR text);

    PdfRasterWriter writer_;
    // Kept as the caller set them; every page takes its own size and resolution from its image.
    LONG subSampling_ = 0;
    LONG xRes_ = 0, yRes_ = 0;
    LONG width_ = 0, height_ = 0;
};
