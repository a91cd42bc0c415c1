// One save as the game does it: the record written atomically (temporary file, flush, rename,
// folder flush), then read back and parsed. Reports p50 and p99 of that round trip in
// microseconds for the four save files' sizes; the target is p99 under 2 ms.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/DiskFileStore.h"
#include "save/FileHandler.h"

namespace sup {
namespace {

struct EconomyRecord {
    int levelNumber = 4;
    int totalCash = 123456;
    int totalRP = 870;
    float musicValue = 0.6f;
    float soundValue = 1.0f;
    bool isTutorialCompleted = true;
    bool isGameCompleted = false;
    int tutorialCompletionState = 4;
    template <class V>
    void Fields(V& v) {
        v("levelNumber", levelNumber);
        v("totalCash", totalCash);
        v("totalRP", totalRP);
        v("musicValue", musicValue);
        v("soundValue", soundValue);
        v("isTutorialCompleted", isTutorialCompleted);
        v("isGameCompleted", isGameCompleted);
        v("tutorialCompletionState", tutorialCompletionState);
    }
};

// A shelf with a dozen products: names, values and quantities plus the per-product arrays a
// shelf record carries, about ten arrays in all.
struct ShelfRecord {
    std::string shelfName = "Dairy and Eggs";
    int shelfPrice = 1500;
    bool lockedStatus = false;
    bool isItemsAreAddedInShelf = true;
    std::vector<std::string> itemName;
    std::vector<int> itemPrice, availableQuantity, orderPrice, orderQuantity, maxQuantity,
        soldQuantity, restockLevel, displaySlot, unlockLevel;
    template <class V>
    void Fields(V& v) {
        v("shelfName", shelfName);
        v("shelfPrice", shelfPrice);
        v("lockedStatus", lockedStatus);
        v("isItemsAreAddedInShelf", isItemsAreAddedInShelf);
        v("itemName", itemName);
        v("itemPrice", itemPrice);
        v("availableQuantity", availableQuantity);
        v("orderPrice", orderPrice);
        v("orderQuantity", orderQuantity);
        v("maxQuantity", maxQuantity);
        v("soldQuantity", soldQuantity);
        v("restockLevel", restockLevel);
        v("displaySlot", displaySlot);
        v("unlockLevel", unlockLevel);
    }
};

struct CartRecord {
    int cartType = 1;
    int availableCarts = 3;
    int maxAvailableCarts = 5;
    template <class V>
    void Fields(V& v) {
        v("cartType", cartType);
        v("availableCarts", availableCarts);
        v("maxAvailableCarts", maxAvailableCarts);
    }
};

struct LevelRecord {
    int numberOfCustomersNeedToServe = 12;
    int numberOfCustomersRefusedToServe = 1;
    int totalServedCustomers = 7;
    int numberOfSentCustomersToMarket = 9;
    template <class V>
    void Fields(V& v) {
        v("numberOfCustomersNeedToServe", numberOfCustomersNeedToServe);
        v("numberOfCustomersRefusedToServe", numberOfCustomersRefusedToServe);
        v("totalServedCustomers", totalServedCustomers);
        v("numberOfSentCustomersToMarket", numberOfSentCustomersToMarket);
    }
};

std::vector<ShelfRecord> Shelves() {
    std::vector<ShelfRecord> shelves(13);
    for (std::size_t s = 0; s < shelves.size(); ++s) {
        ShelfRecord& shelf = shelves[s];
        for (int i = 0; i < 12; ++i) {
            const int k = static_cast<int>(s) * 12 + i;
            shelf.itemName.push_back("Product " + std::to_string(k));
            for (auto* list : {&shelf.itemPrice, &shelf.availableQuantity, &shelf.orderPrice,
                               &shelf.orderQuantity, &shelf.maxQuantity, &shelf.soldQuantity,
                               &shelf.restockLevel, &shelf.displaySlot, &shelf.unlockLevel})
                list->push_back(k * 7 % 400);
        }
    }
    return shelves;
}

class BenchFolder {
public:
    BenchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "sup-bench-XXXXXX").string();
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
    std::vector<double> micros;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        save();
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double q) {
        return micros[std::min(micros.size() - 1, static_cast<std::size_t>(q * micros.size()))];
    };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = micros.back();
}

template <class T>
void SaveRecord(benchmark::State& state, const char* name, T record) {
    BenchFolder folder;
    DiskFileStore store(folder.path());
    FileHandler files(store);
    RunSaves(state, [&] {
        files.SaveToJSON(record, name);
        auto read = files.ReadFromJSON<T>(name);
        if (!read.value) state.SkipWithError("the save did not read back");
        benchmark::DoNotOptimize(read);
    });
}

template <class T>
void SaveList(benchmark::State& state, const char* name, std::vector<T> list) {
    BenchFolder folder;
    DiskFileStore store(folder.path());
    FileHandler files(store);
    state.counters["bytes"] = static_cast<double>(JsonHelper::ToJson(list).size());
    RunSaves(state, [&] {
        files.SaveToJSON(list, name);
        auto read = files.ReadListFromJSON<T>(name);
        if (read.value.size() != list.size()) state.SkipWithError("the save did not read back");
        benchmark::DoNotOptimize(read);
    });
}

void BM_SaveEconomy(benchmark::State& state) { SaveRecord(state, "GameEconomy", EconomyRecord{}); }
void BM_SaveShelves(benchmark::State& state) { SaveList(state, "ShelvesData", Shelves()); }
void BM_SaveCarts(benchmark::State& state) {
    SaveList(state, "CartsData", std::vector<CartRecord>(5));
}
void BM_SaveLevels(benchmark::State& state) {
    SaveList(state, "customersData", std::vector<LevelRecord>(13));
}

// Serialising and parsing alone, without the disk, to see what the file system costs.
void BM_ShelvesToTextAndBack(benchmark::State& state) {
    const std::vector<ShelfRecord> shelves = Shelves();
    RunSaves(state, [&] {
        const std::string text = JsonHelper::ToJson(shelves);
        auto parsed = JsonHelper::FromJson<ShelfRecord>(text);
        benchmark::DoNotOptimize(parsed);
    });
}

BENCHMARK(BM_SaveEconomy)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveShelves)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveCarts)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveLevels)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShelvesToTextAndBack)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sup
