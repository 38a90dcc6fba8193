// The splitter on a file of fuzzed bytes: every page it can read becomes image files in an
// output folder, which is emptied again after each input.
#include <cstdint>
#include <filesystem>

#include "LKPDFRaster/PDFRasterSplitter.h"
#include "fuzz/FuzzRoot.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path output = lk::fuzz::Root() / "pages";
    std::filesystem::path input = lk::fuzz::WriteScratch("input.pdf", data, size);
    std::filesystem::create_directories(output);
    {
        CPDFRasterSplitter splitter(lk::fuzz::WindowsPath(input), lk::fuzz::WindowsPath(output));
        splitter.Run();
    }
    std::error_code ec;
    std::filesystem::remove_all(output, ec);
    return 0;
}
