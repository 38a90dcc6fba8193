// The configuration store on a scanner with 50, 500 and 5,000 configurations (and a fifth as
// many events): reading the configurations whole, loading them into a store, storing one, and
// the final release with its merge of the product key into the backup key, beside what a whole
// copy of the product key (the first backup) takes. Each release is checked once: the backup it
// leaves must be what a whole copy of the product key over the old backup gives.
//
// Targets: a load of 500 under 10 ms; a final release under 3 ms at 500 and 30 ms at 5,000.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "ConfigStore/CLarkspanConfig.h"
#include "ConfigStore/RecordStore.h"
#include "ConfigStore/StoreLayout.h"
#include "Platform/Base/Root.h"

namespace {

constexpr char kScanner[] = "Bench Scanner";
constexpr char16_t kScannerW[] = u"Bench Scanner";
constexpr char kExpected[] = "Software\\Bench Expected";

struct Name {
    Name() : b(SysAllocString(kScannerW)) {}
    ~Name() { SysFreeString(b); }
    BSTR b;
};

CLarkspanConfig* NewStore() {
    CLarkspanConfig* store = lk::com::MakeObject<CLarkspanConfig>();
    Name name;
    LONG count = 0;
    store->LoadConfigInfo(name.b, LKCNFGFLAG_ALL, &count);
    store->LoadEventInfo(name.b, &count);
    return store;
}

// A root per size, holding that many configurations below the scanner, removed at exit.
class Roots {
  public:
    ~Roots() {
        for (const auto& [size, root] : roots_)
            std::filesystem::remove_all(root);
    }
    void Use(int size) {
        auto [at, made] = roots_.try_emplace(size);
        if (!made) {
            lk::SetRootFolder(at->second);
            return;
        }
        std::string pattern = (std::filesystem::temp_directory_path() / "lkbench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        at->second = pattern;
        lk::SetRootFolder(pattern);
        Populate(size);
        NewStore()->Release();  // the first backup, a whole copy
    }

  private:
    static void Populate(int size) {
        for (int i = 0; i < size; ++i) {
            _LKCONFIG c{};
            std::snprintf(c.name, sizeof c.name, "Configuration %d", i);
            std::snprintf(c.LinkConfig, sizeof c.LinkConfig, "*destination %d*", i);
            c.Index = static_cast<USHORT>(size - 1 - i);
            c.flags = LKCNFGFLAG_PDF;
            lk::config::StoreConfig(kScanner, c);
        }
        for (int i = 0; i < size / 5; ++i) {
            _LKEVENT e{};
            std::snprintf(e.keyname, sizeof e.keyname, "Button %d", i);
            std::snprintf(e.name, sizeof e.name, "Event %d", i);
            lk::config::StoreEvent(kScanner, e);
        }
    }

    std::map<int, std::filesystem::path> roots_;
};

Roots g_roots;

// What a release changed: one configuration, as a page's Apply does.
void ChangeOne(CLarkspanConfig& store) {
    _LKCONFIG c{};
    if (FAILED(store.GetConfig(0, &c)))
        std::abort();
    ++c.Intensity;
    Name name;
    store.StoreConfigInfo(name.b, &c);
}

lk::RegTreeKey ReadTree(const char* path) {
    lk::RegTreeKey tree;
    RegReadTreeA(HKEY_CURRENT_USER, path, tree);
    return tree;
}

bool Same(const lk::RegTreeKey& a, const lk::RegTreeKey& b) {
    if (a.values.size() != b.values.size() || a.subkeys.size() != b.subkeys.size())
        return false;
    for (size_t i = 0; i < a.values.size(); ++i)
        if (a.values[i].name != b.values[i].name || a.values[i].type != b.values[i].type ||
            a.values[i].data != b.values[i].data)
            return false;
    for (size_t i = 0; i < a.subkeys.size(); ++i)
        if (a.subkeys[i].name != b.subkeys[i].name || !Same(a.subkeys[i], b.subkeys[i]))
            return false;
    return true;
}

// One more release, outside the timing, whose backup must equal a whole copy of the product
// key merged over the backup as it was before.
void CheckTheBackup(benchmark::State& state) {
    CLarkspanConfig* store = NewStore();
    ChangeOne(*store);
    RegDeleteTreeA(HKEY_CURRENT_USER, kExpected);
    HKEY expected = nullptr;
    RegCreateKeyExA(HKEY_CURRENT_USER, kExpected, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &expected, nullptr);
    RegCopyTreeA(HKEY_CURRENT_USER, lk::config::kBackupKey, expected);
    RegCopyTreeA(HKEY_CURRENT_USER, lk::config::kMainKey, expected);
    RegCloseKey(expected);
    store->Release();
    if (!Same(ReadTree(lk::config::kBackupKey), ReadTree(kExpected)))
        state.SkipWithError("the backup is not what a whole copy gives");
    RegDeleteTreeA(HKEY_CURRENT_USER, kExpected);
}

void BM_ReadTree(benchmark::State& state) {
    g_roots.Use(static_cast<int>(state.range(0)));
    const std::string profiles = lk::config::ScannerKeyPath(kScanner, lk::config::kScanProfiles);
    for (auto _ : state)
        if (ReadTree(profiles.c_str()).subkeys.size() != static_cast<size_t>(state.range(0)))
            state.SkipWithError("not every configuration read");
}

void BM_LoadConfigurations(benchmark::State& state) {
    g_roots.Use(static_cast<int>(state.range(0)));
    CLarkspanConfig* store = NewStore();
    Name name;
    for (auto _ : state) {
        LONG count = 0;
        store->LoadConfigInfo(name.b, LKCNFGFLAG_ALL, &count);
        if (count != state.range(0))
            state.SkipWithError("not every configuration loaded");
    }
    store->Release();
}

void BM_LoadEvents(benchmark::State& state) {
    g_roots.Use(static_cast<int>(state.range(0)));
    CLarkspanConfig* store = NewStore();
    Name name;
    for (auto _ : state) {
        LONG count = 0;
        store->LoadEventInfo(name.b, &count);
        if (count != state.range(0) / 5)
            state.SkipWithError("not every event loaded");
    }
    store->Release();
}

void BM_StoreConfiguration(benchmark::State& state) {
    g_roots.Use(static_cast<int>(state.range(0)));
    CLarkspanConfig* store = NewStore();
    for (auto _ : state)
        ChangeOne(*store);
    store->Release();
}

// The final release after one configuration changed; loading and the change are not timed.
void BM_FinalReleaseWithBackup(benchmark::State& state) {
    g_roots.Use(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        CLarkspanConfig* store = NewStore();
        ChangeOne(*store);
        state.ResumeTiming();
        store->Release();
    }
    CheckTheBackup(state);
}

// The reference: the final release when the backup must be made whole (a first backup, or a
// whole copy at every release).
void BM_FinalReleaseWithFirstBackup(benchmark::State& state) {
    g_roots.Use(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        RegDeleteTreeA(HKEY_CURRENT_USER, lk::config::kBackupKey);
        CLarkspanConfig* store = NewStore();
        state.ResumeTiming();
        store->Release();
    }
    CheckTheBackup(state);
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_ReadTree)->Apply(Sizes);
BENCHMARK(BM_LoadConfigurations)->Apply(Sizes);
BENCHMARK(BM_LoadEvents)->Apply(Sizes);
BENCHMARK(BM_StoreConfiguration)->Apply(Sizes);
// Each release needs a new store, loaded outside the timing: a fixed count keeps the run short.
BENCHMARK(BM_FinalReleaseWithBackup)->Apply(Sizes)->Iterations(40);
BENCHMARK(BM_FinalReleaseWithFirstBackup)->Apply(Sizes)->Iterations(10);

}  // namespace
