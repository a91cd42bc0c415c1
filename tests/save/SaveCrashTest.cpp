// The game killed at random moments while its four owners save in a loop: every save file left
// behind parses and holds one whole record set, the old one or a newer one, and the next run
// loads without recovering anything.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <random>

#include "GameRun.h"
#include "platform/core/Log.h"
#include "save/CartsManager.h"
#include "save/CustomerJsonData.h"
#include "save/FileHandler.h"
#include "save/GameEconomy.h"
#include "save/ShelvesJsonData.h"
#include "support/KillWhileSaving.h"

namespace sup {
namespace {

using save_test::GameRun;
using save_test::TempDataFolder;

// A cart count holds 0 to 5, so the carts file spells a generation in base 6, one digit per
// type (free and owned alike), up to the largest five digits hold.
constexpr int kCartDigits = 5;
constexpr int kLargestCartGeneration = 6 * 6 * 6 * 6 * 6 - 1;

// Generation n puts n into several fields of each file, so a torn or mixed save shows.
void SaveGeneration(int n) {
    GameEconomy& economy = *GameEconomy::Instance;
    economy.gameEconomyData.totalCash = n;
    economy.gameEconomyData.totalRP = n;
    economy.UpdateJsonFile();

    ShelvesJsonData& shelves = *ShelvesJsonData::Instance;
    ShelvesData shelf = shelves.shelvesDataList[0];
    shelf.shelfPrice = n;
    for (int& quantity : shelf.items.availableQuantity) quantity = n;
    shelves.UpdateJsonFile(0, shelf, false);

    CartsManager& carts = *CartsManager::Instance;
    int digits = std::min(n, kLargestCartGeneration);
    for (Carts& record : carts.cartsList) {
        record.availableCarts = record.maxAvailableCarts = digits % 6;
        digits /= 6;
    }
    if (carts.Write("CartsData")) carts.Read("CartsData");

    CustomerJsonData& customers = *CustomerJsonData::Instance;
    for (auto& record : customers.levelWiseCustomersDataList)
        record.numberOfCustomersRefusedToServe = n;
    customers.UpdateJsonFile(0, customers.levelWiseCustomersDataList[0]);
}

// The generation each file holds, or -1 when the file is damaged or mixes generations.
struct Generations {
    int economy = -1, shelves = -1, carts = -1, customers = -1;
};

Generations Inspect(FileHandler& files) {
    Generations g;
    if (auto e = files.ReadFromJSON<GameEconomyData>("GameEconomy");
        !e.damaged() && e.value && e.value->totalCash == e.value->totalRP)
        g.economy = e.value->totalCash;
    if (auto s = files.ReadListFromJSON<ShelvesData>("ShelvesData");
        !s.damaged() && s.value.size() == 13) {
        const ShelvesData& first = s.value[0];
        bool whole = !first.items.availableQuantity.empty();
        for (const int q : first.items.availableQuantity) whole = whole && q == first.shelfPrice;
        if (whole) g.shelves = first.shelfPrice;
    }
    if (auto c = files.ReadListFromJSON<Carts>("CartsData");
        !c.damaged() && c.problems.empty() && c.value.size() == kCartDigits) {
        bool whole = true;
        int generation = 0;
        for (int i = kCartDigits - 1; i >= 0; --i) {
            const Carts& r = c.value[static_cast<std::size_t>(i)];
            whole = whole && r.maxAvailableCarts == r.availableCarts;
            generation = generation * 6 + r.availableCarts;
        }
        if (whole) g.carts = generation;
    }
    if (auto l = files.ReadListFromJSON<LevelWiseCustomersData>("customersData");
        !l.damaged() && l.value.size() == 13) {
        bool whole = true;
        for (const auto& r : l.value)
            whole = whole &&
                    r.numberOfCustomersRefusedToServe == l.value[0].numberOfCustomersRefusedToServe;
        if (whole) g.customers = l.value[0].numberOfCustomersRefusedToServe;
    }
    return g;
}

TEST(SaveCrash, KilledWhileSavingEveryFileIsAWholeOldOrNewRecord) {
    TempDataFolder folder;
    {
        GameRun run(folder.path());
        run.LoadGamePlay();
        SaveGeneration(0);
    }
    std::mt19937 random(20240612);
    std::uniform_int_distribution<int> delayMicroseconds(0, 20000);
    Generations last{0, 0, 0, 0};
    int from = 1;
    for (int round = 0; round < 30; ++round) {
        std::optional<GameRun> game;  // the killed game's, made in its own process
        const test::KilledWriter killed = test::KillWhileSaving(
            from, std::chrono::microseconds(delayMicroseconds(random)),
            [&] {
                log::SetConsoleLevel(LogLevel::Error);
                game.emplace(folder.path());
                game->LoadGamePlay();
            },
            SaveGeneration);
        ASSERT_TRUE(killed.failure.empty()) << "round " << round << ": " << killed.failure;

        ScopedLogCapture logs;
        GameRun restart(folder.path());
        FileHandler files(*restart.files);
        const Generations now = Inspect(files);
        for (const auto& [name, before, after] :
             {std::tuple{"GameEconomy", last.economy, now.economy},
              std::tuple{"ShelvesData", last.shelves, now.shelves},
              std::tuple{"CartsData", last.carts, now.carts},
              std::tuple{"customersData", last.customers, now.customers}})
            ASSERT_GE(after, before) << "round " << round << ": " << name
                                     << " is not a whole record of this or a newer save";
        restart.LoadGamePlay();
        EXPECT_FALSE(logs.Contains(".corrupt")) << "round " << round;
        EXPECT_EQ(GameEconomy::Instance->gameEconomyData.totalCash, now.economy);
        last = now;
        from = std::max({now.economy, now.shelves, now.carts, now.customers}) + 1;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().filename().string().find(".corrupt"), std::string::npos);
}

}  // namespace
}  // namespace sup
