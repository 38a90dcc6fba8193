// The configuration store on a large scanner: 500 configurations and 100 events. Loading,
// storing one configuration, and the final release with its copy of the product key into the
// backup key (which must stay well under 50 ms).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "ConfigStore/CLarkspanConfig.h"
#include "ConfigStore/RecordStore.h"
#include "Platform/Base/Root.h"

namespace {

constexpr char kScanner[] = "Bench Scanner";

// A fresh root holding the large scanner, made once for the program.
void PrepareRoot() {
    static bool done = false;
    if (done)
        return;
    done = true;
    std::string pattern = (std::filesystem::temp_directory_path() / "lkbench-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        std::abort();
    lk::SetRootFolder(pattern);
    for (int i = 0; i < 500; ++i) {
        _LKCONFIG c{};
        std::snprintf(c.name, sizeof c.name, "Configuration %d", i);
        std::snprintf(c.LinkConfig, sizeof c.LinkConfig, "*destination %d*", i);
        c.Index = static_cast<USHORT>(499 - i);
        c.flags = LKCNFGFLAG_PDF;
        lk::config::StoreConfig(kScanner, c);
    }
    for (int i = 0; i < 100; ++i) {
        _LKEVENT e{};
        std::snprintf(e.keyname, sizeof e.keyname, "Button %d", i);
        std::snprintf(e.name, sizeof e.name, "Event %d", i);
        lk::config::StoreEvent(kScanner, e);
    }
}

CLarkspanConfig* NewStore() {
    CLarkspanConfig* store = lk::com::MakeObject<CLarkspanConfig>();
    BSTR name = SysAllocString(u"Bench Scanner");
    LONG count = 0;
    store->LoadConfigInfo(name, LKCNFGFLAG_ALL, &count);
    store->LoadEventInfo(name, &count);
    SysFreeString(name);
    return store;
}

// Runs `step` on a store of the large scanner in each iteration.
template <typename Step>
void OnLoadedStore(benchmark::State& state, Step step) {
    PrepareRoot();
    CLarkspanConfig* store = NewStore();
    BSTR name = SysAllocString(u"Bench Scanner");
    for (auto _ : state)
        step(*store, name);
    SysFreeString(name);
    store->Release();
}

void BM_LoadConfigurations(benchmark::State& state) {
    OnLoadedStore(state, [&](CLarkspanConfig& store, BSTR name) {
        LONG count = 0;
        store.LoadConfigInfo(name, LKCNFGFLAG_ALL, &count);
        if (count != 500)
            state.SkipWithError("not 500 configurations");
    });
}
BENCHMARK(BM_LoadConfigurations)->Unit(benchmark::kMillisecond);

void BM_LoadEvents(benchmark::State& state) {
    OnLoadedStore(state, [&](CLarkspanConfig& store, BSTR name) {
        LONG count = 0;
        store.LoadEventInfo(name, &count);
        if (count != 100)
            state.SkipWithError("not 100 events");
    });
}
BENCHMARK(BM_LoadEvents)->Unit(benchmark::kMillisecond);

void BM_StoreConfiguration(benchmark::State& state) {
    _LKCONFIG c{};
    bool loaded = false;
    OnLoadedStore(state, [&](CLarkspanConfig& store, BSTR name) {
        if (!loaded)
            loaded = SUCCEEDED(store.GetConfig(250, &c));
        ++c.Intensity;
        store.StoreConfigInfo(name, &c);
    });
}
BENCHMARK(BM_StoreConfiguration)->Unit(benchmark::kMillisecond);

// The final release alone: loading happens outside the timing.
void BM_FinalReleaseWithBackup(benchmark::State& state) {
    PrepareRoot();
    for (auto _ : state) {
        state.PauseTiming();
        CLarkspanConfig* store = NewStore();
        state.ResumeTiming();
        store->Release();
    }
}
BENCHMARK(BM_FinalReleaseWithBackup)->Unit(benchmark::kMillisecond);

}  // namespace
