/*
 * Copies single columns out of the level records in their order, so entry i of a result belongs to
 * level index i.
 */
#include "content/LevelTable.h"

namespace sup {

std::vector<int> LevelTable::PurchaseableCartIds() const {
    std::vector<int> ids;
    for (const LevelContent& level : levels) ids.push_back(level.purchaseableCartId);
    return ids;
}

std::vector<int> LevelTable::RewardedVideoAmounts() const {
    std::vector<int> amounts;
    for (const LevelContent& level : levels) amounts.push_back(level.rewardedVideoAmount);
    return amounts;
}

}  // namespace sup
