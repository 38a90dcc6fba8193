// The memory an import of a large value takes: a .reg file holding one 64 MB binary value
// (written by the export, 384 MB of UTF-16 hex text), imported by lkreg into a root of its own.
// Reported: the importing process's peak resident size beside the value's own size. An import
// that reads the whole file, decodes it and joins the value's lines holds the text several
// times over; one that reads line by line holds little more than the value.
//   LK_BIN=build/bin registry_import_peak_bench
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Platform/Registry/RegFile.h"
#include "Platform/Registry/RegKey.h"
#include "bench/TempRoot.h"

namespace {

constexpr size_t kValueBytes = 64u << 20;

// The peak resident size in MB of lkreg importing file into root.
double ImportPeakMb(const std::string& lkreg, const std::filesystem::path& root, const std::string& file) {
    const pid_t child = fork();
    if (child == 0) {
        setenv("LARKSPAN_ROOT", root.c_str(), 1);
        execl(lkreg.c_str(), lkreg.c_str(), "import", file.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    struct rusage usage {};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void BM_ImportLargeValue(benchmark::State& state) {
    const char* bin = std::getenv("LK_BIN");
    const std::string lkreg = std::string(bin ? bin : "build/bin") + "/lkreg";
    TempRoot root("lkimportpeak");
    const std::string file = (root.Path() / "large.reg").string();
    {
        lk::RegKey key;
        key.Create(HKEY_CURRENT_USER, u"Software\\Large");
        key.WriteValue(u"Blob", REG_BINARY, std::vector<BYTE>(kValueBytes, 0x5A));
        if (lk::ExportRegFile({HKEY_CURRENT_USER, u"Software\\Large"}, file) != ERROR_SUCCESS)
            state.SkipWithError("the file could not be written");
    }
    double peak = 0;
    for (auto _ : state)
        peak = ImportPeakMb(lkreg, root.Path() / "fresh", file);
    if (peak < 0)
        state.SkipWithError("lkreg import failed");
    state.counters["peak MB"] = peak;
    state.counters["value MB"] = static_cast<double>(kValueBytes >> 20);
}
BENCHMARK(BM_ImportLargeValue)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
