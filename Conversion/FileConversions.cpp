// The file conversions of ISDKConvert: whole documents from image files in one call, an
// image-only PDF through the PDF raster writer, and the split of a document into page files.
// Each sets the last status (OcrStatus.h) with a text that GetLastStatus answers.
#include <fstream>

#include "Conversion/CFREngineGlue.h"
#include "Conversion/OcrStatus.h"
#include "Conversion/StatusTexts.h"
#include "LKPDFRaster/ILKQelPDFRaster.h"
#include "LinkSupport/Bstr.h"
#include "Platform/Com/Activation.h"
#include "Platform/Files/Paths.h"

namespace {

// The image files of a list file, one Windows path a line (blank lines skipped).
bool ReadPageList(const std::string& listFile, std::vector<std::string>& pages) {
    std::filesystem::path native;
    if (lk::NativePath(listFile, native) != ERROR_SUCCESS)
        return false;
    std::ifstream in(native);
    if (!in)
        return false;
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.pop_back();
        if (!line.empty())
            pages.push_back(line);
    }
    return true;
}

// The writer's or splitter's error text with its code, as the status text carries it.
std::string WithCode(const std::string& text, LONG code) {
    return text + " (" + std::to_string(code) + ")";
}

std::string WriterError(ILKQelPDFRaster* writer) {
    LONG code = 0;
    ReceivedBstr text;
    writer->GetLastError(&code, text.Out());
    return WithCode(text.Ansi(), code);
}

}  // namespace

HRESULT CFREngineGlue::InitializeEngine(LONG* status) {
    const HRESULT hr = StartEngine(nullptr, 0, nullptr);
    if (status)
        *status = FAILED(hr) ? OCRSTATUS_NO_ENGINE : OCRSTATUS_OK;
    return hr;
}

HRESULT CFREngineGlue::Convert(const std::vector<std::string>& pages, LPCSTR outputFile, LONG transferType,
                               LONG* status) {
    if (pages.empty())
        return Report(E_INVALIDARG, StatusText(IDS_STATUS_NO_PAGE), status);
    if (HRESULT hr = engine_.Start(); FAILED(hr)) {
        return Report(hr, StatusText(IDS_STATUS_ENGINE_START_FAILED), status, OCRSTATUS_NO_ENGINE);
    }
    SetTransferType(transferType);
    HRESULT hr = StartDocument(pages.front().c_str(), outputFile);
    for (size_t k = 1; SUCCEEDED(hr) && k < pages.size(); ++k)
        hr = AddPage(pages[k].c_str());
    if (run_.Running()) {
        const HRESULT finished = FinishDocument();
        hr = FAILED(hr) ? hr : finished;
    }
    if (status)
        *status = lastStatus_;
    return hr;
}

HRESULT CFREngineGlue::ConvertFile(LPCSTR inputFile, LPCSTR outputFile, LONG transferType, LONG* status) {
    if (!inputFile || !outputFile)
        return Report(E_POINTER, StatusText(IDS_STATUS_NO_INPUT_OR_OUTPUT), status);
    return Convert({inputFile}, outputFile, transferType, status);
}

HRESULT CFREngineGlue::ConvertFileList(LPCSTR listFile, LPCSTR outputFile, LONG transferType, LONG* status) {
    if (!listFile || !outputFile)
        return Report(E_POINTER, StatusText(IDS_STATUS_NO_LIST_OR_OUTPUT), status);
    std::vector<std::string> pages;
    if (!ReadPageList(listFile, pages)) {
        return Report(E_INVALIDARG, StatusText(IDS_STATUS_LIST_UNREADABLE, {listFile}), status,
                      OCRSTATUS_BAD_INPUT);
    }
    return Convert(pages, outputFile, transferType, status);
}

HRESULT CFREngineGlue::OpenPdfWriter(ComPtr<ILKQelPDFRaster>& writer, LONG* status) {
    const HRESULT hr = CoCreateInstance(CLSID_LKQelPDFRaster, nullptr, CLSCTX_INPROC_SERVER,
                                        IID_ILKQelPDFRaster, writer.AsOut());
    return FAILED(hr) ? Report(hr, StatusText(IDS_STATUS_NO_PDF_WRITER), status, OCRSTATUS_NO_PDF_WRITER)
                      : hr;
}

HRESULT CFREngineGlue::ConvertToImagePdf(LPCSTR inputFile, LPCSTR outputFile, LONG* status) {
    if (!inputFile || !outputFile)
        return Report(E_POINTER, StatusText(IDS_STATUS_NO_INPUT_OR_OUTPUT), status);
    ComPtr<ILKQelPDFRaster> writer;
    if (HRESULT hr = OpenPdfWriter(writer, status); FAILED(hr))
        return hr;
    BSTR output = AnsiBstr(outputFile), input = AnsiBstr(inputFile);
    HRESULT hr = writer->CreateDocumentFile(output);
    if (SUCCEEDED(hr))
        hr = writer->AddImageFile(input, VARIANT_TRUE);
    const HRESULT closed = writer->CloseDocumentFile();
    if (SUCCEEDED(hr))
        hr = closed;
    SysFreeString(output);
    SysFreeString(input);
    if (FAILED(hr)) {
        return Report(hr, StatusText(IDS_STATUS_IMAGE_PDF_FAILED, {WriterError(writer.Get())}), status,
                      OCRSTATUS_WRITE_FAILED);
    }
    return Report(S_OK, "", status);
}

HRESULT CFREngineGlue::SplitPages(LPCSTR inputFile, LPCSTR outputFolder, LONG* pageCount, LONG* status) {
    if (!inputFile || !outputFolder)
        return Report(E_POINTER, StatusText(IDS_STATUS_NO_INPUT_OR_FOLDER), status);
    ComPtr<ILKQelPDFRaster> writer;
    if (HRESULT hr = OpenPdfWriter(writer, status); FAILED(hr))
        return hr;
    BSTR input = AnsiBstr(inputFile), folder = AnsiBstr(outputFolder);
    LONG pages = 0, error = 0;
    ReceivedBstr names, description;
    HRESULT hr = writer->Split(input, folder, &pages, names.Out(), &error, description.Out());
    SysFreeString(input);
    SysFreeString(folder);
    if (pageCount)
        *pageCount = pages;
    if (FAILED(hr) || error != 0) {
        return Report(FAILED(hr) ? hr : E_FAIL,
                      StatusText(IDS_STATUS_SPLIT_FAILED, {WithCode(description.Ansi(), error)}), status,
                      OCRSTATUS_BAD_INPUT);
    }
    return Report(S_OK, "", status);
}

HRESULT CFREngineGlue::GetLastStatus(LONG* status, BSTR* message) {
    if (status)
        *status = lastStatus_;
    if (message)
        *message = AnsiBstr(lastStatusText_);
    return S_OK;
}
