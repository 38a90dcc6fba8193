// The registry's costs on a product key of 200 keys with 10,000 values, on a root of its own:
// copying it into a backup key (RegCopyTree merging, RegReplaceTree replacing), deleting a
// tree, and the single calls a configuration load makes (value reads, enumerations).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Platform/Base/Root.h"
#include "Platform/Base/Text.h"
#include "Platform/Registry/RegKey.h"

namespace {

constexpr int kKeys = 200;
constexpr int kValuesPerKey = 50;

WString Name(const char* prefix, int i) {
    return Utf8ToWide(prefix + std::to_string(i));
}

// A temporary root holding the source tree, removed when the benchmark ends.
class BenchRoot {
  public:
    BenchRoot() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lkbench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        root_ = pattern;
        lk::SetRootFolder(root_);
        lk::RegKey product;
        product.Create(HKEY_CURRENT_USER, u"Software\\Bench\\Product");
        for (int k = 0; k < kKeys; ++k) {
            lk::RegKey key;
            key.Create(product.Handle(), Name("Scanner", k / 10) + u"\\" + Name("Profile", k));
            for (int v = 0; v < kValuesPerKey; ++v) {
                if (v % 2)
                    key.WriteDword(Name("Number", v), static_cast<DWORD>(v));
                else
                    key.WriteString(Name("Text", v), u"C:\\Users\\Scans\\Output folder " + Name("", v));
            }
        }
    }
    ~BenchRoot() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

  private:
    std::filesystem::path root_;
};

void CopyTree(benchmark::State& state, bool emptyBackup) {
    BenchRoot root;
    for (auto _ : state) {
        if (emptyBackup) {
            state.PauseTiming();
            RegDeleteTreeW(HKEY_CURRENT_USER, u"Software\\Bench\\Backup");
            state.ResumeTiming();
        }
        lk::RegKey backup;
        backup.Create(HKEY_CURRENT_USER, u"Software\\Bench\\Backup");
        if (RegCopyTreeW(HKEY_CURRENT_USER, u"Software\\Bench\\Product", backup.Handle()) != ERROR_SUCCESS)
            state.SkipWithError("RegCopyTree failed");
    }
    state.counters["values"] = kKeys * kValuesPerKey;
}

// The backup key already holds the last copy (every release after the first).
void BM_CopyTreeOverBackup(benchmark::State& state) {
    CopyTree(state, false);
}
// The first copy, into an empty backup key.
void BM_CopyTreeIntoEmptyKey(benchmark::State& state) {
    CopyTree(state, true);
}

BENCHMARK(BM_CopyTreeOverBackup)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyTreeIntoEmptyKey)->Unit(benchmark::kMillisecond);

// The backup replaced by an exact copy (RegReplaceTree) after `changes` values of the product
// changed, as a release after that many writes does.
void BM_ReplaceTreeOverBackup(benchmark::State& state) {
    BenchRoot root;
    lk::RegKey backup, profile;
    backup.Create(HKEY_CURRENT_USER, u"Software\\Bench\\Backup");
    DWORD stamp = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int k = 0; k < state.range(0); ++k) {
            profile.Open(HKEY_CURRENT_USER, u"Software\\Bench\\Product\\Scanner0\\" + Name("Profile", k));
            profile.WriteDword(u"Number1", ++stamp);
        }
        state.ResumeTiming();
        if (RegReplaceTreeW(HKEY_CURRENT_USER, u"Software\\Bench\\Product", backup.Handle()) != ERROR_SUCCESS)
            state.SkipWithError("RegReplaceTree failed");
    }
}
BENCHMARK(BM_ReplaceTreeOverBackup)->Arg(0)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// Runs `read` on an open key of the product tree in each iteration; it says whether it worked.
template <typename Read>
void ReadKey(benchmark::State& state, const WString& path, Read read) {
    BenchRoot root;
    lk::RegKey key;
    key.Open(HKEY_CURRENT_USER, u"Software\\Bench\\Product\\" + path);
    for (auto _ : state)
        if (!read(key))
            state.SkipWithError("the read failed");
}

// One value read (RegQueryValueEx).
void BM_QueryValue(benchmark::State& state) {
    ReadKey(state, u"Scanner3\\Profile35", [](const lk::RegKey& key) {
        DWORD value = 0, size = sizeof value;
        return RegQueryValueExW(key.Handle(), u"Number7", nullptr, nullptr, reinterpret_cast<BYTE*>(&value),
                                &size) == ERROR_SUCCESS;
    });
}
BENCHMARK(BM_QueryValue)->Unit(benchmark::kMicrosecond);

// Every value of one key (50), enumerated with RegEnumValue.
void BM_EnumValues(benchmark::State& state) {
    std::vector<lk::RegValue> values;
    ReadKey(state, u"Scanner3\\Profile35", [&](const lk::RegKey& key) {
        return key.Values(values) == ERROR_SUCCESS && values.size() == kValuesPerKey;
    });
}
BENCHMARK(BM_EnumValues)->Unit(benchmark::kMicrosecond);

// The subkeys of one scanner key (10), enumerated with RegEnumKeyEx.
void BM_EnumKeys(benchmark::State& state) {
    std::vector<WString> names;
    ReadKey(state, u"Scanner0", [&](const lk::RegKey& key) {
        return key.SubkeyNames(names) == ERROR_SUCCESS && names.size() == 10;
    });
}
BENCHMARK(BM_EnumKeys)->Unit(benchmark::kMicrosecond);

}  // namespace
