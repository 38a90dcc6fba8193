// The OCR bridge object: the engine's life (start, log, profile, shutdown), the document run
// and the file conversions, behind the four host interfaces.
#pragma once

#include <optional>
#include <string>

#include "Conversion/DocumentRun.h"
#include "Conversion/EngineLibrary.h"
#include "Conversion/OcrInterfaces.h"
#include "LKPDFRaster/ILKQelPDFRaster.h"
#include "Platform/Com/Object.h"
#include "Platform/Com/TypeLib.h"

class CFREngineGlue
    : public lk::com::ComObject<CFREngineGlue, lk::com::Dispatch<IFREngineGlue, LIBID_OcrBridgeLib>,
                                IOCRConversion, IOCRSettings, IMDProperties, ISDKConvert> {
  public:
    static constexpr bool aggregatable = true;
    static constexpr LONG kEngineId = 2000;
    static constexpr LONG kSupportedMask = 0x1C5F8;

    CFREngineGlue();
    ~CFREngineGlue() override;

    // IOCRConversion
    HRESULT StartEngine(HWND window, UINT message, HANDLE cancelEvent) override;
    HRESULT AddPage(LPCSTR pageFile) override;
    HRESULT StartDocument(LPCSTR firstPageFile, LPCSTR outputFile) override;
    HRESULT FinishDocument() override;
    HRESULT ShutdownEngine() override;
    HRESULT Reserved1(LONG) override { return S_OK; }
    HRESULT SetTransferType(LONG transferType) override;
    HRESULT GetEngineInfo(LONG* engineId, LONG* supportedMask, BSTR* engineName) override;
    HRESULT Reserved2(LONG) override { return E_NOTIMPL; }
    HRESULT ShowOcrSettings(HWND owner, LONG transferType) override;

    // IOCRSettings
    HRESULT SetSetting(LONG id, VARIANT* value) override;
    HRESULT GetSetting(LONG id, VARIANT* value) override;

    // IMDProperties
    HRESULT SetProperty(LONG flags, LONG propertyId, LONG propertyType, LPCWSTR value) override;

    // ISDKConvert (FileConversions.cpp)
    HRESULT InitializeEngine(LONG* status) override;
    HRESULT ConvertFile(LPCSTR inputFile, LPCSTR outputFile, LONG transferType, LONG* status) override;
    HRESULT ConvertFileList(LPCSTR listFile, LPCSTR outputFile, LONG transferType, LONG* status) override;
    HRESULT ConvertToImagePdf(LPCSTR inputFile, LPCSTR outputFile, LONG* status) override;
    HRESULT SplitPages(LPCSTR inputFile, LPCSTR outputFolder, LONG* pageCount, LONG* status) override;
    HRESULT GetLastStatus(LONG* status, BSTR* message) override;

    // The engine's own log for the next document, when the switch is on.
    void StartEngineLog();
    // Loads the profile of the current output type into the engine; S_OK or a failure with
    // the last status set.
    HRESULT PrepareEngineProfile();

  private:
    // The PDF raster writer's object, or its failure reported.
    HRESULT OpenPdfWriter(ComPtr<ILKQelPDFRaster>& writer, LONG* status);
    HRESULT Convert(const std::vector<std::string>& pages, LPCSTR outputFile, LONG transferType,
                    LONG* status);
    // Sets the last status (the kind, else the one of the result) and its text, and the
    // caller's status when asked; gives the result back.
    HRESULT Report(HRESULT result, const std::string& text, LONG* status = nullptr,
                   std::optional<LONG> kind = std::nullopt);
    void RemoveTempProfile();

    EngineLibrary engine_;
    bool engineLog_ = false;
    LONG outputType_ = 0;
    bool pdfA_ = false;
    ProgressChannel channel_;
    LONG exportQuality_ = 90;
    bool exportSwitch_ = false;
    std::string property_;
    LONG lastStatus_ = 0;
    std::string lastStatusText_;
    std::string tempProfile_;
    DocumentRun run_;
};
