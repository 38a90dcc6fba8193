// Builds a 100-page PDF/raster document from A4 pages at 300 dpi, colour JPEG and bitonal
// Group 4 in turn, through the writer, and splits it into page files again. Beside it, the time
// to only read and write the same strip bytes: the floor that pages passing through unchanged
// can approach. Both report pages per second. The files live under TMPDIR: on a disk the
// timings are mostly the disk's; TMPDIR=/dev/shm measures the code.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "LKPDFRaster/PDFRasterSplitter.h"
#include "LKPDFRaster/PdfRasterWriter.h"
#include "LKPDFRaster/tests/RasterTestSupport.h"
#include "Platform/Base/Root.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPages = 100;
constexpr uint32_t kWidth = 2480, kHeight = 3508;  // A4 at 300 dpi

// A root of its own with the two source pages, removed when the benchmark ends.
class BenchPages {
  public:
    BenchPages() {
        std::string pattern = (fs::temp_directory_path() / "lkpdfbench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        root_ = pattern;
        lk::SetRootFolder(root_);
        WriteFile(root_ / "colour.jpg", MakeJpeg(kWidth, kHeight, 3, 300));
        WriteBitonalTiff(root_ / "bitonal.tif", {.width = kWidth, .height = kHeight, .dpi = 300});
        fs::create_directories(root_ / "pages");
        for (int page = 0; page < kPages; ++page)
            sources_.push_back(root_ / (page % 2 ? "bitonal.tif" : "colour.jpg"));
    }
    ~BenchPages() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    const fs::path& Root() const { return root_; }
    const std::vector<fs::path>& Sources() const { return sources_; }

  private:
    fs::path root_;
    std::vector<fs::path> sources_;
};

BenchPages& Pages() {
    static BenchPages pages;
    return pages;
}

void ReportPages(benchmark::State& state) {
    state.counters["pages/s"] =
        benchmark::Counter(static_cast<double>(kPages), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_BuildAndSplit(benchmark::State& state) {
    BenchPages& pages = Pages();
    WString output = WinPath(pages.Root() / "document.pdf"), folder = WinPath(pages.Root() / "pages");
    std::vector<WString> inputs;
    for (const fs::path& source : pages.Sources())
        inputs.push_back(WinPath(source));
    for (auto _ : state) {
        PdfRasterWriter writer;
        writer.CreateDocumentFile(output);
        for (const WString& input : inputs)
            writer.AddImageFile(input);
        if (FAILED(writer.CloseDocumentFile()))
            state.SkipWithError("the document could not be written");
        CPDFRasterSplitter splitter(output, folder);
        if (!splitter.Run() || splitter.FilesWritten() != kPages)
            state.SkipWithError("the document could not be split");
    }
    ReportPages(state);
}
BENCHMARK(BM_BuildAndSplit)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same bytes without any image or PDF work: each page's strip read from its source and
// appended to one file, then each read back and written to a file of its own.
void BM_CopyStripBytes(benchmark::State& state) {
    BenchPages& pages = Pages();
    Bytes jpeg = ReadFile(pages.Root() / "colour.jpg");
    size_t g4Size = ReadTiff(pages.Root() / "bitonal.tif").strips.at(0).size();
    fs::path combined = pages.Root() / "copy.bin";
    for (auto _ : state) {
        std::vector<size_t> sizes;
        std::vector<uint8_t> buffer;
        FILE* out = std::fopen(combined.c_str(), "wb");
        for (const fs::path& source : pages.Sources()) {
            bool colour = source.extension() == ".jpg";
            size_t size = colour ? jpeg.size() : g4Size;
            buffer.resize(size);
            FILE* in = std::fopen(source.c_str(), "rb");
            std::fseek(in, colour ? 0 : 8, SEEK_SET);  // libtiff puts a lone strip right after the header
            std::fread(buffer.data(), 1, size, in);
            std::fclose(in);
            std::fwrite(buffer.data(), 1, size, out);
            sizes.push_back(size);
        }
        std::fclose(out);
        FILE* in = std::fopen(combined.c_str(), "rb");
        for (size_t page = 0; page < sizes.size(); ++page) {
            buffer.resize(sizes[page]);
            std::fread(buffer.data(), 1, sizes[page], in);
            FILE* file = std::fopen((pages.Root() / "pages" / ("copy" + std::to_string(page))).c_str(), "wb");
            std::fwrite(buffer.data(), 1, sizes[page], file);
            std::fclose(file);
        }
        std::fclose(in);
    }
    ReportPages(state);
}
BENCHMARK(BM_CopyStripBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

// Bitonal pages that cannot pass through (min-is-black Group 4, FillOrder 2, Group 3) are
// decoded and encoded again as Group 4. The reference is what `tiffcp -c g4` takes for the
// same page, run as a program in the same run; "ratio" is the page's time over the reference's.
struct ReencodedKind {
    const char* file;
    TiffSpec spec;
};
const ReencodedKind kReencoded[] = {
    {"min-is-black.tif", {.width = kWidth, .height = kHeight, .photometric = 1, .dpi = 300, .text = true}},
    {"lsb-first.tif", {.width = kWidth, .height = kHeight, .fillOrder = 2, .dpi = 300, .text = true}},
    {"group3.tif", {.width = kWidth, .height = kHeight, .compression = 3, .dpi = 300, .text = true}},
};
constexpr int kReencodedPages = 10;

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void BM_ReencodeBitonal(benchmark::State& state) {
    BenchPages& pages = Pages();
    const ReencodedKind& kind = kReencoded[state.range(0)];
    fs::path source = pages.Root() / kind.file, copy = pages.Root() / "tiffcp.tif";
    WriteBitonalTiff(source, kind.spec);
    WString output = WinPath(pages.Root() / "reencoded.pdf"), input = WinPath(source);
    std::string tiffcp = "tiffcp -c g4 '" + source.string() + "' '" + copy.string() + "'";
    double ours = 0, reference = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        PdfRasterWriter writer;
        writer.CreateDocumentFile(output);
        for (int page = 0; page < kReencodedPages; ++page)
            if (FAILED(writer.AddImageFile(input)))
                state.SkipWithError("a page could not be added");
        writer.CloseDocumentFile();
        double took = Seconds(start);
        state.SetIterationTime(took);
        ours += took;
        start = std::chrono::steady_clock::now();
        for (int page = 0; page < kReencodedPages; ++page)
            if (std::system(tiffcp.c_str()) != 0)
                state.SkipWithError("tiffcp failed");
        reference += Seconds(start);
    }
    double perPage = 1e3 / (static_cast<double>(state.iterations()) * kReencodedPages);
    state.counters["page_ms"] = ours * perPage;
    state.counters["tiffcp_ms"] = reference * perPage;
    state.counters["ratio"] = ours / reference;
}
// Argument: 0 min-is-black Group 4, 1 FillOrder 2 Group 4, 2 Group 3.
BENCHMARK(BM_ReencodeBitonal)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
