// How a split grows with its pages: a document of 1,000, 4,000 and 16,000 small bitonal pages
// split into a folder of its own, each page a file. Every new page file is a name looked up
// without regard to case in a folder that fills up, so a split that reads the folder for each
// page grows with the square of the pages; one that keeps the folder's index grows linearly.
// The figure to read is "per page": flat across the sizes (16,000 pages near 16 times 1,000).
// The files live under TMPDIR (TMPDIR=/dev/shm measures the code rather than the disk).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>

#include "LKPDFRaster/PDFRasterSplitter.h"
#include "LKPDFRaster/tests/RasterTestSupport.h"
#include "bench/TempRoot.h"

namespace {

namespace fs = std::filesystem;

// A root of its own with one document per page count.
class SplitDocuments {
  public:
    const fs::path& Root() const { return root_.Path(); }
    const fs::path& Document(int pages) {
        fs::path& path = documents_[pages];
        if (path.empty()) {
            path = root_.Path() / ("pages" + std::to_string(pages) + ".pdf");
            const TestPage page{
                PDFRAS_BITONAL, 16, 72, 72, 0, {TestStrip{8, Bytes(16, 0x0F), PDFRAS_UNCOMPRESSED}}};
            WriteRasterFile(path, std::vector<TestPage>(static_cast<size_t>(pages), page));
        }
        return path;
    }

  private:
    TempRoot root_{"lksplitbench"};
    std::map<int, fs::path> documents_;
};

SplitDocuments& Documents() {
    static SplitDocuments documents;
    return documents;
}

void BM_SplitIntoOneFolder(benchmark::State& state) {
    const int pages = static_cast<int>(state.range(0));
    SplitDocuments& documents = Documents();
    const WString input = WinPath(documents.Document(pages));
    const fs::path folder = documents.Root() / "split";
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(folder);
        fs::create_directories(folder);
        state.ResumeTiming();
        CPDFRasterSplitter splitter(input, WinPath(folder));
        if (!splitter.Run() || splitter.FilesWritten() != pages)
            state.SkipWithError("the document could not be split");
    }
    state.counters["per page"] =
        benchmark::Counter(static_cast<double>(pages),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SplitIntoOneFolder)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
