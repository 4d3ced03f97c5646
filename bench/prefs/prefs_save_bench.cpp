#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/prefs/prefs_store.h"

namespace ts {
namespace {

// A store the size of a long-played game: 200 keys, half integers, half strings.
PrefMap TwoHundredKeys() {
    PrefMap values;
    for (int i = 0; i < 100; ++i) {
        values["Level_" + std::to_string(i) + "_Unlocked"] = i % 2;
        values["Level_" + std::to_string(i) + "_Time"] = std::string("2025-01-01 12:00:00");
    }
    return values;
}

// Every save goes to the disk (write, fsync, rename), so this measures the disk as much as
// the encoding.
void BM_PrefsSave200Keys(benchmark::State& state) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "ts_prefs_bench_XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("cannot make a temporary directory");
        return;
    }
    std::filesystem::path dir = pattern;
    {
        PrefsStore store(dir);
        for (const auto& [key, value] : TwoHundredKeys()) {
            if (const int* i = std::get_if<int>(&value))
                store.SetInt(key, *i);
            else
                store.SetString(key, std::get<std::string>(value));
        }
        int round = 0;
        for (auto _ : state) {
            store.SetInt("Level_0_Unlocked", ++round);
            if (!store.Save()) state.SkipWithError("save failed");
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefsSave200Keys)->Unit(benchmark::kMicrosecond);

// The part of a save that is not the disk: the store turned into file text.
void BM_PrefsEncode200Keys(benchmark::State& state) {
    PrefMap values = TwoHundredKeys();
    for (auto _ : state) benchmark::DoNotOptimize(EncodePrefs(values));
}
BENCHMARK(BM_PrefsEncode200Keys)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ts
