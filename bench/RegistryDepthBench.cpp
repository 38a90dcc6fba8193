// Exporting a tree as deep as it is wide: N keys one below the other against N keys side by
// side, each with one value, through ExportRegText. A walk that opens every key from the root
// grows with the square of the depth; one that opens each key from its parent costs the same
// for both shapes but for the text itself (a deep key's line holds its whole path).
#include <benchmark/benchmark.h>

#include <string>

#include "Platform/Base/Text.h"
#include "Platform/Registry/RegFile.h"
#include "Platform/Registry/RegKey.h"
#include "bench/TempRoot.h"

namespace {

// Software\<shape><n>: n keys, each below the one before (deep) or all beside each other.
WString MakeTree(bool deep, int n) {
    const WString top = Utf8ToWide((deep ? "Software\\Deep" : "Software\\Wide") + std::to_string(n));
    lk::RegKey parent;
    parent.Create(HKEY_CURRENT_USER, top);
    for (int i = 0; i < n; ++i) {
        lk::RegKey key;
        key.Create(parent.Handle(), deep ? WString(u"k") : Utf8ToWide("k" + std::to_string(i)));
        key.WriteDword(u"Level", static_cast<DWORD>(i));
        if (deep)
            parent = std::move(key);
    }
    return top;
}

void Export(benchmark::State& state, bool deep) {
    TempRoot root("lkdepth");
    const int n = static_cast<int>(state.range(0));
    const lk::RegPath path{HKEY_CURRENT_USER, MakeTree(deep, n)};
    for (auto _ : state) {
        std::string bytes;
        if (lk::ExportRegText(path, lk::RegFileVersion::Version5, bytes, nullptr) != ERROR_SUCCESS)
            state.SkipWithError("the tree could not be exported");
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["per key"] =
        benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ExportDeep(benchmark::State& state) {
    Export(state, true);
}
void BM_ExportWide(benchmark::State& state) {
    Export(state, false);
}
BENCHMARK(BM_ExportDeep)->Arg(1000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportWide)->Arg(1000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);

}  // namespace
