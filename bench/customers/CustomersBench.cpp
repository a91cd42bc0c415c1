// A store full of shopping customers, headless, with every game system ticking: a level's
// worth of customers, then 5, 50, 200 and 500 at once. Each is sent the way the dispatcher sends
// one, from the layout's templates, with every shelf bought and stocked and carts for every type.
// Besides the time a tick takes: the cost per customer and tick, game seconds played per CPU
// second, and the errors logged while the crowd shops (a full store must log none).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "customers/CustomersManager.h"
#include "customers/MovementSM.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "save/CartsManager.h"
#include "save/GameEconomy.h"
#include "save/ShelvesJsonData.h"
#include "support/HeadlessGame.h"

using namespace sup;

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kLevel = 7;  // the first level whose sequence has all five customer types
constexpr int kLevelsWorth = 0;  // the level's own number of customers

constexpr int kStock = 100000;  // units of every product: nobody meets an empty shelf

// Every cart type owned in full, and the row filled again before each tick, so a customer at
// the cart point always finds one: the crowd shops instead of queueing for carts.
void RefillCarts() {
    CartsManager& carts = *CartsManager::Instance;
    for (std::vector<Carts>* list : {&carts.cartsList, &carts.orignalCopyList})
        for (Carts& type : *list) type.maxAvailableCarts = type.availableCarts = CartsManager::kMaxCartsPerType;
}

// Every shelf bought and stocked.
void OpenTheWholeStore() {
    GameEconomy::Instance->gameEconomyData.isTutorialCompleted = true;
    GameEconomy::Instance->gameEconomyData.levelNumber = kLevel;
    ShelvesJsonData& shelves = *ShelvesJsonData::Instance;
    for (std::vector<ShelvesData>* list : {&shelves.shelvesDataList, &shelves.shelvesDataListHolder})
        for (ShelvesData& shelf : *list) {
            shelf.lockedStatus = false;
            shelf.isItemsAreAddedInShelf = true;
            for (int& units : shelf.items.availableQuantity) units = kStock;
        }
    shelves.totalUnlockedShleves = static_cast<int>(shelves.shelvesDataList.size());
    RefillCarts();
}

// Sends `count` customers at once, the level's type sequence over and over.
int SendCustomers(CustomersManager& generation, int count) {
    const std::vector<int>& sequence = generation.levelWiseCustomers[kLevel].nextCustomerType;
    int sent = 0;
    for (std::size_t step = 0; sent < count && step < sequence.size() * static_cast<std::size_t>(count); ++step) {
        const int type = sequence[step % sequence.size()];
        if (type <= 0) continue;
        generation.isCustomerGeneratedForTutorial = false;
        const std::size_t before = generation.poolCustomers.size();
        generation.GenerateCustomersOfDifferentTypes(type, kLevel);
        if (generation.poolCustomers.size() > before) ++sent;
    }
    return sent;
}

struct Counts {
    int live = 0, withCart = 0, shopping = 0, shelfVisits = 0, inCarts = 0;
};

Counts CountCustomers(const CustomersManager& generation) {
    Counts counts;
    for (const Ref<GameObject>& object : generation.poolCustomers) {
        if (!object) continue;
        ++counts.live;
        const MovementSM* sm = object->GetComponent<MovementSM>();
        if (sm == nullptr) continue;
        counts.withCart += sm->isCartPickedUp ? 1 : 0;
        counts.shopping += sm->isMovedToShelves ? 1 : 0;
        counts.shelfVisits += sm->currentShelfIndex;
        counts.inCarts += sm->totalPickedItemsCount;
    }
    return counts;
}

void BM_ShoppingCustomers(benchmark::State& state) {
    log::SetConsoleLevel(LogLevel::Error);
    ScopedLogCapture logged;
    std::filesystem::path data;
    std::string error;
    auto host = test::StartHeadlessGame("superette-bench-customers", SUPERETTE_CONTENT, data, error);
    if (!host) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < 6 * 60; ++i) host->Frame(kFrame);  // through the loading scene
    if (!CustomersManager::Instance || !GameEconomy::Instance || !ShelvesJsonData::Instance ||
        !CartsManager::Instance) {
        state.SkipWithError("the store did not load");
        return;
    }
    CustomersManager& generation = *CustomersManager::Instance;
    generation.stopCustomerGeneration = true;  // only the benchmark's customers come in
    int wanted = static_cast<int>(state.range(0));
    if (wanted == kLevelsWorth) wanted = generation.levelWiseCustomers[kLevel].numberOfCustomersOfEachLevel;
    OpenTheWholeStore();
    const int sent = SendCustomers(generation, wanted);
    const auto frame = [&host] {
        RefillCarts();
        host->Frame(kFrame);
    };
    // Until most of the crowd has its cart and is out among the shelves, looking once a second.
    for (int second = 0; second < 90 && CountCustomers(generation).withCart * 4 < sent * 3; ++second)
        for (int i = 0; i < 60; ++i) frame();

    double cpu = 0, game = 0;
    std::int64_t ticks = 0;
    for (auto _ : state) {
        RefillCarts();
        const double c0 = test::CpuSeconds();
        const double g0 = host->world().time().time;
        host->Frame(kFrame);
        cpu += test::CpuSeconds() - c0;
        game += host->world().time().time - g0;
        ++ticks;
    }
    const Counts counts = CountCustomers(generation);
    state.counters["sent"] = sent;
    state.counters["live"] = counts.live;
    state.counters["with_cart"] = counts.withCart;
    state.counters["to_shelf"] = counts.shopping;
    state.counters["shelves_done"] = counts.shelfVisits;
    state.counters["in_carts"] = counts.inCarts;
    state.counters["errors"] = static_cast<double>(logged.sink().Lines(LogLevel::Error).size());
    state.counters["game_s_per_cpu_s"] = cpu > 0 ? game / cpu : 0;
    state.counters["us_per_customer_tick"] =
        ticks > 0 && sent > 0 ? cpu * 1e6 / (double(ticks) * sent) : 0;
    host.reset();
    std::filesystem::remove_all(data);
}
// 0 is the level's own number of customers.
BENCHMARK(BM_ShoppingCustomers)
    ->ArgName("customers")
    ->Arg(kLevelsWorth)
    ->Arg(5)
    ->Arg(50)
    ->Arg(200)
    ->Arg(500)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);

}  // namespace
