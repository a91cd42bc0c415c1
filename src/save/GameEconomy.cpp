#include "save/GameEconomy.h"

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
    return slot_.Save(gameEconomyData, completePath);
}

bool GameEconomy::Read(const std::string& completePath) {
    return slot_.Reload(completePath, gameEconomyData, "record");
}

void GameEconomy::UpdateJsonFile() {
    if (Write(path)) Read(path);
}

}  // namespace sup
