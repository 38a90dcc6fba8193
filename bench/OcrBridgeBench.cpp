// The OCR bridge against Tesseract's own library: a 10-page 300-dpi text document through the
// bridge (its worker thread, the engine stand-in, the text renderer) and the same pages with
// the same settings straight through Tesseract, in the same run; the bridge may cost at most
// 5 % more. A third case runs 10 and then 100 pages and reports the resident memory after
// each, which must stay flat.
#include <benchmark/benchmark.h>
#include <leptonica/allheaders.h>
#include <tesseract/baseapi.h>
#include <tesseract/renderer.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ConfigStore/ConfigEnums.h"
#include "Conversion/OcrInterfaces.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Files/Paths.h"
#include "bench/TempRoot.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPages = 10;
constexpr char kText[] =
    "The committee approved the annual budget after a long debate.\n"
    "Several members asked for clearer figures on travel and housing.\n"
    "The chairman promised a detailed report before the next meeting.\n"
    "Questions about the new library building remain open for now.\n"
    "Volunteers will collect donations every Saturday in March.";

struct Bench {
    TempRoot root{"lkbench-ocr"};
    std::vector<std::string> pages;  // native paths
};

fs::path ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

// A root with the bridge registered, the engine installed and the pages rendered, made once.
const Bench& Prepare() {
    static const Bench& bench = []() -> const Bench& {
        static Bench b;
        setenv("LARKSPAN_ROOT", b.root.Path().c_str(), 1);  // for lkhost
        const fs::path bin = ProgramFolder();
        if (std::system(("'" + (bin / "lkhost").string() + "' register --user '" +
                         (bin / "libOcrBridge.so").string() + "' >/dev/null")
                            .c_str()) != 0)
            std::abort();
        fs::path engine;
        lk::NativePath("C:\\Program Files (x86)\\Qelvane\\FR11SDK\\Bin\\FREngine.dll", engine);
        fs::create_directories(engine.parent_path());
        fs::create_symlink(bin / "FREngine.dll", engine);
        for (int k = 0; k < kPages; ++k) {
            const fs::path page = b.root.Path() / ("page" + std::to_string(k) + ".png");
            const std::string command =
                "convert -density 300 -size 2480x3508 xc:white -font DejaVu-Serif -pointsize 11"
                " -fill black -annotate +200+" +
                std::to_string(300 + 40 * k) + " '" + kText +
                "' -type Grayscale -depth 8 -units PixelsPerInch -density 300 '" + page.string() + "'";
            if (std::system(command.c_str()) != 0)
                std::abort();
            b.pages.push_back(page.string());
        }
        CoInitialize(nullptr);
        return b;
    }();
    return bench;
}

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

ComPtr<IOCRConversion> StartedBridge() {
    ComPtr<IOCRConversion> bridge;
    if (FAILED(CoCreateInstance(CLSID_FREngineGlue, nullptr, CLSCTX_INPROC_SERVER, IID_IOCRConversion,
                                bridge.AsOut())) ||
        FAILED(bridge->StartEngine(nullptr, 0, nullptr)))
        std::abort();
    bridge->SetTransferType(LKTRANSFER_TXT);
    return bridge;
}

void Document(IOCRConversion* bridge, const Bench& bench, int pages) {
    const std::string output = lk::WindowsPath(bench.root.Path() / "bridge.txt");
    bridge->StartDocument(lk::WindowsPath(bench.pages[0]).c_str(), output.c_str());
    for (int k = 1; k < pages; ++k)
        bridge->AddPage(lk::WindowsPath(bench.pages[k % bench.pages.size()]).c_str());
    if (FAILED(bridge->FinishDocument()))
        std::abort();
}

void BM_BridgeTextDocument(benchmark::State& state) {
    const Bench& bench = Prepare();
    ComPtr<IOCRConversion> bridge = StartedBridge();
    Document(bridge.Get(), bench, kPages);  // the languages loaded once, as for a host's documents
    for (auto _ : state)
        Document(bridge.Get(), bench, kPages);
    bridge->ShutdownEngine();
}
BENCHMARK(BM_BridgeTextDocument)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same work as the engine does for the default preset: English, deskew, automatic page
// segmentation, the text renderer.
void BM_TesseractTextDocument(benchmark::State& state) {
    const Bench& bench = Prepare();
    tesseract::TessBaseAPI api;
    api.SetVariable("debug_file", "/dev/null");
    if (api.Init("/usr/share/tesseract-ocr/5/tessdata", "eng", tesseract::OEM_DEFAULT) != 0)
        std::abort();
    api.SetPageSegMode(tesseract::PSM_AUTO);
    api.SetVariable("textord_tabfind_vertical_text", "0");
    api.SetVariable("tessedit_do_invert", "1");
    for (auto _ : state) {
        tesseract::TessTextRenderer renderer((bench.root.Path() / "tesseract").c_str());
        renderer.BeginDocument("");
        for (const std::string& file : bench.pages) {
            Pix* page = pixRead(file.c_str());
            Pix* straight = pixDeskew(page, 0);
            api.SetImage(straight);
            api.Recognize(nullptr);
            renderer.AddImage(&api);
            api.Clear();
            pixDestroy(&straight);
            pixDestroy(&page);
        }
        renderer.EndDocument();
    }
}
BENCHMARK(BM_TesseractTextDocument)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BridgeMemoryOverHundredPages(benchmark::State& state) {
    const Bench& bench = Prepare();
    ComPtr<IOCRConversion> bridge = StartedBridge();
    for (auto _ : state) {
        Document(bridge.Get(), bench, kPages);
        state.counters["rss_after_10_pages_MB"] = static_cast<double>(ResidentKilobytes()) / 1024;
        Document(bridge.Get(), bench, 100);
        state.counters["rss_after_100_pages_MB"] = static_cast<double>(ResidentKilobytes()) / 1024;
    }
    bridge->ShutdownEngine();
}
BENCHMARK(BM_BridgeMemoryOverHundredPages)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
