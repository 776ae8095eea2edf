/*
 * Measures durable writes of ints and strings to a SQLite store, and reads of an int that is
 * present. Each benchmark opens a BenchStore of its own before its timed loop, so no benchmark
 * sees another's rows and opening the file is not timed.
 */
#include "platform/store/SqliteStore.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <system_error>

namespace brimvale::platform {
namespace {

// A store on a real file in a folder of its own, removed afterwards.
class BenchStore {
public:
    BenchStore() {
        std::random_device random;
        folder_ = std::filesystem::temp_directory_path() /
                  ("brimvale-bench-" + std::to_string(random()) + "-" + std::to_string(random()));
        store_ = SqliteStore::Open(folder_ / "player.db");
    }
    ~BenchStore() {
        // The store has to go before its folder: members are destroyed after this body, so without
        // the reset the database would still be open during the removal.
        store_.reset();
        // With an error code the removal reports a failure instead of throwing, and a throw out of
        // a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    BenchStore(const BenchStore&) = delete;
    BenchStore& operator=(const BenchStore&) = delete;

    SqliteStore* operator->() { return store_.get(); }

private:
    std::filesystem::path folder_;
    std::unique_ptr<SqliteStore> store_;
};

// Each iteration stores a new value (an unchanged one costs no write) and commits it to disk.
void BM_StoreSetIntDurable(benchmark::State& state) {
    BenchStore store;
    std::int32_t coins = 0;
    for (auto _ : state) {
        store->SetInt("COIN_TOTAL", ++coins);
    }
}
BENCHMARK(BM_StoreSetIntDurable);

void BM_StoreSetStringDurable(benchmark::State& state) {
    BenchStore store;
    std::int32_t counter = 0;
    for (auto _ : state) {
        store->SetString("SKIN_HERO_CURRENT", "knight-" + std::to_string(++counter));
    }
}
BENCHMARK(BM_StoreSetStringDurable);

void BM_StoreGetIntPresent(benchmark::State& state) {
    BenchStore store;
    for (int index = 0; index < 200; ++index) {
        store->SetInt("QUEST_" + std::to_string(index), index);
    }
    // Built once outside the loop, so the timing covers the lookup and not the making of the
    // string.
    const std::string key = "QUEST_100";
    for (auto _ : state) {
        benchmark::DoNotOptimize(store->GetInt(key, 0));
    }
}
BENCHMARK(BM_StoreGetIntPresent);

} // namespace
} // namespace brimvale::platform
