// One save as the game does it: the record written atomically (temporary file, flush, rename,
// folder flush), then read back and parsed. Reports p50 and p99 of that round trip in
// microseconds for the game's four save records; the target is p99 under 2 ms.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/DiskFileStore.h"
#include "save/Carts.h"
#include "save/FileHandler.h"
#include "save/GameEconomyData.h"
#include "save/LevelWiseCustomersData.h"
#include "save/ShelvesData.h"

namespace sup {
namespace {

// The game's own records, filled to a size of a well-played store.
GameEconomyData Economy() {
    GameEconomyData e;
    e.levelNumber = 4;
    e.totalCash = 123456;
    e.totalRP = 870;
    e.musicValue = 0.6f;
    e.soundValue = 1.0f;
    e.isTutorialCompleted = true;
    e.tutorialCompletionState = 4;
    return e;
}

std::vector<ShelvesData> Shelves() {
    // 13 shelves of 12 products make 156 products, by far the longest of the lists saved here.
    std::vector<ShelvesData> shelves(13);
    for (std::size_t s = 0; s < shelves.size(); ++s) {
        ShelvesData& shelf = shelves[s];
        shelf.shelfName = "Shelf " + std::to_string(s);
        shelf.shelfPrice = 400 + 300 * static_cast<int>(s);
        for (int i = 0; i < 12; ++i) {
            // A running product number over all shelves, 0 to 155: shelf 2, slot 3 gives 27. The
            // three lists below grow together, so one index means the same product in each.
            const int k = static_cast<int>(s) * 12 + i;
            shelf.items.itemName.push_back("Product " + std::to_string(k));
            // The operators run left to right, so prices stay within 5 to 44: k = 6 gives 42 % 40
            // + 5 = 7.
            shelf.items.itemPrice.push_back(k * 7 % 40 + 5);
            // Quantities are multiples of 3 from 0 to 57; k = 20 wraps to 0, so some products are
            // sold out.
            shelf.items.availableQuantity.push_back(k * 3 % 60);
        }
    }
    return shelves;
}

std::vector<LevelWiseCustomersData> Levels() {
    std::vector<LevelWiseCustomersData> levels(13);
    for (std::size_t l = 0; l < levels.size(); ++l) {
        // Needed customers run from 3 to 27 and served ones from 0 to 12, so the served count
        // stays below the needed one on every level.
        levels[l].numberOfCustomersNeedToServe = 3 + 2 * static_cast<int>(l);
        levels[l].totalServedCustomers = static_cast<int>(l);
    }
    return levels;
}

class BenchFolder {
public:
    BenchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "sup-bench-XXXXXX").string();
        // The name is filled in within the string's buffer, and path_ is set only when the folder
        // was really created.
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Times each save-and-read-back, then reports the percentiles as counters.
template <class Save>
void RunSaves(benchmark::State& state, Save save) {
    // Every duration is kept, since the percentiles need the whole sorted set; it is sorted only
    // after the timed loop.
    std::vector<double> micros;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        save();
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double q) {
        // For 2000 samples, q = 0.50 reads index 1000 and q = 0.99 index 1980. The min stops the
        // index from reaching the size when q is 1.
        return micros[std::min(micros.size() - 1, static_cast<std::size_t>(q * micros.size()))];
    };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = micros.back();
}

// The folder, store and handler are made once before timing, so the iterations overwrite the same
// name. The folder is declared first and so removed last, after the store that works in it is
// gone.
template <class T>
void SaveRecord(benchmark::State& state, const char* name, T record) {
    BenchFolder folder;
    DiskFileStore store(folder.path());
    FileHandler files(store);
    RunSaves(state, [&] {
        files.SaveToJSON(record, name);
        auto read = files.ReadFromJSON<T>(name);
        // This check runs inside the timed call, but costs little beside the file work.
        if (!read.value) state.SkipWithError("the save did not read back");
        // Nothing else uses the parsed record, so this keeps the compiler from treating the result
        // as unneeded.
        benchmark::DoNotOptimize(read);
    });
}

template <class T>
void SaveList(benchmark::State& state, const char* name, std::vector<T> list) {
    BenchFolder folder;
    DiskFileStore store(folder.path());
    FileHandler files(store);
    // The length of the list's JSON text, worked out before the timing starts, to set the times
    // against the amount of data.
    state.counters["bytes"] = static_cast<double>(JsonHelper::ToJson(list).size());
    RunSaves(state, [&] {
        files.SaveToJSON(list, name);
        auto read = files.ReadListFromJSON<T>(name);
        // Compares only the number of records; a changed value inside one would not show here.
        if (read.value.size() != list.size()) state.SkipWithError("the save did not read back");
        benchmark::DoNotOptimize(read);
    });
}

void BM_SaveEconomy(benchmark::State& state) { SaveRecord(state, "GameEconomy", Economy()); }
void BM_SaveShelves(benchmark::State& state) { SaveList(state, "ShelvesData", Shelves()); }
void BM_SaveCarts(benchmark::State& state) {
    SaveList(state, "CartsData", std::vector<Carts>(5, Carts{1, 3, 5}));
}
void BM_SaveLevels(benchmark::State& state) {
    SaveList(state, "customersData", Levels());
}

// Serialising and parsing alone, without the disk, to see what the file system costs.
void BM_ShelvesToTextAndBack(benchmark::State& state) {
    // The same list as in BM_SaveShelves, built once outside the loop, so the two results can be
    // set side by side.
    const std::vector<ShelvesData> shelves = Shelves();
    RunSaves(state, [&] {
        const std::string text = JsonHelper::ToJson(shelves);
        auto parsed = JsonHelper::FromJson<ShelvesData>(text);
        benchmark::DoNotOptimize(parsed);
    });
}

// A fixed count gives each benchmark the same number of samples, so p99 is read at the same rank
// in all five.
BENCHMARK(BM_SaveEconomy)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveShelves)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveCarts)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveLevels)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShelvesToTextAndBack)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sup
