#include "save/GameEconomy.h"

#include <algorithm>
#include <string>
#include <utility>

#include "common/Singleton.h"
#include "content/LevelTable.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace sup {

void GameEconomy::Awake() {
    if (!ClaimInstance(Instance, *this)) return;
    path = kFileName;
    slot_ = SaveSlot(world().services(), path, kMarkerKey);
    auto opened =
        slot_.Open<GameEconomyData>([this] { PopulateData(); }, [this] { Write(path); });
    if (opened.records) gameEconomyData = std::move(*opened.records);
    if (opened.write) Write(path);
    // A stored level past the last loads as the last; the file keeps its value until a save.
    if (gameEconomyData.levelNumber > kLastLevel - 1) gameEconomyData.levelNumber = kLastLevel;
    // Every level table is indexed by it, so a negative one cannot stand.
    if (gameEconomyData.levelNumber < 0) {
        log::Warning(path + ": levelNumber " + std::to_string(gameEconomyData.levelNumber) +
                     " is below 0; loaded as 0");
        gameEconomyData.levelNumber = 0;
    }
}

void GameEconomy::PopulateData() {
    gameEconomyData.levelNumber = 0;
    gameEconomyData.totalRP = 0;
    gameEconomyData.totalCash = kFirstRunCash;
}

bool GameEconomy::Write(const std::string& completePath) {
    if (!cashAhead_ && !rpAhead_) return slot_.Save(gameEconomyData, completePath);
    GameEconomyData ahead = gameEconomyData;
    if (cashAhead_) ahead.totalCash = *cashAhead_;
    if (rpAhead_) ahead.totalRP = *rpAhead_;
    return slot_.Save(ahead, completePath);
}

bool GameEconomy::Read(const std::string& completePath) {
    const int cash = gameEconomyData.totalCash;
    const int rp = gameEconomyData.totalRP;
    if (!slot_.Reload(completePath, gameEconomyData, "record")) return false;
    // The file is ahead of the record only by a running count, which sets the record itself.
    if (cashAhead_) gameEconomyData.totalCash = cash;
    if (rpAhead_) gameEconomyData.totalRP = rp;
    return true;
}

void GameEconomy::UpdateJsonFile() {
    if (Write(path)) Read(path);
}

void GameEconomy::StartCashAhead(int cash) {
    cashAhead_ = std::max(cash, 0);
    Write(path);
}

void GameEconomy::StartRpAhead(int rp) {
    rpAhead_ = std::max(rp, 0);
    Write(path);
}

}  // namespace sup
