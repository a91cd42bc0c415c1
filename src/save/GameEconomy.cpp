#include "save/GameEconomy.h"

#include <string>
#include <utility>

#include "common/Singleton.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace sup {

void GameEconomy::Awake() {
    if (!ClaimInstance(Instance, *this)) return;
    path = kFileName;
    SaveSlot slot = Slot(path);
    if (slot.MarkerExists()) {
        const auto loaded = slot.LoadRecord<GameEconomyData>();
        if (loaded.value) {
            gameEconomyData = *loaded.value;
        } else {
            slot.KeepDamaged(loaded.problem);
            PopulateData();
            Write(path);
        }
    } else {
        slot.SetMarker();
        PopulateData();
        Write(path);
    }
    // A stored level past the last loads as the last; the file keeps its value until a save.
    if (gameEconomyData.levelNumber > kLastLevel - 1) gameEconomyData.levelNumber = kLastLevel;
    // Every level table is indexed by it, so a negative one cannot stand.
    if (gameEconomyData.levelNumber < 0) {
        log::Warning(path + ": levelNumber " + std::to_string(gameEconomyData.levelNumber) +
                     " is below 0; loaded as 0");
        gameEconomyData.levelNumber = 0;
    }
}

SaveSlot GameEconomy::Slot(const std::string& fileName) const {
    return SaveSlot(world().services(), fileName, kMarkerKey);
}

void GameEconomy::PopulateData() {
    gameEconomyData.levelNumber = 0;
    gameEconomyData.totalRP = 0;
    gameEconomyData.totalCash = kFirstRunCash;
}

bool GameEconomy::Write(const std::string& completePath) {
    return Slot(completePath).Save(gameEconomyData);
}

bool GameEconomy::Read(const std::string& completePath) {
    auto loaded = Slot(completePath).LoadRecord<GameEconomyData>();
    if (!loaded.value) {
        log::Warning(completePath + ": " + loaded.problem + "; kept the record in memory");
        return false;
    }
    gameEconomyData = std::move(*loaded.value);
    return true;
}

void GameEconomy::UpdateJsonFile() {
    if (Write(path)) Read(path);
}

}  // namespace sup
