/*
 * Looks up the player's progress in the save singletons without changing them, answering 0
 * wherever a record is missing so that callers need no test of their own.
 */
#include "customers/CustomerProgress.h"

#include <cstddef>

#include "save/CustomerJsonData.h"
#include "save/GameEconomy.h"

namespace sup {

int CurrentLevelIndex() {
    const GameEconomy* economy = GameEconomy::Instance.get();
    return economy ? economy->gameEconomyData.levelNumber : 0;
}

int ServedOnLevel(int levelIndex) {
    const CustomerJsonData* counters = CustomerJsonData::Instance.get();
    // Negative indexes are turned away before the cast to an unsigned type.
    if (!counters || levelIndex < 0) return 0;
    const auto& records = counters->levelWiseCustomersDataList;
    const auto index = static_cast<std::size_t>(levelIndex);
    return index < records.size() ? records[index].totalServedCustomers : 0;
}

}  // namespace sup
