#include "LKPDFRaster/SplitterErrors.h"

#include <array>

namespace {

constexpr std::array<const char*, 20> kTexts = {
    "command line argument(s) not valid",
    "input file does not exist or is not readable",
    "failed to open file for appending",
    "unable to create pdfras_reader handle",
    "input file is not a PDF/raster file",
    "fail to open pdfras_reader handle",
    "fail to close pdfras_reader handle",
    "fail to parse page count in PDF/raster file",
    "current page is greater than the number of pages in PDF/raster file",
    "fail to parse page pixel format in PDF/raster file",
    "failed to close file",
    "page bits per component invalid",
    "page width invalid",
    "page height invalid",
    "page strip count invalid",
    "page maximum strip size invalid",
    "page compression invalid",
    "failed writing to file",
    "failed to open file for reading",
    "failed to open file for writing",
};

}  // namespace

const char* SplitterErrorText(LONG code) {
    if (code == 0)
        return "";
    if (code < kSplitArguments || code > kSplitOutputOpen)
        return "unknown error";
    return kTexts[static_cast<size_t>(code - kSplitArguments)];
}
