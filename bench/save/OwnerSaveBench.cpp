// One save of each owner as play does it: the change written atomically through the owner,
// then read back into fresh records. Reports p50 and p99 in microseconds; the target is a p99
// under 2 ms with the disk quiet. The economy save runs twice more: 20 ms apart, as play spaces
// its saves (the disk settles between them), and beside a writer that keeps the disk busy
// (4 MiB written and flushed over and over in the same folder).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "platform/storage/CreateDiskFileStore.h"
#include "platform/storage/CreateJsonPreferences.h"
#include "save/CartsManager.h"
#include "save/CustomerJsonData.h"
#include "save/GameEconomy.h"
#include "save/ShelvesJsonData.h"
#include "scenes/boot/BuildManagers.h"
#include "support/ShippedData.h"

namespace sup {
namespace {

// The gameplay scene's managers over a fresh data folder, removed at the end.
class OwnersOnDisk {
  public:
    // The store comes first because the preferences are built over it, and both are in the world's
    // services before BuildManagers creates the managers.
    OwnersOnDisk() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "sup-bench-XXXXXX").string();
        // mkdtemp replaces the X's inside the string's own buffer, so `pattern` holds the real
        // folder name only once the call has succeeded.
        if (::mkdtemp(pattern.data())) folder_ = pattern;
        files_ = CreateDiskFileStore(folder_);
        preferences_ = CreateJsonPreferences(*files_);
        auto services = std::make_shared<Services>();
        // Services gets plain pointers here; files_ and preferences_ stay the owners and have to
        // outlive the objects that reach them through the world.
        services->files = files_.get();
        services->preferences = preferences_.get();
        world_.SetServices(services);
        BuildManagers(world_, test::ShippedContent());
        // The benchmarks dereference these four instances unchecked, so a single missing one has
        // to make the whole setup count as failed.
        ok_ = GameEconomy::Instance && ShelvesJsonData::Instance && CartsManager::Instance &&
              CustomerJsonData::Instance;
    }
    ~OwnersOnDisk() {
        // Members are destroyed in reverse order, so files_ and preferences_ would go before
        // world_. Destroying the objects and ticking once here happens while the services still
        // exist and the folder is still on disk.
        for (GameObject* root : world_.RootObjects()) world_.Destroy(*root);
        world_.Tick(0);
        std::error_code ec;
        // The error_code overload reports a failure instead of throwing, which matters in a
        // destructor; the result is ignored.
        std::filesystem::remove_all(folder_, ec);
    }
    bool ok() const { return ok_; }
    const std::string& folder() const { return folder_; }

  private:
    std::string folder_;
    World world_;
    std::unique_ptr<FileStore> files_;
    std::unique_ptr<Preferences> preferences_;
    bool ok_ = false;
};

// Another program's writes on the same disk, until destroyed.
class DiskLoad {
  public:
    explicit DiskLoad(const std::string& folder)
        : thread_([this, path = folder + "/load"] {
              const std::string block(4 << 20, 'x');
              // The flag is looked at once per round, so the destructor may wait for a whole 4 MiB
              // write and flush to finish.
              while (!stop_) {
                  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
                  if (fd < 0) return;
                  // A failed write ends the loop through the flag instead of a return, so the
                  // descriptor is still closed below.
                  if (::write(fd, block.data(), block.size()) < 0) stop_ = true;
                  ::fsync(fd);
                  ::close(fd);
              }
          }) {}
    ~DiskLoad() {
        // The flag must be set before the join, or the loop would never end and the join would
        // block.
        stop_ = true;
        thread_.join();
    }

  private:
    // Declared before thread_ so that it is initialised when the thread starts to read it.
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

// Runs `save` once per iteration over newly built managers and keeps every duration, because
// percentiles can't be had from the library's mean. The number passed to `save` starts at 1 and
// grows by one, so a save can write a different value each time.
void TimeSaves(benchmark::State& state, const std::function<void(int)>& save,
               bool diskLoad = false, std::chrono::milliseconds apart = {}) {
    log::SetConsoleLevel(LogLevel::Error);
    OwnersOnDisk owners;
    if (!owners.ok()) {
        state.SkipWithError("the managers could not be built over data/");
        return;
    }
    // Declared after `owners`, so it is destroyed first: the writer has stopped before its folder
    // is removed.
    std::unique_ptr<DiskLoad> load;
    if (diskLoad) load = std::make_unique<DiskLoad>(owners.folder());
    std::vector<double> micros;
    int n = 0;
    for (auto _ : state) {
        // The pause lies outside the two clock readings, so p50 and p99 leave it out, though the
        // library's own wall time for the loop includes it.
        std::this_thread::sleep_for(apart);
        const auto start = std::chrono::steady_clock::now();
        save(++n);
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double q) {
        // With 2000 samples, q = 0.99 gives index 1980, leaving 19 slower ones; with 300 it gives
        // 297, leaving two. The min keeps a q of 1 on the last sample.
        return micros[std::min(micros.size() - 1, static_cast<size_t>(q * micros.size()))];
    };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
}

void SaveCash(int n) {
    GameEconomy::Instance->gameEconomyData.totalCash = n;
    GameEconomy::Instance->UpdateJsonFile();
}

void BM_GameEconomySave(benchmark::State& state) { TimeSaves(state, SaveCash); }

void BM_GameEconomySaveSpaced(benchmark::State& state) {
    TimeSaves(state, SaveCash, false, std::chrono::milliseconds(20));
}

void BM_GameEconomySaveUnderDiskLoad(benchmark::State& state) {
    TimeSaves(state, SaveCash, true);
}

void BM_ShelvesCheckoutDeduction(benchmark::State& state) {
    TimeSaves(state, [](int n) {
        ShelvesJsonData& shelves = *ShelvesJsonData::Instance;
        // Walks round the shelves: with 13 of them, n = 1 picks shelf 1 and n = 13 picks shelf 0.
        // The list must not be empty.
        const int shelf = n % static_cast<int>(shelves.shelvesDataList.size());
        // A copy, so the list itself changes only through UpdateJsonFile; the shelf needs at least
        // one product for index 0 below.
        ShelvesData record = shelves.shelvesDataList[shelf];
        record.items.availableQuantity[0] = n;
        shelves.UpdateJsonFile(shelf, record, false);
    });
}

void BM_CartsPurchase(benchmark::State& state) {
    TimeSaves(state, [](int n) {
        CartsManager& carts = *CartsManager::Instance;
        // Edits the records in place, setting both counts to the same value from 0 to 5; the read
        // back follows only a successful write.
        for (Carts& record : carts.cartsList)
            record.availableCarts = record.maxAvailableCarts = n % 6;
        if (carts.Write("CartsData")) carts.Read("CartsData");
    });
}

void BM_CustomerServed(benchmark::State& state) {
    TimeSaves(state, [](int n) {
        CustomerJsonData& customers = *CustomerJsonData::Instance;
        // Needs at least 13 levels. Over 2000 saves each of the 13 is taken 153 or 154 times.
        LevelWiseCustomersData record = customers.levelWiseCustomersDataList[n % 13];
        ++record.numberOfSentCustomersToMarket;
        customers.UpdateJsonFile(n % 13, record);
    });
}

BENCHMARK(BM_GameEconomySave)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShelvesCheckoutDeduction)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CartsPurchase)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CustomerServed)->Iterations(2000)->Unit(benchmark::kMicrosecond);
// The pauses alone take 300 x 20 ms = 6 s, hence fewer iterations than the unspaced saves.
BENCHMARK(BM_GameEconomySaveSpaced)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameEconomySaveUnderDiskLoad)->Iterations(500)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sup
